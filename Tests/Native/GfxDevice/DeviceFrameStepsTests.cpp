// The frame loop's device steps reach the installed device.
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/BehaviourManager.h"
#include "Runtime/Misc/Player/PlayerLoop.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// Must match the logged text word for word, since the tests search the console for it.
const char kSkipped[] = "Skipped rendering frame because GfxDevice is in invalid state (device lost)";

// A frame of an engine with no scene: only the behaviour managers the loop always steps.
class DeviceFrameStepsTest : public ::testing::Test
{
protected:
    void SetUp() override { CreateBehaviourManagers(); }
    void TearDown() override
    {
        // The second test has destroyed its device by the time this runs, so DestroyGfxDevice must
        // also work with none installed.
        DestroyBehaviourManagers();
        DestroyGfxDevice();
    }
};
} // namespace

TEST_F(DeviceFrameStepsTest, AnUnusableDeviceSkipsTheFrame)
{
    RecordingGfxDevice* device = new RecordingGfxDevice();
    device->usable = false;
    SetCurrentGfxDevice(device);
    {
        ConsoleCapture console;
        PlayerLoop(false, true);
        EXPECT_TRUE(console.Contains(kSkipped));
    }
    // A skipped frame is still opened and closed once, so the device is not left inside a frame.
    EXPECT_EQ(device->CountOf("MarkFrameBegun"), 1);
    EXPECT_EQ(device->CountOf("MarkFrameEnded"), 1);
    EXPECT_FALSE(device->IsInsideFrame());

    device->usable = true;
    // Drops the calls recorded in the first frame; otherwise both counts below would be 2.
    device->ClearCalls();
    {
        ConsoleCapture console;
        PlayerLoop(false, true);
        EXPECT_FALSE(console.Contains(kSkipped));
    }
    EXPECT_EQ(device->CountOf("MarkFrameBegun"), 1);
    EXPECT_EQ(device->CountOf("MarkFrameEnded"), 1);
    EXPECT_FALSE(device->IsInsideFrame());
}

TEST_F(DeviceFrameStepsTest, FramesResetTheStatisticsAndWithoutADeviceNothingIsDrawn)
{
    RecordingGfxDevice* device = new RecordingGfxDevice();
    SetCurrentGfxDevice(device);
    // Puts a draw call in the counters beforehand, so reading 0 after the frame proves a reset and
    // not just an idle device.
    device->GetFrameStats().AddDrawCall(kPrimitiveTriangles, 3, 3);
    PlayerLoop(false, true);
    EXPECT_EQ(device->GetFrameStats().Counters().drawCalls, 0);
    GetPlayerLoopHooks().BeginStatisticsTiming();
    EXPECT_TRUE(device->GetFrameStats().IsTiming());
    // The local device pointer is not used past this call. With no device the hooks answer false,
    // and the loop logs the same skip message as for an unusable one.
    DestroyGfxDevice();

    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    EXPECT_FALSE(hooks.IsDeviceUsable());
    EXPECT_FALSE(hooks.IsInsideFrame());
    ConsoleCapture console;
    PlayerLoop(false, true);
    EXPECT_TRUE(console.Contains(kSkipped));
}
