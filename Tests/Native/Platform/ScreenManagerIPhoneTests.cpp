/*
 * Checks the screen's size, orientation, sleep timeout and DPI, and the frame step that turns the
 * view. ScreenManagerIPhone holds the size and the requested orientation, and ViewOrientation
 * reads that request in RunOrientationStep and turns the screen to match. The graphics
 * capabilities and the idle timer are global, so tests that change them have to leave them as they
 * were for the next ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Platform/SystemInfo.h"
#include "Classes/Shell/ApplicationLaunch.h"
#include "Classes/Shell/ScreenManagerIPhone.h"
#include "Classes/Shell/ViewOrientation.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// A native 320x480 portrait screen on hardware with arbitrary-size render textures.
class ScreenManagerIPhoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_SavedNPOT = gGraphicsCaps.npotRenderTextureSupport;
        // SetResolution accepts sizes other than the native one just when this is supported;
        // TearDown puts the old value back.
        gGraphicsCaps.npotRenderTextureSupport = kNPOTFull;
        m_Screen.SetNativeSize(320, 480);
    }
    void TearDown() override { gGraphicsCaps.npotRenderTextureSupport = m_SavedNPOT; }

    ScreenManagerIPhone m_Screen;
    int m_SavedNPOT = 0;
};
}

TEST_F(ScreenManagerIPhoneTest, SetResolutionOrdersTheSidesByOrientation)
{
    // Portrait orientations store the shorter side as the width and landscape ones the longer:
    // 200x100 upside down becomes 100x200, and 320x480 in landscape becomes 480x320.
    const struct
    {
        int orientation, width, height, storedWidth, storedHeight;
    } kCases[] = {
        { kPortrait, 480, 320, 320, 480 },       { kPortraitUpsideDown, 200, 100, 100, 200 },
        { kLandscapeLeft, 320, 480, 480, 320 },  { kLandscapeRight, 100, 200, 200, 100 },
        { kOrientationUnknown, 100, 200, 320, 480 }, // other orientations keep the stored size
    };
    for (const auto& c : kCases)
    {
        // A new screen for each row, so the size kept in the last one is the native 320x480 and
        // not what the row before had set.
        ScreenManagerIPhone screen;
        screen.SetNativeSize(320, 480);
        // The qualified name calls the base class's version directly, so no override runs and the
        // size is left for SetResolution to order.
        screen.ScreenManager::SetScreenOrientation(c.orientation);
        EXPECT_TRUE(screen.SetResolution(c.width, c.height, true, 60));
        EXPECT_EQ(c.storedWidth, screen.GetWidth()) << c.orientation;
        EXPECT_EQ(c.storedHeight, screen.GetHeight()) << c.orientation;
    }
    Resolution current = m_Screen.GetCurrentResolution();
    EXPECT_EQ(320, current.width);
    EXPECT_EQ(480, current.height);
    EXPECT_EQ(60, current.refreshRate);
}

TEST_F(ScreenManagerIPhoneTest, WithoutArbitraryRenderTexturesOnlyTheNativeSizeIsSet)
{
    gGraphicsCaps.npotRenderTextureSupport = kNPOTNone;
    ConsoleCapture console;
    EXPECT_FALSE(m_Screen.SetResolution(240, 360, true, 60));
    EXPECT_TRUE(console.Contains("NPOT RTs are not supported: ignoring SetResolution\n"));
    EXPECT_EQ(320, m_Screen.GetWidth());
    EXPECT_EQ(480, m_Screen.GetHeight());
    // The native size is still accepted under the same restriction.
    EXPECT_TRUE(m_Screen.SetResolution(320, 480, true, 60));
}

TEST_F(ScreenManagerIPhoneTest, SetOrientationTurnsTheScreenOrIgnoresTheRequest)
{
    // A value the screen does not turn to leaves it in portrait.
    m_Screen.SetScreenOrientation(6);
    EXPECT_EQ(kPortrait, m_Screen.GetScreenOrientation());
    m_Screen.SetScreenOrientation(kLandscapeLeft);
    EXPECT_EQ(kLandscapeLeft, m_Screen.GetScreenOrientation());
    EXPECT_EQ(480, m_Screen.GetWidth());
    EXPECT_EQ(320, m_Screen.GetHeight());
    // A pending resolution request is applied in the new orientation.
    m_Screen.QueueResolutionChange(240, -1, true, -1);
    // The -1 stands for the height in force, 320 in landscape, so the request comes to 240x320.
    // Had it been filled in from the native portrait size, the height would be 480.
    m_Screen.SetScreenOrientation(kPortrait);
    EXPECT_EQ(240, m_Screen.GetWidth());
    EXPECT_EQ(320, m_Screen.GetHeight());
}

TEST_F(ScreenManagerIPhoneTest, SleepTimeoutIsTheIdleTimer)
{
    // Zero does not switch the timer off but reads back as 15; -1 is what disables it. The last
    // call enables it again for the tests that follow.
    m_Screen.SetSleepTimeout(0);
    EXPECT_EQ(15, m_Screen.GetSleepTimeout());
    m_Screen.SetSleepTimeout(-1);
    EXPECT_EQ(-1, m_Screen.GetSleepTimeout());
    EXPECT_FALSE(IsIdleTimerEnabled());
    m_Screen.SetSleepTimeout(15);
    EXPECT_TRUE(IsIdleTimerEnabled());
}

TEST_F(ScreenManagerIPhoneTest, TheLaunchDisablesTheIdleTimer)
{
    ConsoleCapture console;
    FinishLaunching();
    // Nothing was set on this screen, so the -1 comes from the shared idle timer that the launch
    // switched off.
    EXPECT_EQ(-1, m_Screen.GetSleepTimeout());
    EXPECT_TRUE(console.Contains("-> applicationDidFinishLaunching()"));
    SetIdleTimerEnabled(true);
}

TEST_F(ScreenManagerIPhoneTest, DPIIsTheDisplaysElseTheDevices)
{
    EXPECT_FLOAT_EQ(GetDeviceDPI(), m_Screen.GetDPI());
    m_Screen.SetDisplayDPI(141.0f);
    EXPECT_FLOAT_EQ(141.0f, m_Screen.GetDPI());
}

TEST(ViewOrientation, AutorotationAnswers)
{
    const int allowed = kAutoRotateToPortrait | kAutoRotateToLandscapeRight;
    // Interface orientation n has the bit 1 << n: landscape right is 4, as the conversion further
    // down shows, and gives 16, while portrait gives 2.
    EXPECT_EQ(2 | 16, SupportedInterfaceOrientations(kAutoRotation, allowed));
    EXPECT_TRUE(ShouldAutorotate(kAutoRotation));
    EXPECT_TRUE(ShouldAutorotateToInterfaceOrientation(kAutoRotation, allowed, kLandscapeRight));
    EXPECT_FALSE(ShouldAutorotateToInterfaceOrientation(kAutoRotation, allowed, kLandscapeLeft));
    // A fixed orientation answers with its own bit even though the allowed mask leaves it out, and
    // an unknown one falls back to portrait's.
    EXPECT_EQ(8, SupportedInterfaceOrientations(kLandscapeLeft, allowed));
    EXPECT_EQ(2, SupportedInterfaceOrientations(kOrientationUnknown, allowed));
    EXPECT_FALSE(ShouldAutorotate(kLandscapeLeft));
    EXPECT_TRUE(ShouldAutorotateToInterfaceOrientation(kLandscapeLeft, 0, kLandscapeLeft));
    EXPECT_FALSE(ShouldAutorotateToInterfaceOrientation(kLandscapeLeft, 0, kPortrait));
    // A number outside the interface orientations is taken as portrait.
    EXPECT_EQ(kPortrait, EngineOrientationFromInterface(7));
    EXPECT_EQ(kLandscapeRight, EngineOrientationFromInterface(4));
    int width = 0, height = 0;
    RotatedViewSize(320, 480, kLandscapeLeft, width, height);
    EXPECT_EQ(480, width);
    EXPECT_EQ(320, height);
    RotatedViewSize(320, 480, kPortraitUpsideDown, width, height);
    EXPECT_EQ(320, width);
}

TEST_F(ScreenManagerIPhoneTest, FrameStepAppliesAFixedRequestOnce)
{
    std::vector<int> turns;
    ViewOrientation view(m_Screen, [&](int orientation) { turns.push_back(orientation); });
    m_Screen.SetRequestedOrientation(kLandscapeLeft);
    view.RunOrientationStep();
    // The second step finds the view already turned, so the callback must not run again.
    view.RunOrientationStep();
    EXPECT_EQ(std::vector<int>{ kLandscapeLeft }, turns);
    EXPECT_EQ(kLandscapeLeft, view.GetCurrentOrientation());
    EXPECT_EQ(480, m_Screen.GetWidth());
    // A pending orientation wins over the request and is taken once.
    view.SetPendingOrientation(kPortraitUpsideDown);
    // The request for landscape left still stands here, so ending upside down shows which of the
    // two goes first.
    view.RunOrientationStep();
    EXPECT_EQ(kPortraitUpsideDown, view.GetCurrentOrientation());
    EXPECT_EQ(0, view.GetPendingOrientation());
}

TEST_F(ScreenManagerIPhoneTest, AutoRotationAttemptsOnceAfterTheAllowedMaskChanges)
{
    // There is no callback here, and calling an empty std::function throws, so the turn has to do
    // without it.
    ViewOrientation view(m_Screen, nullptr);
    m_Screen.SetRequestedOrientation(kAutoRotation);
    view.SetDeviceOrientation(kLandscapeRight);
    // Changing the mask is what makes the next step try a rotation. That step clears the changed
    // flag, so the one after it makes no attempt and the count stays at 1.
    m_Screen.SetAutorotationAllowed(kAutoRotateToLandscapeRight, true);
    view.RunOrientationStep();
    view.RunOrientationStep();
    EXPECT_EQ(1, view.GetRotationAttempts());
    EXPECT_EQ(kLandscapeRight, view.GetCurrentOrientation());
    EXPECT_FALSE(m_Screen.HaveOrientationSettingsChanged());
    // A device orientation that is not allowed stays unapplied.
    view.SetDeviceOrientation(kPortraitUpsideDown);
    m_Screen.SetAutorotationAllowed(kAutoRotateToPortrait, true);
    view.RunOrientationStep();
    // The attempt is counted even though it turns nothing.
    EXPECT_EQ(2, view.GetRotationAttempts());
    EXPECT_EQ(kLandscapeRight, view.GetCurrentOrientation());
}
