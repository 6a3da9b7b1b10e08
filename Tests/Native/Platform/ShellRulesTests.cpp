#include <gtest/gtest.h>

#include "Classes/Shell/DisplayLink.h"
#include "Classes/Shell/ShellSettings.h"
#include "Runtime/Misc/PlayerStartup.h"

TEST(ShellSettings, RenderSizeFollowsTargetResolutionAndGeneration)
{
    struct Case
    {
        int target, generation, screenW, screenH, renderW, renderH;
    } cases[] = {
        { 3, 7, 960, 640, 480, 320 }, { 3, 9, 960, 640, 720, 480 }, { 3, 8, 1024, 768, 614, 460 },
        { 4, 8, 960, 640, 768, 512 }, { 4, 7, 960, 640, 720, 480 }, { 4, 9, 960, 640, 960, 640 },
        { 5, 9, 960, 640, 320, 480 }, { 6, 7, 160, 120, 640, 960 }, { 7, 9, 960, 640, 768, 1024 },
        { 0, 7, 960, 640, 960, 640 }, { 2, 8, 333, 222, 333, 222 },
    };
    for (const Case& c : cases)
    {
        int w = 0, h = 0;
        ChooseRenderSize(c.target, c.generation, c.screenW, c.screenH, w, h);
        EXPECT_EQ(w, c.renderW) << "targetResolution " << c.target << " generation " << c.generation;
        EXPECT_EQ(h, c.renderH) << "targetResolution " << c.target << " generation " << c.generation;
    }
}

TEST(ShellSettings, MultisampleCountIsTheDefaultBeforeLoadingAndClampedAfter)
{
    EXPECT_EQ(GetDesiredMSAASamples(0), 0); // no quality settings, player not loaded
    EXPECT_EQ(ClampMSAASamples(8), 4);
    EXPECT_EQ(ClampMSAASamples(-1), 0);
    EXPECT_EQ(ClampMSAASamples(2), 2);
}

TEST(ShellSettings, FrameIntervalAtStartAndFromScriptRates)
{
    EXPECT_EQ(DisplayFrameIntervalForTarget(0), 2);
    EXPECT_EQ(DisplayFrameIntervalForTarget(-1), 2);
    EXPECT_EQ(DisplayFrameIntervalForTarget(120), 1);
    EXPECT_EQ(DisplayFrameIntervalForTarget(20), 3);
}

TEST(DisplayLink, MissedTicksAreDroppedNotCaughtUp)
{
    const int64_t period = 1000;
    EXPECT_EQ(DisplayLink::NextDeadline(0, period, 10), 1000);     // on time: the next tick
    EXPECT_EQ(DisplayLink::NextDeadline(0, period, 1000), 1000);   // exactly at the tick
    EXPECT_EQ(DisplayLink::NextDeadline(0, period, 3500), 4000);   // two ticks missed: the one after now
    EXPECT_EQ(DisplayLink::NextDeadline(5000, period, 100), 6000); // a clock behind the deadline
    DisplayLink link;
    link.SetFrameInterval(0);
    EXPECT_EQ(link.FrameInterval(), 1);
}
