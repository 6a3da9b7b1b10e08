#pragma once
// Texture3D (class 117): a volume texture of width x height x depth pixels with an optional mip
// chain, kept on the CPU and uploaded whole. Made directly by code (the built-in textures), on
// devices with volume textures.

#include <cstdint>

#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/TextureFormat.h"

class Texture3D : public Texture
{
public:
    static constexpr int kClassID = ClassID_Texture3D;

    Texture3D(MemoryLabel label, ObjectCreationMode mode);
    ~Texture3D() override;

    bool ReleaseDeviceResources() override;
    void PostLoadAwake(int mode) override;
    void ResetToDefaults() override;
    size_t RuntimeMemorySize() const override { return m_DataSize; }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    int GetDimension() const override { return kTexDim3D; }
    // Level 0 of slice 0, stretched over the view.
    bool ExtractImage(PixelImageView& image, int imageIndex) const override;
    int GetImageWidth() const override { return m_Width; }
    int GetImageHeight() const override { return m_Height; }
    bool HasMipLevels() const override { return m_MipMap; }
    int MipLevelCount() const override;
    void ReloadToDevice() override {}

    // A new, zero-filled volume; false (logged) for a size that is not a power of two or above
    // 1024, or a format outside Alpha8 .. AlphaLum16.
    bool InitVolume(int width, int height, int depth, int format, bool mipMap);
    void UpdateImage(bool rebuildMips);
    void UploadVolume(bool force);
    void RebuildMipLevels();

    int GetDepth() const { return m_Depth; }
    int GetFormat() const { return m_Format; }
    uint32_t GetDataSize() const { return m_DataSize; }
    uint8_t* GetImageData() { return m_ImageData; }
    bool IsUploaded() const { return m_Uploaded; }

private:
    void FreeImage();
    void FreeDeviceTexture();
    // Bytes of the image with its levels.
    static int64_t VolumeBytes(int width, int height, int depth, int format, bool mipMap);

    int m_Width = 0;
    int m_Height = 0;
    int m_Depth = 0;
    int m_Format = kTexFormatARGB32;
    uint8_t* m_ImageData = nullptr;
    uint32_t m_DataSize = 0;
    bool m_MipMap = false;
    bool m_Uploaded = false;
};
