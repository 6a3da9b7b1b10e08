/*
 * Keeps a volume image in CPU memory and mirrors it into a device texture. InitVolume and a
 * reading Transfer both set the size, format and buffer and drop the earlier device texture, but
 * neither uploads. The upload comes afterwards from PostLoadAwake or UpdateImage, which both go
 * through UploadVolume. m_ImageData is one block with room for every mip level, and VolumeBytes
 * gives its size both when it is created and when loaded data is checked. m_Uploaded records
 * whether there is a device texture to free.
 */
#include "Runtime/Graphics/Texture3D.h"

#include <algorithm>
#include <climits>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/ImageOperations.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// Limit for each edge, not for the total: a 1024 cube with 4 bytes per pixel passes it but needs 4
// GiB, which the byte check in InitVolume then refuses.
constexpr int kMaxVolumeSize = 1024;


// Zero-filled, 32-byte aligned and one pixel longer than asked: 256 bytes of RGBA32 become 260.
// Returns null when memory runs out, so callers must test the result.
uint8_t* AllocateVolume(size_t bytes, int format)
{
    return static_cast<uint8_t*>(LabeledCalloc(1, bytes + size_t(TextureFormatBytesPerPixel(format)), 32, kMemTexture,
                                               kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
}
}

Texture3D::Texture3D(MemoryLabel label, ObjectCreationMode mode)
    : Texture(label, mode)
{
}

Texture3D::~Texture3D()
{
    FreeImage();
    FreeDeviceTexture();
}

void Texture3D::FreeImage()
{
    if (m_ImageData != nullptr)
        LabeledFree(m_ImageData, kMemTexture);
    m_ImageData = nullptr;
}

void Texture3D::FreeDeviceTexture()
{
    // The device may already be gone at shutdown; the flag is cleared all the same, so a second
    // call does nothing.
    if (m_Uploaded && HasCurrentGfxDevice())
        CurrentGfxDevice().FreeTextureObject(m_TextureID);
    m_Uploaded = false;
}

bool Texture3D::ReleaseDeviceResources()
{
    FreeDeviceTexture();
    return Texture::ReleaseDeviceResources();
}

void Texture3D::PostLoadAwake(int mode)
{
    if ((mode == 0 || mode == 4) && m_ImageData == nullptr)
        return;
    UploadVolume(false);
}

void Texture3D::ResetToDefaults()
{
    Texture::ResetToDefaults();
    m_TextureSettings.Reset();
}

int Texture3D::MipLevelCount() const
{
    // Depth takes part in the count, so a volume deeper than it is wide or high is measured with
    // its depth too.
    return m_MipMap ? MipCountForSize(m_Width, m_Height, m_Depth) : 1;
}

// Sums the levels, halving each edge separately and holding it at 1. An 8x2x1 volume with four
// levels has 16 + 4 + 2 + 1 = 23 pixels, or 92 bytes in RGBA32. The 64-bit sum lets callers detect
// sizes that do not fit an int.
int64_t Texture3D::VolumeBytes(int width, int height, int depth, int format, bool mipMap)
{
    int levels = mipMap ? MipCountForSize(width, height, depth) : 1;
    int64_t bytes = 0;
    for (int i = 0; i < levels; ++i)
        bytes += int64_t(std::max(1, width >> i)) * std::max(1, height >> i) * std::max(1, depth >> i) *
                 TextureFormatBytesPerPixel(format);
    return bytes;
}

// On failure the existing volume, its fields and its device texture stay as they were, because
// every check and the allocation come before the first change. On success the new image is
// zero-filled and not yet uploaded.
bool Texture3D::InitVolume(int width, int height, int depth, int format, bool mipMap)
{
    if (!IsPowerOfTwoSize(width) || !IsPowerOfTwoSize(height) || !IsPowerOfTwoSize(depth))
    {
        LogErrorString("Texture3D has non-power of two size", __LINE__, GetInstanceID());
        return false;
    }
    if (!IsValidTextureFormat(format) || format > kTexFormatAlphaLum16)
    {
        LogErrorString("Invalid texture foramt for Texture3D", __LINE__, GetInstanceID());
        return false;
    }
    if (width > kMaxVolumeSize || height > kMaxVolumeSize || depth > kMaxVolumeSize)
    {
        LogErrorString("Texture3D has out of range widht / height / depth", __LINE__, GetInstanceID());
        return false;
    }
    int64_t bytes = VolumeBytes(width, height, depth, format, mipMap);
    if (bytes > INT_MAX)
        return false;
    uint8_t* image = AllocateVolume(size_t(bytes), format);
    if (image == nullptr)
        return false;
    // The old image is freed only now that the new one exists. Dropping the device texture also
    // clears m_Uploaded, so the next upload counts as a first one for the new size.
    FreeImage();
    FreeDeviceTexture();
    m_Width = width;
    m_Height = height;
    m_Depth = depth;
    m_Format = format;
    m_MipMap = mipMap;
    m_DataSize = uint32_t(bytes);
    m_ImageData = image;
    m_TexelSize = Vector2f(1.0f / width, 1.0f / height);
    return true;
}

void Texture3D::UpdateImage(bool rebuildMips)
{
    if (rebuildMips)
        RebuildMipLevels();
    UploadVolume(false);
}

void Texture3D::UploadVolume(bool force)
{
    if (!gGraphicsCaps.has3DTextures || !HasCurrentGfxDevice() || m_ImageData == nullptr)
        return;
    // The last argument is 1 for a forced or first upload and 0 when the device already holds this
    // volume.
    CurrentGfxDevice().UploadTexture3DData(m_TextureID, m_ImageData, m_DataSize, m_Width, m_Height, m_Depth, m_Format,
                                           MipLevelCount(), (force || !m_Uploaded) ? 1u : 0u);
    ApplySamplerSettings();
    m_Uploaded = true;
}

void Texture3D::RebuildMipLevels()
{
    if (m_ImageData == nullptr || !m_MipMap)
        return;
    if (IsCompressedTextureFormat(m_Format))
    {
        LogErrorString("Rebuilding mipmaps of compressed textures is not supported", __LINE__, GetInstanceID());
        return;
    }
    CreateMipMaps(m_ImageData, m_Width, m_Height, m_Depth, m_Format);
}

// Gives level 0 of the first depth slice only, blitted into the caller's view; the image index is
// ignored.
bool Texture3D::ExtractImage(PixelImageView& image, int) const
{
    if (m_ImageData == nullptr)
        return false;
    PixelImageView slice(m_Format, m_Width, m_Height, TextureFormatRowBytes(m_Width, m_Format), m_ImageData);
    BlitPixelImage(image, slice, 2);
    return true;
}

// One body serves writing, reading and type tree building, so the order of the fields is the
// serialized layout and must stay the same for all three.
template<class TransferFunction>
void Texture3D::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width");
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_Depth, "m_Depth");
    transfer.TransferWithTypeString(m_Format, "m_Format", "UInt32");
    transfer.Transfer(m_MipMap, "m_MipMap", kAlignBytesFlag);
    transfer.Transfer(m_DataSize, "m_DataSize");
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    // Without a CPU image the size written is 0, even if m_DataSize is not. When reading, the
    // transfer replaces this value with the stored count.
    uint32_t byteCount = m_ImageData != nullptr ? m_DataSize : 0u;
    transfer.TransferTypelessSize(byteCount, "image data");
    if constexpr (TransferFunction::IsReading())
    {
        // The fields above already describe the new volume, so the old image and device texture no
        // longer match them and must go before anything can upload.
        FreeImage();
        FreeDeviceTexture();
        // The fields come from the file: the bytes must be the volume they describe.
        bool valid = IsPowerOfTwoSize(m_Width) && IsPowerOfTwoSize(m_Height) && IsPowerOfTwoSize(m_Depth) &&
                     m_Width <= kMaxVolumeSize && m_Height <= kMaxVolumeSize && m_Depth <= kMaxVolumeSize &&
                     IsValidTextureFormat(m_Format) && m_Format <= kTexFormatAlphaLum16 &&
                     VolumeBytes(m_Width, m_Height, m_Depth, m_Format, m_MipMap) == int64_t(byteCount) &&
                     byteCount == m_DataSize;
        // A count of 0 is accepted whatever the other fields say: it means a texture without an
        // image.
        if (byteCount != 0 && !valid)
        {
            LogErrorString("Texture3D data does not match its size and format", __LINE__, GetInstanceID());
            m_DataSize = 0;
            // The rejected bytes are still passed through the transfer, with no destination;
            // m_ImageData stays null, so UploadVolume does nothing.
            transfer.TransferTypelessBytes(byteCount, nullptr);
            return;
        }
        if (byteCount != 0)
        {
            m_ImageData = AllocateVolume(byteCount, m_Format);
            // Not serialized, so it is derived again from the loaded size.
            m_TexelSize = Vector2f(1.0f / m_Width, 1.0f / m_Height);
        }
        transfer.TransferTypelessBytes(byteCount, m_ImageData);
        // Covers both an empty texture and a failed allocation, keeping m_DataSize at 0 whenever
        // there is no image.
        if (m_ImageData == nullptr)
            m_DataSize = 0;
    }
    else
        transfer.TransferTypelessBytes(byteCount, m_ImageData);
}

void Texture3D::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Texture3D::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Texture3D::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Texture3D"); }

// The template's body is in this file, so other files can link only to the versions instantiated
// here; a further transfer type needs its own line.
template void Texture3D::Transfer(WriteStreamTransfer&);
template void Texture3D::Transfer(ReadStreamTransfer&);
template void Texture3D::Transfer(TypeTreeBuildTransfer&);
