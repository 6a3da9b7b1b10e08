/*
 * Holds a 2D texture's pixels in one CPU block, image after image with each image's mip levels
 * together, and turns them into device textures. InitImage or a read through Transfer fills the
 * block, and UploadToDevice sends it. When the device cannot take the size as it is,
 * PrepareUploadImages builds two versions: a main one scaled to fill the device size and an exact
 * one holding the unscaled pixels plus padding. A texture that is not readable drops its CPU block
 * after the upload, so ReloadToDevice may have to read the object again from its file.
 */
#include "Runtime/Graphics/Texture2D.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImageDecompression.h"
#include "Runtime/Graphics/ImageOperations.h"
#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// Type-tree meta flag of the fields the inspector shows but does not edit.
constexpr TransferMetaFlags kNotEditableFlag = 0x10;


int NextPowerOfTwo(int value)
{
    int result = 1;
    // The limit of 1 << 30 stops the shift before it overflows a signed int. A value of 300 gives
    // 512, and 0 gives 1.
    while (result < value && result < (1 << 30))
        result <<= 1;
    return result;
}

int FloorLog2(int value)
{
    int result = 0;
    // Rounds down, so 300 gives 8; 0 and 1 both give 0.
    while (value > 1)
    {
        value >>= 1;
        ++result;
    }
    return result;
}

// With mip levels only full support counts; without, restricted support is enough.
bool NPOTTextureSupported(bool mipMaps)
{
    return mipMaps ? gGraphicsCaps.npotSupport == kNPOTFull : gGraphicsCaps.npotSupport > kNPOTNone;
}

// The device size of one dimension: a multiple of the format's block, a power of two unless the
// device takes other sizes.
int GLSizeFor(int size, int format, bool mipMaps)
{
    int block = TextureFormatBlockSize(format);
    // With a block of 4, a size of 10 becomes 12, and then 16 if the device needs powers of two. A
    // size already on a block boundary is unchanged by the first step.
    int rounded = (size + block - 1) / block * block;
    return NPOTTextureSupported(mipMaps) ? rounded : NextPowerOfTwo(rounded);
}
}

namespace
{
// The padded and exact-size images of uploads, kept per thread from one upload to the next: the
// device has copied them when its upload call returns, and the page faults of fresh large blocks
// cost more than filling them. Images above kMaxKeptBytes are made for their upload alone.
class UploadScratch
{
public:
    static constexpr size_t kMaxKeptBytes = size_t(4) << 20;

    // Runs when the owning thread ends, as the object is thread-local.
    ~UploadScratch()
    {
        for (Block& block : m_Blocks)
        {
            if (block.memory != nullptr)
                LabeledFree(block.memory, kMemTexture);
        }
    }
    // 32-byte aligned memory for the slot's image (0: padded, 1: exact size), zero-filled when
    // asked; null when out of memory or above the kept size.
    uint8_t* Acquire(int slot, size_t bytes, bool zeroed)
    {
        Block& block = m_Blocks[slot];
        // Null is not a failure of the upload: PrepareUploadImages answers it by allocating an
        // image of its own.
        if (bytes > kMaxKeptBytes)
            return nullptr;
        // A block only grows. The old memory is freed before the new is requested, because its
        // contents need not survive and the two never have to exist together.
        if (bytes > block.capacity)
        {
            if (block.memory != nullptr)
                LabeledFree(block.memory, kMemTexture);
            block.memory = static_cast<uint8_t*>(
                LabeledAllocAligned(bytes, 32, kMemTexture, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
            // A capacity of 0 after a failed allocation makes the next request try again instead
            // of returning null memory as if it were large enough.
            block.capacity = block.memory != nullptr ? bytes : 0;
            if (block.memory == nullptr)
                return nullptr;
        }
        // Reused memory still holds the previous upload, so it has to be cleared on each request
        // and not just when allocated.
        if (zeroed)
            std::memset(block.memory, 0, bytes);
        return block.memory;
    }

private:
    struct Block
    {
        uint8_t* memory = nullptr;
        size_t capacity = 0;
    };
    // Two slots, because the main and exact images of one upload are in use at the same time.
    Block m_Blocks[2];
};

UploadScratch& ThreadUploadScratch()
{
    // One instance per thread needs no lock. A pointer from it is good only until the same thread
    // acquires the same slot again.
    static thread_local UploadScratch scratch;
    return scratch;
}
}

// One image set of an upload: the texture's own image, this thread's scratch memory or a
// temporary one it owns.
struct Texture2D::UploadImage
{
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int format = 0;
    int imageSize = 0;
    int levelCount = 1;
    uint8_t* filled = nullptr; // the image written for the upload, when not the texture's own
    uint8_t* owned = nullptr;

    UploadImage() = default;
    UploadImage(const UploadImage&) = delete;
    UploadImage& operator=(const UploadImage&) = delete;
    // Only owned is freed. The pixels and filled pointers may refer to the texture's image or to
    // scratch memory, which belong to others; copying is disabled so that owned cannot be freed
    // twice.
    ~UploadImage()
    {
        if (owned != nullptr)
            LabeledFree(owned, kMemTexture);
    }
};

Texture2D::Texture2D(MemoryLabel label, ObjectCreationMode mode)
    : Texture(label, mode)
{
    if (HasCurrentGfxDevice())
        m_ExactSizeTextureID = CurrentGfxDeviceForTextureIds().AllocateTextureId();
}

Texture2D::~Texture2D()
{
    // Comes first so that the upload queue no longer refers to this texture while its memory and
    // device objects go away.
    RemovePendingTextureUpload(this);
    FreeImageData();
    Texture2D::ReleaseDeviceResources();
}

bool Texture2D::ReleaseDeviceResources()
{
    // The texture objects are freed through their ids, so this must happen before either id is
    // given back.
    FreeDeviceTextures();
    if (m_ExactSizeTextureID.IsValid() && HasCurrentGfxDevice())
        CurrentGfxDeviceForTextureIds().ReleaseTextureId(m_ExactSizeTextureID);
    m_ExactSizeTextureID = TextureID();
    return Texture::ReleaseDeviceResources();
}

void Texture2D::ResetToDefaults()
{
    Texture::ResetToDefaults();
    m_TextureSettings.Reset();
}

uint8_t* Texture2D::AllocateImage(size_t bytes, int format, bool zeroed)
{
    // Uncompressed images get one pixel of extra room at the end, for instance 4 bytes for a
    // 4-byte format. The extra is not counted in m_CompleteImageSize, so size checks must add it
    // themselves.
    size_t spare = IsCompressedTextureFormat(format) ? 0 : size_t(TextureFormatBytesPerPixel(format));
    void* memory = zeroed ? LabeledCalloc(1, bytes + spare, 32, kMemTexture, kAllocateOptionReturnNullIfOutOfMemory,
                                          __FILE__, __LINE__)
                          : LabeledAllocAligned(bytes + spare, 32, kMemTexture, kAllocateOptionReturnNullIfOutOfMemory,
                                                __FILE__, __LINE__);
    return static_cast<uint8_t*>(memory);
}

// Width, height and format stay as they are, so a texture without its CPU image still knows its
// dimensions. m_CompleteImageSize does become 0, and the reading code has to save it around this
// call.
void Texture2D::FreeImageData()
{
    if (m_ImageData != nullptr)
        LabeledFree(m_ImageData, kMemTexture);
    m_ImageData = nullptr;
    m_CompleteImageSize = 0;
}

void Texture2D::FreeDeviceTextures()
{
    if (!HasCurrentGfxDevice())
    {
        // With no device there is nothing to free, but the flags must still say that nothing is
        // uploaded.
        m_MainUploaded = m_ExactSizeUploaded = false;
        return;
    }
    GfxDevice& device = CurrentGfxDevice();
    if (m_MainUploaded)
        device.FreeTextureObject(m_TextureID);
    if (m_ExactSizeUploaded)
        device.FreeTextureObject(m_ExactSizeTextureID);
    m_MainUploaded = m_ExactSizeUploaded = false;
}

int Texture2D::MipLevelCount() const
{
    // Counts the levels of the device size, which can be larger than the image: a 300-pixel side
    // padded to 512 is counted from 512.
    return m_MipMap ? MipCountForSize(m_GLWidth, m_GLHeight, 1) : 1;
}

bool Texture2D::InitImage(int width, int height, int format, int flags, int imageCount)
{
    // The cast turns negative sizes into huge ones, so a single comparison rejects both ends. Zero
    // is accepted and gives an empty texture.
    if (unsigned(width) > unsigned(kMaxTexture2DSize) || unsigned(height) > unsigned(kMaxTexture2DSize))
    {
        LogErrorString("Texture has out of range widht / height", __LINE__, GetInstanceID());
        return false;
    }
    if (!IsValidTextureFormat(format))
    {
        LogErrorString("TextureFormat is invalid!", __LINE__, GetInstanceID());
        return false;
    }
    bool mipMaps = (flags & kTexture2DMipMaps) != 0;
    // The sizes are computed in 64 bits and compared with INT_MAX afterwards, because
    // m_CompleteImageSize is an int and the product could overflow one.
    int64_t imageSize = TextureImageBytes(width, height, format, mipMaps);
    int64_t total = imageSize * int64_t(imageCount);
    int64_t spare = IsCompressedTextureFormat(format) ? 0 : TextureFormatBytesPerPixel(format);
    if (imageCount < 1 || imageSize > INT_MAX || total + spare > INT_MAX)
        return false;
    // The new image is allocated before the old one is freed, so every failure up to here leaves
    // the texture as it was.
    uint8_t* image = AllocateImage(size_t(total), format, true);
    if (image == nullptr)
        return false;

    // The previous CPU image is always freed (nothing else owns it); the keep flag spares the
    // device textures only.
    if ((flags & kTexture2DKeepPreviousImage) == 0)
        FreeDeviceTextures();
    FreeImageData();
    m_TextureDimension = kTexDim2D;
    m_TextureFormat = format;
    m_CompleteImageSize = int(imageSize);
    m_ImageData = image;
    m_Width = width;
    m_Height = height;
    m_MipMap = mipMaps;
    m_CreationFlags = flags;
    m_ImageCount = imageCount;

    ComputePowerOfTwo();
    ComputeGLSize();
    return true;
}

void Texture2D::ComputePowerOfTwo()
{
    m_PowerOfTwo = IsPowerOfTwoSize(m_Width) && IsPowerOfTwoSize(m_Height);
    // Restricted support covers other sizes only without mip levels and with clamped wrapping, so
    // the wrap mode is forced. This overwrites a stored setting and therefore has to run after the
    // settings are known.
    if (!m_PowerOfTwo && !m_MipMap && gGraphicsCaps.npotSupport == kNPOTRestricted)
        m_TextureSettings.m_WrapMode = kTexWrapClamp;
}

void Texture2D::ComputeGLSize()
{
    m_GLWidth = GLSizeFor(m_Width, m_TextureFormat, m_MipMap);
    m_GLHeight = GLSizeFor(m_Height, m_TextureFormat, m_MipMap);
    // Texel size follows the padded device size: a width of 300 stored as 512 gives 1/512. An
    // empty dimension gives 1 instead of a division by zero.
    m_TexelSize = Vector2f(m_GLWidth > 0 ? 1.0f / m_GLWidth : 1.0f, m_GLHeight > 0 ? 1.0f / m_GLHeight : 1.0f);
}

int Texture2D::UploadColorSpace() const
{
    // The stored colour space counts only while the active one is 1; otherwise the device is told
    // 0.
    return ActiveColorSpace() == 1 ? m_ColorSpace : 0;
}

int Texture2D::SourceLevelFor(int destinationWidth, int destinationHeight) const
{
    // Picks the mip level whose size is nearest in powers of two. From 256 by 256 to 64 by 64 it
    // is 8 - 6 = 2. The larger difference wins, so 256 by 64 to 64 by 64 also uses level 2. A
    // destination larger than the image gives a negative level, which the clamp turns into 0.
    int level = std::max(FloorLog2(m_Width) - FloorLog2(destinationWidth),
                         FloorLog2(m_Height) - FloorLog2(destinationHeight));
    return std::clamp(level, 0, TextureImageLevelCount(m_Width, m_Height, m_MipMap) - 1);
}

bool Texture2D::ExtractImage(PixelImageView& image, int imageIndex) const
{
    return ExtractImageInternal(image, true, imageIndex);
}

bool Texture2D::ExtractImageInternal(const PixelImageView& destination, bool scaled, int imageIndex) const
{
    ERROR_RETURN_IF(m_ImageData == nullptr, "Texture is not accessible.", false);
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
        return false;
    int level = SourceLevelFor(destination.GetWidth(), destination.GetHeight());
    int width = std::max(1, m_Width >> level);
    int height = std::max(1, m_Height >> level);

    // Declared at this scope because source may point into its memory, which must live until the
    // blit is done.
    ImageBuffer decoded;
    PixelImageView source;
    if (IsCompressedTextureFormat(m_TextureFormat))
    {
        if (!DecodeCompressedLevel(level, imageIndex, decoded))
            return false;
        source = PixelImageView(kTexFormatRGBA32, width, height, width * 4, decoded.GetData());
    }
    else if (!ImageViewForMip(source, imageIndex, level))
        return false;

    // Scaling stretches the level over the whole destination. The other branch keeps the pixels at
    // their size and then pads from the level's width and height outwards.
    if (scaled)
        BlitPixelImage(destination, source, kBlitScaleFiltered);
    else
    {
        BlitPixelImage(destination, source, kBlitCopy);
        PadImageEdges(destination, width, height);
    }
    return true;
}

bool Texture2D::DecodeCompressedLevel(int level, int imageIndex, ImageBuffer& decoded) const
{
    int width = std::max(1, m_Width >> level);
    int height = std::max(1, m_Height >> level);
    int minimum = TextureFormatMinDecodeSize(m_TextureFormat);
    // Rounds up to a multiple of the decoder's minimum: with a minimum of 4, a width of 10 decodes
    // into 12 and a width of 1 into 4. Small mip levels thus still get a whole block of room.
    int decodeWidth = (std::max(width, minimum) + minimum - 1) / minimum * minimum;
    int decodeHeight = (std::max(height, minimum) + minimum - 1) / minimum * minimum;
    decoded = ImageBuffer(decodeWidth, decodeHeight, kTexFormatRGBA32);
    if (decoded.IsEmpty())
        return false;
    // Skips whole images first, then the larger levels within the chosen image.
    const uint8_t* source = m_ImageData + size_t(imageIndex) * m_CompleteImageSize +
                            MipLevelOffset(m_Width, m_Height, m_TextureFormat, level);
    return DecompressCompressedImage(m_TextureFormat, width, height, level, source,
                                     CalculateImageSize(width, height, m_TextureFormat), decodeWidth, decodeHeight,
                                     decoded.GetData());
}

// The view and destinationBlocks describe the same memory. Uncompressed pixels are written through
// the view, while compressed ones are copied as whole blocks through the raw pointer without being
// decoded.
void Texture2D::CopyLevelUnscaled(const PixelImageView& destination, uint8_t* destinationBlocks, int destinationWidth,
                                  int destinationHeight, int imageIndex) const
{
    if (!IsCompressedTextureFormat(m_TextureFormat))
    {
        ExtractImageInternal(destination, false, imageIndex);
        return;
    }
    ERROR_RETURN_VOID_IF(m_ImageData == nullptr, "Texture data can not be accessed");
    // PVRTC data has no block rows to copy: the padded exact-size texture stays cleared.
    ERROR_RETURN_VOID_IF(TextureFormatBlockSize(m_TextureFormat) != 4,
                         "Padding of this compressed texture format is not supported");
    int level = SourceLevelFor(destinationWidth, destinationHeight);
    const uint8_t* source = m_ImageData + size_t(imageIndex) * m_CompleteImageSize +
                            MipLevelOffset(m_Width, m_Height, m_TextureFormat, level);
    CopyCompressedImageBlocks(m_TextureFormat, source, std::max(1, m_Width >> level), std::max(1, m_Height >> level),
                              destinationBlocks, destinationWidth, destinationHeight, true);
}

void Texture2D::PrepareUploadImages(UploadImage& main, UploadImage& exact)
{
    if (m_TextureDimension == 1)
        m_TextureDimension = kTexDim2D;
    int block = TextureFormatBlockSize(m_TextureFormat);
    // When the image already suits the device, both uploads point straight at m_ImageData and
    // nothing is copied. That makes the CPU image untouchable until the upload has finished.
    if (m_Width % block == 0 && m_Height % block == 0 && (m_PowerOfTwo || NPOTTextureSupported(m_MipMap)))
    {
        for (UploadImage* image : { &main, &exact })
        {
            image->pixels = m_ImageData;
            image->width = m_Width;
            image->height = m_Height;
            image->format = m_TextureFormat;
            image->imageSize = m_CompleteImageSize;
            image->levelCount = MipLevelCount();
        }
        // UploadToDevice returns early for a zero size, so neither division is by zero.
        m_TexelSize = Vector2f(1.0f / m_Width, 1.0f / m_Height);
        return;
    }

    bool compressed = IsCompressedTextureFormat(m_TextureFormat);
    // A compressed image has to be decoded before it can be scaled, so the main version becomes
    // RGBA32; the exact version keeps the compressed format. A 300 by 200 uncompressed texture on
    // a power-of-two device gets two 512 by 256 images, one stretched and one padded.
    int formats[2] = { compressed ? int(kTexFormatRGBA32) : m_TextureFormat, m_TextureFormat };
    UploadImage* images[2] = { &main, &exact };
    for (int k = 0; k < 2; ++k)
    {
        UploadImage& image = *images[k];
        image.format = formats[k];
        image.width = GLSizeFor(m_Width, image.format, m_MipMap);
        image.height = GLSizeFor(m_Height, image.format, m_MipMap);
        image.levelCount = TextureImageLevelCount(image.width, image.height, m_MipMap);
        image.imageSize = int(TextureImageBytes(image.width, image.height, image.format, m_MipMap));
        // Every byte is written below, except where a compressed level cannot be decoded.
        const size_t bytes = size_t(image.imageSize) * m_ImageCount;
        const size_t spare = compressed ? 0 : size_t(TextureFormatBytesPerPixel(image.format));
        // The spare pixel is added by hand here because the scratch memory does not include it,
        // whereas AllocateImage adds its own.
        image.filled = ThreadUploadScratch().Acquire(k, bytes + spare, compressed);
        if (image.filled == nullptr)
            image.filled = image.owned = AllocateImage(bytes, image.format, compressed);
        image.pixels = image.filled;
    }
    // Null pixels tell UploadToDevice to give up. If one of the two was allocated for this upload,
    // its destructor frees it.
    if (main.filled == nullptr || exact.filled == nullptr)
    {
        main.pixels = exact.pixels = nullptr;
        return;
    }

    for (int i = 0; i < m_ImageCount; ++i)
    {
        // Each level is made from the source level closest to its size, not from the level written
        // before it, so scaling errors do not build up down the chain.
        for (int j = 0; j < main.levelCount; ++j)
        {
            int w = std::max(1, main.width >> j), h = std::max(1, main.height >> j);
            uint8_t* data = main.filled + size_t(i) * main.imageSize + MipLevelOffset(main.width, main.height, main.format, j);
            ExtractImageInternal(PixelImageView(main.format, w, h, TextureFormatRowBytes(w, main.format), data), true, i);
        }
        for (int j = 0; j < exact.levelCount; ++j)
        {
            int w = std::max(1, exact.width >> j), h = std::max(1, exact.height >> j);
            uint8_t* data =
                exact.filled + size_t(i) * exact.imageSize + MipLevelOffset(exact.width, exact.height, exact.format, j);
            CopyLevelUnscaled(PixelImageView(exact.format, w, h, TextureFormatRowBytes(w, exact.format), data), data, w,
                              h, i);
        }
    }
}

void Texture2D::UploadToDevice(bool force)
{
    // An empty texture (a dynamic font's before its first glyphs) has nothing to upload.
    if (m_Width == 0 || m_Height == 0)
        return;
    ERROR_RETURN_VOID_IF(m_ImageData == nullptr, "No Texture memory available to upload");
    if (!HasCurrentGfxDevice())
        return;
    // Any temporary images are freed when these leave scope, on the early return as well.
    UploadImage main, exact;
    PrepareUploadImages(main, exact);
    if (main.pixels == nullptr || exact.pixels == nullptr)
        return;

    GfxDevice& device = CurrentGfxDevice();
    TextureDimension dimension = TextureDimension(GetDimension());
    uint32_t sharedFlags = (m_CreationFlags & kTexture2DUploadFlag2) ? 2u : 0u;
    // The lowest flag bit is set when the caller forces it or when this texture has no earlier
    // upload; the exact-size texture below tracks its own first upload separately.
    device.UploadTexture2DData(m_TextureID, dimension, main.pixels, size_t(main.imageSize), main.width, main.height,
                               main.format, main.levelCount, sharedFlags | ((force || !m_MainUploaded) ? 1u : 0u),
                               CurrentTextureMipSkip(), m_LightmapFormat, UploadColorSpace());
    m_TextureSettings.ApplyToTexture(m_TextureID, dimension, m_MipMap);
    m_MainUploaded = true;

    // Without padding the exact-size texture would repeat the main one, so it is not uploaded and
    // GetExactSizeTextureId returns the main id.
    if (m_Width != m_GLWidth || m_Height != m_GLHeight)
    {
        device.UploadTexture2DData(m_ExactSizeTextureID, dimension, exact.pixels, size_t(exact.imageSize), exact.width,
                                   exact.height, exact.format, exact.levelCount,
                                   sharedFlags | ((force || !m_ExactSizeUploaded) ? 1u : 0u), CurrentTextureMipSkip(),
                                   m_LightmapFormat, UploadColorSpace());
        m_ExactSizeUploaded = true;
        m_TextureSettings.ApplyToTexture(m_ExactSizeTextureID, dimension, m_MipMap);
    }
    // Has to come last, because the upload images may point into m_ImageData. Afterwards a plain
    // UploadToDevice call has no pixels and reports an error.
    if (!m_IsReadable)
        FreeImageData();
}

void Texture2D::RebuildMipLevels()
{
    if (m_ImageData == nullptr || !m_MipMap)
        return;
    ERROR_RETURN_VOID_IF(IsCompressedTextureFormat(m_TextureFormat),
                         "Rebuilding mipmaps of compressed textures is not supported");
    // Each image has its own mip chain, so the levels are rebuilt from the start of every image in
    // turn.
    for (int i = 0; i < m_ImageCount; ++i)
        CreateMipMaps(m_ImageData + size_t(i) * m_CompleteImageSize, m_Width, m_Height, 1, m_TextureFormat);
}

void Texture2D::RebuildMipsAndUpload()
{
    RebuildMipLevels();
    UploadToDevice(false);
}

void Texture2D::UploadKeepingMips()
{
    UploadToDevice(false);
}

// Only sets flags: the CPU image is freed at the end of the next successful UploadToDevice, and
// ReloadToDevice returns at once from now on.
void Texture2D::MakeNoLongerReadable()
{
    m_IsReadable = false;
    m_ReloadRefused = true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable)
{
    // Set before the upload so that this same upload drops the CPU image.
    if (makeNoLongerReadable)
        MakeNoLongerReadable();
    // Compressed textures ignore updateMipmaps and upload the levels they have, since
    // RebuildMipLevels refuses them.
    if (!IsCompressedTextureFormat(m_TextureFormat) && updateMipmaps)
        RebuildMipsAndUpload();
    else
        UploadKeepingMips();
}

void Texture2D::PostLoadAwake(int mode)
{
    // Modes 0 and 4 without pixels are skipped quietly, where UploadToDevice would log an error. A
    // mode with bit 2 set is skipped once the main texture is on the device, so it is not sent
    // twice.
    if (((mode == 0 || mode == 4) && m_ImageData == nullptr) || ((mode & 2) != 0 && m_MainUploaded))
        return;
    UploadToDevice(false);
}

void Texture2D::PostLoadAwakeThreaded()
{
    // Leaves the upload to the queue, which refers to this object until it is processed or the
    // destructor removes it.
    QueuePendingTextureUpload(this);
}

TextureID Texture2D::GetExactSizeTextureId() const
{
    return m_ExactSizeUploaded ? m_ExactSizeTextureID : m_TextureID;
}

void Texture2D::ApplySamplerSettings()
{
    if (!HasCurrentGfxDevice())
        return;
    TextureDimension dimension = TextureDimension(GetDimension());
    m_TextureSettings.ApplyToTexture(m_TextureID, dimension, HasMipLevels());
    // The exact-size id exists from construction, but it has a texture object behind it only after
    // its own upload.
    if (m_ExactSizeUploaded)
        m_TextureSettings.ApplyToTexture(m_ExactSizeTextureID, dimension, HasMipLevels());
    NotifyMipBiasChanged();
}

void Texture2D::ReloadToDevice()
{
    if (m_ReloadRefused)
        return;
    // With pixels at hand the old device textures are freed and everything is uploaded again with
    // force set. Only a texture that is not readable and has lost its pixels goes on to the file.
    if (m_ImageData != nullptr || m_IsReadable)
    {
        FreeDeviceTextures();
        UploadToDevice(true);
        return;
    }
    PersistentManager* manager = PersistentManagerInstance();
    if (manager == nullptr)
        return;
    // Reading the object again overwrites the sampler settings with the stored ones, so changes
    // made since loading are kept aside and put back before they are applied.
    GLTextureSettings settings = m_TextureSettings;
    manager->RereadObjectData(*this);
    m_TextureSettings = settings;
    ApplySamplerSettings();
}

template<class TransferFunction>
void Texture2D::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    // The order of these calls is the order of the fields in the stream, so moving one changes the
    // layout. The settings must also precede the image data, because ComputePowerOfTwo may adjust
    // the wrap mode after them.
    transfer.Transfer(m_Width, "m_Width", kNotEditableFlag);
    transfer.Transfer(m_Height, "m_Height", kNotEditableFlag);
    transfer.Transfer(m_CompleteImageSize, "m_CompleteImageSize", kNotEditableFlag);
    transfer.Transfer(m_TextureFormat, "m_TextureFormat", kReferenceWordFlag);
    transfer.Transfer(m_MipMap, "m_MipMap", kNotEditableFlag);
    transfer.Transfer(m_IsReadable, "m_IsReadable");
    transfer.Transfer(m_ReadAllowed, "m_ReadAllowed", kNotEditableFlag | kAlignBytesFlag);
    transfer.Transfer(m_ImageCount, "m_ImageCount", kNotEditableFlag);
    transfer.Transfer(m_TextureDimension, "m_TextureDimension", kReferenceWordFlag);
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    transfer.Transfer(m_LightmapFormat, "m_LightmapFormat");
    transfer.Transfer(m_ColorSpace, "m_ColorSpace");

    // This is the value for writing, 0 when there is no CPU image. When reading, the size call
    // below replaces it with the stored count.
    uint32_t byteCount = m_ImageData != nullptr ? uint32_t(m_CompleteImageSize) * uint32_t(m_ImageCount) : 0u;
    transfer.TransferTypelessSize(byteCount, "image data");
    if constexpr (TransferFunction::IsReading())
    {
        // The value just read would be zeroed by FreeImageData, so it is carried across the call.
        int completeImageSize = m_CompleteImageSize;
        FreeImageData();
        FreeDeviceTextures();
        m_CompleteImageSize = completeImageSize;
        // The fields come from the file: the image they describe must be exactly the bytes that
        // follow. Its size is computed only from a size and format within bounds.
        bool fieldsValid = unsigned(m_Width) <= unsigned(kMaxTexture2DSize) &&
                           unsigned(m_Height) <= unsigned(kMaxTexture2DSize) &&
                           IsValidTextureFormat(m_TextureFormat) && m_ImageCount >= 1 && m_ImageCount <= 6;
        // A 4 by 4 RGBA32 image without mip levels must state 64 bytes, and six of them must be
        // followed by 384. Fields out of bounds give -1 and fail without the size being computed.
        int64_t expected = fieldsValid ? TextureImageBytes(m_Width, m_Height, m_TextureFormat, m_MipMap) : -1;
        bool sizeValid = fieldsValid && expected == m_CompleteImageSize && int64_t(byteCount) == expected * m_ImageCount;
        // A count of 0 is accepted without the check: it is a texture stored without pixels.
        if (byteCount != 0 && !sizeValid)
        {
            LogErrorString("Texture data does not match the texture's size and format", __LINE__, GetInstanceID());
            m_CompleteImageSize = 0;
            transfer.TransferTypelessBytes(byteCount, nullptr);
            return;
        }
        m_CompleteImageSize = byteCount != 0 ? m_CompleteImageSize : 0;
        // No zero-filling is needed, because the transfer below writes all byteCount bytes.
        if (byteCount != 0)
            m_ImageData = AllocateImage(byteCount, m_TextureFormat, false);
        // Checked again because fields that come with no image data have not been rejected above.
        if (IsValidTextureFormat(m_TextureFormat) && m_Width >= 0 && m_Height >= 0)
            ComputeGLSize();
        transfer.TransferTypelessBytes(byteCount, m_ImageData);
        // Covers a failed allocation too, so a nonzero size is never left without an image.
        if (m_ImageData == nullptr)
            m_CompleteImageSize = 0;
        ComputePowerOfTwo();
    }
    else
        transfer.TransferTypelessBytes(byteCount, m_ImageData);
}

void Texture2D::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Texture2D::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
// Goes straight to NamedObject, so remapping references does not walk the image data.
void Texture2D::RemapReferences(ReferenceRemapTransfer& transfer) { NamedObject::RemapReferences(transfer); }
void Texture2D::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Texture2D"); }

// The template body is visible only in this source file, so each transfer type used elsewhere
// needs its instantiation here.
template void Texture2D::Transfer(WriteStreamTransfer&);
template void Texture2D::Transfer(ReadStreamTransfer&);
template void Texture2D::Transfer(ReferenceRemapTransfer&);
template void Texture2D::Transfer(TypeTreeBuildTransfer&);
