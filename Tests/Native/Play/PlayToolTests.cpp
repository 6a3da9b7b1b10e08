// The scripted player's own pieces: its script reader and its frame comparison.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Tests/Native/Play/PlayFrameCompare.h"
#include "Tests/Native/Play/PlayScript.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Reads one script with many kinds of step and checks the fields each kind fills. The steps are
// looked up by position, so a line added in the middle shifts the indexes below it.
TEST(PlayScript, ReadsEachStepWithItsArgumentsAndLimit)
{
    std::vector<PlayStep> steps;
    ASSERT_TRUE(ParsePlayScript("# sign in\n"
                                "tap \"UI Root/a \\\"b\\\"/c\" within 3\n"
                                "tap at 0.25 1\n"
                                "type \"hero\"\n"
                                "key return\n"
                                "wait text \"UI Root/name\" \"Mira\" within 0.5\n"
                                "wait frames 4\n"
                                "capture \"town\" tolerance 20\n"
                                "\n"
                                "no errors\n"
                                "measure 300 \"boss stage\"\n"
                                "particles 500 at \"BattleActors/boss\"\n"
                                "wait filled \"UI Root/role creation(Clone)/name\" within 10\n"
                                "drag \"UI Root/a\" \"UI Root/b\" within 4\n"
                                "hold at 0.2 0.8 for 90\n"
                                "wait seconds 0.25\n",
                                "t.play", steps));
    // Sixteen lines less the comment and the blank one.
    ASSERT_EQ(14u, steps.size());
    EXPECT_EQ(kPlayTap, steps[0].kind);
    // The escaped quotes arrive without their backslashes, and the slash and the space stay part
    // of the path.
    EXPECT_EQ("UI Root/a \"b\"/c", steps[0].subject);
    EXPECT_EQ(3, steps[0].within);
    EXPECT_EQ(2, steps[0].line);
    EXPECT_EQ(kPlayTapAt, steps[1].kind);
    EXPECT_FLOAT_EQ(0.25f, steps[1].x);
    // 1 is the far edge of the view and still allowed.
    EXPECT_FLOAT_EQ(1.0f, steps[1].y);
    // No "within" on the line, so the default limit stands.
    EXPECT_EQ(10, steps[1].within);
    EXPECT_EQ(kPlayType, steps[2].kind);
    EXPECT_EQ(kPlayKey, steps[3].kind);
    EXPECT_EQ(kPlayWaitText, steps[4].kind);
    EXPECT_EQ("Mira", steps[4].text);
    EXPECT_EQ(0.5, steps[4].within);
    EXPECT_EQ(4, steps[5].count);
    EXPECT_EQ(kPlayCapture, steps[6].kind);
    EXPECT_EQ(20, steps[6].count);
    EXPECT_EQ(kPlayNoErrors, steps[7].kind);
    EXPECT_EQ(10, steps[7].line);
    EXPECT_EQ(kPlayMeasure, steps[8].kind);
    EXPECT_EQ(300, steps[8].count);
    EXPECT_EQ("boss stage", steps[8].subject);
    EXPECT_EQ(kPlayParticles, steps[9].kind);
    EXPECT_EQ(500, steps[9].count);
    EXPECT_EQ("BattleActors/boss", steps[9].subject);
    EXPECT_EQ(kPlayWaitFilled, steps[10].kind);
    EXPECT_EQ("UI Root/role creation(Clone)/name", steps[10].subject);
    EXPECT_EQ(kPlayDrag, steps[11].kind);
    EXPECT_EQ("UI Root/a", steps[11].subject);
    // The target of a drag is kept in the text field, as the subject already holds the widget it
    // starts on.
    EXPECT_EQ("UI Root/b", steps[11].text);
    EXPECT_EQ(4, steps[11].within);
    EXPECT_EQ(kPlayHoldAt, steps[12].kind);
    // 0.2 has no exact binary form and is narrowed to float, hence the comparison that allows
    // rounding; 0.25 and 0.5 are exact and can be compared as they are.
    EXPECT_FLOAT_EQ(0.2f, steps[12].x);
    EXPECT_FLOAT_EQ(0.8f, steps[12].y);
    EXPECT_EQ(90, steps[12].count);
    EXPECT_EQ(kPlayWaitSeconds, steps[13].kind);
    EXPECT_EQ(0.25, steps[13].seconds);

    // The same vector is used again: the parser clears it first, so the counts below are those of
    // the new script alone.
    ASSERT_TRUE(ParsePlayScript("check layout\n"
                                "allow layout \"UI Root/chat\" \"the dock folds later\"\n",
                                "t.play", steps));
    ASSERT_EQ(2u, steps.size());
    EXPECT_EQ(kPlayCheckLayout, steps[0].kind);
    EXPECT_EQ(kPlayAllowLayout, steps[1].kind);
    EXPECT_EQ("UI Root/chat", steps[1].subject);
    EXPECT_EQ("the dock folds later", steps[1].text);

    // The battle's keys: a letter pressed, an arrow held for its frames, and the warning check.
    ASSERT_TRUE(ParsePlayScript("key j\n"
                                "hold key right for 40\n"
                                "hold key d for 3\n"
                                "no warnings\n",
                                "t.play", steps));
    ASSERT_EQ(4u, steps.size());
    EXPECT_EQ(kPlayKey, steps[0].kind);
    EXPECT_EQ("j", steps[0].subject);
    EXPECT_EQ(kPlayHoldKey, steps[1].kind);
    EXPECT_EQ("right", steps[1].subject);
    // The count holds the frames here, in place of the capture tolerance each step starts out
    // with.
    EXPECT_EQ(40, steps[1].count);
    EXPECT_EQ("d", steps[2].subject);
    EXPECT_EQ(3, steps[2].count);
    EXPECT_EQ(kPlayNoWarnings, steps[3].kind);

    // A capture's mask and the driver's slowed frames.
    ASSERT_TRUE(ParsePlayScript("mask \"UI Root/clock\"\n"
                                "frame time 100\n",
                                "t.play", steps));
    ASSERT_EQ(2u, steps.size());
    EXPECT_EQ(kPlayMask, steps[0].kind);
    EXPECT_EQ("UI Root/clock", steps[0].subject);
    EXPECT_EQ(kPlayFrameTime, steps[1].kind);
    EXPECT_EQ(100, steps[1].count);
}

TEST(PlayScript, RefusesBadLinesNamingTheLine)
{
    struct Case
    {
        const char* line;
        const char* reason;
    };
    // Several cases are one word short or one value past a limit. "wait text" with only a path,
    // for example, passes the check for three words but matches none of the three-word waits, and
    // so ends as "not a step".
    const Case cases[] = {
        {"tap \"UI Root", "an unclosed text or a bad escape"},
        {"tap \"a\\n\"", "an unclosed text or a bad escape"},
        {"tap at 1.5 0", "\"tap at\" wants x and y from 0 to 1"},
        {"hold at 0.5 -1 for 10", "\"hold at\" wants x and y from 0 to 1"},
        {"hold at 0.5 0.5 for 0", "\"hold at\" wants 1 to 100000 frames"},
        {"hold at 0.5 0.5", "not a step"},
        {"key enter", "no key named \"enter\""},
        {"key J", "no key named \"J\""},
        {"hold key shift for 3", "no key named \"shift\""},
        {"hold key d for 0", "\"hold key\" wants 1 to 100000 frames"},
        {"hold key d", "not a step"},
        {"no warning", "not a step"},
        {"type \"\"", "a typed text has 1 to 31 bytes"},
        {"capture \"../up\"", "a capture or mark name is a plain file name"},
        {"wait object \"a\" within soon", "\"within\" wants seconds"},
        {"wait frames 0", "\"wait frames\" wants 1 to 100000 frames"},
        {"wait seconds 0", "\"wait seconds\" wants more than 0 and at most 3600 seconds"},
        {"wait seconds soon", "\"wait seconds\" wants more than 0 and at most 3600 seconds"},
        {"measure many \"a\"", "\"measure\" wants 1 to 100000 frames"},
        {"particles 0 at \"a\"", "\"particles\" wants 1 to 100000 particles"},
        {"wait text \"a\"", "not a step"},
        {"jump \"a\"", "not a step"},
        {"allow layout \"UI Root/chat\"", "\"allow layout\" wants a widget path and the reason"},
        {"allow layout \"UI Root/chat\" \"\"", "\"allow layout\" wants a widget path and the reason"},
        {"check", "not a step"},
        {"frame time -1", "\"frame time\" wants 0 to 10000 milliseconds"},
        {"frame time", "not a step"},
        {"mask", "not a step"},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, so that the count below is of this case's messages.
        LogCapture log;
        std::vector<PlayStep> steps;
        EXPECT_FALSE(ParsePlayScript(std::string("wait frames 1\n") + c.line + "\n", "t.play", steps)) << c.line;
        // Exactly one message: reading stops at the first bad line and reports it once.
        EXPECT_EQ(1u, log.CountContaining(std::string("t.play:2: ") + c.reason)) << c.line;
    }
    LogCapture log;
    std::vector<PlayStep> steps;
    // A script of comments alone is an error too, reported with the name but no line, as no single
    // line is at fault.
    EXPECT_FALSE(ParsePlayScript("# nothing\n", "t.play", steps));
    EXPECT_TRUE(log.Contains("t.play: no steps"));
}

// Checks what becomes of blocks in the flat list: plain repeats disappear into copies, and the
// other blocks remain as pairs of steps whose indexes must be right in each copy.
TEST(PlayScript, ReadsBlocksThatRepeatOrExpectAnObject)
{
    std::vector<PlayStep> steps;
    ASSERT_TRUE(ParsePlayScript("wait frames 1\n"
                                "repeat 2\n"
                                "tap at 0.5 0.5\n"
                                "repeat 3\n"
                                "wait frames 2\n"
                                "end\n"
                                "end\n"
                                "no errors\n",
                                "t.play", steps));
    // Copies keep the line they were written on, so the line numbers alone show the order in which
    // the steps were unrolled.
    std::vector<int> lines;
    for (const PlayStep& step : steps)
        lines.push_back(step.line);
    EXPECT_EQ((std::vector<int>{1, 3, 5, 5, 5, 3, 5, 5, 5, 8}), lines);
    // A block that runs until an object shows is its own pair of steps, jumping to each other; a
    // copy of it by an outer block jumps within the copy.
    ASSERT_TRUE(ParsePlayScript("repeat 2\n"
                                "repeat 40 until \"UI Root/result\"\n"
                                "tap at 0.5 0.5\n"
                                "end\n"
                                "end\n",
                                "t.play", steps));
    // The inner block makes three steps, its opening, the tap and its end, and the outer repeat
    // doubles them: 0 to 2 and 3 to 5.
    ASSERT_EQ(6u, steps.size());
    EXPECT_EQ(kPlayRepeatUntil, steps[3].kind);
    EXPECT_EQ("UI Root/result", steps[3].subject);
    EXPECT_EQ(40, steps[3].count);
    EXPECT_EQ(2, steps[3].line);
    // The first copy jumps from 0 to 2; moved on by the three steps of the body, the second jumps
    // from 3 to 5.
    EXPECT_EQ(5u, steps[3].jump);
    EXPECT_EQ(kPlayBlockEnd, steps[5].kind);
    EXPECT_EQ(3u, steps[5].jump);
    EXPECT_EQ(4, steps[5].line);
    EXPECT_EQ(3u, steps[4].block);
    // An "expect" block is a pair of steps too; each step knows the innermost such block around
    // it, and a copied step the block of its own copy.
    ASSERT_TRUE(ParsePlayScript("expect object \"BattleRegistry\"\n"
                                "repeat 2\n"
                                "expect gone \"UI Root/lost\"\n"
                                "tap at 0.5 0.5\n"
                                "end\n"
                                "end\n"
                                "wait frames 1\n"
                                "end\n",
                                "t.play", steps));
    // The outer pair is 0 and 8, the two copies of the inner block take 1 to 3 and 4 to 6, and the
    // wait is 7.
    ASSERT_EQ(9u, steps.size());
    EXPECT_EQ(kPlayExpectObject, steps[0].kind);
    EXPECT_EQ("BattleRegistry", steps[0].subject);
    EXPECT_EQ(8u, steps[0].jump);
    EXPECT_EQ(PlayStep::kNoBlock, steps[0].block);
    // The indexes at which the two copies of the inner block begin.
    for (size_t copy : {1u, 4u})
    {
        EXPECT_EQ(kPlayExpectGone, steps[copy].kind);
        EXPECT_EQ("UI Root/lost", steps[copy].subject);
        EXPECT_EQ(copy + 2, steps[copy].jump);
        // The outer block lies outside the repeat, so its index must not move with the copy.
        EXPECT_EQ(0u, steps[copy].block);
        EXPECT_EQ(copy, steps[copy + 1].block) << "the tap of the copy at " << copy;
        EXPECT_EQ(kPlayBlockEnd, steps[copy + 2].kind);
        EXPECT_EQ(copy, steps[copy + 2].jump);
        // An end step belongs to the block around its own, here the outer "expect" at 0.
        EXPECT_EQ(0u, steps[copy + 2].block);
    }
    // Once the inner block is closed, a later step belongs to the outer one again.
    EXPECT_EQ(0u, steps[7].block);
    EXPECT_EQ(kPlayBlockEnd, steps[8].kind);
    EXPECT_EQ(PlayStep::kNoBlock, steps[8].block);
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"repeat 0\nwait frames 1\nend\n", "t.play:1: \"repeat\" wants 1 to 10000 times"},
        {"expect gone \"a\"\nwait frames 1\n", "t.play: an \"expect\" without its \"end\""},
        {"expect \"a\"\nwait frames 1\nend\n", "t.play:1: not a step: expect \"a\""},
        {"wait frames 1\nend\n", "t.play:2: an \"end\" without its \"repeat\" or \"expect\""},
        {"repeat 2\nwait frames 1\n", "t.play: a \"repeat\" without its \"end\""},
        {"repeat 2 until \"a\"\nwait frames 1\n", "t.play: a \"repeat\" without its \"end\""},
        {"repeat 10000\nrepeat 10000\nwait frames 1\nend\nend\n", "t.play:5: more than 1000000 steps"},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        EXPECT_FALSE(ParsePlayScript(c.text, "t.play", steps)) << c.text;
        EXPECT_TRUE(log.Contains(c.error)) << c.text;
    }
}

// The prefix keeps these files apart from others in the shared temporary folder. Nothing here
// deletes them afterwards, so a file of an earlier run may still be there.
std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + "play_" + name;
}

// The pixels are tightly packed rows of four bytes each, so rgba must hold width * height * 4
// bytes. A failed ASSERT leaves only this helper: the test is marked as failed but goes on.
void WriteImage(const std::string& path, unsigned width, unsigned height, const std::vector<unsigned char>& rgba)
{
    png_image image = {};
    // libpng refuses the image structure when the version is not set, and the other fields must
    // start at zero.
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
}

// Returns the pixels as RGBA, or an empty vector when the file is missing or is no PNG; the test
// below uses the empty result to tell that no diff was written.
std::vector<unsigned char> ReadImage(const std::string& path)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // Set after the header is read, as that fills in the file's own format, and before the size is
    // taken, as the size depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return pixels;
}

// One pair of images is compared under two tolerances, so that only the limit decides between
// holding and failing.
TEST(PlayFrameCompare, HoldsWithinTheToleranceAndWritesTheDiffWhenNot)
{
    // 10x10 grey; the frame has 2 pixels changed far and 1 changed within the channel tolerance.
    std::vector<unsigned char> reference(10 * 10 * 4, 128);
    std::vector<unsigned char> frame = reference;
    // Each change touches one channel of one pixel: red of the first, blue of the one at (5, 5)
    // and green of the last.
    frame[0] = 255;
    frame[(5 * 10 + 5) * 4 + 2] = 0;
    // Exactly the channel tolerance away, which must still count as equal.
    frame[(9 * 10 + 9) * 4 + 1] = 128 + kPlayChannelTolerance;
    std::string framePath = TempPath("frame.png"), referencePath = TempPath("reference.png"), diffPath = TempPath("diff.png");
    WriteImage(framePath, 10, 10, frame);
    WriteImage(referencePath, 10, 10, reference);
    // Removes the diff of an earlier run, or the check that none was written could fail for no
    // reason.
    std::remove(diffPath.c_str());

    // 20 per thousand of 100 pixels are 2, just the number that differ, so the limit itself still
    // holds.
    FrameComparison loose = CompareFrames(framePath, referencePath, 20, diffPath);
    EXPECT_TRUE(loose.held) << loose.reason;
    EXPECT_EQ(2, loose.differing);
    EXPECT_TRUE(ReadImage(diffPath).empty());

    // 10 per thousand allow a single pixel, and two differ.
    FrameComparison strict = CompareFrames(framePath, referencePath, 10, diffPath);
    EXPECT_FALSE(strict.held);
    EXPECT_NE(std::string::npos, strict.reason.find("2 of 100 pixels differ")) << strict.reason;
    std::vector<unsigned char> diff = ReadImage(diffPath);
    // 10 * 10 pixels of four bytes: the diff has the size of the frame.
    ASSERT_EQ(400u, diff.size());
    // A differing pixel is marked in the diff with full red and no green.
    EXPECT_EQ(255, diff[0]);
    EXPECT_EQ(0, diff[1]);
    EXPECT_EQ(255, diff[(5 * 10 + 5) * 4]);
    // A pixel within the tolerance is drawn dark instead: the three channels of 128 add up to 384,
    // and a twelfth of that is 32, a quarter of the original brightness.
    EXPECT_EQ(128 * 3 / 12, diff[(9 * 10 + 9) * 4]);
}

// Both comparisons allow 1000 per thousand, that is, every pixel may differ, so a failure can only
// come from the missing file or the size.
TEST(PlayFrameCompare, FailsOnAMissingReferenceOrAnotherSize)
{
    // Black and transparent throughout, so the pixels give no difference that could cause the
    // failure.
    std::vector<unsigned char> small(4 * 4 * 4, 0), large(8 * 4 * 4, 0);
    std::string framePath = TempPath("small.png"), otherPath = TempPath("large.png");
    WriteImage(framePath, 4, 4, small);
    WriteImage(otherPath, 8, 4, large);
    FrameComparison missing = CompareFrames(framePath, TempPath("absent.png"), 1000, TempPath("d.png"));
    EXPECT_FALSE(missing.held);
    EXPECT_NE(std::string::npos, missing.reason.find("no reference")) << missing.reason;
    FrameComparison sized = CompareFrames(framePath, otherPath, 1000, TempPath("d.png"));
    EXPECT_FALSE(sized.held);
    // The whole reason is compared, with the frame's size first and the reference's second.
    EXPECT_EQ("the frame is 4x4, the reference 8x4", sized.reason);
}
} // namespace
