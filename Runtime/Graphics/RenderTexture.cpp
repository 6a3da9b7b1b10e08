/*
 * Manages the life of a render texture's colour and depth surfaces, from the settings that
 * describe them to their release. Settings are put in range when the object awakens, and the main
 * ones can change only while no surface exists. Create then turns them into surfaces, possibly at
 * a smaller size, and adds their estimated bytes to the device's frame statistics, from which
 * ReleaseSurfaces takes them again. SurfacesOrCreate is the on-demand way in, used when a texture
 * is bound as a target. Awakened textures share one linked list, which lets ReleaseAllSurfaces
 * free their surfaces together; the objects stay listed and can be created again later.
 */
#include "Runtime/Graphics/RenderTexture.h"

#include <algorithm>
#include <climits>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Indexed by colour format code. A format added to the enum needs an entry here, since a missing
// initialiser silently becomes 0 and drops out of the memory estimate.
const int kColorBytesPerPixel[kRTFormatCount] = { 4, 4, 8, 4, 2, 2, 2, 4, 4, 8, 8, 16, 8, 4, 4, 2, 1, 16, 8, 4 };
const int kDepthBytesPerPixel[3] = { 0, 2, 4 };

// Every awakened render texture, newest first.
ListElement& RenderTextureList()
{
    // The list head is a bare element with no owner. A walk ends on reaching it again and must not
    // cast it to RenderTextureLink.
    static ListElement list;
    return list;
}


bool IsDepthFormat(int format)
{
    return format == kRTFormatDepth || format == kRTFormatShadowMap;
}

// Depth and floating-point formats are point-filtered where the device cannot filter floats.
bool NeedsFloatFiltering(int format)
{
    return format == 2 || format == 13 || format == 15 || IsDepthFormat(format);
}

// The colour surface of a native depth or shadow-map format holds nothing: the depth surface is
// the texture.
bool ColorLivesInDepthSurface(int format)
{
    return (format == kRTFormatShadowMap && gGraphicsCaps.hasNativeShadowMap) ||
           (format == kRTFormatDepth && gGraphicsCaps.hasNativeDepthTexture);
}

bool LinearColorSpace()
{
    return ActiveColorSpace() == 1;
}
}

int RenderTextureFormatBytesPerPixel(int format)
{
    return format >= 0 && format < kRTFormatCount ? kColorBytesPerPixel[format] : 0;
}

int DepthBufferFormatBytesPerPixel(int format)
{
    return format >= 0 && format <= kDepthFormat24 ? kDepthBytesPerPixel[format] : 0;
}

// Works in 64 bits and clamps at the end, so large sizes cannot overflow. At 256 x 256 with format
// 0 and 24-bit depth, colour and depth take 262144 bytes each, 524288 together. Mip maps add 87381
// to the colour part; a cube makes the colour 1572864 but still counts depth once.
int EstimateRenderTextureMemory(int width, int height, int volumeDepth, int colorFormat, int depthFormat,
                                int dimension, bool mipMaps)
{
    int64_t pixels = int64_t(width) * int64_t(height);
    int64_t colorBytes = ColorLivesInDepthSurface(colorFormat) ? 0 : RenderTextureFormatBytesPerPixel(colorFormat);
    int64_t bytes = colorBytes * pixels;
    if (dimension == kTexDimCube)
        bytes *= 6;
    else if (dimension == kTexDim3D)
        bytes *= volumeDepth;
    if (mipMaps && gGraphicsCaps.hasRenderTextureMipMaps)
        bytes += bytes / 3;
    bytes += pixels * DepthBufferFormatBytesPerPixel(depthFormat);
    return int(std::clamp<int64_t>(bytes, 0, INT_MAX));
}

bool RenderTexturesAvailable()
{
    return gGraphicsCaps.hasRenderToTexture && HasCurrentGfxDevice();
}

RenderTexture::RenderTexture(MemoryLabel label, ObjectCreationMode mode)
    : Texture(label, mode)
{
    // The list hands out plain elements; this pointer leads from a link back to its texture.
    m_ListLink.owner = this;
    if (HasCurrentGfxDevice())
        m_SecondTextureID = CurrentGfxDeviceForTextureIds().AllocateTextureId();
}

RenderTexture::~RenderTexture()
{
    // Surfaces go first, while the fields that give their byte count and the device's active
    // pointer can still be dealt with. Leaving the list keeps ReleaseAllSurfaces from reaching a
    // destroyed texture.
    ReleaseSurfaces();
    m_ListLink.RemoveFromList();
    if (m_SecondTextureID.IsValid() && HasCurrentGfxDevice())
        CurrentGfxDeviceForTextureIds().ReleaseTextureId(m_SecondTextureID);
}

void RenderTexture::JoinList()
{
    // Unlinking first lets an object awaken more than once without being inserted twice.
    m_ListLink.RemoveFromList();
    m_ListLink.InsertAfter(RenderTextureList());
}

void RenderTexture::PostLoadAwake(int)
{
    m_Width = std::max(m_Width, 1);
    m_Height = std::max(m_Height, 1);
    m_VolumeDepth = std::max(m_VolumeDepth, 1);
    if (IsDepthFormat(m_ColorFormat))
        m_MipMap = false;
    // Cube faces are square, so the width wins. This comes before the power-of-two test, which
    // must see the final height.
    if (m_Dimension == kTexDimCube)
        m_Height = m_Width;
    bool powerOfTwo = IsPowerOfTwoSize(m_Width) && IsPowerOfTwoSize(m_Height);
    // Repeat survives only when both sides are powers of two: 300 x 256 is switched to clamp.
    // Depth formats are clamped whatever their size.
    if ((!powerOfTwo && m_TextureSettings.m_WrapMode == kTexWrapRepeat) || IsDepthFormat(m_ColorFormat))
        m_TextureSettings.m_WrapMode = kTexWrapClamp;
    if (NeedsFloatFiltering(m_ColorFormat) && !gGraphicsCaps.hasFloatFiltering)
        m_TextureSettings.m_FilterMode = kTexFilterPoint;
    JoinList();
    UpdateTexelSize();
}

size_t RenderTexture::RuntimeMemorySize() const
{
    return size_t(EstimateRenderTextureMemory(m_Width, m_Height, m_VolumeDepth, m_ColorFormat, m_DepthFormat,
                                              m_Dimension, m_MipMap));
}

void RenderTexture::UpdateTexelSize()
{
    m_UVScale = Vector2f(1.0f, 1.0f);
    // A zero side keeps the previous texel size instead of dividing by zero; SetWidth and
    // SetHeight accept 0, and it is Create that refuses it. Recomputing also makes y positive
    // again, undoing an earlier SetTexelYFlip(0).
    if (m_Width != 0 && m_Height != 0)
        m_TexelSize = Vector2f(1.0f / m_Width, 1.0f / m_Height);
}

void RenderTexture::ApplySettings()
{
    if (!HasCurrentGfxDevice())
        return;
    // This changes the stored settings, not just what the device receives, so anisotropy stays off
    // afterwards.
    if (IsDepthFormat(m_ColorFormat) || m_SeparateDepthTexture)
        m_TextureSettings.m_Aniso = 0;
    TextureDimension dimension = TextureDimension(m_Dimension);
    m_TextureSettings.ApplyToTexture(m_TextureID, dimension, m_MipMap);
    if (m_SeparateDepthTexture)
        m_TextureSettings.ApplyToTexture(m_SecondTextureID, dimension, m_MipMap);
}

bool RenderTexture::Create()
{
    if (!RenderTexturesAvailable())
        return false;
    GfxDevice& device = CurrentGfxDevice();
    if (IsCreated())
    {
        // The old bytes are subtracted before the size can be halved below, while the fields still
        // describe the old surfaces. These are freed before the checks, so a refused re-creation
        // does not keep them.
        device.GetFrameStats().AddRenderTextureBytes(-int32_t(RuntimeMemorySize()));
        device.FreeRenderSurface(m_ColorHandle);
        device.FreeRenderSurface(m_DepthHandle);
    }
    ERROR_RETURN_IF(m_Width < 1 || m_Height < 1, "RenderTexture.Create failed: width & height must be larger than 0",
                    false);
    ERROR_RETURN_IF(m_Dimension == kTexDimCube && (m_Width != m_Height || !IsPowerOfTwoSize(m_Width)),
                    "RenderTexture.Create failed: cube maps must be power of two and width must match height", false);
    bool powerOfTwo = IsPowerOfTwoSize(m_Width) && IsPowerOfTwoSize(m_Height);
    if (!device.RenderTextureSizeSupported(m_Width, m_Height, m_ColorFormat, m_DepthFormat))
    {
        // Only power-of-two sizes are shrunk to fit; others are refused outright.
        ERROR_RETURN_IF(!powerOfTwo, "RenderTexture.Create failed: requested size is too large.", false);
        // The halving below stops at 4, so a device limit of 3 or less could never be met.
        ERROR_RETURN_IF(gGraphicsCaps.maxRenderTextureSize <= 3,
                        "RenderTexture.Create failed: maxRenderTextureSize is too small", false);
        do
        {
            // The fields themselves shrink, so GetWidth and GetHeight report the reduced size
            // afterwards. Each side stops at 4 on its own: 4096 x 16 goes to 2048 x 8, 1024 x 4,
            // then 512 x 4. Sides stay powers of two, which keeps powerOfTwo valid, and a cube
            // stays square. At 4 x 4 the loop ends even if the device still says no.
            m_Width = std::max(m_Width / 2, 4);
            m_Height = std::max(m_Height / 2, 4);
        } while (!device.RenderTextureSizeSupported(m_Width, m_Height, m_ColorFormat, m_DepthFormat) &&
                 (m_Width > 4 || m_Height > 4));
    }
    // The range tests must stay ahead of the table lookup, which would otherwise be indexed with
    // an invalid format.
    ERROR_RETURN_IF(m_ColorFormat < 0 || m_ColorFormat >= kRTFormatCount ||
                        !gGraphicsCaps.supportedRenderTextureFormats[m_ColorFormat] || m_DepthFormat < 0 ||
                        m_DepthFormat > kDepthFormat24,
                    "RenderTexture.Create failed: format unsupported.", false);
    ERROR_RETURN_IF(!powerOfTwo && gGraphicsCaps.npotRenderTextureSupport == kNPOTNone,
                    "RenderTexture.Create failed: non-power-of-two sizes not supported.", false);
    ERROR_RETURN_IF(m_Dimension == kTexDimCube && (!gGraphicsCaps.hasRenderToCubemap ||
                                                   !gGraphicsCaps.hasRenderTargetCubemapFaces ||
                                                   IsDepthFormat(m_ColorFormat)),
                    "RenderTexture.Create failed: cubemap not supported.", false);
    ERROR_RETURN_IF(m_Dimension == kTexDim3D && (!gGraphicsCaps.hasRenderTo3D || !gGraphicsCaps.hasRenderTarget3DSlices),
                    "RenderTexture.Create failed: volume texture not supported.", false);

    TextureID colorID, depthID;
    // Decided afresh on each creation, as formats or dimension may have changed since the last
    // one.
    m_SeparateDepthTexture = false;
    // The main texture id goes to whichever surface holds the image, so sampling this texture
    // reads depth for native depth formats. Otherwise it goes to colour, and depth gets the second
    // id only for a 2D texture with a depth buffer on a device that can sample it. An id left at
    // its default means that surface is not tied to one of this texture's ids.
    if (ColorLivesInDepthSurface(m_ColorFormat))
        depthID = m_TextureID;
    else
    {
        colorID = m_TextureID;
        if (m_Dimension == kTexDim2D && m_DepthFormat != kDepthFormatNone && gGraphicsCaps.canSampleDepthAsSecondTexture &&
            !gGraphicsCaps.forbidSampleDepthAsSecondTexture)
        {
            depthID = m_SecondTextureID;
            m_SeparateDepthTexture = true;
        }
    }
    uint32_t colorFlags = 0;
    // A non-power-of-two texture that passed the checks is created without mip maps, though
    // m_MipMap stays set.
    if (m_MipMap && gGraphicsCaps.hasRenderTextureMipMaps && powerOfTwo)
        colorFlags |= kSurfaceCreateMipmap;
    if (m_SRGB)
        colorFlags |= kSurfaceCreateSRGB;
    if (m_ExtraCreationFlag)
        colorFlags |= kSurfaceCreateExtraFlag;
    uint32_t depthFlags = (m_DepthSurfaceFlag ? uint32_t(kSurfaceCreateDepthFlag) : 0u) |
                          (m_ColorFormat == kRTFormatShadowMap ? uint32_t(kSurfaceCreateShadowMap) : 0u);
    TextureDimension dimension = TextureDimension(m_Dimension);
    m_ColorHandle = device.NewRenderColorSurface(colorID, m_Width, m_Height, m_VolumeDepth, dimension, m_ColorFormat,
                                                 colorFlags);
    m_DepthHandle = device.NewRenderDepthSurface(depthID, m_Width, m_Height, dimension, m_DepthFormat, depthFlags);
    ERROR_RETURN_IF(!IsCreated(), "RenderTexture.Create failed", false);

    device.GetFrameStats().AddRenderTextureBytes(int32_t(RuntimeMemorySize()));
    if (m_DiscardContents)
    {
        device.SetRenderSurfaceHint(m_ColorHandle, 2, -4);
        device.SetRenderSurfaceHint(m_DepthHandle, 2, -4);
    }
    m_ColorSpace = m_SRGB ? 1 : 0;
    // Needs the surfaces and m_SeparateDepthTexture settled, since that flag decides whether the
    // second id gets the sampler settings too.
    ApplySettings();
    // The size may have been halved above, which leaves the earlier texel size out of date.
    UpdateTexelSize();
    return true;
}

void RenderTexture::ReleaseSurfaces()
{
    if (!HasCurrentGfxDevice())
        return;
    GfxDevice& device = CurrentGfxDevice();
    // Tested before IsCreated, so the device drops its pointer to this texture even when there are
    // no surfaces. The destructor relies on that, or the device would keep a dangling pointer.
    if (device.GetActiveRenderTexture() == this)
    {
        LogErrorString("Releasing render texture that is set to be RenderTexture.active!", __LINE__, GetInstanceID());
        device.SetActiveRenderTexture(nullptr);
    }
    if (!IsCreated())
        return;
    // The amount is computed again from the fields, not remembered, so it matches what Create
    // added only if size, formats, dimension and mip setting are unchanged since. The clamp to
    // INT_MAX in the estimate keeps the negation within 32 bits.
    device.GetFrameStats().AddRenderTextureBytes(-int32_t(RuntimeMemorySize()));
    device.FreeRenderSurface(m_ColorHandle);
    device.FreeRenderSurface(m_DepthHandle);
}

void RenderTexture::DiscardContents()
{
    if (!IsCreated())
        return;
    CurrentGfxDevice().DiscardSurfaceContents(m_ColorHandle);
    CurrentGfxDevice().DiscardSurfaceContents(m_DepthHandle);
}

void RenderTexture::CopyFromFramebuffer(int x, int y, int width, int height)
{
    if (!IsCreated())
        Create();
    // Covers a failed Create as well as a texture that has only a depth surface.
    if (!m_ColorHandle.IsValid())
        return;
    if (x < 0)
    {
        // The part left of the framebuffer is cut off: x = -10 with width 100 becomes x = 0 with
        // width 90. The same is done for y, and only then is the size capped to the texture, so
        // width 300 at x = -10 gives 290 and then 256 on a 256-wide texture.
        width += x;
        x = 0;
    }
    if (y < 0)
    {
        height += y;
        y = 0;
    }
    width = std::min(width, m_Width);
    height = std::min(height, m_Height);
    GfxDevice& device = CurrentGfxDevice();
    device.CopyFramebufferToTexture(m_ColorHandle, m_DepthHandle, x, y, width, height);
    device.GetFrameStats().Counters().renderTargetChanges++;
}

// Flag 1 makes y positive and flag 0 negative; other values change nothing. Testing the sign first
// makes repeated calls harmless: at height 256, flag 0 turns 0.00390625 into -0.00390625 and a
// second call leaves it.
void RenderTexture::SetTexelYFlip(int flag)
{
    if (!HasCurrentGfxDevice() || CurrentGfxDevice().RenderTargetsUpright())
        return;
    if (flag == 1 && m_TexelSize.y < 0)
        m_TexelSize.y = -m_TexelSize.y;
    else if (flag == 0 && m_TexelSize.y > 0)
        m_TexelSize.y = -m_TexelSize.y;
}

// Returns true when the caller must stop, after logging the message.
bool RenderTexture::RefuseWhenCreated(const char* message)
{
    ERROR_RETURN_IF(IsCreated(), message, true);
    return false;
}

void RenderTexture::SetWidth(int width)
{
    if (RefuseWhenCreated("Resizing of render texture that is loaded not supported!"))
        return;
    m_Width = width;
    UpdateTexelSize();
}

void RenderTexture::SetHeight(int height)
{
    if (RefuseWhenCreated("Resizing of render texture that is loaded not supported!"))
        return;
    m_Height = height;
    UpdateTexelSize();
}

void RenderTexture::SetDepthFormat(int format)
{
    if (RefuseWhenCreated("Setting depth of render texture that is loaded not supported!"))
        return;
    m_DepthFormat = format;
}

void RenderTexture::SetColorFormat(int format)
{
    if (RefuseWhenCreated("Changing format of render texture that is loaded not supported!"))
        return;
    // The default code is replaced by the device's actual format, so later table lookups and
    // comparisons see that. With no device the code is stored as given.
    if (format == kRTFormatDefault && HasCurrentGfxDevice())
        format = CurrentGfxDevice().ResolveDefaultColorFormat();
    m_ColorFormat = format;
    if (IsDepthFormat(format))
        m_TextureSettings.m_Aniso = 0;
}

void RenderTexture::SetDimension(int dimension)
{
    // Setting the dimension it already has is accepted without an error, even while created.
    if (dimension != m_Dimension &&
        RefuseWhenCreated("Setting dimension of already created render texture is not supported!"))
        return;
    m_Dimension = dimension;
}

void RenderTexture::SetSRGB(bool sRGB)
{
    if (RefuseWhenCreated("Changing srgb mode of render texture that is loaded not supported!"))
        return;
    // The result depends on the colour format at the time of the call, so SetColorFormat belongs
    // before SetSRGB. The request is dropped without a message outside linear colour space or for
    // the default HDR format.
    int hdrFormat = HasCurrentGfxDevice() ? CurrentGfxDevice().ResolveDefaultHDRFormat() : kRTFormatARGBHalf;
    m_SRGB = sRGB && LinearColorSpace() && m_ColorFormat != hdrFormat;
}

RenderTexture* RenderTexture::SurfacesOrCreate(RenderTexture* texture)
{
    if (!RenderTexturesAvailable() || texture == nullptr)
        return nullptr;
    if (texture->IsCreated())
        return texture;
    texture->Create();
    // Asks for the surfaces rather than trusting Create's result; null makes ActivateRenderTexture
    // fall back to the back buffer.
    return texture->IsCreated() ? texture : nullptr;
}

void RenderTexture::ReleaseAllSurfaces()
{
    if (!HasCurrentGfxDevice())
        return;
    // Clears the active render texture first; otherwise ReleaseSurfaces would log an error on
    // reaching it.
    ActivateRenderTexture(nullptr, -1, 0);
    ListElement& list = RenderTextureList();
    // ReleaseSurfaces does not unlink the texture, so stepping on from the same element is valid.
    // The cast holds because JoinList inserts only RenderTextureLink elements.
    for (ListElement* element = list.Next(); element != &list; element = element->Next())
        static_cast<RenderTextureLink*>(element)->owner->ReleaseSurfaces();
}

// One body serves writing, reading and the type tree, which keeps the three layouts in step; the
// order of the calls is the stored order. Dimension, volume depth and the creation flags are not
// stored here, so they must be set by code after loading.
template<class TransferFunction>
void RenderTexture::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width");
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_DepthFormat, "m_DepthFormat");
    transfer.Transfer(m_ColorFormat, "m_ColorFormat");
    transfer.Transfer(m_MipMap, "m_MipMap");
    // Alignment follows the last of the two bools, so the settings after them start on an aligned
    // position.
    transfer.Transfer(m_SRGB, "m_SRGB", kAlignBytesFlag);
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
}

void RenderTexture::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void RenderTexture::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void RenderTexture::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "RenderTexture"); }

// The template's body exists only in this source file, so users elsewhere link against these
// instantiations; another transfer type needs its own line here.
template void RenderTexture::Transfer(WriteStreamTransfer&);
template void RenderTexture::Transfer(ReadStreamTransfer&);
template void RenderTexture::Transfer(TypeTreeBuildTransfer&);
