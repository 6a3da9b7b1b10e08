// Procedural texture images on OpenGL ES 2.0 over Mesa, sampled back: the placeholder, then a
// generated image uploaded in the texture's ARGB format.

#include <vector>

#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
const ::testing::Environment* const kProceduralTextureGLES2TestsEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment());

class ProceduralTextureGLES2Test : public GLES2DeviceTest
{
};

TEST_F(ProceduralTextureGLES2Test, PlaceholderAndGeneratedImagesSampleAsUploaded)
{
    ProceduralTexture* texture = static_cast<ProceduralTexture*>(ProduceObjectHelper<ProceduralTexture>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    texture->Format = 1; // ARGB32
    texture->PostLoadAwake(kDidLoadFromDisk);
    // The placeholder's bytes FF 00 00 FF read as A, R, G, B: opaque blue.
    HeadlessGLES2Context::RGBA8 placeholder = SampleBoundTextureAtCentre();
    EXPECT_EQ(0, placeholder.r);
    EXPECT_EQ(0, placeholder.g);
    EXPECT_EQ(255, placeholder.b);

    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4 * 4; ++i)
        pixels.insert(pixels.end(), {0xFF, 0x20, 0x80, 0xC0});
    SubstanceOutputImage image;
    image.pixels = pixels.data();
    image.width = image.height = 4;
    image.mipCount = 1;
    texture->UploadGeneratedImage(image);
    HeadlessGLES2Context::RGBA8 generated = SampleBoundTextureAtCentre();
    EXPECT_EQ(0x20, generated.r);
    EXPECT_EQ(0x80, generated.g);
    EXPECT_EQ(0xC0, generated.b);
    ExpectNoGLError();
    DeleteObject(texture);
}
} // namespace
