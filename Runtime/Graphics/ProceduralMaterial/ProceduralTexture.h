#pragma once
// ProceduralTexture (class 186): one output of a ProceduralMaterial, a 2D texture whose image
// comes from the procedural texture engine through the ProceduralMaterialSystem, until then from
// baked image data stored with it, or from a 1x1 placeholder. A texture made for a material copy
// replaces its template in the copy's property sheet at its first generated upload.

#include <cstdint>
#include <vector>

#include "Runtime/Graphics/Texture.h"
#include "Runtime/Serialize/TransferFunctions/SerializeSetsAndWideIntegers.h"

class ProceduralMaterial;
struct SubstanceOutputImage;

// The width, height, mip count and format of an image.
struct TextureParameters
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t mipLevels = 0;
    int32_t textureFormat = 41;

    static const char* GetTypeString() { return "TextureParameters"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(width, "width");
        transfer.Transfer(height, "height");
        transfer.Transfer(mipLevels, "mipLevels");
        transfer.Transfer(textureFormat, "textureFormat");
    }
};

// m_TextureFlags bits.
enum ProceduralTextureFlags : uint32_t
{
    kProceduralTextureChangedByInput = 0x1,
    kProceduralTextureHasDeviceTexture = 0x2,
    kProceduralTextureRebindAtUpload = 0x4,
};

// m_UploadState values.
enum ProceduralUploadState
{
    kProceduralNothingUploaded = 0,
    kProceduralPlaceholderUploaded = 1,
    kProceduralBakedUploaded = 3,
    kProceduralGeneratedUploaded = 4,
};

// Texture formats of generated images, and "no format".
enum { kProceduralFormatRGBA32 = 4, kProceduralFormatARGB32 = 5, kProceduralFormatCompressed = 33, kProceduralNoFormat = 41 };

class ProceduralTexture : public Texture
{
public:
    static constexpr int kClassID = 186;

    ProceduralTexture(MemoryLabel label, ObjectCreationMode mode);
    ~ProceduralTexture() override;

    // Registered under a new instance id, reset to defaults and awakened with the mode.
    static ProceduralTexture* NewProceduralTexture(int mode, MemoryLabel label);
    // A texture of the template's output for the material (a copy), replacing the template in the
    // material's sheet at its first generated upload.
    static ProceduralTexture* CreateCopyFor(ProceduralTexture& texture, ProceduralMaterial* material);

    // ---- Object ----
    void PostLoadAwake(int mode) override;
    void PostLoadAwakeThreaded() override;
    bool QueryClassFlag() const override { return false; }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // ---- Texture ----
    int GetDimension() const override { return kTexDim2D; }
    bool ExtractImage(PixelImageView&, int) const override { return false; }
    int GetImageWidth() const override { return m_UploadedWidth; }
    int GetImageHeight() const override { return m_UploadedHeight; }
    bool HasMipLevels() const override { return m_UploadedMipCount != 1; }
    int MipLevelCount() const override { return m_UploadedMipCount; }
    // Baked data again, or the texture reread from its file when its baked data was uploaded.
    void ReloadToDevice() override;

    // ---- Material and identifiers ----
    ProceduralMaterial* GetMaterial() const { return m_Material; }
    void SetMaterialIfUnset(ProceduralMaterial* material);
    void ClearMaterial() { m_Material = nullptr; }
    uint32_t GetPackageUID() const { return uint32_t(m_SubstanceTextureUID >> 32); }
    uint32_t GetLinkedUID() const { return uint32_t(m_SubstanceTextureUID); }
    void SetLinkedUID(uint32_t identifier);

    // ---- Uploads ----
    // Main thread: a generated image, in place when its size, mip count and format are unchanged.
    void UploadGeneratedImage(SubstanceOutputImage& image);
    void UploadBakedData();
    void UploadPlaceholder();
    void ReleaseGpuTexture();
    // The next generated upload recreates the device texture.
    void ResetUploadedImage();
    void RebindToMaterial();

    // ---- Fields ----
    PPtr<ProceduralMaterial> m_SubstanceMaterial;
    ProceduralMaterial* m_Material = nullptr;
    uint64_t m_SubstanceTextureUID = 0;
    uint32_t m_SourceUID = 0;
    int32_t Type = 0;
    int32_t AlphaSource = 0;
    uint32_t m_TextureFlags = 0;
    int32_t m_UploadState = kProceduralNothingUploaded;
    int32_t Format = 0;
    int32_t m_PixelFormat = kProceduralFormatCompressed;
    int32_t m_UploadedWidth = 0;
    int32_t m_UploadedHeight = 0;
    int32_t m_UploadedMipCount = 0;
    int32_t m_UploadedFormat = kProceduralNoFormat;
    std::vector<uint8_t> m_BakedData;
    TextureParameters m_BakedParameters;
    int32_t m_ReplacedTextureID = 0;

private:
    void UploadToDevice(const uint8_t* data, size_t dataSize, int width, int height, int format, int mipCount,
                        uint32_t uploadFlags, int colorSpace);
    int UploadColorSpace() const;
    void ApplySettings(bool hasMipMaps);
};
