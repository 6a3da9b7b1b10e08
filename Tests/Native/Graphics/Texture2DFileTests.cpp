// A Texture2D written into a data file by the data writer and loaded back by the persistent
// manager, as the player loads textures.
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Support/DataFolderTest.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"
#include "Tools/DataWriter/DataFileBuilder.h"

namespace
{
// Fixture for the round trip through a real file. DataFolderTest supplies DataPath and Manager,
// and the casts in Device rely on a RecordingGfxDevice being the current device.
class Texture2DFileTest : public DataFolderTest
{
protected:
    static RecordingGfxDevice& Device() { return static_cast<RecordingGfxDevice&>(CurrentGfxDevice()); }

    // A 2 x 2 RGBA32 texture (red, green, blue, white from the bottom row up) in "textures.assets".
    Texture2D* WriteAndLoad(bool readable)
    {
        Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
        RegisterObjectWithNewInstanceID(texture);
        texture->ResetToDefaults();
        texture->SetName("checker");
        EXPECT_TRUE(texture->InitImage(2, 2, kTexFormatRGBA32, 0, 1));
        const uint8_t pixels[16] = { 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255 };
        std::copy(pixels, pixels + 16, texture->GetImageData());
        texture->SetIsReadable(readable);
        texture->GetSettings().m_FilterMode = kTexFilterPoint;
        DataFileBuilder builder;
        EXPECT_TRUE(builder.AddObject(1, *texture));
        EXPECT_TRUE(builder.WriteToFile(DataPath("textures.assets")));
        // The source object goes before the load, so every value checked later has come through
        // the file. Uploads are cleared afterwards, which makes the first recorded upload the one
        // caused by loading.
        DeleteObject(texture);
        Device().ClearUploads();
        return static_cast<Texture2D*>(PPtr<Object>(Manager().ResolveInstanceIDInFile("textures.assets", 1)).Resolve());
    }
};

TEST_F(Texture2DFileTest, ALoadedTextureKeepsItsPixelsAndUploadsOnAwake)
{
    Texture2D* texture = WriteAndLoad(true);
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->GetName(), "checker");
    EXPECT_EQ(texture->GetImageWidth(), 2);
    EXPECT_EQ(texture->GetSettings().m_FilterMode, kTexFilterPoint);
    std::vector<ColorRGBA32> pixels(4);
    ASSERT_TRUE(texture->GetPixels32(0, pixels.data()));
    EXPECT_EQ(pixels[1].g, 255);
    EXPECT_EQ(pixels[3].b, 255);
    ASSERT_EQ(Device().Uploads().size(), 1u);
    // Four bytes per pixel put the third pixel at byte 8, and its blue channel at byte 10. That
    // pixel was written as 0, 0, 255, 255.
    EXPECT_EQ(Device().Uploads()[0].data[8 + 2], 255);
}

TEST_F(Texture2DFileTest, AnUnreadableTextureIsReadAgainOnReloadKeepingScriptSettings)
{
    Texture2D* texture = WriteAndLoad(false);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->HasImageData()) << "the CPU image goes after the upload";
    // Changed in memory after the load, so the file does not hold this assignment. The reload has
    // to fetch the pixels again without replacing the settings of the live object.
    texture->GetSettings().m_WrapMode = kTexWrapClamp;
    texture->ReloadToDevice();
    ASSERT_EQ(Device().Uploads().size(), 2u);
    // Byte 5 is the green channel of the second pixel, which shows that the second upload carries
    // real pixels although the CPU image was already gone.
    EXPECT_EQ(Device().Uploads()[1].data[4 + 1], 255);
    EXPECT_EQ(texture->GetSettings().m_WrapMode, kTexWrapClamp);
    EXPECT_FALSE(texture->HasImageData());
}
}
