/*
 * Checks the built-in textures on the CPU side: which parameter each name is bound to, the exact
 * bytes of the pixels, the sampler settings and the default texture for each dimension. The
 * fixture creates the built-ins before each test, and its helpers turn a name into an index and
 * read that slot from the recording device's built-in parameter values. Generated contents, such
 * as random rotations, attenuation and dither slices, are compared with values worked out
 * separately in the tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/Camera/LightAttenuation.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"

namespace
{
class BuiltinTexturesTest : public ShaderSystemTest
{
protected:
    // The built-ins as a device with cube maps and without volume textures makes them.
    void SetUp() override
    {
        ShaderSystemTest::SetUp();
        // The capabilities are global, so the whole struct is copied and put back. Only the
        // creation call runs with the changed flags; the test body sees the original ones.
        GraphicsCaps saved = gGraphicsCaps;
        gGraphicsCaps.hasCubeMaps = true;
        gGraphicsCaps.has3DTextures = false;
        CreateBuiltinTextures();
        gGraphicsCaps = saved;
    }
    // A failed lookup is recorded but does not stop the test: index stays 0 and slot 0 is read, so
    // later failures for the same name may only be a consequence of the first.
    const TexEnv& Builtin(const char* name)
    {
        int index = 0;
        EXPECT_TRUE(LookupBuiltinTextureParam(name, index)) << name;
        return device.GetBuiltinParamValues().GetTexEnvParam(index);
    }
    // The cast is unchecked, so the name must belong to a 2D texture.
    Texture2D& BuiltinTexture2D(const char* name)
    {
        Texture* texture = Builtin(name).GetTexture();
        EXPECT_NE(texture, nullptr) << name;
        return *static_cast<Texture2D*>(texture);
    }
    const Vector4f& BuiltinVector(const char* name)
    {
        int index = 0;
        EXPECT_TRUE(LookupBuiltinVectorParam(name, index)) << name;
        return device.GetBuiltinParamValues().GetVectorParam(index);
    }
};

// The same generator, written apart from the engine's.
struct XorShift
{
    // The output depends on this starting state and on the number of calls, so a comparison needs
    // a fresh instance. With x = 0 the first t is 0 and the first result is w ^ (w >> 19); the
    // second call starts from y = 1, giving t = 1 ^ 2048 = 2049.
    uint32_t x = 0, y = 1, z = 0x6C078966u, w = 0x714ACB3Fu;
    uint32_t Next()
    {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

// Clamps to 0..1 and then rounds to nearest, since the cast alone would truncate: 0.5 becomes
// 127.5 + 0.5 = 128, and anything above 1 becomes 255.
uint8_t ExpectedByte(double v)
{
    v = v < 0 ? 0 : v > 1 ? 1 : v;
    return uint8_t(v * 255 + 0.5);
}

TEST_F(BuiltinTexturesTest, EachNameIsBoundWithItsPixelsAndTexelSize)
{
    struct Case
    {
        const char* name;
        uint8_t r, g, b, a;
    };
    const Case cases[] = {
        {"white", 255, 255, 255, 255}, {"black", 0, 0, 0, 0},     {"lightmap", 0, 0, 0, 0},
        {"tarnu_LightmapThird", 0, 0, 0, 0}, {"bump", 127, 127, 255, 127}, {"red", 255, 0, 0, 0},
        {"gray", 127, 127, 127, 127}, {"grey", 127, 127, 127, 127},
    };
    for (const Case& c : cases)
    {
        Texture2D& texture = BuiltinTexture2D(c.name);
        // Four bytes per pixel, so this is pixel 5: column 1, row 1 of a 4 x 4 texture.
        const uint8_t* pixel = texture.GetImageData() + 4 * 5;
        EXPECT_EQ(pixel[0], c.r) << c.name;
        EXPECT_EQ(pixel[1], c.g) << c.name;
        EXPECT_EQ(pixel[2], c.b) << c.name;
        EXPECT_EQ(pixel[3], c.a) << c.name;
        EXPECT_EQ(texture.GetHideFlags(), 13) << c.name;
        EXPECT_EQ(texture.GetSettings().m_Aniso, 0) << c.name;
        // The vector holds 1/width, 1/height, width, height, which for 4 x 4 is 0.25, 0.25, 4, 4.
        EXPECT_EQ(BuiltinVector((std::string(c.name) + "_TexelSize").c_str()), Vector4f(0.25f, 0.25f, 4, 4)) << c.name;
    }
    EXPECT_TRUE(BuiltinTexture2D("red").HasMipLevels());
    EXPECT_EQ(&BuiltinTexture2D("white"), BuiltinWhiteTexture());
    EXPECT_EQ(BuiltinBlackTextureId(), BuiltinTexture2D("black").GetTextureID().m_ID);
    // Addresses are compared, so both spellings must share one object; equal pixels would not be
    // enough.
    EXPECT_EQ(&BuiltinTexture2D("grayscaleRamp"), &BuiltinTexture2D("greyscaleRamp"));
    const Texture2D& ramp = BuiltinTexture2D("grayscaleRamp");
    EXPECT_EQ(ramp.GetSettings().m_WrapMode, kTexWrapClamp);
    // Green byte of pixel 200 in the first row: the ramp stores its own x position as the value.
    EXPECT_EQ(ramp.GetImageData()[4 * 200 + 1], 200);
}

TEST_F(BuiltinTexturesTest, ASecondCallCreatesNothing)
{
    // Drops the calls recorded while SetUp created the textures, so any entry left afterwards
    // comes from the second creation.
    device.ClearCalls();
    CreateBuiltinTextures();
    EXPECT_TRUE(device.Calls().empty());
}

// Dimension 5 shares the 2D default while 4 has its own. The values 0 and 6, on either side of the
// handled range, give id 0.
TEST_F(BuiltinTexturesTest, DefaultTexturesByDimension)
{
    EXPECT_NE(DefaultTextureIdForDimension(2), 0);
    EXPECT_EQ(DefaultTextureIdForDimension(5), DefaultTextureIdForDimension(2));
    EXPECT_NE(DefaultTextureIdForDimension(4), 0);
    EXPECT_NE(DefaultTextureIdForDimension(4), DefaultTextureIdForDimension(2));
    // No volume textures: no default volume and no dither mask.
    EXPECT_EQ(DefaultTextureIdForDimension(3), 0);
    EXPECT_EQ(Builtin("_DitherMaskLOD").GetTexture(), nullptr);
    EXPECT_EQ(DefaultTextureIdForDimension(0), 0);
    EXPECT_EQ(DefaultTextureIdForDimension(6), 0);
    // An environment without a texture now binds the default one.
    TexEnv empty;
    TexEnvBinding binding;
    TexEnv::PrepareBinding(empty, 0, nullptr, binding);
    EXPECT_EQ(binding.textureId, DefaultTextureIdForDimension(5));
}

TEST_F(BuiltinTexturesTest, RandomRotationsAreTheGeneratorsFirstValues)
{
    Texture2D& texture = BuiltinTexture2D("tarnu_RandomRotation16");
    ASSERT_EQ(texture.GetImageWidth(), 16);
    XorShift random;
    const uint8_t* pixel = texture.GetImageData();
    // One generator value is used per pixel, in memory order across 16 x 16. A single skipped or
    // extra value would shift all later pixels, hence the fatal assertions that stop at the first
    // mismatch.
    for (int i = 0; i < 256; ++i, pixel += 4)
    {
        // The low 23 bits divided by 2^23 - 1 give 0 to 1 with both ends included, scaled to a
        // full turn. The arithmetic stays in float because a different precision could change a
        // rounded byte.
        float angle = float(random.Next() & 0x7FFFFF) / 8388607.0f * 2.0f * float(M_PI);
        double c = std::cos(angle), s = std::sin(angle);
        // The four bytes are cos, -sin, sin, cos, moved from -1..1 to 0..1. An angle of 0 gives
        // 255, 128, 128, 255.
        ASSERT_EQ(pixel[0], ExpectedByte(c * 0.5 + 0.5)) << i;
        ASSERT_EQ(pixel[1], ExpectedByte(-s * 0.5 + 0.5)) << i;
        ASSERT_EQ(pixel[2], ExpectedByte(s * 0.5 + 0.5)) << i;
        ASSERT_EQ(pixel[3], pixel[0]) << i;
    }
}

TEST_F(BuiltinTexturesTest, RadialFalloffAndAttenuationRamp)
{
    Texture2D* falloff = BuiltinRadialFalloffTexture();
    ASSERT_NE(falloff, nullptr);
    EXPECT_EQ(falloff->GetTextureFormat(), kTexFormatAlpha8);
    // One byte per pixel and 64 pixels per row, so this is the pixel at (32, 32), beside the
    // middle, where the falloff is full. The corner at index 0 must be empty.
    EXPECT_EQ(falloff->GetImageData()[32 * 64 + 32], 255);
    EXPECT_EQ(falloff->GetImageData()[0], 0);
    EXPECT_EQ(falloff->GetSettings().m_WrapMode, kTexWrapClamp);
    Texture2D* attenuation = BuiltinAttenuationTexture();
    ASSERT_NE(attenuation, nullptr);
    EXPECT_EQ(attenuation->GetImageWidth(), 1024);
    EXPECT_EQ(attenuation->GetTextureFormat(), kTexFormatAlpha8);
    EXPECT_EQ(attenuation->GetImageData()[0], 255);
    // x = 0.64: 1/17 of full.
    EXPECT_EQ(attenuation->GetImageData()[655], uint8_t(255.0f / (1.0f + 25.0f * 655.0f / 1024.0f) + 0.5f));
    EXPECT_EQ(attenuation->GetImageData()[1023], 0);
}

TEST(LightAttenuationFalloff, FadesToZeroAtTheRange)
{
    EXPECT_FLOAT_EQ(LightAttenuationFalloff(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(LightAttenuationFalloff(0.64f), 1.0f / 17.0f);
    // 0.82 lies halfway between 0.64 and 1, so the plain value 1 / (1 + 25 x 0.82) = 1 / 21.5 is
    // halved by the fade.
    EXPECT_FLOAT_EQ(LightAttenuationFalloff(0.82f), 1.0f / 21.5f * 0.5f);
    EXPECT_FLOAT_EQ(LightAttenuationFalloff(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(LightAttenuationFalloff(2.0f), 0.0f);
}

TEST_F(BuiltinTexturesTest, DitherMaskSlices)
{
    // Built directly, because the fixture creates the built-ins with volume textures turned off
    // and so has no mask to look up.
    Texture3D* mask = CreateBuiltinTexture3D(4, 4, 16, kTexFormatAlpha8, DitherMaskVoxel);
    ASSERT_NE(mask->GetImageData(), nullptr);
    const uint8_t* voxels = mask->GetImageData();
    // Slice 7 sets the seven voxels whose threshold is below 7. Slice 8 sets the other nine, the
    // one 7 and the eight 9s, so the two slices are exact complements.
    const int thresholds[16] = {0, 9, 3, 9, 9, 4, 9, 7, 2, 9, 1, 9, 9, 6, 9, 5};
    auto setCount = [&](int slice) {
        int count = 0;
        for (int j = 0; j < 16; ++j)
            count += voxels[slice * 16 + j] == 255;
        return count;
    };
    EXPECT_EQ(setCount(0), 0);
    EXPECT_EQ(setCount(15), 16);
    EXPECT_EQ(setCount(7), 7);
    EXPECT_EQ(setCount(8), 9);
    for (int j = 0; j < 16; ++j)
    {
        EXPECT_EQ(voxels[7 * 16 + j] == 255, thresholds[j] < 7) << j;
        EXPECT_EQ(voxels[8 * 16 + j] == 255, thresholds[j] == 7 || thresholds[j] == 9) << j;
    }
    DeleteObject(mask);
}
} // namespace
