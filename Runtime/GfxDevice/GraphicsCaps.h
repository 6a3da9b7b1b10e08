#pragma once
// The one process-wide record of what the graphics device can do: defaults here, filled by the
// back end when its device is created, read by every graphics subsystem.

#include <cstdint>
#include <string>

// Render-texture colour formats with a support flag each.
enum { kRenderTextureFormatCount = 20 };
// Texture formats with a support flag each (indexed by TextureFormat).
enum { kTextureFormatFlagCount = 64 };

// Non-power-of-two support levels.
enum NPOTSupport
{
    kNPOTNone = 0,
    kNPOTRestricted = 1, // no mip maps
    kNPOTFull = 2
};

struct GraphicsCaps
{
    GraphicsCaps();

    std::string rendererString;
    std::string vendorString;
    std::string versionString;
    std::string fixedVersionString;
    std::string driverVersionString; // "n/a" when the version text has no driver part
    int32_t vendorID = 0;
    int32_t rendererID = 0;

    int32_t shaderCaps = 5;
    float videoMemoryMB = 0.0f;
    float maxMipBias = 16.0f;
    int32_t maxLights = 8;
    int32_t maxAnisoLevel = 1;
    int32_t maxTexImageUnits = 1; // textures a GPU program may sample
    int32_t maxTexCoords = 1;
    int32_t maxTexUnits = 1; // texture combiner stages
    int32_t maxTextureSize = 256;
    int32_t maxCubeMapSize = 64;
    int32_t maxRenderTextureSize = 128;
    int32_t maxMRTs = 1;
    int32_t maxVertexAttribs = 16;
    int32_t maxVaryings = 8; // GL_MAX_VARYING_VECTORS; 8 is the OpenGL ES 2.0 minimum

    bool hasAnisoFilter = false;
    bool hasMipLevelBias = false;
    bool hasMipMaxLevel = false;
    bool hasVertexPrograms = false;
    bool hasFragmentPrograms = false;
    bool hasGLSL = false;
    bool hasMultiSample = false;
    bool hasBlendMinMax = false;
    bool hasBlendColorFactors = false; // source colour as source factor, destination colour as destination factor
    bool hasBlendSubtract = false;
    bool hasSeparateAlphaBlend = false;
    bool hasSeparateStencil = false;
    bool hasTwoSidedStencil = false;
    bool hasStencil = false;
    bool hasFrameBufferObject = false;
    bool hasRenderToTexture = false;
    bool hasRenderToCubemap = false;
    bool hasRenderTargetCubemapFaces = false;
    bool hasRenderTo3D = false;
    bool hasRenderTarget3DSlices = false;
    bool hasRenderTextureMipMaps = false;
    bool hasNativeDepthTexture = false;
    bool hasNativeShadowMap = false;
    bool hasStencilInDepthTexture = false;
    bool canSampleDepthAsSecondTexture = false;
    bool forbidSampleDepthAsSecondTexture = false;
    bool hasFloatFiltering = false;
    bool hasHalfFloatVertex = false;
    bool hasHalfFloatLinearFilter = false;
    bool hasCubeMaps = false;
    bool has3DTextures = false;
    bool hasSRGBReadWrite = false;
    bool hasDepth24 = false;
    bool hasVertexArrayObject = false;
    bool hasMapBuffer = false;
    bool mapSingleDynamicBuffer = false;
    bool hasDebugMarker = false;
    bool hasDiscardFramebuffer = false;
    bool hasTextureRG = false;
    bool hasNVDepthNonlinear = false;
    bool hasNVDrawBuffers = false;
    bool hasNVFboColorAttachments = false;
    bool hasAlphaFuncQCOM = false;
    bool clientMemoryForSmallDynamicData = false;
    bool clientMemoryForCustomIndices = false;
    bool hasShadowCollectorPass = true; // screen-space shadow collection
    bool hasRGBMLightmaps = false;      // lightmaps RGBM-encoded; neither OpenGL ES device sets it
    // Textures are updated through their CPU image: dynamic fonts write glyphs into the texture's
    // pixel image and upload it once, instead of uploading each glyph as a region.
    bool updatesTexturesThroughCPUImage = false;

    int32_t npotSupport = kNPOTNone;
    int32_t npotRenderTextureSupport = kNPOTNone;

    // Renderer quirks, from substrings of rendererString.
    bool rendererIsPowerVROrAdreno = false;
    bool rendererIsTiledGPU = false;
    bool rendererIsAdreno = false;
    bool rendererIsMali = false;
    bool rendererIsMaliSecond = false; // set alike with rendererIsMali
    bool rendererIsTegra = false;
    bool isIPad2OnIOS43 = false; // no such device here: stays false

    // Read by the OpenGL ES 1.1 device only (the es11 flags).
    bool es11HasVertexArrayObject = false;
    bool es11HasDepth24 = false;
    bool es11IsMali = false;
    bool es11IsPowerVR = false;
    bool es11IsAdreno = false;

    bool supportedTextureFormats[kTextureFormatFlagCount];
    bool supportedRenderTextureFormats[kRenderTextureFormatCount];
};

extern GraphicsCaps gGraphicsCaps;
