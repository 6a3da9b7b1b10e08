// The OpenGL ES 1.1 device's fixed-function stages, read back from Mesa's GL state: lights,
// material, combiners, texture units, texture matrices and fog.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "External/vorsel/Library/TexEnvStage.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Support/GLES1DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Reads a unit's state and makes the unit the device believes active current again.
template<class Read>
auto OnUnit(int unit, Read read)
{
    // The switch below goes straight to GL and the device does not learn of it. Without the
    // restore, its next texture call would land on the wrong unit.
    GLint active = 0;
    gGLES2.GetIntegerv(GL_ACTIVE_TEXTURE, &active);
    gGLES2.ActiveTexture(GL_TEXTURE0 + unit);
    // The result is kept in a local so that the old unit can be made active again before
    // returning.
    auto value = read();
    gGLES2.ActiveTexture(GLenum(active));
    return value;
}

// Texture environment state belongs to a unit, so the query has to run with that unit active.
GLint UnitEnv(int unit, GLenum name)
{
    return OnUnit(unit, [name] {
        GLint value = 0;
        gGLES1.GetTexEnviv(GL_TEXTURE_ENV, name, &value);
        return value;
    });
}

// Sets only the two combiner words, encoded as Word() does; the other fields keep the defaults of
// TexEnvStage.
TexEnvStage Stage(uint32_t color, uint32_t alpha)
{
    TexEnvStage stage;
    stage.colorCombiner = color;
    stage.alphaCombiner = alpha;
    return stage;
}

// Operation op of argument 0 (source s0, operand o0) and argument 1 (s1, o1), scale 1.
uint32_t Word(uint32_t op, uint32_t s0, uint32_t o0, uint32_t s1, uint32_t o1)
{
    // Nothing is masked, so sources must stay within 0 to 3 or they spill into the operand bits.
    // For example, Word(1, 1, 0, 0, 0) gives 0x01010100. The checks below show the source codes: 0
    // previous, 1 texture, 2 constant, 3 primary colour.
    return (1u << 24) | (o0 << 18) | (s0 << 16) | (op << 8) | (o1 << 2) | s1;
}

// One opaque texel, so the texture coordinates of a quad do not affect the sampled colour. The id
// is returned as a plain number, and the tests wrap it in a TextureID again when binding.
GLuint MakeTexture(uint8_t r, uint8_t g, uint8_t b)
{
    const uint8_t texel[4] = {r, g, b, 255};
    const TextureID id = CurrentGfxDevice().AllocateTextureId();
    CurrentGfxDevice().UploadTexture2DData(id, kTexDim2D, texel, sizeof(texel), 1, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    // The last argument says there are no mips, so a single level makes the texture complete.
    CurrentGfxDevice().ApplySamplerSettings(id, kTexDim2D, 0, 1, 1, false);
    return GLuint(id.m_ID);
}
} // namespace

// Sends a spot light and a directional light, reads both back, then turns off the upper ones. The
// records use the engine's conventions, so angle and direction change on the way to GL.
TEST_F(GLES1DeviceTest, SpotAndDirectionalLightsReachGL)
{
    DeviceLightRecord spot;
    spot.position = Vector4f(1, 2, 3, 1);
    spot.spotDirection = Vector4f(0, 0, -1, 0);
    spot.color = ColorRGBAf(0.5f, 0.25f, 1, 1);
    spot.spotAngle = 60.0f;
    spot.quadAtten = 0.5f;
    Device().ApplyLight(2, spot);
    GLfloat cutoff = 0, exponent = 0, quadratic = 0, diffuse[4] = {};
    gGLES1.GetLightfv(GL_LIGHT2, GL_SPOT_CUTOFF, &cutoff);
    gGLES1.GetLightfv(GL_LIGHT2, GL_SPOT_EXPONENT, &exponent);
    gGLES1.GetLightfv(GL_LIGHT2, GL_QUADRATIC_ATTENUATION, &quadratic);
    gGLES1.GetLightfv(GL_LIGHT2, GL_DIFFUSE, diffuse);
    // GL measures the cutoff from the axis to the edge of the cone, so the full angle of 60
    // becomes 30.
    EXPECT_FLOAT_EQ(cutoff, 30.0f);
    // The record sets no exponent here, so this value comes from the device.
    EXPECT_FLOAT_EQ(exponent, 12.0f);
    EXPECT_FLOAT_EQ(quadratic, 0.5f);
    EXPECT_FLOAT_EQ(diffuse[1], 0.25f);
    EXPECT_TRUE(IsEnabled(GL_LIGHT2));

    DeviceLightRecord directional;
    // GL wants the direction towards a directional light, the reverse of the way it shines, so z
    // arrives as -1. The w of 0 marks the light as directional and stays 0.
    directional.position = Vector4f(0, 0, 1, 0); // shines towards +z
    Device().ApplyLight(0, directional);
    GLfloat position[4] = {};
    gGLES1.GetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_FLOAT_EQ(position[2], -1.0f);
    EXPECT_FLOAT_EQ(position[3], 0.0f);
    gGLES1.GetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
    // 180 is GL's value for a light without a cone, which is what a directional light needs.
    EXPECT_FLOAT_EQ(cutoff, 180.0f);

    // Turns off light 1 and everything above it. Light 0 stays on, while light 2 is disabled and
    // its diffuse colour is set to black as well.
    Device().DisableLightsFrom(1);
    EXPECT_TRUE(IsEnabled(GL_LIGHT0));
    EXPECT_FALSE(IsEnabled(GL_LIGHT2));
    gGLES1.GetLightfv(GL_LIGHT2, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[0], 0.0f);
    ExpectNoGLError();
}

// Shininess is clamped to 0 to 1 and multiplied by 128: 1.5 becomes 1 and gives 128, -1 gives 0,
// and 0.5 gives 64. GL accepts no more than 128, so an unclamped value would raise an error.
TEST_F(GLES1DeviceTest, ShininessIsClampedAndScaled)
{
    const ColorRGBAf ambient(0.1f, 0.2f, 0.3f, 0.4f), diffuse(0.5f, 0.5f, 0.5f, 0.5f);
    const struct
    {
        float shininess, sent;
    } cases[] = {{1.5f, 128.0f}, {-1.0f, 0.0f}, {0.5f, 64.0f}};
    for (const auto& c : cases)
    {
        Device().ApplyMaterialColors(ambient, diffuse, ambient, ambient, c.shininess);
        // Starts at -1 because one case expects 0, which an unwritten variable must not be able to
        // imitate.
        GLfloat shininess = -1, sentAmbient[4] = {}, sentDiffuse[4] = {};
        gGLES1.GetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
        gGLES1.GetMaterialfv(GL_FRONT, GL_AMBIENT, sentAmbient);
        gGLES1.GetMaterialfv(GL_FRONT, GL_DIFFUSE, sentDiffuse);
        EXPECT_FLOAT_EQ(shininess, c.sent) << c.shininess;
        EXPECT_FLOAT_EQ(sentAmbient[3], 1.0f); // ambient goes out opaque
        // Only ambient alpha is forced to 1. Diffuse alpha carries the transparency of lit
        // geometry and is passed on unchanged.
        EXPECT_FLOAT_EQ(sentDiffuse[3], 0.5f);
    }
    LogCapture log;
    // An unsupported mode is only reported: colour material and lighting are still switched on.
    Device().SetLightingAndColorMaterial(true, false, 1);
    EXPECT_TRUE(log.Contains("Unsupported color material mode (only AmbientAndDiffuse is supported by OpenGLES)!"));
    EXPECT_TRUE(IsEnabled(GL_COLOR_MATERIAL) && IsEnabled(GL_LIGHTING));
}

// Applies a set of three stages, then a set of one, and checks both the translation into GL's
// combiner state and that units used only by the longer set are turned off.
TEST_F(GLES1DeviceTest, CombinersAreProgrammedAndShorterSetsDisableUnits)
{
    const uint32_t modulate = Word(1, 1, 0, 0, 0);        // texture x previous
    // Alpha operand codes are halved before translation: 2 becomes 1, one minus source alpha, and
    // 0 stays plain source alpha.
    const uint32_t addAlpha = Word(2, 3, 2, 2, 0);        // primary + constant (alpha operands)
    const uint32_t dot3 = Word(6, 1, 0, 0, 0);
    std::vector<TexEnvStage> three = {Stage(modulate, addAlpha), Stage(modulate, addAlpha), Stage(dot3, addAlpha)};
    TextureCombinersSet* set3 = Device().CreateCombinerSet(3, three.data(), nullptr, false, false);
    ASSERT_NE(set3, nullptr);
    const GLuint texture = MakeTexture(255, 0, 0);
    // Each unit gets a real texture first, so that all three are in use before the shorter set is
    // applied.
    for (int unit = 0; unit < 3; ++unit)
        Device().BindTextureUnit(kGpuProgramFragment, unit, unit, TextureID(texture), kTexDim2D, INFINITY);
    Device().ApplyCombinerSet(set3, nullptr);
    EXPECT_EQ(UnitEnv(0, GL_TEXTURE_ENV_MODE), GL_COMBINE);
    EXPECT_EQ(UnitEnv(0, GL_COMBINE_RGB), GL_MODULATE);
    EXPECT_EQ(UnitEnv(0, GL_SRC0_RGB), GL_TEXTURE);
    EXPECT_EQ(UnitEnv(0, GL_SRC1_RGB), GL_PREVIOUS);
    EXPECT_EQ(UnitEnv(0, GL_COMBINE_ALPHA), GL_ADD);
    EXPECT_EQ(UnitEnv(0, GL_SRC0_ALPHA), GL_PRIMARY_COLOR);
    EXPECT_EQ(UnitEnv(0, GL_OPERAND0_ALPHA), GL_ONE_MINUS_SRC_ALPHA); // code 2 halved
    EXPECT_EQ(UnitEnv(0, GL_SRC1_ALPHA), GL_CONSTANT);
    // A dot product writes alpha itself: the alpha combiner stays GL's default.
    EXPECT_EQ(UnitEnv(2, GL_COMBINE_RGB), GL_DOT3_RGB);
    EXPECT_EQ(UnitEnv(2, GL_COMBINE_ALPHA), GL_MODULATE);

    // Operation 0 is replace, with the texture as its argument.
    std::vector<TexEnvStage> one = {Stage(Word(0, 1, 0, 0, 0), addAlpha)};
    TextureCombinersSet* set1 = Device().CreateCombinerSet(1, one.data(), nullptr, false, false);
    Device().ApplyCombinerSet(set1, nullptr);
    EXPECT_EQ(UnitEnv(0, GL_COMBINE_RGB), GL_REPLACE);
    // Only the unit the new set uses may keep texturing on. A leftover unit would go on combining
    // its texture into the result.
    for (int unit = 0; unit < 3; ++unit)
        EXPECT_EQ(OnUnit(unit, [] { return IsEnabled(GL_TEXTURE_2D); }), unit == 0) << unit;
    Device().DeleteCombinerSet(set3);
    Device().DeleteCombinerSet(set1);
    // DeleteCombinerSet takes the pointer by reference and clears it, so the caller is not left
    // with a dangling one.
    EXPECT_EQ(set3, nullptr);
    ExpectNoGLError();
}

// Creation is where unsupported combiners are caught: it returns null, so there is nothing to
// apply or delete. Each row breaks one rule and keeps its other word valid, which ties the refusal
// to that rule.
TEST_F(GLES1DeviceTest, CombinerSetsTheDeviceCannotRunAreRefused)
{
    const struct
    {
        const char* what;
        uint32_t color, alpha;
    } refused[] = {{"colour operand code 4", Word(1, 1, 4, 0, 0), Word(1, 1, 0, 0, 0)},
                   {"operand of argument 1 above 3", Word(1, 1, 0, 0, 9), Word(1, 1, 0, 0, 0)},
                   {"alpha operand above 3", Word(1, 1, 0, 0, 0), Word(1, 1, 63, 0, 0)},
                   {"interpolation variant 1", (1u << 24) | 0x8000u | (1u << 13), Word(1, 1, 0, 0, 0)},
                   {"operation 9", Word(9, 1, 0, 0, 0), Word(1, 1, 0, 0, 0)}};
    for (const auto& c : refused)
    {
        TexEnvStage stage = Stage(c.color, c.alpha);
        EXPECT_EQ(Device().CreateCombinerSet(1, &stage, nullptr, false, false), nullptr) << c.what;
    }
    // The stages themselves are ordinary modulates. Only the count is wrong, since nine stages
    // exceed the eight texture units.
    std::vector<TexEnvStage> nine(9, Stage(Word(1, 1, 0, 0, 0), Word(1, 1, 0, 0, 0)));
    EXPECT_EQ(Device().CreateCombinerSet(9, nine.data(), nullptr, false, false), nullptr);
}

// Texture times primary colour, checked in pixels: red 255 x 0.5 is about 128, green 128 x 1 =
// 128, blue 0 x 1 = 0. Alpha is taken from the primary colour alone.
TEST_F(GLES1DeviceTest, CombinedTexturesColourTheQuad)
{
    ResetForDrawing();
    const GLuint red = MakeTexture(255, 128, 0);
    const uint32_t modulatePrimary = Word(1, 1, 0, 3, 0), replaceAlpha = Word(0, 3, 0, 0, 0);
    TexEnvStage stage = Stage(modulatePrimary, replaceAlpha);
    TextureCombinersSet* set = Device().CreateCombinerSet(1, &stage, nullptr, false, false);
    // Without a sheet the stage binds the default texture; ours replaces it.
    Device().ApplyCombinerSet(set, nullptr);
    // Has to follow ApplyCombinerSet; bound earlier, the texture would be replaced by the default
    // one.
    Device().BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(red), kTexDim2D, INFINITY);
    Device().ImmColor(0.5f, 1, 1, 1);
    DrawFullScreenQuad();
    const auto pixel = Pixel(kSize / 2, kSize / 2);
    EXPECT_NEAR(pixel.r, 128, 2);
    EXPECT_NEAR(pixel.g, 128, 2);
    EXPECT_EQ(pixel.b, 0);
    Device().DeleteCombinerSet(set);
}

// Checks how the sampler settings depend on the presence of mips, then how a repeated bind of the
// same texture is skipped.
TEST_F(GLES1DeviceTest, SamplersAndLodBias)
{
    const GLuint texture = MakeTexture(1, 2, 3);
    Device().ApplySamplerSettings(TextureID(texture), kTexDim2D, 2, 0, 4, false); // trilinear, no mips
    GLint minFilter = 0, magFilter = 0, wrap = 0;
    // Texture parameters are read from the texture bound to the active unit, which
    // ApplySamplerSettings has left as this one.
    gGLES2.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    gGLES2.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    gGLES2.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    // Trilinear falls back to plain linear. A filter that reads mips would make a texture without
    // them incomplete, and GL would then not sample it.
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(wrap, GL_REPEAT);
    Device().ApplySamplerSettings(TextureID(texture), kTexDim2D, 2, 1, 4, true);
    gGLES2.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    // With mips announced, the same filter setting becomes fully trilinear. The texture is only
    // queried here, so its missing levels do not matter.
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);

    // The same texture on an enabled unit sends nothing, not even a changed bias.
    Device().BindTextureUnit(kGpuProgramFragment, 1, 1, TextureID(texture), kTexDim2D, 1.5f);
    Device().BindTextureUnit(kGpuProgramFragment, 1, 1, TextureID(texture), kTexDim2D, 3.0f);
    // The bias is texture environment state and so belongs to unit 1, not to the texture. It keeps
    // 1.5 from the first bind, as the second one is skipped.
    const GLfloat bias = OnUnit(1, [] {
        GLfloat value = 0;
        gGLES1.GetTexEnvfv(GL_TEXTURE_FILTER_CONTROL_EXT, GL_TEXTURE_LOD_BIAS_EXT, &value);
        return value;
    });
    EXPECT_FLOAT_EQ(bias, 1.5f);
    ExpectNoGLError();
}

// Steps one unit through several texgen modes and reads the matrix GL ends up with. Each mode
// combines the user's matrix and the view differently, and the flags for positions and normals
// have to follow.
TEST_F(GLES1DeviceTest, TextureMatricesFollowTheTexGenMode)
{
    GfxDeviceGLES& device = Device();
    const GLuint texture = MakeTexture(1, 2, 3);
    device.BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(texture), kTexDim2D, INFINITY);
    Matrix4x4f view, matrix;
    view.GetPtr()[0] = 2.0f; // the world-view's first column has length 2
    view.GetPtr()[14] = -3.0f;
    matrix.GetPtr()[13] = 0.25f;
    device.LoadViewMatrix(view);
    // ApplyTexGenAndMatrix alone is not enough: the matrix may depend on the view, so
    // PrepareForDraw is what brings GL up to date. The query returns the matrix of the active
    // unit, here unit 0.
    auto textureMatrix = [&](TexGenMode mode, bool identity) {
        device.ApplyTexGenAndMatrix(0, 0, mode, identity, matrix);
        device.PrepareForDraw(0);
        std::vector<float> m(16);
        gGLES2.GetFloatv(GL_TEXTURE_MATRIX, m.data());
        return m;
    };
    std::vector<float> m = textureMatrix(kTexGenDisabled, false);
    // Without texgen the user's matrix arrives unchanged, and the view has no part in it.
    EXPECT_FLOAT_EQ(m[13], 0.25f);
    EXPECT_FLOAT_EQ(m[0], 1.0f);
    m = textureMatrix(kTexGenEyeLinear, false); // matrix x view
    // No world matrix is loaded, so world-view equals the view, and its scale of 2 and translation
    // of -3 show through the product.
    EXPECT_FLOAT_EQ(m[0], 2.0f);
    EXPECT_FLOAT_EQ(m[14], -3.0f);
    EXPECT_TRUE(device.TexGenUsesPositions(0));
    m = textureMatrix(kTexGenSphereMap, true); // 0.5 / 2 scale, 0.5 bias
    // The scale is 0.5 divided by the column length 2, so 0.25. Multiplied by the view this gives
    // 0.25 x 2 = 0.5 in x and 0.25 x 1 = 0.25 in y. Depth is dropped, and the bias of 0.5 centres
    // the result in the 0 to 1 texture range.
    EXPECT_FLOAT_EQ(m[0], 0.5f);
    EXPECT_FLOAT_EQ(m[5], 0.25f);
    EXPECT_FLOAT_EQ(m[10], 0.0f);
    EXPECT_FLOAT_EQ(m[12], 0.5f);
    EXPECT_TRUE(device.AnyTexGenUsesNormals());
    {
        LogCapture log;
        m = textureMatrix(kTexGenCubeReflect, false);
        EXPECT_TRUE(log.Contains("TexGen cube modes are not supported by OpenGLES!"));
        // The refused mode falls back to identity, not to the user's matrix, whose 0.25 would
        // otherwise appear here.
        EXPECT_FLOAT_EQ(m[13], 0.0f);
        EXPECT_FLOAT_EQ(m[0], 1.0f);
    }
    m = textureMatrix(kTexGenDisabled, true);
    EXPECT_FLOAT_EQ(m[0], 1.0f);
    // Unit 0 was the only one with texgen, so turning it off has to clear both summary flags.
    EXPECT_FALSE(device.AnyTexGenUsesPositions() || device.AnyTexGenUsesNormals());
    GLint mode = 0;
    gGLES2.GetIntegerv(GL_MATRIX_MODE, &mode);
    // Texture matrices need their own matrix mode. Model-view has to be current again afterwards,
    // or the next world matrix would go to the texture stack.
    EXPECT_EQ(mode, GL_MODELVIEW);
}

// Sends squared exponential fog and reads back mode, density and colour, then checks that
// disabling does more than clear the enable flag.
TEST_F(GLES1DeviceTest, FogReachesGLAndTurnsOff)
{
    GfxFogParams fog;
    fog.mode = kFogExp2;
    fog.density = 0.25f;
    fog.color = ColorRGBAf(0.5f, 0, 0, 1);
    Device().EnableFog(fog);
    GLint mode = 0;
    GLfloat density = 0, color[4] = {};
    gGLES2.GetIntegerv(GL_FOG_MODE, &mode);
    gGLES2.GetFloatv(GL_FOG_DENSITY, &density);
    gGLES2.GetFloatv(GL_FOG_COLOR, color);
    EXPECT_EQ(mode, GL_EXP2);
    EXPECT_FLOAT_EQ(density, 0.25f);
    EXPECT_FLOAT_EQ(color[0], 0.5f);
    EXPECT_TRUE(IsEnabled(GL_FOG));
    Device().DisableFog();
    EXPECT_FALSE(IsEnabled(GL_FOG));
    // The density goes back to 0 as well, so no earlier fog value stays behind in GL.
    gGLES2.GetFloatv(GL_FOG_DENSITY, &density);
    EXPECT_FLOAT_EQ(density, 0.0f);
    ExpectNoGLError();
}
