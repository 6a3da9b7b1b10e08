// Screenshot capture against a scripted renderer: plain and super-sized captures written as real
// PNG files and decoded again with libpng, refusals and failures.

#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "Runtime/Misc/Player/Screenshot.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/PlayerLoop/PlayerLoopTestSupport.h"
#include "Tests/Native/Support/AddressSpaceBound.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Each read fills pixel (x, y) with (pass, x, y, 255); the read of pass failAt fails.
class FramebufferHooks : public PlayerLoopHooks
{
public:
    // Counts the reads so far, failed ones included. The value before a read is both that read's
    // pass number and the red it writes, so a test that captures more than once sets it back to 0
    // before each capture.
    int passes = 0;
    // The default of -1 equals no pass number, as those count up from 0, so no read fails.
    int failAt = -1;
    bool ReadPixelsRGBA8(int, int, int width, int height, uint8_t* pixels) override
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                uint8_t* pixel = pixels + (static_cast<size_t>(y) * width + x) * 4;
                // One byte holds 256 pass numbers, just enough for the largest capture tested
                // here: 16 x 16 passes, 0 to 255.
                pixel[0] = static_cast<uint8_t>(passes);
                pixel[1] = static_cast<uint8_t>(x);
                pixel[2] = static_cast<uint8_t>(y);
                pixel[3] = 255;
            }
        // The comparison uses the number before the increment, so a failing pass still counts.
        // With failAt 4 the fifth read fails and passes becomes 5.
        return passes++ != failAt;
    }
};

// Camera 1 perspective, camera 2 orthographic; texture 10 with mip maps, 11 without.
class ScriptedRenderer : public ScreenshotHooks
{
public:
    ScreenshotRect window{ 0, 0, 3, 2 };
    std::map<int, bool> cameraAlive{ { 1, true }, { 2, true } };
    std::map<int, ScreenshotRect> viewports{ { 1, { 0, 0, 1, 1 } }, { 2, { 0.5f, 0, 0.5f, 1 } } };
    std::map<int, float> mipBias{ { 10, 0.25f }, { 11, 0.5f } };
    std::vector<std::vector<float>> shifts; // camera, m[8], m[9], m[12], m[13]
    // Gets one entry per viewport rectangle set, in call order, so a camera restored twice would
    // show up twice.
    std::vector<int> restoredCameras;
    int anisoMinimum = 1, anisoMaximum = 4;
    // One row per projection matrix set: the mip bias of textures 10 and 11 and the anisotropy
    // minimum at that moment. It shows the settings in force while passes are drawn, which the
    // restored values afterwards cannot.
    std::vector<std::vector<float>> biasDuringCapture;

    ScreenshotRect GetWindowRect() override { return window; }
    std::vector<int> GetCameraIDs() override { return { 1, 2 }; }
    bool CameraExists(int camera) override { return cameraAlive[camera]; }
    ScreenshotRect GetNormalizedViewportRect(int camera) override { return viewports[camera]; }
    void SetNormalizedViewportRect(int camera, const ScreenshotRect& rect) override
    {
        viewports[camera] = rect;
        restoredCameras.push_back(camera);
    }
    // Both cameras report the whole window whatever their normalized rectangle, so the expected
    // shifts divide by the same half sizes, 1.5 and 1 for the 3 x 2 window.
    ScreenshotRect GetScreenViewportRect(int) override { return { 0, 0, window.width, window.height }; }
    bool IsOrthographic(int camera) override { return camera == 2; }
    void GetProjectionMatrix(int, float matrix[16]) override
    {
        // With an all-zero projection, the elements SetProjectionMatrix records hold nothing but
        // the shift added by the capture.
        for (int i = 0; i < 16; ++i)
            matrix[i] = 0;
    }
    void SetProjectionMatrix(int camera, const float matrix[16]) override
    {
        shifts.push_back({ static_cast<float>(camera), matrix[8], matrix[9], matrix[12], matrix[13] });
        biasDuringCapture.push_back({ mipBias[10], mipBias[11], static_cast<float>(anisoMinimum) });
    }
    std::vector<int> GetTextureIDs() override { return { 10, 11 }; }
    bool TextureExists(int) override { return true; }
    bool TextureHasMipMaps(int texture) override { return texture == 10; }
    float GetTextureMipBias(int texture) override { return mipBias[texture]; }
    void SetTextureMipBias(int texture, float bias) override { mipBias[texture] = bias; }
    void GetUserAnisoLimits(int& minimum, int& maximum) override { minimum = anisoMinimum; maximum = anisoMaximum; }
    void SetUserAnisoLimits(int minimum, int maximum) override { anisoMinimum = minimum; anisoMaximum = maximum; }
};

struct DecodedImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    // Pixel of the top-first row and column.
    const uint8_t* At(int row, int column) const { return rgb.data() + (static_cast<size_t>(row) * width + column) * 3; }
};

bool DecodePNG(const std::string& path, DecodedImage& image)
{
    png_image png = {};
    // libpng refuses the read unless the version is set first.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return false;
    // Set after the header is read, because that step fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. The row stride of 0 passed below means tightly packed
    // rows, top row first.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
}

class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this must be a writable array. Both statics are
        // initialised once, which gives all tests of a process the same folder.
        static char folder[] = "/tmp/tarnu_screenshots_XXXXXX";
        static bool made = mkdtemp(folder) != nullptr;
        ASSERT_TRUE(made);
        // The Documents folder is computed once per process, from here.
        setenv("XDG_DATA_HOME", folder, 0);
        CreateDirectoryRecursive(DocumentsFolderPath());
        SetPlayerLoopHooks(&m_Framebuffer);
        SetScreenshotHooks(&m_Renderer);
    }
    void TearDown() override
    {
        // A writer still at work must end before the hooks go, or it would run on into the next
        // test.
        WaitForScreenshotWrite();
        SetScreenshotHooks(nullptr);
        SetPlayerLoopHooks(&LoopHooks());
    }
    // Runs one request from queue to finished file and returns the path whether or not a file was
    // written; the callers check that themselves.
    std::string Capture(const std::string& name, int superSize)
    {
        std::string path = JoinPath(DocumentsFolderPath(), name);
        // Removes the result of an earlier capture or test, so a file found afterwards comes from
        // this one.
        DeletePathRecursive(path);
        QueueScreenshot(name, superSize);
        CaptureScreenshotNow();
        WaitForScreenshotWrite();
        return path;
    }

    FramebufferHooks m_Framebuffer;
    ScriptedRenderer m_Renderer;
};
}

TEST_F(ScreenshotTest, APlainCaptureWritesTheWindowTopRowFirst)
{
    // Factors below 1 must give the same picture as factor 1.
    for (int factor : { 1, 0, -3 })
    {
        m_Framebuffer.passes = 0;
        DecodedImage image;
        ASSERT_TRUE(DecodePNG(Capture("plain.png", factor), image)) << factor;
        EXPECT_EQ(3, image.width);
        EXPECT_EQ(2, image.height);
        // The framebuffer's bottom row (y 0) is the image's last row.
        EXPECT_EQ((std::vector<uint8_t>{ 0, 2, 0 }), std::vector<uint8_t>(image.At(1, 2), image.At(1, 2) + 3));
        EXPECT_EQ((std::vector<uint8_t>{ 0, 0, 1 }), std::vector<uint8_t>(image.At(0, 0), image.At(0, 0) + 3));
        // A plain capture is a single unshifted pass, so no camera's projection may be touched.
        EXPECT_TRUE(m_Renderer.shifts.empty());
    }
    EXPECT_FALSE(IsScreenshotPending());
}

// A writer thread that cannot start (no address space left for its stack) is reported and the
// captured image is written on the main thread instead of being dropped.
TEST_F(ScreenshotTest, AWriterThatCannotStartIsReportedAndTheShotStillWritten)
{
    TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND();
    // The threadsafe style starts the test program anew for the child instead of running on in a
    // bare fork, which would inherit the state of threads that no longer exist there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto captureWithoutAddressSpace = [this] {
        // Ends a child that hangs by a signal, which fails the exit check below instead of
        // blocking the run.
        alarm(30);
        LogCapture log;
        // Room for the image's encoding, not for a thread's stack.
        if (!BoundAddressSpaceToCurrentUse(2 << 20))
            return 3;
        std::string path = Capture("unthreaded.png", 1);
        // Lifted before decoding, which needs memory of its own.
        LiftAddressSpaceBound();
        DecodedImage image;
        if (!DecodePNG(path, image) || image.width != 3)
            return 1;
        return log.Contains("The screen shot writer could not start: the screen shot is written on the main thread") ? 0 : 2;
    };
    // The lambda runs in the child, so its result can come back only as the exit code: 0 for
    // success, 1 for a missing or wrong image, 2 for a missing message, 3 when the bound could not
    // be set. _exit skips the child's exit handlers and static destructors.
    EXPECT_EXIT(_exit(captureWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}

TEST_F(ScreenshotTest, FactorTwoInterleavesFourShiftedPassesAndRestoresTheScene)
{
    DecodedImage image;
    ASSERT_TRUE(DecodePNG(Capture("double.png", 2), image));
    ASSERT_EQ(6, image.width);
    ASSERT_EQ(4, image.height);
    // Pass p = 2 o + j of framebuffer pixel (x, y) lands on row y x 2 + o (bottom first), column x x 2 + j.
    for (int o = 0; o < 2; ++o)
        for (int j = 0; j < 2; ++j)
        {
            // Checks the four samples of framebuffer pixel (2, 1). For o = 1 and j = 0 that is
            // pass 2, at bottom-first row 3 and column 4; subtracting from 3 turns the row into
            // top-first row 0, and the pixel must be { 2, 2, 1 }.
            const uint8_t* pixel = image.At(3 - (1 * 2 + o), 2 * 2 + j);
            EXPECT_EQ((std::vector<uint8_t>{ static_cast<uint8_t>(2 * o + j), 2, 1 }), std::vector<uint8_t>(pixel, pixel + 3));
        }
    // Offsets -0.5 then 0 of a pixel, over half the viewport: the perspective camera moves its
    // third column, the orthographic one its fourth (the other way).
    const float x = -0.5f / 1.5f, y = -0.5f / 1.0f;
    // Two entries per pass, camera 1 then camera 2. The horizontal offset changes fastest, so the
    // passes go (x, y), (0, y), (x, 0), (0, 0), with x = -1/3 and y = -1/2. A shift of -0 compares
    // equal to the 0 written here.
    std::vector<std::vector<float>> expected = {
        { 1, x, y, 0, 0 }, { 2, 0, 0, -x, -y }, { 1, 0, y, 0, 0 }, { 2, 0, 0, 0, -y },
        { 1, x, 0, 0, 0 }, { 2, 0, 0, -x, 0 }, { 1, 0, 0, 0, 0 }, { 2, 0, 0, 0, 0 },
    };
    EXPECT_EQ(expected, m_Renderer.shifts);
    // The first row recorded is from the first pass: factor 2 lowers the bias of texture 10 by 2,
    // leaves texture 11 alone and raises the anisotropy minimum to 16.
    EXPECT_EQ((std::vector<float>{ 0.25f - 2.0f, 0.5f, 16 }), m_Renderer.biasDuringCapture.front()) << "only mip-mapped textures are biased";
    EXPECT_EQ(0.25f, m_Renderer.mipBias[10]);
    EXPECT_EQ(0.5f, m_Renderer.mipBias[11]);
    EXPECT_EQ(1, m_Renderer.anisoMinimum);
    EXPECT_EQ(4, m_Renderer.anisoMaximum);
    // Each viewport is set once for the whole capture, not once per pass.
    EXPECT_EQ((std::vector<int>{ 1, 2 }), m_Renderer.restoredCameras);
    EXPECT_EQ(0.5f, m_Renderer.viewports[2].x);
}

TEST_F(ScreenshotTest, FactorsAboveSixteenCountAsSixteenAndADestroyedCameraIsSkipped)
{
    // A window of one pixel makes the image's side equal to the factor in effect, and keeps 16 x
    // 16 = 256 passes cheap.
    m_Renderer.window = { 0, 0, 1, 1 };
    // Camera 2 is still listed by GetCameraIDs; only CameraExists tells that it is gone.
    m_Renderer.cameraAlive[2] = false;
    DecodedImage image;
    ASSERT_TRUE(DecodePNG(Capture("huge.png", 17), image));
    EXPECT_EQ(16, image.width);
    EXPECT_EQ(256, m_Framebuffer.passes);
    EXPECT_EQ((std::vector<int>{ 1 }), m_Renderer.restoredCameras);
}

TEST_F(ScreenshotTest, AFailedReadBackOrAnOversizedCaptureFailsWithoutAFile)
{
    struct Case
    {
        int factor;
        int failAt;
        ScreenshotRect window;
    };
    // The only read of a plain capture fails, then the fifth of nine reads at factor 3. In the
    // last case no read is set to fail: 4096 x 16 gives 65536 pixels a side, and the size alone
    // must stop it.
    for (const Case& c : { Case{ 1, 0, { 0, 0, 3, 2 } }, Case{ 3, 4, { 0, 0, 3, 2 } }, Case{ 16, -1, { 0, 0, 4096, 4096 } } })
    {
        m_Framebuffer.passes = 0;
        m_Framebuffer.failAt = c.failAt;
        m_Renderer.window = c.window;
        LogCapture log;
        std::string path = Capture("failed.png", c.factor);
        EXPECT_EQ(1u, log.CountContaining("Failed to capture screen shot")) << c.factor;
        EXPECT_FALSE(IsRegularFile(path)) << c.factor;
        // A failed request is dropped, not kept for another try.
        EXPECT_FALSE(IsScreenshotPending());
    }
}

TEST_F(ScreenshotTest, OnlyTheLastRequestIsCapturedAndNamesLeavingTheFolderAreRefused)
{
    std::string first = JoinPath(DocumentsFolderPath(), "first.png");
    // Without this, a file left by an earlier run would look like a capture of the replaced
    // request.
    DeletePathRecursive(first);
    QueueScreenshot("first.png", 0);
    std::string second = Capture("second.png", 0);
    EXPECT_TRUE(IsRegularFile(second));
    EXPECT_FALSE(IsRegularFile(first));

    LogCapture log;
    for (const char* name : { "../escape.png", "sub/dir.png", "", ".." })
    {
        QueueScreenshot(name, 0);
        // The capture above used up its request, so anything pending here would come from the
        // refused name.
        EXPECT_FALSE(IsScreenshotPending()) << name;
    }
    EXPECT_EQ(4u, log.CountContaining("Screen shot file name must be a plain file name"));
}
