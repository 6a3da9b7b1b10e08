// GLSL programs of shader passes on OpenGL ES 2.0 (Mesa): block extraction, attribute locations
// and channels, uniforms registered in the sub-program's parameter sets, fog variants, and pixels
// drawn with a sheet's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/GlslGpuProgramGLES20.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// The varying c is not declared here: PassText puts its declaration in the common part, so this
// text compiles only when wrapped by it.
const char kVertexMain[] = "uniform mat4 glstate_matrix_mvp;\n"
                           "attribute vec4 _glesVertex;\n"
                           "attribute vec4 _glesColor;\n"
                           "void main() { c = _glesColor; gl_Position = glstate_matrix_mvp * _glesVertex; }\n";

// A pass text: common declarations, then the two blocks.
std::string PassText(const std::string& vertex, const std::string& fragment, const std::string& common = "")
{
    // The common part and the varying stand outside both blocks and so reach both shaders. The
    // vertex and fragment texts must end in a newline, or the #endif would not start a line of its
    // own and would not count as a directive.
    return "!!GLES" + common + "varying lowp vec4 c;\n#ifdef VERTEX\n" + vertex + "#endif\n#ifdef FRAGMENT\n" +
           fragment + "#endif\n";
}
// The quads are drawn in white, so the pixel equals _Tint. The uniform has no precision of its own
// and relies on the default precision line that is put in front of the fragment source.
const std::string kTintFragment = "uniform vec4 _Tint;\nvoid main() { gl_FragColor = c * _Tint; }\n";

std::vector<std::string> gShaderSources;
PFNGLSHADERSOURCEPROC gDriverShaderSource = nullptr;
// Stands in for the driver's entry point, which is a plain function pointer without user data,
// hence the globals. It records the first string and passes the call on unchanged, so shaders
// still compile. gDriverShaderSource must be set before this is installed.
void GL_APIENTRY CaptureShaderSource(GLuint shader, GLsizei count, const GLchar* const* strings, const GLint* lengths)
{
    gShaderSources.push_back(strings[0]);
    gDriverShaderSource(shader, count, strings, lengths);
}

class GLES2GlslProgramTest : public GLES2DeviceTest
{
protected:
    void TearDown() override
    {
        // Runs before the base fixture's teardown, since disposing of a sub-program that is still
        // bound also unbinds it from the device.
        for (Vorsel::SubProgram* program : m_Programs)
            Vorsel::DisposeSubProgram(program);
        GLES2DeviceTest::TearDown();
    }
    // The fixture owns the sub-program until TearDown. The vector holds pointers, so a returned
    // reference stays valid when later calls make it grow.
    Vorsel::SubProgram& Make(const std::string& text)
    {
        m_Programs.push_back(new Vorsel::SubProgram(text, m_Errors));
        return *m_Programs.back();
    }
    // The cast is not checked, so this is for sub-programs made from a !!GLES text, as all those
    // in this fixture are.
    GlslGpuProgramGLES20& Glsl(Vorsel::SubProgram& sub) { return *static_cast<GlslGpuProgramGLES20*>(sub.GetGpuProgram()); }
    // One sub-program carries both shaders, so the vertex slot alone is filled and the other slots
    // stay null. The sheet may be null when a test does not look at its values.
    void Bind(Vorsel::SubProgram& sub, const Vorsel::PropertySheet* sheet)
    {
        Vorsel::SubProgram* programs[kGpuProgramKindCount] = {};
        programs[kGpuProgramVertex] = &sub;
        Device().BindGpuPrograms(programs, sheet);
    }
    void DrawQuad()
    {
        GfxDeviceGLES20& device = Device();
        device.ImmBegin(kPrimitiveQuads);
        device.ImmColor(1.0f, 1.0f, 1.0f, 1.0f);
        device.ImmVertex(-1.0f, -1.0f, 0.0f);
        device.ImmVertex(1.0f, -1.0f, 0.0f);
        device.ImmVertex(1.0f, 1.0f, 0.0f);
        device.ImmVertex(-1.0f, 1.0f, 0.0f);
        device.ImmEnd();
    }
    // Asks GL itself and not the device, so it shows which program the last draw really left in
    // use.
    GLint CurrentProgram()
    {
        GLint program = 0;
        gGLES2.GetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    }

    ShaderErrorList m_Errors;
    std::vector<Vorsel::SubProgram*> m_Programs;
};

TEST(ExtractGLSLBlockTest, ANestedConditionalStaysInsideTheBlock)
{
    std::string text = "common\n#ifdef VERTEX\nv1\n#if defined(X)\nnested\n#endif\nv2\n#endif\nrest\n";
    std::string block;
    // The text is changed in place: the block is cut out from its #ifdef through the line break
    // after its #endif. The line break after "#ifdef VERTEX" goes to the block, which is why it
    // starts with one. The inner #if must be counted, or its #endif would end the block before v2.
    ExtractGLSLBlock("VERTEX", text, block);
    EXPECT_EQ("\nv1\n#if defined(X)\nnested\n#endif\nv2\n", block);
    EXPECT_EQ("common\nrest\n", text);

    // No fragment block: the common rest alone is the fragment shader.
    ExtractGLSLBlock("FRAGMENT", text, block);
    // The string still held the vertex block from the call before, so a search that finds nothing
    // has to clear it.
    EXPECT_EQ("", block);
    EXPECT_EQ("common\nrest\n", text);

    // An unclosed block is no block.
    std::string open = "a\n#ifdef VERTEX\nb\n";
    ExtractGLSLBlock("VERTEX", open, block);
    EXPECT_EQ("", block);
    EXPECT_EQ("a\n#ifdef VERTEX\nb\n", open);
}

TEST_F(GLES2GlslProgramTest, AttributesTakeTheTableLocationsAndRecordTheirChannels)
{
    // The shader reads all the attributes it declares. One that is not read may be dropped by the
    // linker, and its location would then be -1.
    const std::string vertex = "uniform mat4 glstate_matrix_mvp;\n"
                               "attribute vec4 _glesVertex;\nattribute vec4 _glesColor;\nattribute vec3 _glesNormal;\n"
                               "attribute vec4 _glesMultiTexCoord0;\nattribute vec4 _glesMultiTexCoord1;\n"
                               "attribute vec4 _glesMultiTexCoord3;\nattribute vec4 _glesTANGENT;\n"
                               "void main() { c = _glesColor + _glesMultiTexCoord0 + _glesMultiTexCoord1 + "
                               "_glesMultiTexCoord3 + _glesTANGENT + vec4(_glesNormal, 0.0);\n"
                               " gl_Position = glstate_matrix_mvp * _glesVertex; }\n";
    Vorsel::SubProgram& sub = Make(PassText(vertex, kTintFragment));
    ASSERT_TRUE(sub.GetGpuProgram()->IsSupported());
    const GLuint program = Glsl(sub).GetGLProgram(0);
    // Locations go by name and not by order of declaration: _glesTANGENT is declared last but sits
    // at 5, below _glesMultiTexCoord3 at 6, and the absence of _glesMultiTexCoord2 shifts nothing.
    const struct
    {
        const char* name;
        GLint location;
    } rows[] = {{"_glesVertex", 0},         {"_glesColor", 1},          {"_glesNormal", 2},
                {"_glesMultiTexCoord0", 3}, {"_glesMultiTexCoord1", 4}, {"_glesMultiTexCoord3", 6},
                {"_glesTANGENT", 5}};
    for (const auto& row : rows)
        EXPECT_EQ(row.location, gGLES2.GetAttribLocation(program, row.name)) << row.name;

    const VertexChannelBindings& channels = sub.GetChannels();
    EXPECT_EQ(0, channels.GetSourceForTarget(1));
    EXPECT_EQ(2, channels.GetSourceForTarget(2));
    EXPECT_EQ(1, channels.GetSourceForTarget(3));
    EXPECT_EQ(3, channels.GetSourceForTarget(5));
    EXPECT_EQ(4, channels.GetSourceForTarget(6));
    EXPECT_EQ(5, channels.GetSourceForTarget(7)); // the tangent takes the first free input
    EXPECT_EQ(VertexChannelBindings::kUnbound, channels.GetSourceForTarget(8)); // "TexCoord3" names no component
}

TEST_F(GLES2GlslProgramTest, ATangentMentionedOnceGetsNoBinding)
{
    // The word appears once, in a comment, and no attribute uses it. The text of the previous test
    // has it twice, in the declaration and in the use, and does get a binding. Each target is
    // checked because a tangent goes to the first free input, whose number depends on the other
    // attributes.
    Vorsel::SubProgram& sub = Make(PassText(std::string("// TANGENT\n") + kVertexMain, kTintFragment));
    for (int target = 0; target < VertexChannelBindings::kTargetCount; ++target)
        EXPECT_NE(5, sub.GetChannels().GetSourceForTarget(target)) << target;
}

TEST_F(GLES2GlslProgramTest, UniformArraysRegisterOneParameterPerElement)
{
    // The index is computed at run time, so the linker cannot trim the arrays to a few elements.
    // The uniforms take 4 + 4 + 120 = 128 vectors, the number that OpenGL ES 2.0 guarantees to a
    // vertex shader, so the array cannot grow without leaving that guarantee.
    const std::string vertex = "uniform mat4 glstate_matrix_mvp;\nuniform vec4 lights[4];\nuniform vec4 big[120];\n"
                               "attribute vec4 _glesVertex;\n"
                               "void main() { int i = int(_glesVertex.z);\n"
                               " c = lights[i] + big[i];\n"
                               " gl_Position = glstate_matrix_mvp * _glesVertex; }\n";
    LogCapture log;
    Vorsel::SubProgram& sub = Make(PassText(vertex, kTintFragment));
    const GLuint program = Glsl(sub).GetGLProgram(0);
    ASSERT_NE(0u, program);
    GpuProgramParamSet& params = sub.GetParamSet(0);
    for (int i = 0; i < 4; ++i)
    {
        // The parameter is named without brackets: "lights2" stands for the GLSL element
        // "lights[2]" and carries that element's location.
        const GpuValueParam* param = params.FindValueParam(FastPropertyName(("lights" + std::to_string(i)).c_str()));
        ASSERT_NE(nullptr, param) << i;
        EXPECT_EQ(gGLES2.GetUniformLocation(program, ("lights[" + std::to_string(i) + "]").c_str()), param->m_Index);
    }
    // Elements 0 to 98 of the 120 are registered, which makes 99. The rest are left out with one
    // message for the whole array, and the program itself still links.
    EXPECT_NE(nullptr, params.FindValueParam(FastPropertyName("big98")));
    EXPECT_EQ(nullptr, params.FindValueParam(FastPropertyName("big99")));
    EXPECT_EQ(1, log.Count("GLSL: array sizes larger than 99 not supported"));
    // The per-object matrix goes to the built-in record, not the value parameters.
    EXPECT_NE(-1, params.GetBuiltinParams().mat[kShaderObjMatMVP].gpuIndex);
    EXPECT_EQ(nullptr, params.FindValueParam(FastPropertyName("glstate_matrix_mvp")));
}

TEST_F(GLES2GlslProgramTest, DrawsWithTheSheetValuesAndTheObjectMatrices)
{
    Vorsel::SubProgram& sub = Make(PassText(kVertexMain, kTintFragment));
    Vorsel::PropertySheet* sheet = new Vorsel::PropertySheet();
    sheet->SetVectorValue(FastPropertyName("_Tint"), Vector4f(1.0f, 0.5f, 0.0f, 1.0f));
    Matrix4x4f world;
    world.MakeScale(Vector3f(0.5f, 0.5f, 1.0f)); // the quad covers the middle half
    GfxDeviceGLES20& device = Device();
    device.ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 1, 1), 1.0f, 0);
    // The world matrix is loaded after the bind, so it has to be picked up at the draw for the
    // quad to shrink.
    Bind(sub, sheet);
    device.LoadWorldMatrix(world);
    DrawQuad();
    // The scaled quad leaves a quarter of the surface free on each side, so pixel (2, 2) must keep
    // the blue of the clear, while the centre shows the tint with 0.5 * 255 = 127.5 in green.
    const HeadlessGLES2Context::RGBA8 centre = Pixel(kSize / 2, kSize / 2), corner = Pixel(2, 2);
    EXPECT_EQ(255, centre.r);
    EXPECT_NEAR(128, centre.g, 1);
    EXPECT_EQ(0, centre.b);
    EXPECT_EQ(255, corner.b);
    EXPECT_EQ(0, corner.r);
    EXPECT_EQ(GLint(Glsl(sub).GetGLProgram(0)), CurrentProgram());
    ExpectNoGLError();
    sheet->Release();
}

TEST_F(GLES2GlslProgramTest, AFogVariantThatFailsDrawsWithVariantZeroAndIsNotRetried)
{
    // The fog patch declares _tarnu_FogVar too: the patched vertex shader does not compile.
    Vorsel::SubProgram& sub =
        Make(PassText(kVertexMain, kTintFragment, "uniform lowp float _tarnu_FogVar;\n"));
    GfxFogParams fog;
    fog.mode = kFogExp;
    fog.density = 0.5f;
    Device().EnableFog(fog);
    Bind(sub, nullptr);
    DrawQuad();
    EXPECT_EQ(GLint(Glsl(sub).GetGLProgram(0)), CurrentProgram());
    // A variant that failed to build reports program 0, which is how it differs from the working
    // program at index 0.
    EXPECT_EQ(0u, Glsl(sub).GetGLProgram(kFogExp));
    // Counting starts after the first draw, which already tried the variant. The second draw must
    // then neither compile nor create anything and still issue its draw call.
    GLCallCounter calls;
    DrawQuad();
    EXPECT_EQ(0, calls.Count("CreateProgram"));
    EXPECT_EQ(0, calls.Count("CompileShader"));
    EXPECT_EQ(1, calls.Count("DrawElements"));
}

TEST_F(GLES2GlslProgramTest, AFogVariantIsBuiltOnFirstUseWithItsOwnParameters)
{
    Vorsel::SubProgram& sub = Make(PassText(kVertexMain, kTintFragment));
    GfxFogParams fog;
    fog.mode = kFogLinear;
    fog.start = 0.0f;
    fog.end = 1.0f;
    Device().EnableFog(fog);
    Bind(sub, nullptr);
    DrawQuad();
    // Variants are indexed by fog mode. This is asked after the draw, since the variant does not
    // exist until fog is first needed.
    const GLuint variant = Glsl(sub).GetGLProgram(kFogLinear);
    ASSERT_NE(0u, variant);
    EXPECT_EQ(GLint(variant), CurrentProgram());
    EXPECT_NE(-1, Glsl(sub).GetFogParamsLocation(kFogLinear));
    // Each variant is a separately linked program whose uniform locations may differ from those of
    // variant 0, so it needs a parameter set of its own, with the pass's own uniforms in it too.
    EXPECT_NE(nullptr, sub.GetParamSet(kFogLinear).FindValueParam(FastPropertyName("_Tint")));
    ExpectNoGLError();
}

TEST_F(GLES2GlslProgramTest, ATegraRendererCompilesFragmentsInHighPrecision)
{
    for (bool tegra : {false, true})
    {
        gGraphicsCaps.rendererIsTegra = tegra;
        gShaderSources.clear();
        // Saved anew in each round, which works because the pointer is put back before the round
        // ends. Were the hook still installed here, it would be saved as the driver's function and
        // call itself without end.
        gDriverShaderSource = gGLES2.ShaderSource;
        gGLES2.ShaderSource = &CaptureShaderSource;
        Make(PassText(kVertexMain, kTintFragment));
        // Restored before the assertion, which leaves the test on failure and would otherwise
        // leave the hook in the global table.
        gGLES2.ShaderSource = gDriverShaderSource;
        ASSERT_EQ(2u, gShaderSources.size());
        // Sources arrive vertex first, so index 1 is the fragment shader. A find result of 0 means
        // that the precision line opens the text, ahead of the first float declaration that
        // depends on it.
        EXPECT_EQ(0u, gShaderSources[1].find(tegra ? "precision highp float;\n" : "precision mediump float;\n"));
    }
}

TEST_F(GLES2GlslProgramTest, ABrokenTextMakesAnUnsupportedProgram)
{
    // The compile error goes to standard output, not to the log, so it is caught here. The capture
    // must be ended by GetCapturedStdout before another one can start.
    testing::internal::CaptureStdout();
    Vorsel::SubProgram& broken = Make(PassText("void main() { gl_Position = undefinedThing; }\n", kTintFragment));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(broken.GetGpuProgram()->IsSupported());
    EXPECT_NE(std::string::npos, printed.find("GLES20: failed to compile vertex shader:"));
    Bind(broken, nullptr);
    GLCallCounter calls;
    DrawQuad(); // draws nothing with it
    EXPECT_EQ(0, calls.Count("DrawElements"));
    // A text with nothing after the prefix counts as supported although it has no GL program,
    // unlike the broken text above, which is unsupported.
    Vorsel::SubProgram& empty = Make("!!GLES");
    EXPECT_TRUE(empty.GetGpuProgram()->IsSupported());
    EXPECT_EQ(0u, Glsl(empty).GetGLProgram(0));
}

TEST_F(GLES2GlslProgramTest, TexGenIsNotFedWhileAProgramIsBound)
{
    GfxDeviceGLES20& device = Device();
    device.BindTextureUnit(kGpuProgramFragment, 0, 0, TextureID(3), kTexDim2D, 0.0f);
    device.ApplyTexGenAndMatrix(0, 0, kTexGenCubeNormal, true, Matrix4x4f());
    EXPECT_TRUE(device.TexGenUsesNormals(0));
    Vorsel::SubProgram& sub = Make(PassText(kVertexMain, kTintFragment));
    Bind(sub, nullptr);
    EXPECT_TRUE(device.HasActiveGpuProgram(kGpuProgramVertex));
    EXPECT_FALSE(device.TexGenUsesNormals(0));
    EXPECT_FALSE(device.AnyTexGenUsesNormals());
    // Binding null in all slots removes the program. The texture generation set before must then
    // count again, so the bind hid that state without erasing it.
    Vorsel::SubProgram* none[kGpuProgramKindCount] = {};
    device.BindGpuPrograms(none, nullptr);
    EXPECT_TRUE(device.TexGenUsesNormals(0));

    // Disposing of the bound program's sub-program unbinds it.
    Bind(sub, nullptr);
    // Taken off the fixture's list first, or TearDown would dispose of it a second time. This
    // removes the right entry because sub was the last one made.
    m_Programs.pop_back();
    Vorsel::DisposeSubProgram(&sub);
    EXPECT_FALSE(device.HasActiveGpuProgram(kGpuProgramVertex));
}
TEST_F(GLES2GlslProgramTest, ATextureMatrixOfAUnitNotInUseIsIdentity)
{
    const std::string vertex = "uniform mat4 glstate_matrix_mvp;\nuniform mat4 glstate_matrix_texture5;\n"
                               "attribute vec4 _glesVertex;\n"
                               "void main() { c = vec4(1.0); gl_Position = glstate_matrix_texture5 * _glesVertex; }\n";
    Vorsel::SubProgram& sub = Make(PassText(vertex, "void main() { gl_FragColor = c; }\n"));
    GfxDeviceGLES20& device = Device();
    // Units 0 to 2 are in use, so unit 5 lies outside them although it is given a matrix below.
    for (int unit = 0; unit < 3; ++unit)
        device.BindTextureUnit(kGpuProgramFragment, unit, 0, TextureID(30 + unit), kTexDim2D, 0.0f);
    Matrix4x4f shrink;
    // If this matrix were used, the quad would shrink to the middle tenth of the surface and pixel
    // (1, 1) would stay black.
    shrink.MakeScale(Vector3f(0.1f, 0.1f, 1.0f));
    device.ApplyTexGenAndMatrix(5, 0, kTexGenDisabled, false, shrink);
    device.ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1.0f, 0);
    Bind(sub, nullptr);
    DrawQuad();
    EXPECT_EQ(255, Pixel(1, 1).r); // the whole quad: unit 5's matrix was not used
}
TEST_F(GLES2GlslProgramTest, PerDrawPropertiesReachTheProgramForOneDraw)
{
    Vorsel::SubProgram& sub = Make(PassText(kVertexMain, kTintFragment));
    Vorsel::PropertySheet* sheet = new Vorsel::PropertySheet();
    sheet->SetVectorValue(FastPropertyName("_Tint"), Vector4f(1.0f, 0.0f, 0.0f, 1.0f));
    const float values[] = {0.0f, 1.0f, 0.0f, 1.0f};
    // The entry names the property by its index, and properties merely points to it and to the
    // floats, so both are locals that outlive the draws. valueCount is a number of floats: 4 for
    // the one vector.
    const PerDrawPropertyEntry entry = {FastPropertyName("_Tint").index, kPerDrawVector, 0};
    PerDrawProperties properties;
    properties.entries = &entry;
    properties.entryCount = 1;
    properties.values = values;
    properties.valueCount = 4;

    Bind(sub, sheet);
    // Overrides the sheet's red with green for the next draw. The sheet itself is not changed, so
    // the draw after that must show red without another bind.
    Device().LoadPerDrawProperties(properties);
    DrawQuad();
    EXPECT_EQ(255, Pixel(kSize / 2, kSize / 2).g);
    EXPECT_EQ(0, Pixel(kSize / 2, kSize / 2).r);
    DrawQuad(); // cleared after the draw: the sheet's value again
    EXPECT_EQ(255, Pixel(kSize / 2, kSize / 2).r);
    sheet->Release();
}
} // namespace
