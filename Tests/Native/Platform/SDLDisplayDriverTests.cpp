#include <gtest/gtest.h>

#include <cstdlib>

#include "Classes/Shell/DisplayConnection.h"
#include "Classes/Shell/SDLDisplayDriver.h"

// Runs under xvfb-run (the platform_window test); without a display it is skipped.
TEST(SDLDisplayDriver, WindowSurfaceRendersIntoFramebufferZeroAndSwaps)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    SDLDisplayDriver driver;
    std::string error;
    ASSERT_TRUE(driver.Open("tarnu test", 64, 48, 2, error)) << error;
    DisplayConnection display(driver);
    ASSERT_TRUE(display.RecreateSurface(true, true));
    EXPECT_EQ(0u, display.Surface().systemFramebuffer);
    EXPECT_EQ(64u, display.Surface().systemW);
    EXPECT_EQ(0u, display.Surface().targetFramebuffer);
    EXPECT_EQ(0u, RenderingFramebuffer(display.Surface()));
    gGLES2.Viewport(0, 0, 64, 48);
    gGLES2.ClearColor(1.0f, 1.0f, 0.0f, 1.0f);
    gGLES2.Clear(GL_COLOR_BUFFER_BIT);
    display.Present();
    // The back buffer after the swap is undefined; draw again and read before presenting.
    gGLES2.ClearColor(1.0f, 1.0f, 0.0f, 1.0f);
    gGLES2.Clear(GL_COLOR_BUFFER_BIT);
    uint8_t pixel[4] = {};
    gGLES2.ReadPixels(60, 44, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(255, pixel[0]);
    EXPECT_EQ(255, pixel[1]);
    EXPECT_EQ(0, pixel[2]);
}
