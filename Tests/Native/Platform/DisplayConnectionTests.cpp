/*
 * Drives display connections through their drivers and checks what each surface reports, how often
 * it is presented and which pixels it holds. A connection needs its surface built before it
 * presents, and a requested rendering size waits for the next present. The display manager tests
 * start the single instance and shut it down again, so that the next test can initialize it. Tests
 * with the counting driver borrow the fixture's GL context, while the surfaceless driver creates
 * its own.
 */
#include <gtest/gtest.h>

#include "Classes/Shell/DisplayBindings.h"
#include "Classes/Shell/DisplayConnection.h"
#include "Classes/Shell/DisplayDriver.h"
#include "Classes/Shell/DisplayManager.h"
#include "Classes/Shell/SurfacelessDisplayDriver.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/CountingDisplayDriver.h"
#include "Tests/Native/Support/HeadlessGLES2Context.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Holds the GL context in which the surfaces are built; the tests count swaps on their drivers
// instead of looking at a window.
class DisplayConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(m_Context.Create(16, 16, error)) << error;
    }
    HeadlessGLES2Context m_Context;
};
}

TEST_F(DisplayConnectionTest, RequestedResolutionTakesEffectAfterTheNextPresent)
{
    CountingDisplayDriver driver(96, 64);
    DisplayConnection display(driver);
    display.Present(); // no surface yet: nothing is presented
    EXPECT_EQ(0, driver.swaps);
    ASSERT_TRUE(display.RecreateSurface(true, true));
    display.RequestRenderingResolution(48, 32);
    // The request is only recorded here. Rebuilding happens in Present, which still swaps just
    // once: the target goes from 96 x 64 to 48 x 32 after that frame.
    EXPECT_EQ(96u, display.Surface().targetW);
    display.Present();
    EXPECT_EQ(1, driver.swaps);
    EXPECT_EQ(48u, display.Surface().targetW);
    EXPECT_EQ(32u, display.Surface().targetH);
    EXPECT_NE(0u, display.Surface().targetTexture);
    unsigned width = 0, height = 0;
    // The system extent stays at the driver's size; only the rendering target shrank.
    display.GetSystemExtent(width, height);
    EXPECT_EQ(96u, width);
    EXPECT_EQ(64u, height);
}

TEST_F(DisplayConnectionTest, ManagerKeepsOneInstanceAndPresentsEveryDisplay)
{
    CountingDisplayDriver mainDriver(32, 32), secondDriver(16, 16);
    ASSERT_TRUE(DisplayManager::Initialize(mainDriver));
    {
        // The refused call must log exactly one entry and leave the first instance in place, with
        // mainDriver still behind the main display.
        LogCapture log;
        EXPECT_FALSE(DisplayManager::Initialize(secondDriver));
        ASSERT_EQ(1u, log.Entries().size());
    }
    DisplayManager& manager = *DisplayManager::Instance();
    ASSERT_TRUE(manager.MainDisplay().RecreateSurface(true));
    ASSERT_TRUE(manager.ScreenDidConnect(secondDriver).RecreateSurface(false));
    EXPECT_EQ(2, manager.DisplayCount());
    EXPECT_TRUE(manager.DisplayAvailable(secondDriver));
    // The first call presents both displays and the second skips the main one, which gives 1 swap
    // for the main driver and 1 + 1 = 2 for the other.
    manager.PresentAll();
    manager.PresentAllButMain();
    EXPECT_EQ(1, mainDriver.swaps);
    EXPECT_EQ(2, secondDriver.swaps);
    manager.ScreenDidDisconnect(secondDriver);
    EXPECT_FALSE(manager.DisplayAvailable(secondDriver));
    DisplayManager::Shutdown();
    EXPECT_EQ(nullptr, DisplayManager::Instance());
}

// The scripts' displays: null names the main one; a connected one answers its own size (its
// surface made on the first question) and rebuilds at a requested rendering size after its next
// present; the main one's request is queued on the screen manager; a display that is gone answers
// 0 x 0.
TEST_F(DisplayConnectionTest, ScriptDisplaysAnswerForTheirConnections)
{
    // Installed before any display call, because the request for the null display further down is
    // stored in the screen manager.
    SetScreenManager(new ScreenManager());
    CountingDisplayDriver mainDriver(32, 24), secondDriver(16, 8);
    ASSERT_TRUE(DisplayManager::Initialize(mainDriver));
    DisplayConnection& second = DisplayManager::Instance()->ScreenDidConnect(secondDriver);
    int width = 0, height = 0;
    GetDisplaySystemExtent(nullptr, width, height);
    EXPECT_EQ(32, width);
    EXPECT_EQ(24, height);
    GetDisplaySystemExtent(&second, width, height);
    EXPECT_EQ(16, width);
    EXPECT_EQ(8, height);

    SetDisplayRenderingResolution(&second, 8, 4);
    EXPECT_EQ(16u, second.Surface().targetW);
    second.Present();
    EXPECT_EQ(8u, second.Surface().targetW);
    EXPECT_EQ(4u, second.Surface().targetH);
    {
        ConsoleCapture console;
        SetDisplayRenderingResolution(nullptr, 24, 18);
        EXPECT_TRUE(console.Contains("Requesting Resolution: 24x18"));
    }
    EXPECT_EQ(24, GetScreenManager().GetRequestedWidth());
    EXPECT_EQ(18, GetScreenManager().GetRequestedHeight());

    // The address is taken before the disconnect and afterwards serves only as a key that matches
    // no connected display.
    const void* gone = &second;
    DisplayManager::Instance()->ScreenDidDisconnect(secondDriver);
    GetDisplaySystemExtent(gone, width, height);
    EXPECT_EQ(0, width);
    EXPECT_EQ(0, height);
    DisplayManager::Shutdown();
    SetScreenManager(nullptr);
}

TEST(SurfacelessDisplayDriver, OffscreenDisplayRendersIntoItsOwnFramebuffer)
{
    SurfacelessDisplayDriver driver(40, 30);
    std::string error;
    ASSERT_TRUE(driver.CreateContext(2, error)) << error;
    DisplayConnection display(driver);
    ASSERT_TRUE(display.RecreateSurface(true, true));
    EXPECT_EQ(40u, display.Surface().systemW);
    gGLES2.ClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    gGLES2.Clear(GL_COLOR_BUFFER_BIT);
    display.Present();
    uint8_t pixel[4] = {};
    // Pixel (39, 29) is the last one of the 40 x 30 surface, so the clear has to cover its full
    // size and still be readable after Present.
    gGLES2.ReadPixels(39, 29, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(255, pixel[2]);
    EXPECT_EQ(0, pixel[0]);
}

TEST(SurfacelessDisplayDriver, ALostContextIsReplacedAndTheSurfaceBuiltAgainInIt)
{
    SurfacelessDisplayDriver driver(40, 30);
    std::string error;
    ASSERT_TRUE(driver.CreateContext(2, error)) << error;
    DisplayConnection display(driver);
    // The target is half the system size on each axis, so the checks after recovery can tell that
    // both sizes were kept: 40 wide for the system, 20 for the target.
    ASSERT_TRUE(display.RecreateSurface(true, true, 0, 20, 15));
    EXPECT_FALSE(display.WasContextLost());
    // Recovery is called although no loss was reported, so it has to work on a context that is
    // still usable as well.
    ASSERT_TRUE(display.RecoverLostContext());
    EXPECT_EQ(40u, display.Surface().systemW);
    EXPECT_EQ(20u, display.Surface().targetW);
    ASSERT_NE(0u, display.Surface().targetFramebuffer);
    // Binds the framebuffer that rendering goes to, here the smaller target, whose last pixel is
    // (19, 14).
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(display.Surface()));
    gGLES2.ClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    gGLES2.Clear(GL_COLOR_BUFFER_BIT);
    uint8_t pixel[4] = {};
    gGLES2.ReadPixels(19, 14, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(255, pixel[2]);
    // GL keeps an error flag until it is read, so this one check also covers the binding, clearing
    // and reading above.
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), gGLES2.GetError());
}

TEST(SurfacelessDisplayDriver, OffscreenSizeOption)
{
    unsigned width = 0, height = 0;
    EXPECT_TRUE(ParseOffscreenSize("160x120", width, height));
    EXPECT_EQ(160u, width);
    EXPECT_EQ(120u, height);
    // Refused are null and empty text, a missing or zero side, a trailing character, a negative
    // number and a width of 99999.
    const char* const kRefused[] = { nullptr, "", "160", "0x120", "160x0", "160x120x", "-1x5", "99999x2" };
    for (const char* text : kRefused)
        EXPECT_FALSE(ParseOffscreenSize(text, width, height)) << (text != nullptr ? text : "null");
}
