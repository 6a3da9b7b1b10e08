// The launch image and the loading indicator drawn on the OpenGL ES 2.0 device over Mesa, pixels
// read back: the image (8x8, top half red, bottom half blue, written by an independent encoder)
// fills the framebuffer upright through the built-in copy, the indicator's spokes sit in the
// centre in its style's colour, and a bundle without the image or the indicator setting draws
// neither.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/Shell/ActivityIndicator.h"
#include "Classes/Shell/SplashScreen.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> LaunchImageBytes()
{
    std::ifstream file(TARNU_LAUNCH_IMAGE, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class SplashScreenTest : public GLES2BlitCopyTest
{
protected:
    // Counts of the framebuffer's pixels by colour after the splash of the bundle drew over green.
    struct Counts
    {
        int red = 0, blue = 0, green = 0;
        // The indicator's pixels: neutral grey levels; the brightest is its style's colour.
        int spokes = 0, brightestSpoke = 0;
        int spokeMinX = kSize, spokeMaxX = -1, spokeMinY = kSize, spokeMaxY = -1;
        bool redAboveBlue = true;
    };
    Counts DrawSplash(const TempFolder& bundle)
    {
        Device().ClearTargets(kGfxClearAll, ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f), 1.0f, 0);
        {
            SplashScreenController controller(bundle.Path(), kSize, kSize, 1.0f, false, 1);
            EXPECT_EQ(SplashScreenController::Instance(), &controller);
            controller.Draw();
        }
        EXPECT_EQ(SplashScreenController::Instance(), nullptr);
        EXPECT_EQ(SplashScreen::Instance(), nullptr);
        EXPECT_EQ(ActivityIndicator::Instance(), nullptr);
        Counts counts;
        for (int y = 0; y < kSize; ++y)
        {
            for (int x = 0; x < kSize; ++x)
            {
                HeadlessGLES2Context::RGBA8 p = Pixel(x, y);
                bool red = p.r == 255 && p.g == 0 && p.b == 0, blue = p.r == 0 && p.g == 0 && p.b == 255;
                counts.red += red;
                counts.blue += blue;
                counts.green += p.r == 0 && p.g == 255 && p.b == 0;
                if (p.r > 0 && p.r == p.g && p.g == p.b)
                {
                    ++counts.spokes;
                    counts.brightestSpoke = std::max(counts.brightestSpoke, static_cast<int>(p.r));
                    counts.spokeMinX = std::min(counts.spokeMinX, x), counts.spokeMaxX = std::max(counts.spokeMaxX, x);
                    counts.spokeMinY = std::min(counts.spokeMinY, y), counts.spokeMaxY = std::max(counts.spokeMaxY, y);
                }
                // Rows read bottom first: the picture's top (red) is at the high rows.
                if ((red && y < kSize / 2) || (blue && y >= kSize / 2))
                    counts.redAboveBlue = false;
            }
        }
        ExpectNoGLError();
        return counts;
    }
};
}

TEST_F(SplashScreenTest, LaunchImageAndIndicatorFollowTheBundle)
{
    const struct Case
    {
        const char* name;
        bool image;
        const char* properties; // nullptr: no Info.cfg
        bool expectImage;
        int brightestSpoke; // 0: no indicator
    } cases[] = {
        { "image, large white indicator", true, "Tarnu_LoadingActivityIndicatorStyle = 0\n", true, 255 },
        { "image, grey indicator", true, "Tarnu_LoadingActivityIndicatorStyle = 2\n", true, 127 },
        { "image, no properties", true, nullptr, true, 0 },
        { "image, indicator off", true, "Tarnu_LoadingActivityIndicatorStyle = -1\n", true, 0 },
        { "indicator, no image", false, "Tarnu_LoadingActivityIndicatorStyle = 1\n", false, 255 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempFolder bundle;
        if (c.image)
            bundle.Write("Default.png", LaunchImageBytes());
        if (c.properties != nullptr)
            bundle.Write("Info.cfg", Bytes(c.properties));
        Counts counts = DrawSplash(bundle);
        if (c.expectImage)
        {
            // Scaled up with bilinear filtering: the rows between the halves blend the two.
            EXPECT_GT(counts.red, kSize * kSize / 4);
            EXPECT_GT(counts.blue, kSize * kSize / 4);
            EXPECT_TRUE(counts.redAboveBlue);
            EXPECT_EQ(counts.green, 0);
        }
        else
        {
            EXPECT_EQ(counts.red + counts.blue, 0);
            EXPECT_GT(counts.green, kSize * kSize - 200);
        }
        EXPECT_NEAR(counts.brightestSpoke, c.brightestSpoke, 1);
        if (c.brightestSpoke == 0)
        {
            EXPECT_EQ(counts.spokes, 0);
            continue;
        }
        // Twelve spokes of 4x4 pixels or more (neighbours may touch), their ring centred in the screen.
        EXPECT_GE(counts.spokes, 12 * 12);
        EXPECT_NEAR(counts.spokeMinX + counts.spokeMaxX, kSize - 1, 2);
        EXPECT_NEAR(counts.spokeMinY + counts.spokeMaxY, kSize - 1, 2);
    }
}

TEST_F(SplashScreenTest, CorruptLaunchImageIsLoggedAndNotDrawn)
{
    TempFolder bundle;
    std::vector<uint8_t> truncated = LaunchImageBytes();
    truncated.resize(truncated.size() / 2);
    bundle.Write("Default.png", truncated);
    LogCapture log;
    Counts counts = DrawSplash(bundle);
    EXPECT_EQ(counts.red + counts.blue, 0);
    EXPECT_EQ(counts.green, kSize * kSize);
    EXPECT_GT(log.CountContaining("is not a readable PNG picture"), 0u);
}
