// The Vorsel grammar: a corpus of shaders parsed and dumped against expected trees, the parse
// actions' numbers and messages, and the syntax errors.

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/VorselParseContext.h"
#include "External/vorsel/Library/VorselParser.h"
#include "Tests/Native/Shaders/ParsedShaderDump.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"

namespace
{
using namespace Vorsel;

// The kind Parse uses by default; it keeps sub-programs named for gles and those without a name.
const int kGLES2Renderer = 8;

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps line endings as they are, since dumps are compared byte for byte. A file
    // that does not open gives an empty string, which the parser refuses, so a wrong path shows up
    // as a failed parse.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Messages(const ShaderErrorList& errors)
{
    std::string text;
    // Each entry becomes one line such as "3 error: text", so a test can compare number, order and
    // wording of the messages at once.
    for (const ShaderError& entry : errors.Entries())
        text += std::to_string(entry.line) + (entry.warning ? " warning: " : " error: ") + entry.message + "\n";
    return text;
}

class VorselGrammar : public ShaderSystemTest
{
protected:
    bool Parse(const std::string& text, int rendererKind = kGLES2Renderer)
    {
        // Both results are replaced on each parse, so a pass reference obtained from an earlier
        // ParsePass must not be used after the next one.
        shader = ParserShader();
        errors = ShaderErrorList();
        return ParseVorselText(text.data(), text.size(), rendererKind, shader, errors);
    }

    // The parsed form of a single-pass shader whose pass body is given.
    const ParserPass& ParsePass(const std::string& body)
    {
        EXPECT_TRUE(Parse("Shader \"T\" { SubShader { Pass { " + body + " } } }")) << body << "\n" << Messages(errors);
        // Returned when no pass was parsed, so the caller has something valid to read after the
        // failure above is recorded. The extra parentheses keep C++ from reading the line as a
        // function declaration.
        static const ParserPass empty((ParserState()));
        if (shader.subShaders.empty() || shader.subShaders[0]->passes.empty())
            return empty;
        // The cast is unchecked. It relies on the wrapper text, which opens a plain Pass block
        // around the body.
        return static_cast<const ParserPass&>(*shader.subShaders[0]->passes[0]);
    }

    ParserShader shader;
    ShaderErrorList errors;
};

TEST_F(VorselGrammar, CorpusParsesIntoTheExpectedTrees)
{
    const char* const names[] = {"ErrorShader", "Properties", "State", "Combiners", "Programs", "Structure", "FallbackOff"};
    for (const char* name : names)
    {
        const std::string base = std::string(VORSEL_CORPUS_DIR) + "/" + name;
        EXPECT_TRUE(Parse(ReadFile(base + ".shader"))) << name << "\n" << Messages(errors);
        // The messages are appended to the tree, so an expected file also fixes the warnings of a
        // shader that parses successfully.
        const std::string dump = DumpParsedShader(shader) + Messages(errors);
        EXPECT_EQ(dump, ReadFile(base + ".expected")) << name;
        EXPECT_EQ(VorselLastShaderName(), shader.name);
    }
}

TEST_F(VorselGrammar, CombinerWords)
{
    struct CombineCase
    {
        const char* stage;
        uint32_t color, alpha;
    };
    // A combine without a comma uses its word for alpha as well, as the second to fourth rows
    // show. Adding "double" to texture * primary changes the top byte from 01 to 02 and nothing
    // else. A stage with an empty body still gets a pair of default words.
    const CombineCase cases[] = {
        {"combine texture * primary, texture", 0x01010103, 0x01050004},
        {"combine previous lerp (texture) constant", 0x01008102, 0x01008102},
        {"combine texture * primary double", 0x02010103, 0x02010103},
        {"combine previous", 0x01000000, 0x01000000},
        {"", 0x01010000, 0x01050004},
    };
    for (const CombineCase& test : cases)
    {
        const ParserPass& pass = ParsePass(std::string("SetTexture [_T] { ") + test.stage + " }");
        ASSERT_EQ(pass.stages.size(), 1u) << test.stage;
        EXPECT_EQ(pass.stages[0].colorCombiner, test.color) << test.stage;
        EXPECT_EQ(pass.stages[0].alphaCombiner, test.alpha) << test.stage;
    }
}

TEST_F(VorselGrammar, ChannelBindingsAreValidatedAndMerged)
{
    const ParserPass& pass = ParsePass(
        "BindChannels { Bind \"texcoord0\", ATTR3 Bind \"normal\", TexCoord Bind \"tangent\", TexCoord1 Bind \"Vertex\", vertex }");
    EXPECT_EQ(Messages(errors), "0 error: Invalid channel binding (1 to 4)\n");
    const ParserChannelBindings& channels = pass.state.channels;
    EXPECT_EQ(channels.source[16], -1); // unknown source: accepted for an ATTR target, nothing merged
    EXPECT_EQ(channels.source[4], -1);
    EXPECT_EQ(channels.source[6], 5);
    EXPECT_EQ(channels.source[1], 0);
    // Only the two merged bindings set bits: tangent is source 5 on target 6, vertex is source 0
    // on target 1. The refused pair and the unknown source leave no trace in either mask.
    EXPECT_EQ(channels.targetMask, (1u << 6) | (1u << 1));
    EXPECT_EQ(channels.sourceMask, (1u << 5) | 1u);
}

TEST_F(VorselGrammar, ProgramMessages)
{
    // A repeated program type is reported, yet the parse goes on and the later block replaces the
    // earlier one. Slot 2 holds "fp"; slot 1 is used for "vp" in the other tests.
    ParsePass("Program \"fp\" { SubProgram { \"first\" } } Program \"fp\" { SubProgram { \"second\" } }");
    EXPECT_EQ(Messages(errors), "1 error: Shader program of type 'fp' already exists\n");
    const ParserPass& pass = static_cast<const ParserPass&>(*shader.subShaders[0]->passes[0]);
    ASSERT_TRUE(pass.programs[2]);
    EXPECT_EQ(pass.programs[2]->subPrograms[0]->text, "second");

    ParsePass("Program \"xp\" { SubProgram { \"text\" } }");
    EXPECT_EQ(Messages(errors), "1 error: Shader program had errors\n");
}

TEST_F(VorselGrammar, SubProgramsAreKeptByRendererKind)
{
    const std::string source = "Shader \"T\" { SubShader { Pass { Program \"vp\" { SubProgram \"d3d9 \" { \"d3d9\" } "
                               "SubProgram \"gles \" { \"gles\" } SubProgram \"opengl \" { \"opengl\" } SubProgram { \"any\" } } } } }";
    struct KindCase
    {
        int kind;
        const char* kept;
    };
    // A sub-program without a name is kept for each kind listed, and kind 7 keeps them all. Kept
    // texts stay in source order, so for kind 8 "gles" comes before "any".
    const KindCase cases[] = {{8, "gles any "}, {1, "d3d9 any "}, {0, "opengl any "}, {5, "any "}, {7, "d3d9 gles opengl any "}};
    for (const KindCase& test : cases)
    {
        ASSERT_TRUE(Parse(source, test.kind));
        std::string kept;
        const ParserPass& pass = static_cast<const ParserPass&>(*shader.subShaders[0]->passes[0]);
        for (const auto& sub : pass.programs[1]->subPrograms)
            kept += sub->text + " ";
        EXPECT_EQ(kept, test.kept) << test.kind;
    }
}

TEST_F(VorselGrammar, SyntaxErrorsEndTheParse)
{
    struct ErrorCase
    {
        const char* source;
        const char* messages;
    };
    const ErrorCase cases[] = {
        // A state command after SetTexture; in the block's texture state "ZWrite" is a plain word.
        {"Shader \"T\" {\nSubShader { Pass { SetTexture [_A]\nZWrite Off } } }", "3 error: Parse error: syntax error\n"},
        {"Shader \"T\" { SubShader { Pass { SetTexture [_A] {}\nZWrite Off } } }", "2 error: Parse error: syntax error\n"},
        // After SetTexture in a sub-program the channel word is no keyword.
        {"Shader \"T\" { SubShader { Pass { Program \"vp\" { SubProgram { SetTexture [_A] 2D\n\nBind \"vertex\" Vertex } } } } }",
            "3 error: Parse error: syntax error\n"},
        {"Shader \"T\" { SubShader { } }", "1 error: Parse error: syntax error\n"},
        {"Shader \"T\" { SubShader { Pass { Cull Off; } } }", "1 error: Parse error: syntax error\n"},
        {"Shader \"T\" {", "1 error: Parse error: syntax error\n"},
        {"", "1 error: Parse error: syntax error\n"},
        {"Shader \"T\" { /* open", "1 error: Parse error: Block comment not closed (EOF in comment)\n"
                                   "1 error: Parse error: syntax error\n"},
    };
    for (const ErrorCase& test : cases)
    {
        EXPECT_FALSE(Parse(test.source)) << test.source;
        EXPECT_EQ(Messages(errors), test.messages) << test.source;
    }
}

TEST_F(VorselGrammar, HugeNumbersClampToTheIntegerRange)
{
    // Fifty nines are far beyond an int, so the value has to be clamped and not wrapped. With a
    // minus sign the result is INT_MIN, which is one below -INT_MAX, so the sign counts before
    // clamping.
    const std::string huge(50, '9');
    const ParserPass& pass = ParsePass("LOD " + huge + " Program \"vp\" { SubProgram { Vector -" + huge + " [_V] " + huge + " } }");
    EXPECT_EQ(pass.state.lod, INT_MAX);
    const ParserSubProgram::Parameter& vector = pass.programs[1]->subPrograms[0]->vectorParams[0];
    EXPECT_EQ(vector.index, INT_MIN);
    EXPECT_EQ(vector.count, INT_MAX);
}

TEST_F(VorselGrammar, OneParseAtATime)
{
    ShaderErrorList scanErrors;
    {
        const std::string other = "Shader";
        VorselScanScope scan(other.data(), other.size(), scanErrors);
        EXPECT_FALSE(Parse("Shader \"T\" { SubShader { Pass { } } }"));
        EXPECT_EQ(Messages(errors), "0 error: A shader parse is already running\n");
    }
    // The inner block has ended the scan scope, so parsing works again; the refusal leaves no
    // lasting mark.
    EXPECT_TRUE(Parse("Shader \"T\" { SubShader { Pass { } } }"));
}

TEST_F(VorselGrammar, DeepNestingExhaustsTheParserStack)
{
    std::string source = "Shader \"T\" { ";
    // No closing braces are needed, since the parser runs out of stack before it reaches the end
    // of the text. The failure is an ordinary error message and a false result.
    for (int i = 0; i < 5000; ++i)
        source += "Category { ";
    EXPECT_FALSE(Parse(source));
    EXPECT_EQ(Messages(errors), "1 error: Parse error: memory exhausted\n");

    // Nesting within the limit still parses.
    source = "Shader \"T\" { ";
    // 1000 levels fit and 5000 do not, so the limit lies between them; a smaller parser stack
    // could break this half of the test.
    for (int i = 0; i < 1000; ++i)
        source += "Category { ";
    // 1001 braces close the 1000 categories and the shader itself.
    source += "SubShader { Pass { } }" + std::string(1001, '}');
    EXPECT_TRUE(Parse(source)) << Messages(errors);
    // The sub-shader is listed directly in the shader, however deep the categories around it are.
    EXPECT_EQ(shader.subShaders.size(), 1u);
}
} // namespace
