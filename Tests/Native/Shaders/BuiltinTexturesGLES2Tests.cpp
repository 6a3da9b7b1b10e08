/*
 * Draws with the white, black and default 2D built-in textures in a GLES2 context and reads back
 * the sampled colours, so the check covers the upload and the sampling as well as the pixel data.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// Registered during static initialisation, so it is in place before the tests start. GoogleTest
// takes ownership of the environment, so nothing here deletes it.
const ::testing::Environment* const kBuiltinTexturesGLES2TestsEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment());

class BuiltinTexturesGLES2Test : public GLES2DeviceTest
{
};

TEST_F(BuiltinTexturesGLES2Test, TheBuiltinsSampleAsTheirColours)
{
    CreateBuiltinTextures();
    struct Case
    {
        int textureId;
        uint8_t r, g, b;
    };
    const Case cases[] = {
        {BuiltinWhiteTexture()->GetTextureID().m_ID, 255, 255, 255},
        {BuiltinBlackTextureId(), 0, 0, 0},
        {DefaultTextureIdForDimension(2), 128, 128, 128},
    };
    for (const Case& c : cases)
    {
        gGLES2.ActiveTexture(GL_TEXTURE0);
        gGLES2.BindTexture(GL_TEXTURE_2D, GLuint(c.textureId));
        // The sampler reads whatever is bound, so unit 0 must be active before the bind above.
        HeadlessGLES2Context::RGBA8 sampled = SampleBoundTextureAtCentre();
        EXPECT_EQ(sampled.r, c.r) << c.textureId;
        EXPECT_EQ(sampled.g, c.g) << c.textureId;
        EXPECT_EQ(sampled.b, c.b) << c.textureId;
    }
    ExpectNoGLError();
}
} // namespace
