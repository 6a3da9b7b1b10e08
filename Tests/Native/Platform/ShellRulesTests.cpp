/*
 * Checks the rules the shell follows around rendering and launch: render size, sample count, frame
 * pacing, the choice of launch image and the launch properties. Most of them are plain functions
 * tested with tables of inputs and answers. The splash controller is the exception: it takes its
 * properties from Info.cfg in a bundle folder and creates the shared activity indicator, so the
 * file has to be written before the controller is made.
 */
#include <gtest/gtest.h>

#include "Classes/Shell/ActivityIndicator.h"
#include "Classes/Shell/DisplayLink.h"
#include "Classes/Shell/ShellSettings.h"
#include "Classes/Shell/SplashScreen.h"
#include "Runtime/Misc/Player/PlayerStartup.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

TEST(ShellSettings, RenderSizeFollowsTargetResolutionAndGeneration)
{
    struct Case
    {
        // Targets 3 and 4 scale the screen by a factor that depends on the generation, and
        // fractions are cut off: 1024x768 at 0.6 is 614.4 by 460.8 and gives 614x460. Targets 5, 6
        // and 7 give fixed sizes whatever the screen, even 640x960 on one of 160x120. Targets 0
        // and 2 keep the screen's size.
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
    // Counts are held between 0 and 4.
    EXPECT_EQ(ClampMSAASamples(8), 4);
    EXPECT_EQ(ClampMSAASamples(-1), 0);
    EXPECT_EQ(ClampMSAASamples(2), 2);
}

TEST(ShellSettings, FrameIntervalAtStartAndFromScriptRates)
{
    // Rates of zero or below mean no wish and get every second tick. At 60 ticks a second a rate
    // of 20 takes every third, and 120 would come to less than one tick, so it gets the smallest
    // interval, 1.
    EXPECT_EQ(DisplayFrameIntervalForTarget(0), 2);
    EXPECT_EQ(DisplayFrameIntervalForTarget(-1), 2);
    EXPECT_EQ(DisplayFrameIntervalForTarget(120), 1);
    EXPECT_EQ(DisplayFrameIntervalForTarget(20), 3);
}

TEST(DisplayLink, MissedTicksAreDroppedNotCaughtUp)
{
    const int64_t period = 1000;
    // The arguments are the last deadline, the period and the time now. The result stays on the
    // grid of the last deadline: at 3500 the ticks at 1000, 2000 and 3000 are past, so the next is
    // 4000 and not 4500.
    EXPECT_EQ(DisplayLink::NextDeadline(0, period, 10), 1000);     // on time: the next tick
    EXPECT_EQ(DisplayLink::NextDeadline(0, period, 1000), 1000);   // exactly at the tick
    EXPECT_EQ(DisplayLink::NextDeadline(0, period, 3500), 4000);   // two ticks missed: the one after now
    EXPECT_EQ(DisplayLink::NextDeadline(5000, period, 100), 6000); // a clock behind the deadline
    DisplayLink link;
    // An interval of zero would never move on, so it is raised to 1.
    link.SetFrameInterval(0);
    EXPECT_EQ(link.FrameInterval(), 1);
}

TEST(SplashScreen, LaunchImageNameFollowsTheIdiomOrientationAndScreen)
{
    // The lists are written once with commas and once with spaces, and both have to be read.
    const LaunchProperties landscapeOnly = ParseLaunchProperties(
        "UISupportedInterfaceOrientations = UIInterfaceOrientationLandscapeLeft, UIInterfaceOrientationLandscapeRight\n");
    const LaunchProperties both = ParseLaunchProperties(
        "UISupportedInterfaceOrientations = UIInterfaceOrientationPortrait UIInterfaceOrientationLandscapeLeft\n");
    const LaunchProperties portraitOnly = ParseLaunchProperties("UISupportedInterfaceOrientations = UIInterfaceOrientationPortraitUpsideDown\n");
    struct Case
    {
        const LaunchProperties* properties;
        bool pad;
        int orientation, heightPoints;
        float scale;
        const char* name;
    } cases[] = {
        { &both, false, 1, 568, 2.0f, "Default-568h@2x.png" }, { &both, false, 3, 480, 1.0f, "Default.png" },
        { &landscapeOnly, true, 3, 768, 1.0f, "Default-Landscape.png" }, { &both, true, 4, 768, 2.0f, "Default-Landscape@2x.png" },
        { &both, true, 1, 1024, 1.0f, "Default-Portrait.png" }, { &both, true, 0, 1024, 1.0f, "Default-Portrait.png" },
        { &portraitOnly, true, 3, 768, 1.0f, "Default-Portrait.png" },
    };
    // On a phone the orientation plays no part and a height of 568 adds its own suffix; on a pad
    // the name carries the orientation instead. A scale of 2 adds @2x in both. An unknown
    // orientation 0 counts as portrait, and a pad held in landscape still gets the portrait image
    // when the bundle lists portrait orientations alone.
    for (const Case& c : cases)
        EXPECT_EQ(LaunchImageName(*c.properties, c.pad, c.orientation, c.heightPoints, c.scale), c.name)
            << "pad " << c.pad << " orientation " << c.orientation;
}

TEST(SplashScreen, PropertiesGiveTheAutorotationAnswersAndTheIndicatorStyle)
{
    TempFolder bundle;
    bundle.Write("Info.cfg", {});
    {
        // With an empty Info.cfg nothing may rotate and no indicator is made. The inner block ends
        // this controller before the second one starts, as both work with the one
        // ActivityIndicator instance.
        SplashScreenController missing(bundle.Path(), 64, 64, 1.0f, false, 1);
        EXPECT_FALSE(missing.ShouldAutorotate());
        EXPECT_EQ(missing.SupportedInterfaceOrientations(), 0);
        EXPECT_EQ(ActivityIndicator::Instance(), nullptr);
    }
    const std::string text = "UISupportedInterfaceOrientations = UIInterfaceOrientationLandscapeLeft, UIInterfaceOrientationLandscapeRight\n"
                             "Tarnu_LoadingActivityIndicatorStyle = 2\n";
    bundle.Write("Info.cfg", std::vector<uint8_t>(text.begin(), text.end()));
    SplashScreenController listed(bundle.Path(), 64, 64, 1.0f, false, 3);
    EXPECT_TRUE(listed.ShouldAutorotate());
    // Bits 3 and 4, the same two orientations that answer true in the table below.
    EXPECT_EQ(listed.SupportedInterfaceOrientations(), 8 | 16);
    const bool answers[] = { false, false, false, true, true, false };
    for (int o = 0; o < 6; ++o)
        EXPECT_EQ(listed.ShouldAutorotateToInterfaceOrientation(o), answers[o]) << o;
    // Fatal, because the next lines use the pointer.
    ASSERT_NE(ActivityIndicator::Instance(), nullptr);
    EXPECT_EQ(ActivityIndicator::Instance()->Style(), 2);
    EXPECT_TRUE(ActivityIndicator::Instance()->IsAnimating());
    // No launch image in the bundle: nothing to draw.
    EXPECT_FALSE(listed.Splash().HasImage());
    EXPECT_EQ(listed.Splash().ImageOrientation(), 3);

    // Unknown orientation names and styles outside -1..2 are logged and ignored.
    LogCapture log;
    // Both lines are refused, so the result keeps its defaults, no orientations and style -1, and
    // the log gets one entry for each line.
    LaunchProperties odd = ParseLaunchProperties("UISupportedInterfaceOrientations = Sideways\nTarnu_LoadingActivityIndicatorStyle = 7\n");
    EXPECT_EQ(odd.orientationCount, 0);
    EXPECT_EQ(odd.indicatorStyle, -1);
    EXPECT_EQ(log.CountContaining("Info.cfg line"), 2u);
}
