/*
 * Gives the dynamic font tests a working graphics device, fonts built from real font files, and a
 * way to see the pixels that glyph rendering left in a texture. SetUp installs the device that the
 * later steps depend on, and TearDown removes it and puts the global caps back. In between, a test
 * makes a font, requests characters for it and reads its texture back through GL. The engine's
 * classes are started by a global environment, registered while statics are initialised and so
 * before the tests run.
 */
#include "Tests/Native/Fonts/FontTestSupport.h"

#include <fstream>
#include <iterator>

#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment);
}

// A file that cannot be opened gives an empty vector, not an error, so callers have to check the
// result.
std::vector<uint8_t> ReadDejaVuFile(const std::string& name)
{
    std::ifstream file(std::string(kDejaVuFolder) + "/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void DynamicFontTest::SetUp()
{
    // Saved before the device is installed and restored after it is destroyed, so that the next
    // test starts from the same caps.
    m_SavedCaps = gGraphicsCaps;
    // A fatal failure here makes gtest skip the test body, but TearDown still runs.
    ASSERT_TRUE(InstallGfxDevice(factory)) << "no OpenGL ES 2.0 device on the headless context";
}

void DynamicFontTest::TearDown()
{
    DestroyGfxDevice();
    gGraphicsCaps = m_SavedCaps;
}

Font& DynamicFontTest::MakeDynamicFont(int fontSize, const char* file)
{
    Font& font = objects.Make<Font>(kMemFont);
    Texture2D& texture = objects.Make<Texture2D>(kMemTexture);
    std::vector<uint8_t> bytes = ReadDejaVuFile(file);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_FALSE(bytes.empty()) << file;
    font.m_ConvertCase = kDynamicFontConvertCase;
    font.m_FontData.assign(bytes.begin(), bytes.end());
    font.m_FontNames.push_back(EngineString("DejaVu Sans"));
    font.m_FontSize = fontSize;
    font.m_Ascent = float(fontSize);
    font.m_Texture = PPtr<Object>(texture.GetInstanceID());
    // Comes last: data, names, size and texture have to be in place when the font awakes. An empty
    // name list would be logged as an error and replaced.
    font.PostLoadAwake(1);
    return font;
}

Texture2D& DynamicFontTest::FontTexture(Font& font)
{
    // The cast is unchecked and relies on m_Texture naming a Texture2D, as MakeDynamicFont
    // arranges.
    return *static_cast<Texture2D*>(font.m_Texture.Resolve());
}

bool DynamicFontTest::Request(Font& font, const std::u16string& text, int size, unsigned style)
{
    // The length is in UTF-16 units, so a surrogate pair counts as two. The empty list means no
    // markup: the size and style hold for the whole text.
    return font.RequestCharactersInTexture(reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), size,
                                           style, std::vector<FormatChange>());
}

std::vector<uint8_t> DynamicFontTest::ReadTextureAlpha(Font& font)
{
    // Alpha8 is not colour-renderable: draw the texture texel for texel onto the surface with its
    // alpha in red, one surface-sized tile at a time.
    const GLES2Functions& gl = gGLES2;
    std::string log;
    // The order of the names matters: position is fed below through attribute 0 and uv through
    // attribute 3.
    GLuint program = factory.Context()->BuildProgram(
        "attribute vec4 position; attribute vec2 uv; varying vec2 t;\n"
        "void main() { t = uv; gl_Position = position; }\n",
        "precision mediump float; varying vec2 t; uniform sampler2D tex;\n"
        "void main() { gl_FragColor = vec4(texture2D(tex, t).a, 0.0, 0.0, 1.0); }\n",
        {"position", "color", "normal", "uv"}, log);
    EXPECT_NE(0u, program) << log;
    gl.UseProgram(program);
    gl.Uniform1i(gl.GetUniformLocation(program, "tex"), 0);
    Texture2D& texture = FontTexture(font);
    int width = texture.GetImageWidth(), height = texture.GetImageHeight();
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, GLuint(texture.GetTextureID().m_ID));
    // Nearest filtering returns each texel unblended, and a filter without mipmaps lets the
    // texture be sampled with its base level alone.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.Disable(GL_BLEND);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_SCISSOR_TEST);
    gl.Viewport(0, 0, kSurfaceSize, kSurfaceSize);
    // With no buffer bound, the attribute pointers below are read as addresses in client memory.
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    std::vector<uint8_t> alpha(size_t(width) * size_t(height));
    std::vector<uint8_t> rgba(size_t(kSurfaceSize) * kSurfaceSize * 4);
    for (int tileY = 0; tileY < height; tileY += kSurfaceSize)
        for (int tileX = 0; tileX < width; tileX += kSurfaceSize)
        {
            // A tile always spans a full surface, so one pixel equals one texel. For a texture 128
            // wide u1 is 2, and the copy loop drops columns 128 to 255.
            float u0 = float(tileX) / width, u1 = float(tileX + kSurfaceSize) / width;
            float v0 = float(tileY) / height, v1 = float(tileY + kSurfaceSize) / height;
            const float positions[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
            const float uvs[] = {u0, v0, u1, v0, u1, v1, u0, v0, u1, v1, u0, v1};
            gl.EnableVertexAttribArray(0);
            gl.EnableVertexAttribArray(3);
            gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, positions);
            gl.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 0, uvs);
            gl.DrawArrays(GL_TRIANGLES, 0, 6);
            gl.DisableVertexAttribArray(0);
            gl.DisableVertexAttribArray(3);
            gl.ReadPixels(0, 0, kSurfaceSize, kSurfaceSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            for (int y = 0; y < kSurfaceSize && tileY + y < height; ++y)
                for (int x = 0; x < kSurfaceSize && tileX + x < width; ++x)
                    alpha[size_t(tileY + y) * size_t(width) + size_t(tileX + x)] =
                        rgba[(size_t(y) * kSurfaceSize + size_t(x)) * 4];
        }
    gl.DeleteProgram(program);
    // The calls above went straight to GL, so the device's record of the current state no longer
    // holds.
    CurrentGfxDevice().InvalidateStateCache();
    return alpha;
}
