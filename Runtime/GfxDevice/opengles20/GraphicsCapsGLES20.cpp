/*
 * Fills a GraphicsCaps from the current OpenGL ES 2.0 context in passes that build on one another.
 * Limits and extension flags come first, then render-texture formats, which reuse the
 * depth-texture flag, then the flags that also need loaded entry points. Formats that no extension
 * settles are tested by attaching a small texture to a framebuffer and asking the driver whether
 * the result is complete. A capability that depends on an extension function is set only when both
 * the extension name and the function pointer are present, so callers can test the flag alone.
 */
#include "Runtime/GfxDevice/opengles20/GraphicsCapsGLES20.h"

#include <algorithm>

#include "Runtime/GfxDevice/GLDriverStrings.h"
#include "Runtime/GfxDevice/GLExtensions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

namespace
{
// Texture format codes with an upload flag here.
enum
{
    // The values index caps.supportedTextureFormats directly, so renumbering one moves its flag to
    // another format's slot.
    kFormatDXT1 = 10,
    kFormatDXT3 = 11,
    kFormatDXT5 = 12,
    kFormatPVRTCFirst = 30,
    kFormatPVRTCLast = 33,
    kFormatETC1 = 34,
    kFormatATCRGB = 35,
    kFormatATCRGBA = 36,
    kFormatBGRA32 = 37,
    kFormatReservedFirst = 38,
    kFormatReservedLast = 40
};

// Render-texture format codes this reader decides.
enum
{
    // The values index caps.supportedRenderTextureFormats. ColorTextureFormat in
    // RenderSurfaceGLES20.cpp switches on the same numbers, and IsDepthFormat there treats 1 and 3
    // as depth, so both places must change together.
    kRTFormatARGB32 = 0,
    kRTFormatDepth = 1,
    kRTFormatARGBHalf = 2,
    kRTFormatShadowMap = 3,
    kRTFormatRGB565 = 4,
    kRTFormatARGB4444 = 5,
    kRTFormatARGB1555 = 6,
    kRTFormatRGHalf = 13,
    kRTFormatRHalf = 15
};

// glGetIntegerv writes nothing when it rejects a name, so the preset survives as the result on a
// driver that does not know the limit.
GLint GetInteger(GLenum name, GLint preset)
{
    GLint value = preset;
    gGLES2.GetIntegerv(name, &value);
    return value;
}

bool Has(const char* extension) { return QueryGLExtension(extension); }

void ReadLimits(GraphicsCaps& caps)
{
    caps.shaderCaps = 30;
    caps.hasVertexPrograms = true;
    caps.hasFragmentPrograms = true;
    caps.maxLights = 4;

    // The anisotropy limit is an extension enum; without the extension the query is skipped and
    // the level stays 1, which means no anisotropy.
    caps.hasAnisoFilter = Has("GL_EXT_texture_filter_anisotropic");
    caps.maxAnisoLevel = caps.hasAnisoFilter ? GetInteger(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, 1) : 1;

    // Clamped to 1..8 whatever the driver offers: a report of 32 units gives 8, and a report of 0
    // gives 1. The same number serves all three unit limits.
    GLint units = std::clamp<GLint>(GetInteger(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 8), 1, 8);
    caps.maxTexImageUnits = caps.maxTexCoords = caps.maxTexUnits = units;

    caps.maxTextureSize = GetInteger(GL_MAX_TEXTURE_SIZE, caps.maxTextureSize);
    caps.maxCubeMapSize = GetInteger(GL_MAX_CUBE_MAP_TEXTURE_SIZE, caps.maxCubeMapSize);
    caps.maxRenderTextureSize = GetInteger(GL_MAX_RENDERBUFFER_SIZE, caps.maxRenderTextureSize);
}

void ReadExtensionFlags(GraphicsCaps& caps)
{
    caps.hasMipLevelBias = Has("GL_EXT_texture_lod_bias");
    caps.hasMipMaxLevel = Has("GL_APPLE_texture_max_level");
    // Multisampling needs both functions: one allocates the samples, the other resolves them, and
    // either alone is of no use.
    caps.hasMultiSample = Has("GL_APPLE_framebuffer_multisample") && gGLES2.RenderbufferStorageMultisampleAPPLE != nullptr &&
                          gGLES2.ResolveMultisampleFramebufferAPPLE != nullptr;
    caps.hasBlendMinMax = Has("GL_EXT_blend_minmax");
    // Core in OpenGL ES 2.0; the device sets blend factors and equations separately.
    caps.hasBlendColorFactors = caps.hasBlendSubtract = caps.hasSeparateAlphaBlend = true;
    caps.hasCubeMaps = true;
    caps.has3DTextures = false;
    // Without either extension, core OpenGL ES 2.0 still takes non-power-of-two sizes, but only
    // with clamped wrapping and no mipmaps, hence restricted rather than none.
    caps.npotSupport = caps.npotRenderTextureSupport =
        Has("GL_OES_texture_npot") || Has("GL_ARB_texture_non_power_of_two") ? kNPOTFull : kNPOTRestricted;
    caps.hasRenderToTexture = true;
    caps.hasFrameBufferObject = true;
    // Cube faces are framebuffer attachments in core OpenGL ES 2.0 (point lights' shadow maps,
    // and the shadows' device check, need them).
    caps.hasRenderToCubemap = caps.hasRenderTargetCubemapFaces = true;
    caps.hasShadowCollectorPass = false;

    caps.hasStencil = Has("GL_OES_packed_depth_stencil");
    caps.hasTwoSidedStencil = caps.hasStencil;
    caps.hasNativeDepthTexture = Has("GL_OES_depth_texture") || Has("GL_GOOGLE_depth_texture");
    // Combines two flags set just above, so it has to stay below them.
    caps.hasStencilInDepthTexture = caps.hasNativeDepthTexture && caps.hasStencil;
    caps.hasNativeShadowMap = Has("GL_EXT_shadow_samplers");
    caps.hasHalfFloatVertex = Has("GL_OES_vertex_half_float");
    caps.hasGLSL = true;
    caps.hasDepth24 = Has("GL_OES_depth24");

    // The full S3TC extension covers all three DXT formats; a driver without it may still offer
    // them one by one through the narrower extensions tested below.
    bool s3tc = Has("GL_EXT_texture_compression_s3tc");
    bool atc = Has("GL_AMD_compressed_ATC_texture") || Has("GL_ATI_texture_compression_atitc");
    caps.supportedTextureFormats[kFormatDXT1] = s3tc || Has("GL_EXT_texture_compression_dxt1");
    caps.supportedTextureFormats[kFormatDXT3] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt3");
    caps.supportedTextureFormats[kFormatDXT5] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt5");
    // Four codes, 30 to 33, hang on a single extension, so they are on or off together.
    for (int format = kFormatPVRTCFirst; format <= kFormatPVRTCLast; ++format)
        caps.supportedTextureFormats[format] = Has("GL_IMG_texture_compression_pvrtc");
    caps.supportedTextureFormats[kFormatETC1] = Has("GL_OES_compressed_ETC1_RGB8_texture");
    caps.supportedTextureFormats[kFormatATCRGB] = caps.supportedTextureFormats[kFormatATCRGBA] = atc;
    caps.supportedTextureFormats[kFormatBGRA32] = Has("GL_APPLE_texture_format_BGRA8888");
    for (int format = kFormatReservedFirst; format <= kFormatReservedLast; ++format)
        caps.supportedTextureFormats[format] = false;

    // Both extensions are required; GL_EXT_sRGB alone leaves the flag off.
    caps.hasSRGBReadWrite = Has("GL_EXT_sRGB") && Has("GL_NV_sRGB_formats");
}

// Must run after ReadExtensionFlags, because the depth entry copies hasNativeDepthTexture.
// Extensions decide the depth and half-float entries, while the three 16-bit colour formats are
// decided by trial.
void ReadRenderTextureFormats(GraphicsCaps& caps)
{
    bool* formats = caps.supportedRenderTextureFormats;
    formats[kRTFormatARGB32] = true;
    formats[kRTFormatDepth] = caps.hasNativeDepthTexture;
    formats[kRTFormatARGBHalf] = Has("GL_EXT_color_buffer_half_float") && Has("GL_OES_texture_half_float");
    formats[kRTFormatShadowMap] = Has("GL_EXT_shadow_samplers");
    {
        // The inner scope destroys the probe right after the third test, which puts the caller's
        // framebuffer and renderbuffer back before anything else runs.
        FormatProbeTarget probe;
        formats[kRTFormatRGB565] = probe.ProbeRenderableFormat(GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
        formats[kRTFormatARGB4444] = probe.ProbeRenderableFormat(GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
        formats[kRTFormatARGB1555] = probe.ProbeRenderableFormat(GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1);
    }
    caps.hasTextureRG = Has("GL_EXT_texture_rg");
    // One- and two-channel half-float targets need two things at once: half-float rendering,
    // already settled for the four-channel format, and the red and red-green layouts of
    // GL_EXT_texture_rg.
    formats[kRTFormatRGHalf] = formats[kRTFormatRHalf] = formats[kRTFormatARGBHalf] && caps.hasTextureRG;
}

void ReadLaterExtensionFlags(GraphicsCaps& caps)
{
    caps.hasVertexArrayObject = Has("GL_OES_vertex_array_object") && gGLES2.GenVertexArraysOES != nullptr &&
                                gGLES2.BindVertexArrayOES != nullptr && gGLES2.DeleteVertexArraysOES != nullptr;
    caps.hasMapBuffer = Has("GL_OES_mapbuffer") && gGLES2.MapBufferOES != nullptr && gGLES2.UnmapBufferOES != nullptr;
    caps.mapSingleDynamicBuffer = false;
    caps.hasNVDepthNonlinear = Has("GL_NV_depth_nonlinear");
    caps.hasAlphaFuncQCOM = ResolveAlphaFuncQCOM();
    caps.hasNVDrawBuffers = Has("GL_NV_draw_buffers") && gGLES2.DrawBuffersNV != nullptr;
    // Builds on hasNVDrawBuffers, so attachments beyond the first are reported only when
    // glDrawBuffersNV can route output to them. The limit is then held to 1..4: a driver reporting
    // 8 gives 4. Without the extension maxMRTs is left as it was.
    caps.hasNVFboColorAttachments = caps.hasNVDrawBuffers && Has("GL_NV_fbo_color_attachments");
    if (caps.hasNVFboColorAttachments)
        caps.maxMRTs = std::clamp<GLint>(GetInteger(GL_MAX_DRAW_BUFFERS_NV, 1), 1, 4);

    caps.isIPad2OnIOS43 = false;
    ApplyRendererQuirksGLES20(caps);
    caps.clientMemoryForSmallDynamicData = true;
    caps.clientMemoryForCustomIndices = true;
    caps.hasDebugMarker = Has("GL_EXT_debug_marker") && gGLES2.InsertEventMarkerEXT != nullptr &&
                          gGLES2.PushGroupMarkerEXT != nullptr && gGLES2.PopGroupMarkerEXT != nullptr;
    caps.hasDiscardFramebuffer = Has("GL_EXT_discard_framebuffer") && gGLES2.DiscardFramebufferEXT != nullptr;
    caps.hasHalfFloatLinearFilter = Has("GL_OES_texture_half_float_linear");
}
} // namespace

void InitGraphicsCapsGLES20(GraphicsCaps& caps)
{
    // Comes before the quirk flags, which search caps.rendererString.
    ReadGLDriverStrings(caps, gGLES2.GetString);
    ReadLimits(caps);
    ReadExtensionFlags(caps);
    ReadRenderTextureFormats(caps);
    ReadLaterExtensionFlags(caps);
    caps.maxVertexAttribs = GetInteger(GL_MAX_VERTEX_ATTRIBS, 16);
    caps.maxVaryings = GetInteger(GL_MAX_VARYING_VECTORS, caps.maxVaryings);
}

// Plain substring tests, so one renderer can set several flags. A string containing "Mali" sets
// the tiled flag and both Mali flags but not rendererIsPowerVROrAdreno; one containing "Tegra"
// sets only its own flag. The tiled flag makes render target discards also clear.
void ApplyRendererQuirksGLES20(GraphicsCaps& caps)
{
    auto contains = [&caps](const char* name) { return caps.rendererString.find(name) != std::string::npos; };
    caps.rendererIsPowerVROrAdreno = contains("PowerVR") || contains("Adreno");
    caps.rendererIsTiledGPU = contains("PowerVR") || contains("Adreno") || contains("Mali");
    caps.rendererIsAdreno = contains("Adreno");
    caps.rendererIsMali = caps.rendererIsMaliSecond = contains("Mali");
    caps.rendererIsTegra = contains("Tegra");
}

bool ResolveAlphaFuncQCOM()
{
    return Has("GL_QCOM_alpha_test") && gGLES2.AlphaFuncQCOM != nullptr;
}

FormatProbeTarget::FormatProbeTarget()
    : m_PreviousFramebuffer(0), m_PreviousRenderbuffer(0), m_Framebuffer(0), m_DepthRenderbuffer(0), m_Texture(0)
{
    // Read before any bind below, since the destructor can only put back what was saved here.
    gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING, &m_PreviousFramebuffer);
    gGLES2.GetIntegerv(GL_RENDERBUFFER_BINDING, &m_PreviousRenderbuffer);
    gGLES2.GenFramebuffers(1, &m_Framebuffer);
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    gGLES2.GenRenderbuffers(1, &m_DepthRenderbuffer);
    gGLES2.BindRenderbuffer(GL_RENDERBUFFER, m_DepthRenderbuffer);
    gGLES2.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 8, 8);
    gGLES2.GenTextures(1, &m_Texture);
}

// Acts on the probe framebuffer, so it must still be bound here. The earlier framebuffer and
// renderbuffer are bound again before the deletes, because deleting a bound object resets its
// binding to 0.
FormatProbeTarget::~FormatProbeTarget()
{
    gGLES2.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, GLuint(m_PreviousFramebuffer));
    gGLES2.DeleteFramebuffers(1, &m_Framebuffer);
    gGLES2.BindRenderbuffer(GL_RENDERBUFFER, GLuint(m_PreviousRenderbuffer));
    gGLES2.DeleteRenderbuffers(1, &m_DepthRenderbuffer);
    gGLES2.DeleteTextures(1, &m_Texture);
}

// Can be called repeatedly: each call respecifies the same texture in the new format. The active
// unit's 2D binding is 0 afterwards.
bool FormatProbeTarget::ProbeRenderableFormat(GLenum internalFormat, GLenum format, GLenum type)
{
    gGLES2.BindTexture(GL_TEXTURE_2D, m_Texture);
    // The default minification filter expects a mip chain; with nearest filtering, level 0 alone
    // makes the texture complete.
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The 8x8 size matches the depth renderbuffer, because OpenGL ES 2.0 calls a framebuffer with
    // attachments of different sizes incomplete.
    gGLES2.TexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), 8, 8, 0, format, type, nullptr);
    gGLES2.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthRenderbuffer);
    bool complete = gGLES2.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gGLES2.BindTexture(GL_TEXTURE_2D, 0);
    return complete;
}
