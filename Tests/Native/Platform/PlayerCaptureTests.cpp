// The player drawing the sample level, its screenshots decoded with libpng: the offscreen run shows
// the cube's lit and unlit faces over the clear colour and turns it between its two captures (on
// both devices, in a portrait view, and after a launch image), and the window's capture matches an offscreen one of the
// same size. The start draws two frames at once.
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Native/Support/TempFolder.h"

extern char** environ;

namespace
{
struct Rgb
{
    int r, g, b;
};

class Capture
{
public:
    bool Read(const std::string& path)
    {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str()))
            return false;
        image.format = PNG_FORMAT_RGB;
        m_Pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, m_Pixels.data(), 0, nullptr))
            return false;
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        return true;
    }
    Rgb At(int x, int y) const
    {
        const uint8_t* p = &m_Pixels[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }

    int width = 0, height = 0;

private:
    std::vector<uint8_t> m_Pixels;
};

// The sample camera's clear colour (0.1, 0.2, 0.4) and its cube's material colour (1, 0.5, 0.2).
const Rgb kClear = {26, 51, 102};

bool Near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A pixel of the cube: the material's hue (green half of red, blue a fifth) at any brightness.
bool IsCubeColoured(const Rgb& c)
{
    return c.r >= 8 && std::abs(2 * c.g - c.r) <= 4 + c.r / 10 && std::abs(5 * c.b - c.r) <= 8 + c.r / 5;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the player on a data folder with its home and user folders (and so its screenshots) in
// `home`; its output goes to home/player.log. The exit status, or -1 when it did not start or end
// normally.
int RunPlayer(const std::string& data, const std::string& home, const std::vector<std::string>& options)
{
    std::vector<std::string> args = {TARNU_PLAYER, "-data", data};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const char* const kOwnFolders[] = {"HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME="};
    std::vector<std::string> variables = {"HOME=" + home, "XDG_DATA_HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                          "XDG_CACHE_HOME=" + home + "/cache"};
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        bool own = false;
        for (const char* name : kOwnFolders)
            own = own || std::strncmp(*variable, name, std::strlen(name)) == 0;
        if (!own)
            variables.push_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = home + "/player.log";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The player's capture of the given frame, read into `capture`.
::testing::AssertionResult ReadCapture(const std::string& home, int frame, Capture& capture)
{
    const std::string path = home + "/tarnu/Documents/frame-" + std::to_string(frame) + ".png";
    if (capture.Read(path))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " does not decode; the player said:\n" << ReadText(home + "/player.log");
}
} // namespace

// A data folder and the size of its captures from a 160x120 offscreen run.
struct SampleRun
{
    const char* name;
    const char* data;
    int width, height;
};

void PrintTo(const SampleRun& run, std::ostream* out) { *out << run.name; }

class PlayerCapture : public ::testing::TestWithParam<SampleRun> {};

// The cube's level follows the start level; on a loaded machine it can come after the first pair
// of frames, so the run takes a pair every 60 frames and the first pair that shows the cube counts.
int CubePixels(const Capture& capture)
{
    int pixels = 0;
    for (int y = capture.height / 4; y < capture.height * 3 / 4; ++y)
        for (int x = capture.width / 4; x < capture.width * 3 / 4; ++x)
            pixels += IsCubeColoured(capture.At(x, y));
    return pixels;
}

TEST_P(PlayerCapture, OffscreenRunShowsTheLitCubeTurning)
{
    const SampleRun& run = GetParam();
    TempFolder home;
    const int pairs[][2] = {{30, 38}, {90, 98}, {150, 158}, {210, 218}, {270, 278}};
    std::string frames;
    for (const auto& pair : pairs)
        frames += (frames.empty() ? "" : ",") + std::to_string(pair[0]) + "," + std::to_string(pair[1]);
    ASSERT_EQ(RunPlayer(run.data, home.Path(), {"-offscreen", "160x120", "-frames", "280", "-screenshot", frames}), 0) << ReadText(home.Path() + "/player.log");
    Capture first, second;
    for (const auto& pair : pairs)
    {
        ASSERT_TRUE(ReadCapture(home.Path(), pair[0], first));
        ASSERT_TRUE(ReadCapture(home.Path(), pair[1], second));
        if (CubePixels(first) > run.width * run.height / 20)
            break;
    }
    ASSERT_EQ(first.width, run.width);
    ASSERT_EQ(first.height, run.height);

    for (const Capture* capture : {&first, &second})
    {
        // The top corners: the main interface's menus keep to the bottom and right edges.
        for (int corner = 0; corner < 2; ++corner)
        {
            const int x = corner == 0 ? 0 : capture->width - 1, y = 0;
            const Rgb c = capture->At(x, y);
            EXPECT_TRUE(Near(c, kClear, 2)) << "corner " << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
        }
    }

    // The centre holds the cube: a face turned to the light near the material's full colour, and
    // one turned away from it lit by the ambient light alone.
    int cubePixels = 0, litPixels = 0, unlitPixels = 0, turnedPixels = 0;
    for (int y = run.height / 4; y < run.height * 3 / 4; ++y)
    {
        for (int x = run.width / 4; x < run.width * 3 / 4; ++x)
        {
            const Rgb c = first.At(x, y), d = second.At(x, y);
            if (!IsCubeColoured(c))
                continue;
            ++cubePixels;
            litPixels += c.r >= 200;
            unlitPixels += c.r <= 40;
            turnedPixels += !Near(c, d, 24);
        }
    }
    EXPECT_GT(cubePixels, run.width * run.height / 20);
    EXPECT_GT(litPixels, 100);
    EXPECT_GT(unlitPixels, 100);
    // Eight frames later the cube has turned 32 degrees: its faces moved and changed brightness.
    EXPECT_GT(turnedPixels, cubePixels / 10);
}

INSTANTIATE_TEST_SUITE_P(Sample, PlayerCapture,
                         ::testing::Values(SampleRun{"GLES20", TARNU_PLAYER_DATA, 160, 120}, SampleRun{"GLES11", TARNU_GLES11_DATA, 160, 120},
                                           // Starts in portrait and stays so: the sample signs in through the
                                           // form, and only the channel's start turns the view to landscape.
                                           SampleRun{"Portrait", TARNU_PORTRAIT_DATA, 120, 160},
                                           // The launch image (red and blue) and the indicator are gone by the first frame.
                                           SampleRun{"LaunchImage", TARNU_LAUNCH_BUNDLE_DATA, 160, 120}),
                         [](const ::testing::TestParamInfo<SampleRun>& info) { return std::string(info.param.name); });

TEST(PlayerWindowCapture, MatchesTheOffscreenRun)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    TempFolder windowed, offscreen;
    ASSERT_EQ(RunPlayer(TARNU_PLAYER_DATA, windowed.Path(), {"-frames", "40", "-screenshot", "30"}), 0) << ReadText(windowed.Path() + "/player.log");
    ASSERT_EQ(ReadText(windowed.Path() + "/player.log").find("No window"), std::string::npos);
    Capture window;
    ASSERT_TRUE(ReadCapture(windowed.Path(), 30, window));
    const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
    ASSERT_EQ(RunPlayer(TARNU_PLAYER_DATA, offscreen.Path(), {"-offscreen", size, "-frames", "40", "-screenshot", "30"}), 0) << ReadText(offscreen.Path() + "/player.log");
    Capture headless;
    ASSERT_TRUE(ReadCapture(offscreen.Path(), 30, headless));
    ASSERT_EQ(headless.width, window.width);
    ASSERT_EQ(headless.height, window.height);

    long differing = 0, cube = 0;
    for (int y = 0; y < window.height; ++y)
    {
        for (int x = 0; x < window.width; ++x)
        {
            differing += !Near(window.At(x, y), headless.At(x, y), 8);
            cube += IsCubeColoured(window.At(x, y));
        }
    }
    EXPECT_GT(cube, window.width * window.height / 20);
    EXPECT_LT(differing, window.width * window.height / 200);
}

// The start draws its first two frames at once, before the frame loop's limit is looked at.
TEST(PlayerStart, DrawsTwoFramesAtOnce)
{
    TempFolder home;
    ASSERT_EQ(RunPlayer(TARNU_PLAYER_DATA, home.Path(), {"-batchmode", "-frames", "1"}), 0) << ReadText(home.Path() + "/player.log");
    const std::string log = ReadText(home.Path() + "/player.log");
    EXPECT_NE(std::string::npos, log.find("-> applicationDidFinishLaunching()")) << log;
    EXPECT_NE(std::string::npos, log.find("Ran 2 frames")) << log;
}
