// Procedural texture uploads on the recording device: the placeholder, baked data, generated
// images in place or recreated, the CPU copy, and a copy's rebinding into its material's sheet.

#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Tests/Native/ProceduralMaterial/ProceduralTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"

namespace
{
class ProceduralTextureTest : public ProceduralTest
{
protected:
    // An image of the size with the pixels' bytes counting up; the texture frees nothing.
    struct Image
    {
        Image(int width, int height, int mipCount)
        {
            // Eight bytes a pixel is twice what the top level needs at four, which leaves room for
            // a mip chain. A 4 x 4 image with three levels reads (16 + 4 + 1) * 4 = 84 of its 128
            // bytes.
            bytes.resize(size_t(width) * height * 8);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = uint8_t(i);
            // The pointer goes into this object's own vector, so the Image has to outlive the
            // upload, its bytes must not be resized afterwards, and a copied Image would still
            // point at the first one's pixels.
            image.pixels = bytes.data();
            image.width = uint16_t(width);
            image.height = uint16_t(height);
            image.mipCount = uint8_t(mipCount);
        }
        std::vector<uint8_t> bytes;
        SubstanceOutputImage image;
    };
};

TEST_F(ProceduralTextureTest, AwakeUploadsThePlaceholderOrTheBakedData)
{
    ProceduralTexture* texture = NewTexture(10);
    // Making the texture already wakes it, so one upload exists before the test calls anything on
    // it.
    ASSERT_EQ(1u, device.Uploads().size());
    const RecordingGfxDevice::TextureUpload& placeholder = device.Uploads()[0];
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0x00, 0x00, 0xFF}), placeholder.data);
    EXPECT_EQ(kProceduralFormatARGB32, placeholder.format);
    EXPECT_EQ(kProceduralPlaceholderUploaded, texture->m_UploadState);
    // The placeholder does not count as an image: the width stays 0 until real data is uploaded.
    EXPECT_EQ(0, texture->GetImageWidth());

    // Bytes and parameters have to agree: 2 * 2 pixels of four bytes in one level are 16 bytes.
    // Both are set before the second awake, which then picks them over the placeholder.
    texture->m_BakedData.assign(2 * 2 * 4, 0x11);
    texture->m_BakedParameters = TextureParameters{2, 2, 1, kProceduralFormatRGBA32};
    texture->PostLoadAwake(kDidLoadFromDisk);
    ASSERT_EQ(2u, device.Uploads().size());
    EXPECT_EQ(2, device.Uploads()[1].width);
    EXPECT_EQ(1u, device.Uploads()[1].flags);
    EXPECT_EQ(kProceduralBakedUploaded, texture->m_UploadState);
    // With no material asking for a CPU copy, the baked bytes are given up once the device has
    // them.
    EXPECT_TRUE(texture->m_BakedData.empty());
    EXPECT_EQ(2, texture->GetImageWidth());
}

TEST_F(ProceduralTextureTest, GeneratedImagesUpdateInPlaceUntilTheirSizeChanges)
{
    ProceduralTexture* texture = NewTexture(10);
    // Awake has already uploaded the placeholder. Clearing here makes index 0 the first generated
    // image and keeps earlier frees out of the count.
    device.ClearUploads();
    device.ClearCalls();
    Image first(8, 8, 1), same(8, 8, 1), larger(16, 16, 1);
    texture->UploadGeneratedImage(first.image);
    texture->UploadGeneratedImage(same.image);
    texture->UploadGeneratedImage(larger.image);
    ASSERT_EQ(3u, device.Uploads().size());
    // Flag 1 goes with a device texture made anew and 0 with an update in place: 8 x 8 replaces
    // the placeholder, the second 8 x 8 reuses it, and 16 x 16 needs a new one.
    EXPECT_EQ(1u, device.Uploads()[0].flags);
    EXPECT_EQ(0u, device.Uploads()[1].flags);
    EXPECT_EQ(1u, device.Uploads()[2].flags);
    // The placeholder's, then the first image's device texture go before a changed upload.
    EXPECT_EQ(2, device.CountOf("FreeTextureObject"));
    EXPECT_EQ(16, texture->GetImageWidth());
    EXPECT_EQ(kProceduralGeneratedUploaded, texture->m_UploadState);

    texture->ResetUploadedImage();
    texture->UploadGeneratedImage(same.image);
    EXPECT_EQ(1u, device.Uploads().back().flags);
}

TEST_F(ProceduralTextureTest, AFullChainImageUploadsEveryLevel)
{
    ProceduralTexture* texture = NewTexture(10);
    // The full chain of a 256 x 256 image takes 349,524 bytes at four a pixel, and this buffer
    // holds 524,288, so reading every level stays inside it.
    std::vector<uint8_t> pixels(256 * 256 * 4 * 2);
    SubstanceOutputImage image;
    image.pixels = pixels.data();
    image.width = image.height = 256;
    // A count of 0 asks for the whole chain: 256, 128 and so on down to 1 makes 9 levels.
    image.mipCount = 0;
    texture->UploadGeneratedImage(image);
    EXPECT_EQ(9, device.Uploads().back().mipCount);
    EXPECT_EQ(9, texture->MipLevelCount());
    EXPECT_TRUE(texture->HasMipLevels());
}

TEST_F(ProceduralTextureTest, TheCpuCopyKeepsTheTopLevelAsOneLevel)
{
    ProceduralTexture* texture = NewTexture(10);
    // The request to keep a copy is a flag of the material, so the texture has to belong to one
    // before its image arrives.
    NewMaterial(NewPackage({}, {10}), {texture}, {}, kProceduralKeepCpuCopy);
    Image image(4, 4, 3);
    texture->UploadGeneratedImage(image.image);
    // 4 * 4 * 4 = 64 bytes: the two smaller levels of the image are dropped, and the kept
    // parameters must say one level to match.
    ASSERT_EQ(64u, texture->m_BakedData.size());
    EXPECT_EQ(1, texture->m_BakedParameters.mipLevels);
    EXPECT_EQ(kProceduralFormatARGB32, texture->m_BakedParameters.textureFormat);
    // Uploading the copy again reads only the kept bytes.
    texture->ReloadToDevice();
    EXPECT_EQ(64u, device.Uploads().back().data.size());
    EXPECT_EQ(1, device.Uploads().back().mipCount);

    ProceduralTexture* compressed = NewTexture(11, 0);
    NewMaterial(NewPackage({}, {11}), {compressed}, {}, kProceduralKeepCpuCopy);
    Image small(4, 4, 1);
    // The same material flag leaves no copy for a texture made with 0 as its second argument.
    compressed->UploadGeneratedImage(small.image);
    EXPECT_TRUE(compressed->m_BakedData.empty());
}

TEST_F(ProceduralTextureTest, ACopysFirstUploadRebindsTheTemplateOnce)
{
    ShaderAssets assets;
    Shader* shader = assets.NewShader(TexturedShaderSource("Procedural/Textured"));
    ProceduralTexture* source = NewTexture(10);
    ProceduralMaterial* material = NewMaterial(NewPackage({}, {10}), {source}, {});
    material->SetShader(shader);
    // The template's sheet must hold the source first, as this is the entry that the copy takes
    // over.
    material->SetTextureProperty(FastPropertyName("_MainTex"), source);

    ProceduralTexture* copy = Track(ProceduralTexture::CreateCopyFor(*source, material));
    EXPECT_NE(0u, copy->m_TextureFlags & kProceduralTextureRebindAtUpload);
    Image image(4, 4, 1);
    copy->UploadGeneratedImage(image.image);
    EXPECT_EQ(copy, material->GetTextureProperty(FastPropertyName("_MainTex")));
    EXPECT_EQ(0u, copy->m_TextureFlags & kProceduralTextureRebindAtUpload);

    // Binding the source again shows that the second upload leaves the sheet alone, the flag
    // having been used up by the first.
    material->SetTextureProperty(FastPropertyName("_MainTex"), source);
    copy->UploadGeneratedImage(image.image);
    EXPECT_EQ(source, material->GetTextureProperty(FastPropertyName("_MainTex")));
}
} // namespace
