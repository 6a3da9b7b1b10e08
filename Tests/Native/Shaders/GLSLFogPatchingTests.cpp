/*
 * Checks the rewriting of GLSL ES source that adds fog to a vertex and fragment pair, first as
 * text and then by drawing with the result. PatchGLSLForFog edits both strings in place, so each
 * test hands it fresh copies of the constant programs. The patched vertex program derives a fog
 * factor from the clip-space depth and passes it in a varying; the fragment program uses it to
 * blend its colour with the fog colour. Smaller tests pin down the helpers for varying limits,
 * array uniform names and statement ends.
 */
#include "Runtime/GfxDevice/opengles20/GLSLFogPatching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Support/HeadlessGLES2Context.h"

namespace
{
// A minimal vertex-coloured program in the form the shader compiler emits.
const char kVertexProgram[] =
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "varying lowp vec4 xlv_COLOR;\n"
    "void main ()\n"
    "{\n"
    "  gl_Position = _glesVertex;\n"
    "  xlv_COLOR = _glesColor;\n"
    "}\n";

// The closing brace after the colour write matters: the patcher refuses a program in which no text
// follows that statement.
const char kFragmentProgram[] =
    "varying lowp vec4 xlv_COLOR;\n"
    "void main ()\n"
    "{\n"
    "  gl_FragColor = xlv_COLOR;\n"
    "}\n";

// Writes gl_FragData[0] inside a nested block and mentions gl_FragColor in a comment.
const char kFragDataProgram[] =
    "varying lowp vec4 xlv_COLOR;\n"
    "void main ()\n"
    "{\n"
    "  lowp vec4 c = xlv_COLOR;\n"
    "  // not gl_FragColor\n"
    "  if (c.a > 0.0) {\n"
    "    gl_FragData[0] = c;\n"
    "  }\n"
    "}\n";
} // namespace

// Compares the whole text, so spacing counts too, including the unindented assignment and the
// space before the write-back. The factor line has to follow the gl_Position statement because it
// reads gl_Position.z.
TEST(GLSLFogPatching, BlendedLinearGoldenText)
{
    std::string vertex = kVertexProgram, fragment = kFragmentProgram;
    ASSERT_TRUE(PatchGLSLForFog(vertex, fragment, kFogLinear, false));
    EXPECT_EQ(vertex,
              "uniform highp vec4 _tarnu_FogParams;\n"
              "varying lowp float _tarnu_FogVar;\n"
              "attribute vec4 _glesVertex;\n"
              "attribute vec4 _glesColor;\n"
              "varying lowp vec4 xlv_COLOR;\n"
              "void main ()\n"
              "{\n"
              "  gl_Position = _glesVertex;\n"
              "  _tarnu_FogVar = clamp (_tarnu_FogParams.z * gl_Position.z + _tarnu_FogParams.w, 0.0, 1.0);\n"
              "  xlv_COLOR = _glesColor;\n"
              "}\n");
    // The colour goes to a local first, so that the fog line can read it and write the output
    // once. A factor of 1 keeps the shader's colour and 0 gives pure fog; the blended variant
    // changes rgb and leaves alpha alone.
    EXPECT_EQ(fragment,
              "uniform lowp vec4 _tarnu_FogColor;\n"
              "varying lowp float _tarnu_FogVar;\n"
              "varying lowp vec4 xlv_COLOR;\n"
              "void main ()\n"
              "{\n"
              "  lowp vec4 _patchFragColor;\n"
              "_patchFragColor = xlv_COLOR;\n"
              "  _patchFragColor.rgb = mix (_tarnu_FogColor.rgb, _patchFragColor.rgb, _tarnu_FogVar); "
              "gl_FragColor = _patchFragColor;\n"
              "}\n");
}

// The mention of gl_FragColor in the comment must neither be picked as the output nor be
// rewritten. The local is declared inside the if block, so the write-back has to stand before that
// block's closing brace, where the local is still in scope.
TEST(GLSLFogPatching, FragDataOutputIsPreferredAndWrittenBackInItsBlock)
{
    std::string vertex = kVertexProgram, fragment = kFragDataProgram;
    ASSERT_TRUE(PatchGLSLForFog(vertex, fragment, kFogExp, true));
    EXPECT_NE(fragment.find("// not gl_FragColor"), std::string::npos);
    EXPECT_NE(fragment.find("  if (c.a > 0.0) {\n    lowp vec4 _patchFragColor;\n_patchFragColor = c;\n"
                            "  _patchFragColor = _patchFragColor * _tarnu_FogVar + _tarnu_FogColorPreMul; "
                            "gl_FragData[0] = _patchFragColor;\n  }"),
              std::string::npos)
        << fragment;
}

// A refusal does not leave the strings as they were: the declarations are already at the front. A
// caller that wants the plain program after a false result must keep its own copy.
TEST(GLSLFogPatching, MissingAnchorsAreRefused)
{
    struct Case { const char* vertex; const char* fragment; };
    const Case cases[] = {
        {"void main () { }\n", kFragmentProgram},                        // no gl_Position
        {"void main () { gl_Position = vec4(0.0) }\n", kFragmentProgram}, // statement never ends
        {kVertexProgram, "void main () { }\n"},                          // no colour output
        {kVertexProgram, "void main () { gl_FragColor = vec4(1.0);"},   // nothing after the write
    };
    for (const Case& c : cases)
    {
        std::string vertex = c.vertex, fragment = c.fragment;
        EXPECT_FALSE(PatchGLSLForFog(vertex, fragment, kFogLinear, false)) << c.vertex << c.fragment;
        // The declarations went in before the anchors were looked for.
        EXPECT_EQ(vertex.rfind("uniform highp vec4 _tarnu_FogParams;\n", 0), 0u);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the text begins with the declaration.
        EXPECT_EQ(fragment.rfind("uniform lowp vec4 _tarnu_FogColor;\n", 0), 0u);
    }
}

TEST(GLSLFogPatching, VaryingLimitChoosesVariant)
{
    const int previous = gGraphicsCaps.maxVaryings;
    // With a limit of 8, six declared varyings pass and seven do not, so the boundary lies two
    // below the device limit. The checks are non-fatal, which lets the global limit be restored
    // even when one fails.
    gGraphicsCaps.maxVaryings = 8;
    std::string six;
    for (int i = 0; i < 6; ++i)
        six += "varying lowp vec4 v" + std::to_string(i) + ";\n";
    const std::string seven = six + "varying lowp vec4 v6;\n";
    EXPECT_TRUE(VaryingCountWithinLimit(six));
    EXPECT_FALSE(VaryingCountWithinLimit(seven));
    gGraphicsCaps.maxVaryings = previous;
}

// A size above 1 makes an array whatever the name. With size 1 the name must end in "[0]" and have
// something before it, so "a[0]" counts but "[0]" and "a[1]" do not.
TEST(GLSLFogPatching, ArrayUniformNames)
{
    struct Case { const char* name; int size; bool isArray; bool endsInZero; };
    const Case cases[] = {
        {"lights[0]", 1, true, true}, {"m", 4, true, false}, {"m", 1, false, false},
        {"[0]", 1, false, false},     {"a[0]", 1, true, true}, {"a[1]", 1, false, false},
    };
    for (const Case& c : cases)
    {
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the test.
        bool endsInZero = !c.endsInZero;
        EXPECT_EQ(IsArrayUniformName(c.name, strlen(c.name), c.size, endsInZero), c.isArray) << c.name;
        EXPECT_EQ(endsInZero, c.endsInZero) << c.name;
    }
}

TEST(GLSLFogPatching, SkipPastStatementEnd)
{
    const std::string text = "a = b;\r\n\r\nc = d;";
    size_t position = 0;
    ASSERT_TRUE(SkipPastStatementEnd(text, position));
    // The semicolon is at index 5 and the two CRLF pairs fill 6 to 9, so the position lands on the
    // c at index 10. Line breaks after a statement are skipped along with it.
    EXPECT_EQ(position, 10u);
    EXPECT_FALSE(SkipPastStatementEnd(text, position)); // the last ';' ends the text
    position = 7;
    EXPECT_FALSE(SkipPastStatementEnd("no statement", position));
}

// Every fog mode in both variants goes through Mesa's GLES2 compiler and linker, then draws a quad
// at clip depth 0.5 whose colour must come out blended with the fog colour by the mode's factor.
TEST(GLSLFogPatching, PatchedProgramsCompileLinkAndFog)
{
    // Must be created before any GL call below, and must outlive gl, which refers to its function
    // table.
    HeadlessGLES2Context context;
    std::string error;
    ASSERT_TRUE(context.Create(8, 8, error)) << error;
    const GLES2Functions& gl = context.GL();

    // The factor is the share of the shader's colour that remains, worked out by hand from params
    // at depth 0.5.
    struct Case { FogMode mode; float params[4]; float factor; };
    const Case cases[] = {
        {kFogLinear, {0.0f, 0.0f, 1.0f, -0.25f}, 0.25f}, // 1 x 0.5 - 0.25
        {kFogExp, {0.0f, 2.0f, 0.0f, 0.0f}, 0.5f},       // exp2(-2 x 0.5)
        {kFogExp2, {2.0f, 0.0f, 0.0f, 0.0f}, 0.5f},      // exp2(-(2 x 0.5)^2)
    };
    const float color[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    const float fog[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    // Four x, y, z, w corners in strip order. With z = 0.5 and w = 1 at each corner the fog factor
    // is constant over the quad, so reading one pixel is enough.
    const float quad[] = {-1, -1, 0.5f, 1, 1, -1, 0.5f, 1, -1, 1, 0.5f, 1, 1, 1, 0.5f, 1};
    const float colors[] = {color[0], color[1], color[2], color[3], color[0], color[1], color[2], color[3],
                            color[0], color[1], color[2], color[3], color[0], color[1], color[2], color[3]};

    for (const char* fragmentProgram : {kFragmentProgram, kFragDataProgram})
        for (const Case& c : cases)
            for (bool premultiplied : {false, true})
            {
                SCOPED_TRACE(testing::Message() << "mode " << c.mode << (premultiplied ? " premultiplied" : " blended")
                                                << (fragmentProgram == kFragDataProgram ? " gl_FragData" : ""));
                std::string vertex = kVertexProgram, fragment = fragmentProgram;
                ASSERT_TRUE(PatchGLSLForFog(vertex, fragment, c.mode, premultiplied));
                std::string log;
                // The draw feeds positions through attribute 0 and colours through attribute 1, so
                // the names must stay in this order.
                GLuint program = context.BuildProgram(vertex, fragment, {"_glesVertex", "_glesColor"}, log);
                ASSERT_NE(program, 0u) << log << "\n" << vertex << "\n" << fragment;

                // Uniform4f writes to the program in use, so this has to come before the uniforms
                // are set.
                gl.UseProgram(program);
                gl.Uniform4f(gl.GetUniformLocation(program, "_tarnu_FogParams"), c.params[0], c.params[1], c.params[2], c.params[3]);
                // Both variants are given the same plain fog colour and must produce the same
                // pixel.
                gl.Uniform4f(gl.GetUniformLocation(program, "_tarnu_FogColor"), fog[0], fog[1], fog[2], fog[3]);
                gl.EnableVertexAttribArray(0);
                gl.EnableVertexAttribArray(1);
                gl.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, quad);
                gl.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, colors);
                gl.ClearColor(0, 0, 0, 0);
                gl.Clear(GL_COLOR_BUFFER_BIT);
                gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
                gl.Finish();
                EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));

                HeadlessGLES2Context::RGBA8 pixel = context.ReadPixel(4, 4);
                const uint8_t got[4] = {pixel.r, pixel.g, pixel.b, pixel.a};
                for (int k = 0; k < 4; ++k)
                {
                    // For linear fog with factor 0.25, red is 0.25 (64), green 0.125 (32) and blue
                    // 1 - 0.75 x ... = 0.75 (191). Alpha must stay at the shader's 1. The
                    // tolerance of 3 allows for low-precision varyings and 8-bit rounding.
                    float expected = k == 3 ? color[3] : fog[k] + (color[k] - fog[k]) * c.factor;
                    EXPECT_NEAR(got[k], std::lround(expected * 255.0f), 3) << "channel " << k;
                }
                // The program is still in use here; GL puts off the actual deletion until another
                // one replaces it.
                gl.DeleteProgram(program);
            }
}
