// Fixed-function emulation on OpenGL ES 2.0: the key, the generated GLSL (golden texts and a grid
// of keys compiled and linked on Mesa), the caches, and pixels drawn through it.
#include <gtest/gtest.h>

#include <string>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnvStage.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/FixedFunctionProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/FixedFunctionShaderGenGLES20.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A plain-form CombinerWord.
uint32_t Combiner(int operation, int source0, int operand0, int source1 = 0, int operand1 = 0, int scale = 1)
{
    // Nothing is masked, so an argument too large for its field spills into the next one up:
    // sources have two bits, and a source of 4 would change the operand. kModulateTexture packs to
    // 0x01010100, which is scale 1, source0 1, operation 1, and zeros for the rest.
    return uint32_t(scale) << 24 | uint32_t(operand0) << 18 | uint32_t(source0) << 16 | uint32_t(operation) << 8 |
           uint32_t(operand1) << 2 | uint32_t(source1);
}
// Source numbers as the word stores them. In the generated text they become prev, texture, the
// stage's _glesTextureEnvColor uniform and v_color, in this order.
enum { kPrev = 0, kTexture = 1, kConstant = 2, kPrimary = 3 };
const uint32_t kModulateTexture = Combiner(1, kTexture, 0, kPrev, 0);

// Gives the first count units the same word for colour and alpha. Units from count up keep what
// the key's constructor gave them, so two calls with equal arguments yield keys that find the same
// cached program.
FixedFunctionStateGLES20 KeyWithUnits(int count, uint32_t word = kModulateTexture)
{
    FixedFunctionStateGLES20 key;
    key.texUnitCount = count;
    for (int unit = 0; unit < count; ++unit)
        key.texUnitColorCombiner[unit] = key.texUnitAlphaCombiner[unit] = word;
    return key;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(FixedFunctionShaderGenTest, TheEmptyKeyTransformsAndPassesTheColourOn)
{
    // The golden texts hold for a key with no units, lights, fog or alpha test, so they also pin
    // down what the key's constructor must set. The comparison is exact: a changed space or a
    // reordered declaration fails here.
    const FixedFunctionStateGLES20 key;
    EXPECT_EQ("uniform highp mat4 glstate_matrix_mvp;\n"
              "attribute highp vec4 _glesVertex;\n"
              "attribute mediump vec3 _glesNormal;\n"
              "attribute lowp vec4 _glesColor;\n"
              "varying lowp vec4 v_color;\n"
              "\nvoid main()\n"
              "{\n"
              "    gl_Position = glstate_matrix_mvp * _glesVertex;\n"
              "    vec4 vertexColor = _glesColor;\n"
              "    v_color = vertexColor;\n"
              "}\n",
              BuildVertexShaderGLES20(key));
    EXPECT_EQ("varying lowp vec4 v_color;\n"
              "\nvoid main()\n"
              "{\n"
              "    lowp vec4 color = v_color;\n"
              "    gl_FragColor = color;\n"
              "}\n",
              BuildFragmentShaderGLES20(key));
}

TEST(FixedFunctionShaderGenTest, CombinerStatementsAreWrittenAsQuoted)
{
    // Operands select what is read from a source: 0 the channels as they are, 1 its alpha, 2 one
    // minus the channels, 3 one minus its alpha. That is how Combiner(4, kPrimary, 2, kTexture, 1)
    // becomes (1 - v_color).rgba minus texture.aaaa. A scale of 1 writes no factor, while 2
    // appends float(2.0).
    const struct
    {
        uint32_t word;
        CombinerChannel channel;
        const char* expected;
    } cases[] = {
        {kModulateTexture, kCombinerRGBA, "        color = (texture).rgba * (prev).rgba;\n"},
        {Combiner(3, kTexture, 0, kConstant, 0), kCombinerAlpha,
         "        color.a = ((texture).a + (_glesTextureEnvColor2).a - float(0.5));\n"},
        {Combiner(3, kTexture, 0, kConstant, 0), kCombinerRGB,
         "        color.rgb = ((texture).rgb + (_glesTextureEnvColor2).rgb - vec3(0.5));\n"},
        {Combiner(6, kTexture, 0, kPrimary, 0), kCombinerRGB,
         "        color = vec4(vec3(4.0 * dot((texture).rgb - vec3(0.5), (v_color).rgb - vec3(0.5))), (texture).a);\n"},
        {Combiner(6, kTexture, 0, kPrimary, 0), kCombinerAlpha, ""},
        {Combiner(0, kTexture, 0, kPrev, 0, 2), kCombinerRGBA, "        color = (texture).rgba * float(2.0);\n"},
        {Combiner(0, kTexture, 3), kCombinerRGB, "        color.rgb = (vec4(1.0) - texture).aaa;\n"},
        {Combiner(4, kPrimary, 2, kTexture, 1), kCombinerRGBA,
         "        color = ((vec4(1.0) - v_color).rgba - (texture).aaaa);\n"},
        // Blend form: lerp by the texture's alpha.
        {Combiner(0, kTexture, 0, kPrev, 0) | 0x8000u | (1u << 8), kCombinerRGB,
         "        color.rgb = mix((prev).rgb, (texture).rgb, (texture).a);\n"},
    };
    // The stage index passed is 2, hence _glesTextureEnvColor2 in the expected texts. Operation 6
    // on the colour channels assigns the whole vec4, alpha included, so the same word asked for
    // alpha must give an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, WriteCombinerStatement(c.word, 2, c.channel)) << std::hex << c.word;
}

TEST(FixedFunctionShaderGenTest, ADot3StageWritesOneStatementOverFourChannels)
{
    // Colour and alpha hold different words here, 6 and 7, and must still end up in a single
    // statement instead of an RGB and an alpha one.
    FixedFunctionStateGLES20 key = KeyWithUnits(1, Combiner(6, kTexture, 0, kPrev, 0));
    key.texUnitAlphaCombiner[0] = Combiner(7, kTexture, 0, kPrev, 0);
    const std::string fragment = BuildFragmentShaderGLES20(key);
    // The closing brace is part of the searched text: it proves that no alpha statement follows
    // the dot product inside the stage's block.
    EXPECT_TRUE(Contains(fragment, "        color = vec4(vec3(4.0 * dot((texture).rgb - vec3(0.5), (prev).rgb - "
                                   "vec3(0.5))), (texture).a);\n    }\n"))
        << fragment;
    // This search works because the key has no alpha test, which would write color.a into the
    // shader as well.
    EXPECT_FALSE(Contains(fragment, "color.a"));
}

TEST(FixedFunctionShaderGenTest, AlphaTestsWriteTheRejectingComparison)
{
    FixedFunctionStateGLES20 key;
    // The shader discards what the test rejects, so the written comparison is the opposite of the
    // function's name: Greater passes alpha > reference and is written as a discard on <=, Less as
    // a discard on >=.
    key.alphaTest = kFuncGreater;
    EXPECT_TRUE(Contains(BuildFragmentShaderGLES20(key), "    if (color.a <=_glesAlphaTestReference)\n        discard;\n"));
    key.alphaTest = kFuncLess;
    EXPECT_TRUE(Contains(BuildFragmentShaderGLES20(key), "    if (color.a >=_glesAlphaTestReference)\n"));
    // Never needs no comparison and no reference: the discard stands without a condition after the
    // colour is written.
    key.alphaTest = kFuncNever;
    const std::string never = BuildFragmentShaderGLES20(key);
    EXPECT_TRUE(Contains(never, "    gl_FragColor = color;\n        discard;\n}\n")) << never;
    key.alphaTest = 0;
    EXPECT_FALSE(Contains(BuildFragmentShaderGLES20(key), "_glesAlphaTestReference"));
}

class GLES2FixedFunctionTest : public GLES2DeviceTest
{
protected:
    // Builds a new key from the device's state at the time of the call, so it must be called again
    // after a state change. A key fetched earlier does not follow the device.
    FixedFunctionStateGLES20 CurrentKey()
    {
        FixedFunctionStateGLES20 key;
        BuildFixedFunctionKey(Device().GetState(), Device().GetState().fog, key);
        return key;
    }
    DeviceLightRecord Light(int type)
    {
        DeviceLightRecord light;
        light.type = type;
        light.color = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
        // Type 1 is directional: w is 0 and xyz is the direction in which the light shines. The
        // other types get w = 1, which makes xyz a point.
        light.position = Vector4f(0.0f, 0.0f, -1.0f, type == 1 ? 0.0f : 1.0f);
        return light;
    }
    void Lights(std::initializer_list<int> types)
    {
        int index = 0;
        for (int type : types)
            Device().ApplyLight(index++, Light(type));
        // Switches off what a longer list left behind. After {1, 1, 1, 1}, a call with {2} sets
        // light 0 and disables from index 1; an empty list disables from 0.
        Device().DisableLightsFrom(index);
    }
    // A quad over the whole surface at depth z, in one colour.
    void DrawQuad(const ColorRGBAf& color, float z = 0.0f)
    {
        GfxDeviceGLES20& device = Device();
        // Colour and normal are given once, before the first vertex, and hold for all four
        // corners. The corners reach the surface's edges as long as the matrices leave x and y
        // from -1 to 1 unchanged, as the ortho projection of the fog test does.
        device.ImmBegin(kPrimitiveQuads);
        device.ImmColor(color.r, color.g, color.b, color.a);
        device.ImmNormal(0.0f, 0.0f, 1.0f);
        device.ImmVertex(-1.0f, -1.0f, z);
        device.ImmVertex(1.0f, -1.0f, z);
        device.ImmVertex(1.0f, 1.0f, z);
        device.ImmVertex(-1.0f, 1.0f, z);
        device.ImmEnd();
    }
    void ExpectPixel(int r, int g, int b, int x = kSize / 2, int y = kSize / 2)
    {
        const HeadlessGLES2Context::RGBA8 pixel = Pixel(x, y);
        // One step of tolerance is needed because halves fall between two byte values: 0.5 * 255
        // is 127.5 and may be stored as 127 or 128. Alpha is not compared.
        EXPECT_NEAR(r, pixel.r, 1);
        EXPECT_NEAR(g, pixel.g, 1);
        EXPECT_NEAR(b, pixel.b, 1);
    }
};

TEST_F(GLES2FixedFunctionTest, LightCountRulesOfTheKey)
{
    GfxDeviceGLES20& device = Device();
    device.SetLightingAndColorMaterial(true, false, 0);
    // When all lights are directional the key holds their exact number. One light of another type
    // raises the count to 4 and clears the flag, as {0, 1} and even the single {2} show. No lights
    // at all counts as directional with a count of 0.
    const struct
    {
        std::initializer_list<int> types;
        int count;
        bool allDirectional;
    } cases[] = {{{0, 1}, 4, false}, {{1, 1}, 2, true}, {{}, 0, true}, {{1, 1, 1, 1}, 4, true}, {{2}, 4, false}};
    for (const auto& c : cases)
    {
        Lights(c.types);
        const FixedFunctionStateGLES20 key = CurrentKey();
        EXPECT_TRUE(key.lightingEnabled);
        EXPECT_EQ(c.count, key.lightCount);
        EXPECT_EQ(c.allDirectional, key.onlyDirectionalLights);
        EXPECT_FALSE(key.specularEnabled);
    }
    // The type 2 light of the last case is still applied, yet the count drops to 0 because
    // lighting is off. The specular flag is keyed regardless of lighting.
    device.SetLightingAndColorMaterial(false, true, 0);
    EXPECT_EQ(0, CurrentKey().lightCount);
    EXPECT_TRUE(CurrentKey().specularEnabled);

    LogCapture log;
    // Colour material mode 3 is not a supported one. Setting it and building one key must together
    // log the message exactly once.
    device.SetLightingAndColorMaterial(true, false, 3);
    CurrentKey();
    EXPECT_EQ(1, log.Count("Unsupported color material mode"));
}

TEST_F(GLES2FixedFunctionTest, FogAndAlphaTestRulesOfTheKey)
{
    GfxDeviceGLES20& device = Device();
    EXPECT_EQ(0, CurrentKey().fogMode); // -1 after invalidation
    GfxFogParams fog;
    fog.mode = kFogExp2;
    device.EnableFog(fog);
    EXPECT_EQ(kFogExp2, CurrentKey().fogMode);

    EXPECT_EQ(0, CurrentKey().alphaTest); // never set
    // Always and Disabled both key as 0, since neither rejects a fragment and the shader needs no
    // test for them. Never does reject and so keeps its own value.
    const struct
    {
        int function;
        int keyed;
    } cases[] = {{kFuncGreater, kFuncGreater}, {kFuncAlways, 0}, {kFuncDisabled, 0}, {kFuncNever, kFuncNever}};
    for (const auto& c : cases)
    {
        GfxBlendDesc blend;
        blend.alphaTest = c.function;
        device.ApplyBlendState(device.CreateBlendStateObject(blend), 0.5f);
        EXPECT_EQ(c.keyed, CurrentKey().alphaTest) << c.function;
    }
    // The loop ended with kFuncNever applied, which keyed as itself a moment ago. With this
    // capability set the same state must key as 0, leaving the alpha test out of the shader.
    gGraphicsCaps.hasAlphaFuncQCOM = true;
    EXPECT_EQ(0, CurrentKey().alphaTest);
}

TEST_F(GLES2FixedFunctionTest, EveryKeyOfAGridCompilesAndLinks)
{
    struct Lighting
    {
        bool on;
        int count;
        bool directional;
    };
    // These combinations follow the rules of the key: the one that is not all directional has a
    // count of 4, and with lighting off the count is 0.
    const Lighting lightings[] = {{false, 0, false}, {true, 0, true}, {true, 1, true}, {true, 3, true}, {true, 4, false}};
    LogCapture log;
    int built = 0;
    for (const Lighting& lighting : lightings)
        for (int fog = 0; fog <= 3; ++fog)
            for (int units = 0; units <= 3; ++units)
                for (int alpha : {0, int(kFuncNever), int(kFuncGreater), int(kFuncNotEqual)})
                {
                    // A signed add with scale 2 whose second operand is the constant's alpha, so
                    // the offset, the factor and the environment colour uniform all take part in
                    // the compile.
                    FixedFunctionStateGLES20 key = KeyWithUnits(units, Combiner(3, kTexture, 0, kConstant, 1, 2));
                    key.lightingEnabled = lighting.on;
                    key.lightCount = int8_t(lighting.count);
                    key.onlyDirectionalLights = lighting.directional;
                    key.specularEnabled = (fog + units) % 2 == 0;
                    key.useVertexColorAsAmbientAndDiffuse = units == 1;
                    key.useVertexColorAsEmission = units == 2;
                    key.useUniformInsteadOfVertexColor = fog == 1;
                    key.fogMode = int8_t(fog);
                    key.alphaTest = int8_t(alpha);
                    for (int unit = 0; unit < units; ++unit)
                    {
                        // Spreads the generation modes 0 to 5 over the grid, so neighbouring units
                        // differ. With fog 3 and alpha 0, units 0, 1 and 2 get modes 3, 4 and 5.
                        // The cube flag is derived from the mode so that the two fit together.
                        key.texUnitGen[unit] = (unit + fog + alpha) % 6;
                        key.texUnitCube[unit] = key.texUnitGen[unit] >= kTexGenCubeReflect;
                    }
                    // Puts a dot product in the alpha word alone, beside the signed add in the
                    // colour word: a mix for which WriteCombinerStatement writes no alpha text.
                    // With no units there is no stage to put it in.
                    if (units > 0)
                        key.texUnitAlphaCombiner[0] = Combiner(6, kTexture, 0, kPrimary, 0);
                    const FixedFunctionProgramGLES20& program = GetFixedFunctionProgram(key);
                    // The shader texts in the message are built on failure alone, because gtest
                    // evaluates the streamed part only then.
                    EXPECT_NE(0u, program.GetGLProgram()) << "lights " << lighting.count << " fog " << fog
                                                          << " units " << units << " alpha " << alpha << "\n"
                                                          << BuildVertexShaderGLES20(key) << "\n"
                                                          << BuildFragmentShaderGLES20(key);
                    ++built;
                }
    // The grid has 5 * 4 * 4 * 4 = 320 keys, no two alike, so the cache must hold one program for
    // each. A smaller number would mean that the key's comparison ignores a field that differs.
    EXPECT_EQ(size_t(built), FixedFunctionProgramCount());
    EXPECT_EQ(0u, log.Count());
}

TEST_F(GLES2FixedFunctionTest, KeysDifferingInACombinerShareTheVertexShader)
{
    // The reference is used again after another program has been added, so the cache must not move
    // its entries when it grows.
    const FixedFunctionProgramGLES20& first = GetFixedFunctionProgram(KeyWithUnits(1));
    const FixedFunctionProgramGLES20& second = GetFixedFunctionProgram(KeyWithUnits(1, Combiner(2, kTexture, 0, kPrev, 0)));
    EXPECT_EQ(first.GetVertexShader(), second.GetVertexShader());
    EXPECT_NE(first.GetFragmentShader(), second.GetFragmentShader());
    EXPECT_NE(first.GetGLProgram(), second.GetGLProgram());
    // Compares addresses: an equal key built anew must find the existing entry, which is also why
    // the program count below stays at 2 after three lookups.
    EXPECT_EQ(&first, &GetFixedFunctionProgram(KeyWithUnits(1)));
    EXPECT_EQ(2u, FixedFunctionProgramCount());
    // The combiner word changes the fragment text and not the vertex text, so two programs are
    // linked from one vertex shader and two fragment shaders.
    EXPECT_EQ(1u, FixedFunctionVertexShaderCount());
    EXPECT_EQ(2u, FixedFunctionFragmentShaderCount());
    // Empties the caches, so the references first and second must not be used from here on.
    Device().ReleaseContextResources();
    EXPECT_EQ(0u, FixedFunctionProgramCount());
    EXPECT_EQ(0u, FixedFunctionVertexShaderCount());
}

TEST_F(GLES2FixedFunctionTest, ALitQuadTakesTheDiffuseTimesTheLight)
{
    GfxDeviceGLES20& device = Device();
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1.0f, 0);
    device.SetLightingAndColorMaterial(true, false, 0);
    const ColorRGBAf black(0, 0, 0, 1);
    // Everything but the diffuse colour is black, and the ambient light set next is zero, so the
    // pixel is diffuse * light alone: 1, 0.5 and 0.25 give 255, 128 and 64.
    device.ApplyMaterialColors(black, ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f), black, black, 0.0f);
    device.ApplyAmbientColor(ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f));
    Lights({1}); // shining along -z, towards the quad's normal
    // The quad's own colour is black, so a lit result also shows that colour material mode 0 does
    // not take the diffuse from the vertices.
    DrawQuad(ColorRGBAf(0, 0, 0, 1));
    ExpectPixel(255, 128, 64);

    // Half the light from the side: N.L = cos 60 degrees.
    DeviceLightRecord slanted = Light(1);
    // The direction has unit length and w stays 0, so the light remains directional. Against the
    // normal (0, 0, 1) it gives 0.5, which halves the earlier pixel to 128, 64, 32.
    slanted.position = Vector4f(-0.8660254f, 0.0f, -0.5f, 0.0f);
    device.ApplyLight(0, slanted);
    DrawQuad(ColorRGBAf(0, 0, 0, 1));
    ExpectPixel(128, 64, 32);
    ExpectNoGLError();
}

TEST_F(GLES2FixedFunctionTest, LinearFogAtAKnownDistanceMixesHalfway)
{
    GfxDeviceGLES20& device = Device();
    Matrix4x4f projection;
    // Keeps x and y from -1 to 1, so the quad still fills the surface, and puts z = -5 between the
    // near plane at 1 and the far plane at 10.
    projection.MakeOrtho(-1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 10.0f);
    device.LoadProjectionMatrix(projection);
    // Every corner of the quad at z = -5 is sqrt(27) from the eye.
    GfxFogParams fog;
    fog.mode = kFogLinear;
    fog.color = ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f);
    fog.start = 0.0f;
    // The end is twice the corner distance, so the factor is (end - distance) / (end - start) =
    // 0.5, and blue mixed with the red fog gives 128, 0, 128. The centre pixel is only 5 away and
    // would come out near 123, 0, 132 if the distance were taken per fragment, so the test relies
    // on fog computed at the vertices.
    fog.end = 2.0f * std::sqrt(27.0f);
    device.EnableFog(fog);
    DrawQuad(ColorRGBAf(0.0f, 0.0f, 1.0f, 1.0f), -5.0f);
    ExpectPixel(128, 0, 128);

    device.DisableFog();
    DrawQuad(ColorRGBAf(0.0f, 0.0f, 1.0f, 1.0f), -5.0f);
    ExpectPixel(0, 0, 255);
}

TEST_F(GLES2FixedFunctionTest, TheAlphaTestDiscardsFragments)
{
    GfxDeviceGLES20& device = Device();
    device.ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1.0f, 0);
    GfxBlendDesc blend;
    blend.alphaTest = kFuncGreater;
    // The reference is 0.5, so alpha 0.25 is discarded and the black clear stays, while 0.75
    // passes. The green then arrives as 255 and not 191, because this state does not blend.
    device.ApplyBlendState(device.CreateBlendStateObject(blend), 0.5f);
    DrawQuad(ColorRGBAf(0.0f, 1.0f, 0.0f, 0.25f));
    ExpectPixel(0, 0, 0);
    DrawQuad(ColorRGBAf(0.0f, 1.0f, 0.0f, 0.75f));
    ExpectPixel(0, 255, 0);

    // Even an opaque quad must now leave no trace: the green of the previous draw has to survive.
    blend.alphaTest = kFuncNever;
    device.ApplyBlendState(device.CreateBlendStateObject(blend), 0.5f);
    DrawQuad(ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f));
    ExpectPixel(0, 255, 0);
}

TEST_F(GLES2FixedFunctionTest, AStateWhoseProgramFailsIsReportedOnceAndNotDrawn)
{
    gGraphicsCaps.hasGLSL = false; // no program can be made
    LogCapture log;
    GLCallCounter calls;
    DrawQuad(ColorRGBAf(1, 1, 1, 1));
    // The second draw must find the failed program in the cache. It stays there as an entry, which
    // keeps the build from being repeated and the message from being logged at each draw.
    DrawQuad(ColorRGBAf(1, 1, 1, 1));
    EXPECT_EQ(0, calls.Count("DrawElements"));
    EXPECT_EQ(1u, log.CountContaining("Fixed-function program failed to build"));
    EXPECT_EQ(1u, FixedFunctionProgramCount());
}
TEST_F(GLES2FixedFunctionTest, ACombinerSetDrawsItsStagesWithTheSheetsConstantColour)
{
    GfxDeviceGLES20& device = Device();
    Vorsel::PropertySheet* sheet = new Vorsel::PropertySheet();
    const FastPropertyName tint("_CombinerTint");
    // Stage 0 yields this constant and stage 1 multiplies it by the vertex colour (1, 1, 0.5), so
    // the pixel is (0.25, 0.5, 0.5), or 64, 128, 128.
    sheet->SetVectorValue(tint, Vector4f(0.25f, 0.5f, 1.0f, 1.0f));
    TexEnvStage stages[2];
    stages[0].colorCombiner = stages[0].alphaCombiner = Combiner(0, kConstant, 0); // replace by the constant
    // The stage names a property instead of holding a colour. The value comes from the sheet and
    // shows up in the device's state once the set is applied.
    stages[0].constantColor = ShaderVectorRef(tint);
    stages[1].colorCombiner = stages[1].alphaCombiner = Combiner(1, kPrev, 0, kPrimary, 0); // times the vertex colour
    TextureCombinersSet* set = device.CreateCombinerSet(2, stages, sheet, false, false);
    ASSERT_NE(nullptr, set);
    // Unit 3 gets a texture and sphere map generation before the set is applied. Applying a set of
    // two stages must bring the unit count down to 2, so that this leftover no longer asks for
    // normals.
    device.BindTextureUnit(kGpuProgramFragment, 3, 0, TextureID(40), kTexDim2D, 0.0f);
    device.ApplyTexGenAndMatrix(3, 0, kTexGenSphereMap, true, Matrix4x4f());
    device.ApplyCombinerSet(set, sheet);
    EXPECT_EQ(2, device.GetState().textureCount);
    EXPECT_EQ(0, device.GetState().activeTextureUnit);
    EXPECT_EQ(stages[1].colorCombiner, device.GetState().textures[1].color);
    EXPECT_EQ(0.5f, device.GetState().textures[0].constantColor.y);
    EXPECT_FALSE(device.AnyTexGenUsesNormals()); // unit 3 is beyond the set

    DrawQuad(ColorRGBAf(1.0f, 1.0f, 0.5f, 1.0f));
    ExpectPixel(64, 128, 128);
    device.DeleteCombinerSet(set);
    sheet->Release();
    ExpectNoGLError();
}
TEST_F(GLES2FixedFunctionTest, VerticesWithoutColourTakeTheFixedColour)
{
    GfxDeviceGLES20& device = Device();
    device.ApplyFixedColor(ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f));
    device.SetVertexColorPresent(false);
    EXPECT_TRUE(CurrentKey().useUniformInsteadOfVertexColor);
    DrawQuad(ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f)); // the vertex colour is not read
    ExpectPixel(255, 0, 0);
    // The fixed red is still set, but with vertex colours present again the quad's green must win.
    device.SetVertexColorPresent(true);
    DrawQuad(ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f));
    ExpectPixel(0, 255, 0);
}
} // namespace
