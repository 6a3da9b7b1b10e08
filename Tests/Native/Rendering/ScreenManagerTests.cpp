/*
 * Checks that screen requests wait in the manager until Update applies them, using a subclass that
 * logs applied calls as strings. The queue tests make a request, run Update and compare the log; a
 * request that is not pending reads back as -1. The remaining tests cover the globally installed
 * manager as the frame loop sees it, its deletion on replacement, and the autorotation bits.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Misc/PlayerLoopHooks.h"

namespace
{
// Records what Update applies; accepts every resolution.
class RecordingScreenManager : public ScreenManager
{
public:
    explicit RecordingScreenManager(bool* destroyed = nullptr) : m_Destroyed(destroyed) {}
    ~RecordingScreenManager() override
    {
        if (m_Destroyed != nullptr)
            *m_Destroyed = true;
    }
    bool SetResolution(int width, int height, bool fullScreen, int refreshRate) override
    {
        // For 640, 480, true and 60 the entry reads "SetResolution 640x480 full 60".
        calls.push_back("SetResolution " + std::to_string(width) + "x" + std::to_string(height) + (fullScreen ? " full " : " window ") +
                        std::to_string(refreshRate));
        // The values are stored as well as logged, because tests read the new size and mode back
        // afterwards.
        SetSize(width, height);
        m_FullScreen = fullScreen;
        return true;
    }
    void SetShowCursor(bool show) override { calls.push_back(show ? "ShowCursor" : "HideCursor"); }
    void SetLockCursor(bool lock) override { calls.push_back(lock ? "LockCursor" : "UnlockCursor"); }

    std::vector<std::string> calls;

private:
    bool* m_Destroyed;
};

TEST(ScreenManager, ResolutionRequestsWaitForBothSizes)
{
    RecordingScreenManager screen;
    // A height of -1 leaves the request incomplete: Update applies nothing, yet keeps the width of
    // 640 pending.
    screen.QueueResolutionChange(640, -1, true, 60);
    screen.Update();
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(screen.GetRequestedWidth(), 640);

    screen.QueueResolutionChange(640, 480, true, 60);
    screen.Update();
    EXPECT_EQ(screen.calls, std::vector<std::string>{"SetResolution 640x480 full 60"});
    EXPECT_EQ(screen.GetRequestedWidth(), -1);
    EXPECT_EQ(screen.GetRequestedHeight(), -1);
    screen.Update();
    EXPECT_EQ(screen.calls.size(), 1u);
}

TEST(ScreenManager, FullScreenRequestsApplyOnlyChangesAndAreCleared)
{
    RecordingScreenManager screen;
    screen.SetSize(320, 200);
    // The manager is already windowed, so nothing is applied, but the request is still used up.
    screen.QueueFullScreenChange(false);
    screen.Update();
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(screen.GetRequestedFullScreenChange(), -1);

    screen.QueueFullScreenChange(true);
    screen.Update();
    // The switch keeps the current 320 x 200 size and passes 0 as the refresh rate.
    EXPECT_EQ(screen.calls, std::vector<std::string>{"SetResolution 320x200 full 0"});
    EXPECT_TRUE(screen.IsFullScreen());
}

TEST(ScreenManager, CursorVisibilityAndLock)
{
    RecordingScreenManager screen;
    screen.SetCursorInsideWindow(true);
    // The repeated value is not filtered out: it shows the cursor a second time.
    screen.SetCursorInsideWindow(true);
    EXPECT_TRUE(screen.GetCursorInsideWindow());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"ShowCursor", "ShowCursor"}));

    // A queued lock applies at the next Update, and only while locking is permitted.
    screen.calls.clear();
    screen.QueueCursorLock(true);
    EXPECT_TRUE(screen.calls.empty());
    screen.Update();
    screen.PermitCursorLock(false);
    screen.QueueCursorLock(true);
    screen.Update();
    // LockCursor comes from the first Update. After permission is withdrawn only unlocks follow,
    // so the second queued lock never takes hold, though it is consumed.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"LockCursor", "UnlockCursor", "UnlockCursor"}));
    EXPECT_EQ(screen.GetRequestedCursorLock(), -1);
}

TEST(ScreenManager, TheInstalledManagerServesTheFrameLoopAndIsDeletedThroughTheBase)
{
    bool destroyed = false;
    // Ownership passes to SetScreenManager below; the test must not delete it.
    RecordingScreenManager* screen = new RecordingScreenManager(&destroyed);
    ScreenManager* previous = ScreenManagerPointer();
    ScreenManager* saved = previous != nullptr ? new ScreenManager(*previous) : nullptr;
    SetScreenManager(screen);
    screen->SetSize(800, 600);
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    EXPECT_EQ(hooks.GetScreenWidth(), 800);
    EXPECT_EQ(hooks.GetScreenHeight(), 600);
    screen->QueueResolutionChange(1024, 768, false, 0);
    hooks.ApplyPendingScreenRequests();
    EXPECT_EQ(hooks.GetScreenWidth(), 1024);

    // Installing the copy deletes the recording manager, so screen dangles from here on. The flag
    // is a local of the test and outlives it.
    SetScreenManager(saved);
    EXPECT_TRUE(destroyed);
}

TEST(ScreenManager, AutorotationBits)
{
    ScreenManager screen;
    EXPECT_EQ(screen.GetScreenOrientation(), kPortrait);
    screen.SetAutorotationAllowed(kAutoRotateToPortrait, true);
    screen.SetAutorotationAllowed(kAutoRotateToLandscapeRight, true);
    screen.SetAutorotationAllowed(kAutoRotateToPortrait, false);
    // Compares the whole value, so it also proves that the portrait bit was cleared again.
    EXPECT_EQ(screen.GetAutorotationAllowed(), kAutoRotateToLandscapeRight);
    EXPECT_TRUE(screen.HaveOrientationSettingsChanged());
}
}
