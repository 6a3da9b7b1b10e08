// The Vorsel scanner: token streams of the start-condition cases and the lexical error messages.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/VorselParseContext.h"
#include "VorselGrammar.hpp"

namespace
{
// One token as kind plus its value written out ("" for keywords).
struct Token
{
    int kind;
    std::string value;
    // EXPECT_EQ on whole token vectors needs this. Kind and value must both match, so
    // T_COMPAREFUNCTION "4" differs from T_COMPAREFUNCTION "5".
    bool operator==(const Token& other) const { return kind == other.kind && value == other.value; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Token.
// A failed comparison then prints pairs such as 300:_X instead of raw bytes.
void PrintTo(const Token& token, std::ostream* out)
{
    *out << token.kind << ":" << token.value;
}

std::string Int(int value)
{
    return std::to_string(value);
}

// Runs the scanner over the text until it returns kind 0 and hands back all tokens before that.
// Lexical errors go to the caller's list and do not show in the result, so callers check both.
std::vector<Token> Scan(const std::string& text, ShaderErrorList& errors, int* lastLine = nullptr)
{
    std::vector<Token> tokens;
    // The scope is given a pointer and a length, so the text has to outlive it. It must also come
    // before the first call for a token.
    VorselScanScope scan(text.data(), text.size(), errors);
    for (int kind = VorselScanNextChecked(); kind != 0; kind = VorselScanNextChecked())
    {
        Token token = {kind, ""};
        switch (kind)
        {
            case T_IDENTIFIER:
            case T_STRING:
            case T_PROPREF:
                // The value is copied into the string first, because the next line frees the
                // scanner's text.
                token.value = vorsellval.text;
                VorselFreeText(vorsellval.text);
                break;
            case T_NUMBER:
            {
                char buffer[32];
                // %g drops trailing zeros, so "1." is written as 1 and "-.5" as -0.5. Its six
                // significant digits keep the result well within 32 characters.
                snprintf(buffer, sizeof(buffer), "%g", vorsellval.number);
                token.value = buffer;
                break;
            }
            // These kinds carry their meaning as an integer, which the expected streams give in
            // decimal.
            case T_CULLFACE: case T_BLENDFACTOR: case T_BLENDOPERATION: case T_COMPAREFUNCTION:
            case T_COLORWRITEMASK: case T_FOGMODE: case T_TEXGENMODE: case T_TEXTUREDIMENSION:
            case T_VERTEXCHANNEL: case T_COMBINESOURCE: case T_COLORMATERIALMODE:
                token.value = Int(vorsellval.integer);
                break;
            default:
                break;
        }
        tokens.push_back(token);
    }
    // Read after the last token and while the scan scope is still alive, so it is the line on
    // which the text ended.
    if (lastLine)
        *lastLine = VorselLine();
    return tokens;
}

struct ScanCase
{
    const char* text;
    std::vector<Token> tokens;
};

TEST(VorselScanner, TokenStreamsFollowTheStartConditions)
{
    // The word before decides what a word means. Color is T_COLOR inside Fog, channel 2 after the
    // comma of a Bind, and an identifier after Range. ColorMask letters add up as bits: RGB is 14
    // and A is 1, so rgba is 15. "texture alpha" with one space is the single source 5, while two
    // spaces give source 1 and an identifier. Numbers have no exponent, so 1e5 is the number 1 and
    // the identifier e5. A single-character token uses its character code as kind.
    const ScanCase cases[] = {
        {"ZTest LEqual", {{T_ZTEST, ""}, {T_COMPAREFUNCTION, "4"}}},
        {"ztest lequal", {{T_ZTEST, ""}, {T_COMPAREFUNCTION, "4"}}},
        {"ZTEST LeQuAl", {{T_ZTEST, ""}, {T_COMPAREFUNCTION, "4"}}},
        {"ZTest True", {{T_ZTEST, ""}, {T_COMPAREFUNCTION, "4"}}},
        {"ZTest False", {{T_ZTEST, ""}, {T_OFF, ""}}},
        {"ZTest Off ZWrite True", {{T_ZTEST, ""}, {T_OFF, ""}, {T_ZWRITE, ""}, {T_ON, ""}}},
        // Only compare words are keywords in Compare; a reference stays there.
        {"AlphaTest [_X] Lighting Greater", {{T_ALPHATEST, ""}, {T_PROPREF, "_X"}, {T_IDENTIFIER, "Lighting"}, {T_COMPAREFUNCTION, "5"}}},
        {"ColorMask RGB", {{T_COLORMASK, ""}, {T_COLORWRITEMASK, "14"}}},
        {"ColorMask A", {{T_COLORMASK, ""}, {T_COLORWRITEMASK, "1"}}},
        {"ColorMask 0", {{T_COLORMASK, ""}, {T_COLORWRITEMASK, "0"}}},
        {"ColorMask rgba Cull", {{T_COLORMASK, ""}, {T_COLORWRITEMASK, "15"}, {T_CULL, ""}}},
        {"Blend ConstantColor OneMinusConstantColor", {{T_BLEND, ""}, {T_BLENDFACTOR, "1"}, {T_BLENDFACTOR, "0"}}},
        {"SetTexture [_T] { combine texture alpha }",
            {{T_SETTEXTURE, ""}, {T_PROPREF, "_T"}, {'{', ""}, {T_COMBINE, ""}, {T_COMBINESOURCE, "5"}, {'}', ""}}},
        {"SetTexture [_T] { Combine TEXTURE  ALPHA }",
            {{T_SETTEXTURE, ""}, {T_PROPREF, "_T"}, {'{', ""}, {T_COMBINE, ""}, {T_COMBINESOURCE, "1"}, {T_IDENTIFIER, "ALPHA"}, {'}', ""}}},
        {"SetTexture [_T] { Constant Color }", {{T_SETTEXTURE, ""}, {T_PROPREF, "_T"}, {'{', ""}, {T_COMBINESOURCE, "2"}, {T_IDENTIFIER, "Color"}, {'}', ""}}},
        {"Fog { Mode Global } Fog", {{T_FOG, ""}, {'{', ""}, {T_MODE, ""}, {T_FOGMODE, "-1"}, {'}', ""}, {T_FOG, ""}}},
        {"Fog { Mode Off Color (1) }", {{T_FOG, ""}, {'{', ""}, {T_MODE, ""}, {T_FOGMODE, "0"}, {T_COLOR, ""}, {'(', ""}, {T_NUMBER, "1"}, {')', ""}, {'}', ""}}},
        {"Bind \"texcoord\", TexCoord0 Color", {{T_BIND, ""}, {T_STRING, "texcoord"}, {',', ""}, {T_VERTEXCHANNEL, "5"}, {T_COLOR, ""}}},
        {"Bind \"c\", Color", {{T_BIND, ""}, {T_STRING, "c"}, {',', ""}, {T_VERTEXCHANNEL, "2"}}},
        {"Bind \"a\", ATTR15", {{T_BIND, ""}, {T_STRING, "a"}, {',', ""}, {T_VERTEXCHANNEL, "28"}}},
        {"ColorMaterial ; x AmbientAndDiffuse", {{T_COLORMATERIAL, ""}, {T_COLORMATERIALMODE, "2"}}},
        {"SetTexture [_T] { TexGen CubeReflect Combine }",
            {{T_SETTEXTURE, ""}, {T_PROPREF, "_T"}, {'{', ""}, {T_TEXGEN, ""}, {T_TEXGENMODE, "4"}, {T_COMBINE, ""}, {'}', ""}}},
        {"[2x] [#a]", {{'[', ""}, {T_NUMBER, "2"}, {T_IDENTIFIER, "x"}, {']', ""}, {T_PROPREF, "#a"}}},
        {"1. -.5 1e5 -x", {{T_NUMBER, "1"}, {T_NUMBER, "-0.5"}, {T_NUMBER, "1"}, {T_IDENTIFIER, "e5"}, {'-', ""}, {T_IDENTIFIER, "x"}}},
        {"Offset OffsetX # ;", {{T_OFFSET, ""}, {T_IDENTIFIER, "OffsetX"}, {T_IDENTIFIER, "#"}, {';', ""}}},
        {"subshader SUBSHADER SubShader", {{T_SUBSHADER, ""}, {T_SUBSHADER, ""}, {T_SUBSHADER, ""}}},
        {"Range (0, 2D) Color", {{T_RANGE, ""}, {'(', ""}, {T_NUMBER, "0"}, {',', ""}, {T_TEXTUREDIMENSION, "2"}, {')', ""}, {T_IDENTIFIER, "Color"}}},
        {"a /* b /* c */ d */ e // f\ng", {{T_IDENTIFIER, "a"}, {T_IDENTIFIER, "e"}, {T_IDENTIFIER, "g"}}},
    };
    for (const ScanCase& test : cases)
    {
        ShaderErrorList errors;
        EXPECT_EQ(Scan(test.text, errors), test.tokens) << test.text;
        // Stray characters are no lexical error: the lone # and the skipped ; and x after
        // ColorMaterial leave the list empty too.
        EXPECT_TRUE(errors.Entries().empty()) << test.text;
    }
}

TEST(VorselScanner, CountsLinesThroughStringsCommentsAndLineDirectives)
{
    struct LineCase
    {
        const char* text;
        int line;
    };
    const LineCase cases[] = {
        {"\"a\nb\"", 2},
        {"a\r\nb\n\rc\rd\ne", 5},
        {"/* a\n b */", 2},
        {"/* a\r\r b */", 3},
        {"x\n#line 10\n", 10},
        {"#line 10\nx\n", 11},
        {"#line  \t7x", 7},
        {"x\n#line 12", 12}, // the number ends the text
        // Out of range: the line stays.
        {"\n\n#line 99999999999999999999\n", 3},
    };
    for (const LineCase& test : cases)
    {
        ShaderErrorList errors;
        // No case expects 0, so a line that was never written fails the comparison.
        int line = 0;
        Scan(test.text, errors, &line);
        EXPECT_EQ(line, test.line) << test.text;
    }
}

TEST(VorselScanner, DirectivesAndLexicalErrorsGoToTheErrorList)
{
    struct ErrorCase
    {
        const char* text;
        const char* message;
        int line;
        bool warning;
    };
    // The message loses the blanks after the directive's name, and the line is the one where the
    // directive or comment began. A directive without text or without a line break is a parse
    // error, and then even #warning gives an entry that is no warning.
    const ErrorCase cases[] = {
        {"a\n#warning   careful now\nb", "careful now", 2, true},
        {"#error broken\n", "broken", 1, false},
        {"x\n/* open /* nested */", "Parse error: Block comment not closed (EOF in comment)", 2, false},
        {"#warning\n", "Parse error: #warning not terminated", 1, false},
        {"\n#error no line end", "Parse error: #error not terminated", 2, false},
    };
    for (const ErrorCase& test : cases)
    {
        ShaderErrorList errors;
        Scan(test.text, errors);
        // Has to be an ASSERT, since the next line dereferences the first entry.
        ASSERT_EQ(errors.Entries().size(), 1u) << test.text;
        const ShaderError& entry = *errors.Entries().begin();
        EXPECT_EQ(entry.message, test.message);
        EXPECT_EQ(entry.line, test.line) << test.text;
        EXPECT_EQ(entry.warning, test.warning) << test.text;
    }
    // A lexical error ends the scan.
    ShaderErrorList errors;
    EXPECT_TRUE(Scan("#error\nShader", errors).empty());
}
} // namespace
