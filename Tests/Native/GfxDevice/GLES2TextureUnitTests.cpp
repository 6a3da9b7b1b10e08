// The OpenGL ES 2.0 device's texture units, samplers and tex-gen state on Mesa: what reaches GL is
// counted through the GL table and read back from GL.
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// Fixture for units and samplers. NewTexture leaves its texture bound on unit 0, and TexParameter
// reads from whatever 2D texture is bound on the active unit, so a test can use the two one after
// the other without binding again.
class GLES2TextureUnitTest : public GLES2DeviceTest
{
protected:
    TextureID NewTexture(TextureDimension dimension)
    {
        GLuint name = 0;
        gGLES2.GenTextures(1, &name);
        // A generated name becomes a texture object only at its first bind, which also fixes its
        // target. Going through the device, not gGLES2, keeps the recorded unit in step with GL.
        Device().BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(int32_t(name)), dimension, 0.0f);
        return TextureID(int32_t(name));
    }
    GLint TexParameter(GLenum name)
    {
        GLint value = 0;
        gGLES2.GetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }
};

TEST_F(GLES2TextureUnitTest, ACombinerSetNeedsAnAttributePerStageBesidesThree)
{
    // With eight attributes, five stages are refused since 5 + 3 = 8 already reaches the limit,
    // and four pass since 4 + 3 = 7 stays below it.
    gGraphicsCaps.maxVertexAttribs = 8;
    TextureCombinersSet* refused = Device().CreateCombinerSet(5, nullptr, nullptr, false, false);
    EXPECT_EQ(nullptr, refused);
    TextureCombinersSet* accepted = Device().CreateCombinerSet(4, nullptr, nullptr, false, false);
    ASSERT_NE(nullptr, accepted);
    // Takes the pointer by reference and sets it to null, as the next check shows.
    Device().DeleteCombinerSet(accepted);
    EXPECT_EQ(nullptr, accepted);
}

TEST_F(GLES2TextureUnitTest, BindingAboveTheUnitsInUseRaisesTheCount)
{
    GfxDeviceGLES20& device = Device();
    // The count is the highest unit bound plus one, so unit 1 gives 2 although unit 0 has no
    // texture. OpenGL ES 2.0 creates an object when an unused name is bound, so plain numbers
    // serve as ids here.
    device.BindTextureUnit(kGpuProgramFragment, 1, 0, TextureID(5), kTexDim2D, 0.0f);
    EXPECT_EQ(2, device.GetState().textureCount);
    EXPECT_EQ(0, device.GetState().textures[1].texGen); // -1 after invalidation becomes none
    device.BindTextureUnit(kGpuProgramFragment, 3, 0, TextureID(7), kTexDim2D, 0.0f);
    EXPECT_EQ(4, device.GetState().textureCount);
    EXPECT_EQ(3, device.GetState().activeTextureUnit);
    GLint bound = 0;
    // Answers for the active unit, which is unit 3 after the last bind.
    gGLES2.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(7, bound);
}

TEST_F(GLES2TextureUnitTest, RebindingAnIdInUseSendsNothingWhateverTheDimension)
{
    GfxDeviceGLES20& device = Device();
    device.BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(9), kTexDim2D, 0.0f);
    GLCallCounter calls;
    // The check for a repeat looks at the id alone. A GL name keeps the target of its first bind,
    // so one id cannot stand for both a 2D and a cube texture.
    device.BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(9), kTexDimCube, 0.0f);
    EXPECT_EQ(0, calls.Total());
    device.BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(10), kTexDim2D, 0.0f);
    EXPECT_EQ(1, calls.Count("BindTexture"));
    // Unit 0 is still the active one, so only the texture itself has to be sent.
    EXPECT_EQ(0, calls.Count("ActiveTexture"));
}

TEST_F(GLES2TextureUnitTest, SamplerSettingsReadBackFromGL)
{
    const struct
    {
        int filter;
        bool mipmaps;
        int wrap;
        GLint min, mag, wrapGL;
    } cases[] = {
        {0, false, 0, GL_NEAREST, GL_NEAREST, GL_REPEAT},
        {1, true, 1, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE},
        {2, true, 0, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT},
        {2, false, 1, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE}, // trilinear without mip maps
    };
    const TextureID texture = NewTexture(kTexDim2D);
    // The filter value is also passed as the anisotropy level, so the three filters try levels 0,
    // 1 and 2 as well.
    for (const auto& c : cases)
    {
        // Anisotropy 0 ("off") must not reach GL below its minimum of 1.
        Device().ApplySamplerSettings(texture, kTexDim2D, c.filter, c.wrap, c.filter, c.mipmaps);
        EXPECT_EQ(c.min, TexParameter(GL_TEXTURE_MIN_FILTER)) << c.filter << " " << c.mipmaps;
        EXPECT_EQ(c.mag, TexParameter(GL_TEXTURE_MAG_FILTER)) << c.filter;
        EXPECT_EQ(c.wrapGL, TexParameter(GL_TEXTURE_WRAP_S));
        EXPECT_EQ(c.wrapGL, TexParameter(GL_TEXTURE_WRAP_T));
    }
    ExpectNoGLError();
}

TEST_F(GLES2TextureUnitTest, UnitsPastTheEightRecordsStillBind)
{
    GLint units = 0;
    gGLES2.GetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    // Unit 9 is the tenth, so the driver needs at least ten.
    if (units <= 9)
        GTEST_SKIP() << "the driver has " << units << " texture image units";
    Device().BindTextureUnit(kGpuProgramFragment, 9, 9, TextureID(12), kTexDim2D, 0.0f);
    GLint active = 0, bound = 0;
    gGLES2.GetIntegerv(GL_ACTIVE_TEXTURE, &active);
    gGLES2.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GL_TEXTURE0 + 9, active);
    EXPECT_EQ(12, bound);
    // The bind reached GL, but a unit beyond the records leaves no trace in the device state, so
    // the count must not grow to include it.
    EXPECT_EQ(0, Device().GetState().textureCount);
}

TEST_F(GLES2TextureUnitTest, FreeingATextureResetsEveryUnitHoldingIt)
{
    GfxDeviceGLES20& device = Device();
    const TextureID texture = NewTexture(kTexDim2D);
    // The texture now sits on units 0 and 2, while unit 1 gets another one that has to survive the
    // deletion.
    device.BindTextureUnit(kGpuProgramFragment, 2, 0, texture, kTexDim2D, 0.0f);
    device.BindTextureUnit(kGpuProgramFragment, 1, 0, TextureID(99), kTexDim2D, 0.0f);
    device.FreeTextureObject(texture);
    EXPECT_EQ(-1, device.GetState().textures[0].texID);
    EXPECT_EQ(-1, device.GetState().textures[2].texID);
    EXPECT_EQ(99, device.GetState().textures[1].texID);

    const TextureID next = NewTexture(kTexDim2D); // GL may hand out the same name again
    // Starts after NewTexture, which binds on unit 0. If unit 2 still held the old id, a reused
    // name would look already bound and this bind would be skipped, leaving the unit without a
    // texture.
    GLCallCounter calls;
    device.BindTextureUnit(kGpuProgramFragment, 2, 0, next, kTexDim2D, 0.0f);
    EXPECT_EQ(1, calls.Count("BindTexture"));
}

TEST_F(GLES2TextureUnitTest, TexGenFlagsFollowTheModeOfUnitsInUse)
{
    GfxDeviceGLES20& device = Device();
    const Matrix4x4f matrix;
    // The mode is stored even though the unit is not in use. Binding a texture to it then brings
    // the flag up, without the mode being set again.
    device.ApplyTexGenAndMatrix(0, 0, kTexGenSphereMap, true, matrix);
    EXPECT_FALSE(device.TexGenUsesNormals(0)); // not in use yet
    device.BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(3), kTexDim2D, 0.0f);
    device.BindTextureUnit(kGpuProgramFragment, 1, 0, TextureID(4), kTexDim2D, 0.0f);
    device.ApplyTexGenAndMatrix(1, 0, kTexGenEyeLinear, false, matrix);
    EXPECT_TRUE(device.TexGenUsesNormals(0));
    EXPECT_FALSE(device.TexGenUsesPositions(0));
    EXPECT_TRUE(device.TexGenUsesPositions(1));
    EXPECT_TRUE(device.AnyTexGenUsesNormals());
    EXPECT_TRUE(device.AnyTexGenUsesPositions());
    // Unit 0 was the only one that needed normals, so the combined flag must drop, although unit 1
    // still generates coordinates from positions.
    device.ApplyTexGenAndMatrix(0, 0, kTexGenDisabled, true, matrix);
    EXPECT_FALSE(device.AnyTexGenUsesNormals());
}

TEST_F(GLES2TextureUnitTest, AnIdentityFlagOverwritesTheGivenMatrix)
{
    Matrix4x4f scale;
    scale.MakeScale(Vector3f(2.0f, 2.0f, 2.0f));
    // The flag wins over the matrix, so a caller that passes true for a matrix that is not
    // identity loses it. The same matrix passed with false is stored as given.
    Device().ApplyTexGenAndMatrix(1, 0, kTexGenDisabled, true, scale);
    EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f(), Device().GetState().textures[1].matrix, 1e-6f));
    Device().ApplyTexGenAndMatrix(1, 0, kTexGenDisabled, false, scale);
    EXPECT_TRUE(MatricesNearlyEqual(scale, Device().GetState().textures[1].matrix, 1e-6f));
}
} // namespace
