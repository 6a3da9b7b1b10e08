// The display's lower-resolution blit on the OpenGL ES 2.0 device over Mesa: a render target of
// half the system size drawn by the built-in "Hidden/BlitCopy" shader (its text read from the
// built-in resources description) fills the system framebuffer.
#include <fstream>
#include <sstream>
#include <string>

#include "Classes/Shell/RenderingSurface.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"

namespace
{
// The m_Script text of the description's object with the given name, unescaped.
std::string BuiltinShaderText(const char* name)
{
    std::ifstream file(TARNU_BUILTIN_RESOURCES_DESCRIPTION);
    std::string line;
    bool found = false;
    while (std::getline(file, line))
    {
        if (line.find(std::string("m_Name = \"") + name + "\"") != std::string::npos)
            found = true;
        else if (found && line.find("m_Script = \"") != std::string::npos)
        {
            std::string quoted = line.substr(line.find('"') + 1);
            quoted.pop_back();
            std::string text;
            for (size_t i = 0; i < quoted.size(); ++i)
                text += quoted[i] == '\\' ? quoted[++i] : quoted[i];
            return text;
        }
    }
    return std::string();
}

class LowerResBlitTest : public GLES2CameraTest
{
protected:
    void SetUp() override
    {
        GLES2CameraTest::SetUp();
        std::string source = BuiltinShaderText("Hidden/BlitCopy");
        ASSERT_FALSE(source.empty());
        assets->Mapper().AddShader(PPtr<Shader>(assets->NewShader(source, 13)), "Hidden/BlitCopy");
        m_Extensions = DetectGLExtensions();
    }
    void TearDown() override
    {
        DestroySurface(m_Surface);
        GLES2CameraTest::TearDown();
    }

    SurfaceExtensions m_Extensions;
    RenderingSurface m_Surface;
};
}

TEST_F(LowerResBlitTest, HalfSizeTargetFillsTheSystemFramebuffer)
{
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, kSize, kSize / 2, true, true, 0, kSize / 2, kSize / 4));
    // The engine's frame in the target: red, with its left half blue.
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(m_Surface));
    Device().ApplyViewport(0, 0, kSize / 2, kSize / 4);
    Device().ClearTargets(kGfxClearAll, ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f), 1.0f, 0);
    Device().ApplyScissorRect(0, 0, kSize / 4, kSize / 4);
    Device().ClearTargets(kGfxClearAll, ColorRGBAf(0.0f, 0.0f, 1.0f, 1.0f), 1.0f, 0);
    Device().DisableScissorRect();
    (*manager)->SetWindowRect(Rectf(0.0f, 0.0f, kSize / 2, kSize / 4));

    BlitAndDiscard(m_Surface, m_Extensions);
    GLint bound = -1;
    gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLint>(m_Surface.systemFramebuffer), bound);
    const struct
    {
        int x, y;
        uint8_t r, b;
    } kPixels[] = { { 1, 1, 0, 255 }, { 28, 30, 0, 255 }, { 36, 1, 255, 0 }, { 62, 30, 255, 0 } };
    for (const auto& p : kPixels)
    {
        HeadlessGLES2Context::RGBA8 pixel = Pixel(p.x, p.y);
        EXPECT_EQ(p.r, pixel.r) << p.x << "," << p.y;
        EXPECT_EQ(p.b, pixel.b) << p.x << "," << p.y;
    }
    // The window rectangle and the viewport are the frame's again.
    EXPECT_EQ(kSize / 2, (*manager)->GetWindowRect().width);
    int viewport[4] = {};
    Device().ReadViewport(viewport);
    EXPECT_EQ(kSize / 2, viewport[2]);
    EXPECT_EQ(kSize / 4, viewport[3]);
    ExpectNoGLError();
}
