/*
 * Runs each test against a real OpenGL ES 2.0 device on a headless context. SetUp installs the
 * device through the factory member, which then owns the context that Context() and Pixel() use,
 * and TearDown destroys the device before the factory goes. The program helpers compile through
 * the context but select the program through the device, and raw draws go through gGLES2.
 */
#include "Tests/Native/Support/GLES2DeviceTest.h"

#include <string>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

namespace
{
// The index is the attribute location, because BuildProgram binds names in list order: "uv" is
// entry 3, hence the 3 in SampleBoundTextureAtCentre.
const std::vector<std::string> kAttributes = {"position", "color", "normal", "uv"};
} // namespace

void GLES2DeviceTest::SetUp()
{
    // Taken before the install, so the copy holds none of the new device's values.
    m_SavedCaps = gGraphicsCaps;
    ASSERT_TRUE(InstallGfxDevice(factory)) << "no OpenGL ES 2.0 device on the headless context";
}

void GLES2DeviceTest::TearDown()
{
    DestroyGfxDevice();
    gGraphicsCaps = m_SavedCaps;
}

GfxDeviceGLES20& GLES2DeviceTest::Device() { return static_cast<GfxDeviceGLES20&>(CurrentGfxDevice()); }

GLuint GLES2DeviceTest::Build(const char* vertex, const char* fragment)
{
    std::string log;
    GLuint program = Context().BuildProgram(vertex, fragment, kAttributes, log);
    // EXPECT rather than ASSERT: a fatal assertion needs a function returning void.
    EXPECT_NE(0u, program) << log;
    // Through the device, so that its record of the program in use stays true.
    Device().UseGLProgramCached(program);
    return program;
}

GLuint GLES2DeviceTest::ColorProgram()
{
    return Build("attribute vec4 position; attribute vec4 color; varying vec4 c;\n"
                 "void main() { c = color; gl_Position = position; }\n",
                 "precision mediump float; varying vec4 c;\nvoid main() { gl_FragColor = c; }\n");
}

GLuint GLES2DeviceTest::TextureProgram()
{
    GLuint program = Build("attribute vec4 position; attribute vec2 uv; varying vec2 t;\n"
                           "void main() { t = uv; gl_Position = position; }\n",
                           "precision mediump float; varying vec2 t; uniform sampler2D tex;\n"
                           "void main() { gl_FragColor = texture2D(tex, t); }\n");
    // Uniform1i writes to the program in use, which Build has just made current.
    gGLES2.Uniform1i(gGLES2.GetUniformLocation(program, "tex"), 0);
    return program;
}

HeadlessGLES2Context::RGBA8 GLES2DeviceTest::SampleBoundTextureAtCentre()
{
    TextureProgram();
    static const float positions[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    static const float uvs[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    // With no array buffer bound, the pointers below are read as client memory addresses.
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGLES2.EnableVertexAttribArray(0);
    gGLES2.EnableVertexAttribArray(3);
    gGLES2.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, positions);
    gGLES2.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 0, uvs);
    gGLES2.DrawArrays(GL_TRIANGLES, 0, 6);
    gGLES2.DisableVertexAttribArray(0);
    gGLES2.DisableVertexAttribArray(3);
    return Pixel(kSize / 2, kSize / 2);
}

void GLES2DeviceTest::ExpectNoGLError()
{
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGLES2.GetError());
}
