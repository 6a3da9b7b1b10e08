// Replay files: what is read and what is refused, and a replay played through SDL's queue into the
// touch slots and the keyboard the same way every time.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "Classes/Input/ReplayFile.h"
#include "Classes/Input/SDLTouchInput.h"
#include "Classes/Input/TouchInput.h"
#include "Classes/UI/Keyboard.h"
#include "Tests/Native/Support/LogCapture.h"

TEST(ReplayFile, RefusesBadLinesWithTheirPlace)
{
    struct Row { const char* text; const char* error; };
    const Row rows[] = {
        {"1 down 0 0.5\n", "r:1: not a replay event"},        // truncated
        {"1 down 0 1.5 0.5\n", "r:1: not a replay event"},    // outside the view
        {"x down 0 0.5 0.5\n", "r:1: not a replay event"},
        {"1 jump 0 0.5 0.5\n", "r:1: not a replay event"},
        {"1 key enter\n", "r:1: not a replay event"},
        {"1 text\n", "r:1: not a replay event"},
        {"1 up 0 0 0 extra\n", "r:1: not a replay event"},
        {"# c\n4 key return\n2 key escape\n", "r:3: the frame goes back"},
        {"-1 key return\n", "r:1: not a replay event"},
    };
    for (const Row& row : rows)
    {
        ReplayFile replay;
        LogCapture log;
        EXPECT_FALSE(replay.Parse(row.text, "r")) << row.text;
        EXPECT_EQ(1u, log.CountContaining(row.error)) << row.text;
        // The row whose frame goes back has a good event before the bad one, and that is dropped
        // as well: a replay is taken whole or not at all.
        EXPECT_TRUE(replay.Events().empty());
    }
    ReplayFile missing;
    LogCapture log;
    EXPECT_FALSE(missing.Load("/nonexistent/x.replay"));
}

TEST(ReplayFile, PlaysTouchesAndTextThroughSDLFrameByFrame)
{
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS));
    ReplayFile replay;
    ASSERT_TRUE(replay.Load(TARNU_REPLAY_FILE));
    ASSERT_EQ(8u, replay.Events().size());
    // The keyboard is shared by the whole process, so one left open elsewhere must go before its
    // text is compared.
    KeyboardDelegate::Release();
    ShowKeyboard(0, true, false, false, false, "", "");
    SDLTouchInput touches;
    touches.SetViewSize(Vector2f(320, 480));
    ResetTouches();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 11; ++frame)
    {
        touches.BeginFrame();
        replay.PushEventsOfFrame(frame);
        SDL_Event event;
        // The queue is emptied within the frame that filled it. The keyboard is asked first, and
        // just the events it declines go on to the touches.
        while (SDL_PollEvent(&event))
            if (!KeyboardDelegate::Instance().HandleEvent(event))
                touches.HandleEvent(event);
        // The slots are read after this update, so the phases below are those at the end of the
        // frame.
        UpdateTouchesEndOfFrame();
        std::string line = std::to_string(frame) + ":";
        for (int i = 0; i < GetTouchCount(); ++i)
        {
            ScriptTouch touch = {};
            GetTouch(i, touch);
            line += " " + std::to_string(touch.phase);
        }
        seen.push_back(line);
    }
    // The first touch shows phase 0 in frame 3 and phase 3 in frame 4; the second goes through 0,
    // 1 and 3 in frames 5 to 7. A touch in phase 3 is still counted in that frame and is gone in
    // the next, which is why frame 8 is empty.
    const std::vector<std::string> expected = {"0:", "1:", "2:", "3: 0", "4: 3", "5: 0", "6: 1", "7: 3", "8:", "9:", "10:"};
    EXPECT_EQ(expected, seen);
    EXPECT_TRUE(replay.IsFinished());
    EXPECT_EQ("Ri", GetKeyboardText());
    EXPECT_TRUE(IsKeyboardDone());
    KeyboardDelegate::Release();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
