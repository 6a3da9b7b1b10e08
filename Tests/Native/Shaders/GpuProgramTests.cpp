/*
 * Checks how a program text turns into a GpuProgram and how parameters are stored for it. The
 * prefix of the text and the renderer of the current device together decide whether a text is
 * supported, whether a program is made and which errors are reported. Run performs that for one
 * pair by making a temporary device current, and the fixture's own device serves the tests that
 * build a SubProgram directly. The last tests cover the sorting and size accounting of a parameter
 * set, and when a subprogram shares one set.
 */
#include <gtest/gtest.h>

#include <string>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/Shaders/GpuProgramParamSet.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// The recording device as the OpenGL ES 1.1 (7) or 2.0 (8) device.
class RendererAs : public RecordingGfxDevice
{
public:
    explicit RendererAs(GfxDeviceRenderer renderer) { SetRendererKind(renderer, false); }
};

class GpuProgramTest : public ShaderSystemTest
{
protected:
    // The program made for a text on a device of the renderer, with its errors.
    struct Outcome
    {
        // Separate from created: "!!error" and the empty text count as supported although no
        // program comes out.
        bool supported;
        bool created;
        std::string errors;
    };
    Outcome Run(GfxDeviceRenderer renderer, const std::string& text)
    {
        RendererAs rendererDevice(renderer);
        // This device lives on the stack, so the fixture's device must be made current again
        // before returning, or the global pointer would dangle.
        SetCurrentGfxDevice(&rendererDevice);
        Outcome outcome;
        outcome.supported = IsGpuProgramSupported(text);
        ShaderErrorList errors;
        Vorsel::SubProgram* owner = new Vorsel::SubProgram("", errors);
        // The owner exists only to be passed to CreateGpuProgram. Its empty text can add an error
        // of its own, so the list is cleared to leave just those of the text under test.
        errors = ShaderErrorList();
        GpuProgram* program = CreateGpuProgram(*owner, text, errors);
        outcome.created = program != nullptr;
        // Null for refused texts, which delete accepts. The program goes before the owner it was
        // created with.
        delete program;
        delete owner;
        for (const ShaderError& error : errors.Entries())
            outcome.errors += error.message + "@" + std::to_string(error.line) + ";";
        SetCurrentGfxDevice(&device);
        return outcome;
    }
};

TEST_F(GpuProgramTest, ThePrefixDecidesOnEachRenderer)
{
    struct Case
    {
        const char* text;
        GfxDeviceRenderer renderer;
        bool supported, created;
        const char* errors;
    };
    // The newline after "!!GLES" is optional. Unsupported texts yield no program and no error,
    // while supported but unknown ones are reported at line -1 with at most their first ten
    // characters, so "0123456789ABC..." is quoted as "0123456789 ...".
    const Case cases[] = {
        {"!!GLES\nvoid main() {}", kGfxRendererOpenGLES20, true, true, ""},
        {"!!GLES\nvoid main() {}", kGfxRendererOpenGLES, false, false, ""},
        {"!!GLESvoid main() {}", kGfxRendererOpenGLES20, true, true, ""},
        {"!!ARBvp1.0 MOV", kGfxRendererOpenGLES20, false, false, ""},
        {"3.0-!!ARBfp1.0", kGfxRendererOpenGLES20, false, false, ""},
        {"!!GLSL", kGfxRendererOpenGLES20, false, false, ""},
        {"vs_2_0 dcl", kGfxRendererOpenGLES20, false, false, ""},
        {"agal_ps", kGfxRendererOpenGLES20, false, false, ""},
        {"!!error", kGfxRendererOpenGLES20, true, false, ""},
        {"", kGfxRendererOpenGLES20, true, false, "Empty program string@-1;"},
        {"abc", kGfxRendererOpenGLES20, true, false, "Unrecognized program string: abc ...@-1;"},
        {"0123456789ABCDEFGHIJKLMNO", kGfxRendererOpenGLES, true, false,
         "Unrecognized program string: 0123456789 ...@-1;"},
    };
    for (const Case& c : cases)
    {
        Outcome outcome = Run(c.renderer, c.text);
        EXPECT_EQ(outcome.supported, c.supported) << c.text << " on " << c.renderer;
        EXPECT_EQ(outcome.created, c.created) << c.text << " on " << c.renderer;
        EXPECT_EQ(outcome.errors, c.errors) << c.text << " on " << c.renderer;
    }
}

TEST_F(GpuProgramTest, TheGlslTextGoesToTheDeviceWithoutItsPrefix)
{
    ShaderErrorList errors;
    Vorsel::SubProgram* subProgram = new Vorsel::SubProgram("!!GLESattribute vec4 p;", errors);
    ASSERT_NE(subProgram->GetGpuProgram(), nullptr);
    // Just the six characters "!!GLES" are removed; what follows reaches the device unchanged.
    EXPECT_EQ(device.lastGlslSource, "attribute vec4 p;");
    EXPECT_EQ(subProgram->GetGpuProgram()->GetGpuProgramType(), kGpuProgramTypeGLSLES20);
    EXPECT_TRUE(subProgram->GetGpuProgram()->IsSupported());
    EXPECT_TRUE(errors.Entries().empty());
    delete subProgram;
}

TEST_F(GpuProgramTest, RetiredAndErrorTextsPrintALine)
{
    // Has to exist before the runs, since their output is what it collects.
    ConsoleCapture console;
    EXPECT_FALSE(Run(kGfxRendererOpenGLES20, "!!ATIfs1.0 x").supported);
    Run(kGfxRendererOpenGLES20, "!!error");
    EXPECT_NE(console.Text().find("@TODO: found ATIfs1.0 shader; those are not supported anymore\n"), std::string::npos);
    EXPECT_NE(console.Text().find("Shader had programs with errors, disabling subshader\n"), std::string::npos);
}

TEST_F(GpuProgramTest, ValueParametersSortByIdAndBuiltinsDivert)
{
    GpuProgramParamSet params;
    // Ids 30, 10, 20 in that order of adding.
    for (int id = 0; id < 31; ++id)
        FastPropertyName(("_P" + std::to_string(id)).c_str());
    params.AddVectorParam(3, 4, "_P30");
    params.AddVectorParam(1, 3, "_P10");
    params.AddMatrixParam(2, "_P20", 4, 4);
    params.AddVectorParam(9, 4, "tarnu_Scale");
    params.AddMatrixParam(8, "glstate_matrix_mvp", 4, 4);
    // The two names known as built-ins go to the built-in table with their indices, 9 and 8, and
    // take no room among the value parameters or in the buffer.
    EXPECT_EQ(params.GetValueParams().size(), 3u);
    // Each vector takes 16 bytes, even _P10 with its 3 columns, and the 4 x 4 matrix takes 68,
    // which makes 100.
    EXPECT_EQ(params.GetValueBufferSize(), 16 + 16 + 68);
    EXPECT_EQ(params.GetBuiltinParams().vecIndex, 9);
    EXPECT_EQ(params.GetBuiltinParams().mat[kShaderObjMatMVP].gpuIndex, 8);
    EXPECT_FALSE(params.IsSorted());

    // Adding leaves the set unsorted and the first lookup sorts it. Sorting moves the entries, but
    // each keeps its own index and shape, as the checks on _P20 show.
    const GpuValueParam* found = params.FindValueParam(FastPropertyName("_P20"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_Index, 2);
    EXPECT_EQ(found->m_RowCount, 4);
    EXPECT_TRUE(params.IsSorted());
    const int expected[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(params.GetValueParams()[i].m_Name.index, FastPropertyName(("_P" + std::to_string(expected[i])).c_str()).index);
    EXPECT_EQ(params.FindValueParam(FastPropertyName("_P10"))->m_ColCount, 3);
    EXPECT_EQ(params.FindValueParam(FastPropertyName("_P5")), nullptr);

    params.AddTextureParam(0, 1, "_MainTex", 2);
    params.AddNamedIndexParam(4, "_Index");
    // Texture and named index parameters do not undo the sorting of the value parameters, though
    // they do raise the buffer size from 100 to 184.
    EXPECT_TRUE(params.IsSorted());
    EXPECT_EQ(params.GetValueBufferSize(), 100 + 80 + 4);
}

// By default the four set indices all lead to one object, so the addresses for 0 and 3 match.
// After SetParamSetCount(true) there are four sets, and a parameter added to one is no longer seen
// through another.
TEST_F(GpuProgramTest, ASubProgramSharesOneSetOrKeepsFour)
{
    ShaderErrorList errors;
    Vorsel::SubProgram subProgram("!!GLES", errors);
    EXPECT_EQ(subProgram.GetParamSetCount(), 1);
    EXPECT_EQ(&subProgram.GetParamSet(0), &subProgram.GetParamSet(3));
    subProgram.SetParamSetCount(true);
    EXPECT_EQ(subProgram.GetParamSetCount(), 4);
    EXPECT_NE(&subProgram.GetParamSet(0), &subProgram.GetParamSet(3));
    EXPECT_NE(&subProgram.GetParamSet(1), &subProgram.GetParamSet(2));
}
} // namespace
