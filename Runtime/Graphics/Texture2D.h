#pragma once
// Texture2D (class 28): the ordinary image texture. Its pixels live in a CPU image of one or more
// images of equal size and format (six for a cube map), each with an optional mip chain, rows
// bottom first and tightly packed. The image goes to the device on post-load awake, Apply and
// reload; non-power-of-two images on devices without full support are stretched to the device
// size, with a second, exact-size device texture padded by repeated edges for pixel-exact drawing.
// An unreadable texture drops its CPU image after the upload.

#include <cstdint>

#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Math/Color.h"

class ImageBuffer;
class PixelImageView;

// Creation flags of InitImage.
enum Texture2DCreationFlags
{
    kTexture2DMipMaps = 1 << 0,
    kTexture2DKeepPreviousImage = 1 << 2, // the previous image and device textures stay untouched
    kTexture2DUploadFlag2 = 1 << 3,       // handed to the device upload as its flag bit 1
};

// The largest width or height InitImage accepts.
constexpr int kMaxTexture2DSize = 10000;

class Texture2D : public Texture
{
public:
    static constexpr int kClassID = ClassID_Texture2D;

    // Empty: no image, dimension 0, ARGB32; both device texture ids allocated.
    Texture2D(MemoryLabel label, ObjectCreationMode mode);
    ~Texture2D() override;

    // ---- Object ----
    bool ReleaseDeviceResources() override;
    void PostLoadAwake(int mode) override;
    // Loading thread: queues the texture for IntegratePendingTextureUploads.
    void PostLoadAwakeThreaded() override;
    void ResetToDefaults() override;
    size_t RuntimeMemorySize() const override { return sizeof(Texture2D); }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // ---- Texture ----
    int GetDimension() const override { return m_TextureDimension; }
    bool ExtractImage(PixelImageView& image, int imageIndex) const override;
    TextureID GetExactSizeTextureId() const override;
    int GetImageWidth() const override { return m_Width; }
    int GetImageHeight() const override { return m_Height; }
    int GetGLWidth() const override { return m_GLWidth; }
    int GetGLHeight() const override { return m_GLHeight; }
    bool HasMipLevels() const override { return m_MipMap; }
    int MipLevelCount() const override;
    void ApplySamplerSettings() override;
    void ReloadToDevice() override;

    // ---- Texture2D ----
    virtual void UploadToDevice(bool force);
    // A new, zero-filled image; false (logged, the texture unchanged) for a size above
    // kMaxTexture2DSize (compared unsigned), an invalid format or a byte count beyond 32 bits.
    virtual bool InitImage(int width, int height, int format, int flags, int imageCount);
    virtual void RebuildMipsAndUpload();
    virtual void UploadKeepingMips();
    virtual void RebuildMipLevels();

    // A view of one level of one image; false (view left empty) without CPU image, for a
    // compressed format, or for a level or image index the texture does not have.
    bool ImageViewForMip(PixelImageView& view, int imageIndex, int level) const;
    // True when the CPU image exists, else logs why scripts cannot reach it.
    bool CheckReadable() const;
    // The not-readable text, with the texture's name.
    std::string NotReadableMessage() const;

    void SetPixel(int imageIndex, int x, int y, const ColorRGBAf& colour);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, int colourCount, const ColorRGBAf* colours,
                   int level, int imageIndex);
    bool GetPixels(int x, int y, int blockWidth, int blockHeight, int level, ColorRGBAf* colours,
                   int imageIndex) const;
    // The out array holds max(1, width >> level) x max(1, height >> level) colours.
    bool GetPixels32(int level, ColorRGBA32* colours) const;
    void SetPixels32(int level, const ColorRGBA32* colours, int count);
    void Apply(bool updateMipmaps, bool makeNoLongerReadable);

    // Picture bytes (JPEG or PNG) into the texture; see TextureDecoder.h.
    static bool DecodeImageFromMemory(Texture2D& texture, const uint8_t* data, size_t size, bool compress,
                                      bool makeNoLongerReadable);

    int GetTextureFormat() const { return m_TextureFormat; }
    int GetImageCount() const { return m_ImageCount; }
    int GetCompleteImageSize() const { return m_CompleteImageSize; }
    bool HasImageData() const { return m_ImageData != nullptr; }
    uint8_t* GetImageData() { return m_ImageData; }
    const uint8_t* GetImageData() const { return m_ImageData; }
    bool IsReadable() const { return m_IsReadable; }
    void SetIsReadable(bool readable) { m_IsReadable = readable; }
    bool IsReloadRefused() const { return m_ReloadRefused; }
    // A texture whose contents come from elsewhere (a dynamic font) is not reloaded from its data.
    void SetReloadRefused(bool refused) { m_ReloadRefused = refused; }
    // Makes the texture unreadable for good: the next upload drops the CPU image and reloads
    // are refused.
    void MakeNoLongerReadable();
    bool IsMainTextureUploaded() const { return m_MainUploaded; }
    bool IsExactSizeTextureUploaded() const { return m_ExactSizeUploaded; }
    bool IsPowerOfTwo() const { return m_PowerOfTwo; }

protected:
    // Deletes the device textures that were uploaded.
    void FreeDeviceTextures();
    // Frees the CPU image; m_CompleteImageSize becomes 0.
    void FreeImageData();
    // The colour-space flag of uploads: the stored one in linear colour space, else 0.
    int UploadColorSpace() const;
    // Fills the view from a level of one image: stretched over the view when scaled, else copied
    // into its corner with repeated edges.
    bool ExtractImageInternal(const PixelImageView& destination, bool scaled, int imageIndex) const;

    uint8_t* m_ImageData = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_TextureFormat = kTexFormatARGB32;
    int m_CompleteImageSize = 0;
    TextureID m_ExactSizeTextureID;
    int m_ImageCount = 0;
    int m_TextureDimension = 0;
    int m_GLWidth = 0;
    int m_GLHeight = 0;
    int m_CreationFlags = 0;
    bool m_MipMap = false;
    bool m_PowerOfTwo = true;
    bool m_MainUploaded = false;
    bool m_ExactSizeUploaded = false;
    bool m_IsReadable = true;
    bool m_ReadAllowed = true;
    bool m_ReloadRefused = false;

private:
    struct UploadImage;
    // The padded and exact-size images of an upload; either may be the texture's own image.
    void PrepareUploadImages(UploadImage& main, UploadImage& exact);
    // A compressed level decoded into an RGBA32 buffer; its level-sized rows start at the origin.
    bool DecodeCompressedLevel(int level, int imageIndex, ImageBuffer& decoded) const;
    void CopyLevelUnscaled(const PixelImageView& destination, uint8_t* destinationBlocks, int destinationWidth,
                           int destinationHeight, int imageIndex) const;
    // Image memory for the given byte count plus the spare pixel, 32-byte aligned; zero-filled
    // when asked.
    static uint8_t* AllocateImage(size_t bytes, int format, bool zeroed);
    void ComputeGLSize();
    void ComputePowerOfTwo();
    int SourceLevelFor(int destinationWidth, int destinationHeight) const;
};

// The queue of textures read on the loading thread: appending sleeps 1 ms after the append; a
// destroyed texture leaves the queue.
void QueuePendingTextureUpload(Texture2D* texture);
void RemovePendingTextureUpload(Texture2D* texture);
// Main thread: uploads the textures queued by the loading thread (see Texture2D.cpp for the lock
// rule that slows the loader while large batches upload).
void IntegratePendingTextureUploads();
// The queue's lock (a process-wide recursive mutex).
class RecursiveMutex;
RecursiveMutex& PendingTextureUploadsMutex();
// The sum of m_CompleteImageSize up to which IntegratePendingTextureUploads releases the queue's
// lock before uploading.
constexpr int kPendingUploadUnlockedBytes = 0x80000;
