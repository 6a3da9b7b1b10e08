/*
 * Fills a GraphicsCaps with what the current OpenGL ES 1.1 context can do, from driver strings,
 * extension names, integer limits and trial calls. For DXT textures, 16-bit render targets and
 * vertex arrays a listed extension is not enough: small objects are created, tried and deleted
 * again, and the outcome becomes the capability. DetectCapsGLES11 drives the whole sequence and
 * needs a current context. Its order matters, since the render texture step reads
 * hasRenderToTexture and creates framebuffers only if it is set.
 */
#include "Runtime/GfxDevice/opengles11/GraphicsCapsGLES11.h"

#include <algorithm>

#include "Runtime/GfxDevice/GLDriverStrings.h"
#include "Runtime/GfxDevice/GLExtensions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GLES1Functions.h"
#include "Runtime/Graphics/TextureFormat.h"

namespace
{
// These values are indices into supportedRenderTextureFormats, so changing one moves the result to
// another entry.
enum
{
    kRTFormatARGB32 = 0,
    kRTFormatRGB565 = 4,
    kRTFormatARGB4444 = 5,
    kRTFormatARGB1555 = 6
};

GLint GetInteger(GLenum name, GLint preset)
{
    // GL leaves the variable alone when it rejects the name, so the preset is what comes back
    // then.
    GLint value = preset;
    gGLES2.GetIntegerv(name, &value);
    return value;
}

bool Has(const char* extension) { return QueryGLExtension(extension); }

// The bindings found on entry and a probe framebuffer with an 8x8 16-bit depth renderbuffer and
// one texture; restored and deleted on destruction.
class FormatProbeGLES11
{
public:
    FormatProbeGLES11()
    {
        // The old bindings are read before the probe binds its own objects; read later, they would
        // be the probe's and the destructor could not restore the caller's.
        gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &m_PreviousFramebuffer);
        gGLES2.GetIntegerv(GL_RENDERBUFFER_BINDING_OES, &m_PreviousRenderbuffer);
        gGLES1.GenFramebuffersOES(1, &m_Framebuffer);
        gGLES1.BindFramebufferOES(GL_FRAMEBUFFER_OES, m_Framebuffer);
        gGLES1.GenRenderbuffersOES(1, &m_Depth);
        gGLES1.BindRenderbufferOES(GL_RENDERBUFFER_OES, m_Depth);
        gGLES1.RenderbufferStorageOES(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT16_OES, 8, 8);
        gGLES2.GenTextures(1, &m_Texture);
    }
    ~FormatProbeGLES11()
    {
        // Detaching works on the bound framebuffer, so it comes while the probe's is still bound.
        // The old one is bound before the deletion, because deleting a bound framebuffer would
        // reset the binding to 0.
        gGLES1.FramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, 0, 0);
        gGLES1.FramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, 0);
        gGLES1.BindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(m_PreviousFramebuffer));
        gGLES1.DeleteFramebuffersOES(1, &m_Framebuffer);
        gGLES1.BindRenderbufferOES(GL_RENDERBUFFER_OES, GLuint(m_PreviousRenderbuffer));
        gGLES1.DeleteRenderbuffersOES(1, &m_Depth);
        gGLES2.DeleteTextures(1, &m_Texture);
    }
    // A copy would delete the same GL names a second time.
    FormatProbeGLES11(const FormatProbeGLES11&) = delete;
    FormatProbeGLES11& operator=(const FormatProbeGLES11&) = delete;

    // Redefines the one texture in the given format, attaches it with the depth buffer and asks
    // the driver whether the framebuffer is complete. GL_TEXTURE_2D stays enabled, which
    // ReadRenderTextureFormats undoes after the last probe.
    bool Renderable(GLenum format, GLenum type)
    {
        gGLES2.Enable(GL_TEXTURE_2D);
        gGLES2.BindTexture(GL_TEXTURE_2D, m_Texture);
        // The default minifying filter wants mipmaps, which this single-level texture lacks.
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The size matches the 8x8 depth buffer because the extension demands equal attachment
        // sizes. ES wants the internal format to equal the format, so one argument serves both.
        gGLES2.TexImage2D(GL_TEXTURE_2D, 0, GLint(format), 8, 8, 0, format, type, nullptr);
        gGLES1.FramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, m_Texture, 0);
        gGLES1.FramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, m_Depth);
        const bool complete = gGLES1.CheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
        gGLES2.BindTexture(GL_TEXTURE_2D, 0);
        return complete;
    }

private:
    GLint m_PreviousFramebuffer = 0;
    GLint m_PreviousRenderbuffer = 0;
    GLuint m_Framebuffer = 0;
    GLuint m_Depth = 0;
    GLuint m_Texture = 0;
};

void DrainGLErrors()
{
    // GL can hold several error flags, and a call returns and clears just one.
    while (gGLES2.GetError() != GL_NO_ERROR)
    {
    }
}

// Some drivers list the vertex-array extension on this API while its entry points only raise
// GL_INVALID_OPERATION: one array is made and bound to find out.
bool VertexArraysWork()
{
    // Errors left from earlier calls would otherwise be taken for a failure of this test.
    DrainGLErrors();
    GLuint array = 0;
    gGLES2.GenVertexArraysOES(1, &array);
    gGLES2.BindVertexArrayOES(array);
    gGLES2.BindVertexArrayOES(0);
    const bool works = gGLES2.GetError() == GL_NO_ERROR && array != 0;
    if (array != 0)
        gGLES2.DeleteVertexArraysOES(1, &array);
    DrainGLErrors();
    return works;
}

// Some drivers list a compressed family on this API and refuse its images: one 4x4 block is
// uploaded to find out.
bool CompressedUploadWorks(GLenum format, GLsizei blockBytes)
{
    DrainGLErrors();
    // Holds the larger of the two block sizes in use, 8 bytes for DXT1 and 16 for DXT3 and DXT5;
    // blockBytes must not exceed it.
    const uint8_t block[16] = {};
    GLuint texture = 0;
    gGLES2.GenTextures(1, &texture);
    gGLES2.BindTexture(GL_TEXTURE_2D, texture);
    gGLES2.CompressedTexImage2D(GL_TEXTURE_2D, 0, format, 4, 4, 0, blockBytes, block);
    const bool works = gGLES2.GetError() == GL_NO_ERROR;
    gGLES2.BindTexture(GL_TEXTURE_2D, 0);
    gGLES2.DeleteTextures(1, &texture);
    DrainGLErrors();
    return works;
}

void ReadTextureFormats(GraphicsCaps& caps)
{
    bool* formats = caps.supportedTextureFormats;
    formats[kTexFormatARGB32] = formats[kTexFormatRGB24Alt] = formats[kTexFormatAlphaLum16] = false;
    formats[kTexFormatBGRA32] = true;
    const bool s3tc = Has("GL_EXT_texture_compression_s3tc");
    // DXT1 also has an extension of its own. The trial upload is skipped when neither name is
    // listed.
    formats[kTexFormatDXT1] = (s3tc || Has("GL_EXT_texture_compression_dxt1")) &&
                              CompressedUploadWorks(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 8);
    formats[kTexFormatDXT3] = s3tc && CompressedUploadWorks(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16);
    formats[kTexFormatDXT5] = s3tc && CompressedUploadWorks(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16);
    const bool pvrtc = Has("GL_IMG_texture_compression_pvrtc");
    for (int format = kTexFormatPVRTC_RGB2; format <= kTexFormatPVRTC_RGBA4; ++format)
        formats[format] = pvrtc;
    formats[kTexFormatETC_RGB4] = Has("GL_OES_compressed_ETC1_RGB8_texture");
    formats[kTexFormatATC_RGB4] = formats[kTexFormatATC_RGBA8] =
        Has("GL_AMD_compressed_ATC_texture") || Has("GL_ATI_texture_compression_atitc");
}

void ReadRenderTextureFormats(GraphicsCaps& caps)
{
    // Without framebuffer support the probe's functions may be null, so the table is left as it
    // came.
    if (!caps.hasRenderToTexture)
        return;
    bool* formats = caps.supportedRenderTextureFormats;
    formats[kRTFormatARGB32] = true;
    for (int format : {1, 2, 3, 8, 10})
        formats[format] = false;
    FormatProbeGLES11 probe;
    formats[kRTFormatRGB565] = probe.Renderable(GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
    formats[kRTFormatARGB4444] = probe.Renderable(GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
    formats[kRTFormatARGB1555] = probe.Renderable(GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1);
    gGLES2.Disable(GL_TEXTURE_2D);
}
} // namespace

void DetectCapsGLES11(GraphicsCaps& caps)
{
    ReadGLDriverStrings(caps, gGLES2.GetString);
    caps.shaderCaps = 6;
    caps.maxLights = 8;
    caps.hasAnisoFilter = Has("GL_EXT_texture_filter_anisotropic");
    caps.maxAnisoLevel = caps.hasAnisoFilter ? GetInteger(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, 1) : 1;
    caps.maxTexImageUnits = 0;
    caps.maxTexCoords = 2;
    // A driver reporting 12 units is held to 8 and one reporting 0 is raised to 1; ImmEnd uses the
    // result as an upper bound for its texture arrays.
    caps.maxTexUnits = std::clamp<GLint>(GetInteger(GL_MAX_TEXTURE_UNITS, 2), 1, 8);
    caps.maxTextureSize = GetInteger(GL_MAX_TEXTURE_SIZE, 1024);
    caps.maxCubeMapSize = 0;
    caps.maxRenderTextureSize = GetInteger(GL_MAX_RENDERBUFFER_SIZE_OES, 1024);
    caps.hasMipLevelBias = Has("GL_EXT_texture_lod_bias");
    caps.hasMipMaxLevel = Has("GL_APPLE_texture_max_level");
    caps.hasVertexPrograms = caps.hasFragmentPrograms = caps.hasGLSL = caps.hasMultiSample = false;
    caps.hasCubeMaps = caps.has3DTextures = false;
    int npot = kNPOTNone;
    if (Has("GL_APPLE_texture_2D_limited_npot") || Has("GL_IMG_texture_npot"))
        npot = kNPOTRestricted;
    // Comes second so that full support overrides the restricted kind when both are listed.
    if (Has("GL_OES_texture_npot") || Has("GL_ARB_texture_non_power_of_two"))
        npot = kNPOTFull;
    caps.npotSupport = caps.npotRenderTextureSupport = npot;
    caps.hasRenderToTexture = Has("GL_OES_framebuffer_object") && gGLES1.GenFramebuffersOES != nullptr &&
                              gGLES1.BindFramebufferOES != nullptr && gGLES1.FramebufferTexture2DOES != nullptr;
    caps.hasStencil = caps.hasTwoSidedStencil = caps.hasNativeDepthTexture = false;
    caps.hasStencilInDepthTexture = caps.hasNativeShadowMap = false;
    ReadTextureFormats(caps);
    ReadRenderTextureFormats(caps);
    // The order of the tests matters: VertexArraysWork calls through these pointers, so it runs
    // only once they are known not to be null.
    caps.es11HasVertexArrayObject = Has("GL_OES_vertex_array_object") && gGLES2.GenVertexArraysOES != nullptr &&
                                    gGLES2.BindVertexArrayOES != nullptr && gGLES2.DeleteVertexArraysOES != nullptr &&
                                    VertexArraysWork();
    caps.es11HasDepth24 = Has("GL_OES_depth24");
    // A case-sensitive search that finds the name anywhere in the renderer string. ApplyBlendState
    // uses the PowerVR result to drop alpha tests against almost zero.
    auto contains = [&caps](const char* name) { return caps.rendererString.find(name) != std::string::npos; };
    caps.es11IsMali = contains("Mali");
    caps.es11IsPowerVR = contains("PowerVR");
    caps.es11IsAdreno = contains("Adreno");
}
