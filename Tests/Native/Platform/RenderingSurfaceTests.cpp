/*
 * Checks how a rendering surface is planned, built, partly rebuilt and refused. The plan test is
 * pure comparison and needs no GL, while the others run RecreateSurface in a headless context and
 * judge it by the fields of the surface, by the GL calls counted and by what is logged. The same
 * surface is passed to successive calls, because what it already holds decides what the next call
 * renews.
 */
#include <gtest/gtest.h>

#include "Classes/Shell/RenderingSurface.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/HeadlessGLES2Context.h"
#include "Tests/Native/Support/LogCapture.h"

TEST(RenderingSurface, RebuildPlanRenewsOnlyWhatChanged)
{
    RenderingSurface built;
    // The state the cases are compared with: 960x640 for both system and target, 32-bit colour,
    // and the defaults for depth and samples, which the "nothing" row shows to match.
    built.hasSystemBuffers = true;
    built.systemW = built.targetW = 960;
    built.systemH = built.targetH = 640;
    built.use32bitColor = true;
    const struct
    {
        const char* change;
        unsigned w, h;
        bool color32, depth24;
        int samples, renderW, renderH;
        bool multisample;
        // The expected plan: which of the system buffers, the target and the depth buffer are to
        // be renewed.
        bool system, target, depth;
    } kCases[] = {
        { "nothing", 960, 640, true, false, 0, -1, -1, true, false, false, false },
        { "samples 0 -> 4", 960, 640, true, false, 4, -1, -1, true, false, true, true },
        { "samples without multisampling", 960, 640, true, false, 4, -1, -1, false, false, false, false },
        { "depth only", 960, 640, true, true, 0, -1, -1, true, false, false, true },
        { "colour", 960, 640, false, false, 0, -1, -1, true, true, true, false },
        { "size", 1024, 768, true, false, 0, -1, -1, true, true, false, true },
        { "render size", 960, 640, true, false, 0, 480, 320, true, false, true, true },
    };
    for (const auto& c : kCases)
    {
        // The plan is taken from the same unchanged surface in each case, so rows do not affect
        // one another. Going to 4 samples renews target and depth together, since attachments of
        // one framebuffer must agree in their sample count; without multisampling the same request
        // changes nothing. A 480x320 render size leaves the system buffers alone, but the depth
        // buffer has to follow the size that is drawn.
        SurfaceRebuildPlan plan =
            PlanSurfaceRebuild(built, c.w, c.h, c.color32, c.depth24, c.samples, c.renderW, c.renderH, c.multisample);
        EXPECT_EQ(c.system, plan.system) << c.change;
        EXPECT_EQ(c.target, plan.target) << c.change;
        EXPECT_EQ(c.depth, plan.depth) << c.change;
    }
    // A surface that was never built needs its system buffers, whatever is asked for.
    EXPECT_TRUE(PlanSurfaceRebuild(RenderingSurface(), 960, 640, true, false, 0, -1, -1, false).system);
}

namespace
{
// The context has to exist before the extensions are detected, and it outlives the surface:
// TearDown deletes the GL objects while the context member is still there.
class OffscreenSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(m_Context.Create(16, 16, error)) << error;
        m_Extensions = DetectGLExtensions();
    }
    void TearDown() override { DestroySurface(m_Surface); }

    HeadlessGLES2Context m_Context;
    SurfaceExtensions m_Extensions;
    RenderingSurface m_Surface;
};
}

TEST_F(OffscreenSurfaceTest, FullSizeSurfaceRendersIntoTheSystemFramebuffer)
{
    GLCallCounter calls;
    // Four samples are asked for, but without the extension the surface settles for none instead
    // of failing.
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 96, 64, true, true, 4, -1, -1));
    EXPECT_EQ(0, calls.Count("GenTextures"));
    EXPECT_EQ(0u, m_Surface.targetFramebuffer);
    EXPECT_EQ(0, m_Surface.msaaSamples); // Mesa has no multisample extension
    EXPECT_NE(0u, m_Surface.systemFramebuffer);
    EXPECT_EQ(m_Surface.systemFramebuffer, RenderingFramebuffer(m_Surface));
    EXPECT_EQ(0x8058u, m_Surface.colorFormat);
    EXPECT_EQ(0x81A6u, m_Surface.depthFormat);
    // The engine's clear lands in the system framebuffer's colour buffer.
    gGLES2.ClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    gGLES2.Clear(GL_COLOR_BUFFER_BIT);
    uint8_t pixel[4] = {};
    // The last pixel of a 96x64 surface, so the clear must have reached the far corner too.
    gGLES2.ReadPixels(95, 63, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(255, pixel[1]);
    EXPECT_EQ(0, pixel[0]);
}

TEST_F(OffscreenSurfaceTest, DepthOnlyChangeRebuildsOnlyTheDepthBuffer)
{
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 96, 64, true, false, 0, -1, -1));
    GLuint system = m_Surface.systemFramebuffer;
    GLCallCounter calls;
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 96, 64, true, true, 0, -1, -1));
    // The one new renderbuffer is the depth buffer; the framebuffer it belongs to is kept.
    EXPECT_EQ(1, calls.Count("GenRenderbuffers"));
    EXPECT_EQ(0, calls.Count("GenFramebuffers"));
    EXPECT_EQ(0, calls.Count("GenTextures"));
    EXPECT_EQ(system, m_Surface.systemFramebuffer);
    // Counting starts again, so the sum below covers just the repeated request, which must not
    // even check the framebuffer's status.
    calls.Reset();
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 96, 64, true, true, 0, -1, -1));
    EXPECT_EQ(0, calls.Count("GenRenderbuffers") + calls.Count("GenFramebuffers") + calls.Count("CheckFramebufferStatus"));
}

TEST_F(OffscreenSurfaceTest, LowerRenderSizeMakesATargetTextureAndBack)
{
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 96, 64, true, true, 0, -1, -1));
    GLuint system = m_Surface.systemFramebuffer;
    GLCallCounter calls;
    // Half the size in both directions: drawing moves to a texture of 48x32 while the system
    // framebuffer stays as it was. Passing -1 for both sides later drops the texture, and drawing
    // returns to the same system framebuffer.
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 96, 64, true, true, 0, 48, 32));
    EXPECT_EQ(1, calls.Count("GenTextures"));
    EXPECT_EQ(system, m_Surface.systemFramebuffer);
    EXPECT_NE(0u, m_Surface.targetFramebuffer);
    EXPECT_EQ(m_Surface.targetFramebuffer, RenderingFramebuffer(m_Surface));
    EXPECT_EQ(48u, m_Surface.targetW);
    EXPECT_EQ(32u, m_Surface.targetH);
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 96, 64, true, true, 0, -1, -1));
    EXPECT_EQ(0u, m_Surface.targetTexture);
    EXPECT_EQ(system, RenderingFramebuffer(m_Surface));
}

TEST_F(OffscreenSurfaceTest, AGLErrorIsPrintedWithItsPlaceAndTheBuildGoesOn)
{
    gGLES2.BindTexture(0x1234, 0); // GL_INVALID_ENUM, pending when the build starts
    ConsoleCapture console;
    LogCapture log;
    ASSERT_TRUE(RecreateSurface(m_Surface, m_Extensions, 32, 32, true, true, 0, -1, -1));
    // The match ends at the colon, so the text after it may change freely.
    EXPECT_TRUE(console.Contains("OpenGLES error 0x0500 in Classes/Shell/RenderingSurface:")) << console.Text();
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_NE(0u, m_Surface.systemFramebuffer);
    // GL keeps an error until it is read, so this shows that the build took the pending one out.
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), gGLES2.GetError());
}

TEST_F(OffscreenSurfaceTest, IncompleteSurfaceFailsCreation)
{
    LogCapture log;
    // GL counts a framebuffer with a zero-sized attachment as incomplete. The failed build leaves
    // no framebuffer and no hasSystemBuffers behind, so the next plan starts from nothing.
    EXPECT_FALSE(RecreateSurface(m_Surface, m_Extensions, 0, 0, true, true, 0, -1, -1));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(0u, m_Surface.systemFramebuffer);
    EXPECT_FALSE(m_Surface.hasSystemBuffers);
}
