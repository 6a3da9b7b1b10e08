// The on-screen keyboard over SDL text events: typing, composition, Return, Escape and re-showing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "Classes/UI/Keyboard.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Gives each test a new keyboard and its own input manager, and feeds the keyboard hand-made SDL
// events directly, without a window or the SDL event queue.
class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The keyboard is a single shared instance, so one left by an earlier test has to go
        // before this test shows its own.
        KeyboardDelegate::Release();
        ManagerTable::Instance().Set(ManagerContext_InputManager, &m_Input);
    }
    void TearDown() override
    {
        // The table holds a plain pointer to a fixture member, so it is cleared before that member
        // is destroyed.
        ManagerTable::Instance().Set(ManagerContext_InputManager, nullptr);
        KeyboardDelegate::Release();
    }
    // SDL_Event is a union, and the event type decides which member holds the text. Both are fixed
    // 32-byte arrays filled with strcpy, so a text may have at most 31 bytes. The result tells
    // whether the keyboard took the event.
    static bool Text(Uint32 type, const char* text)
    {
        SDL_Event event = {};
        event.type = type;
        if (type == SDL_TEXTINPUT)
            std::strcpy(event.text.text, text);
        else
            std::strcpy(event.edit.text, text);
        return KeyboardDelegate::Instance().HandleEvent(event);
    }
    static bool Key(SDL_Keycode key)
    {
        SDL_Event event = {};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        return KeyboardDelegate::Instance().HandleEvent(event);
    }

    InputManager m_Input{kMemManager, CreationModeDefault};
};
} // namespace

TEST_F(KeyboardTest, CancelAfterTypingGivesTheInitialTextAndDone)
{
    ShowKeyboard(0, true, false, false, false, "name", "placeholder");
    EXPECT_FALSE(IsKeyboardDone());
    EXPECT_TRUE(Text(SDL_TEXTINPUT, "-x\xC3\xA9"));
    // Typed text is appended to the initial text. The last character takes two bytes in UTF-8, so
    // the backspace below must shorten the text from 8 bytes to 6; removing one byte would leave a
    // broken character.
    EXPECT_EQ("name-x\xC3\xA9", GetKeyboardText());
    EXPECT_TRUE(Key(SDLK_BACKSPACE)); // one character, both bytes
    EXPECT_EQ("name-x", GetKeyboardText());
    // Escape goes back to the text given to ShowKeyboard, dropping the edits, and still counts as
    // done; IsCanceled tells it apart from Return.
    EXPECT_TRUE(Key(SDLK_ESCAPE));
    EXPECT_EQ("name", GetKeyboardText());
    EXPECT_TRUE(IsKeyboardDone());
    EXPECT_TRUE(KeyboardDelegate::Instance().IsCanceled());
    EXPECT_FALSE(Text(SDL_TEXTINPUT, "late")); // a hidden keyboard takes no text
}

TEST_F(KeyboardTest, ReturnHidesAndMarksDone)
{
    ShowKeyboard(0, true, false, false, false, "", "");
    Text(SDL_TEXTINPUT, "typed");
    EXPECT_TRUE(Key(SDLK_RETURN));
    KeyboardDelegate& keyboard = KeyboardDelegate::Instance();
    EXPECT_FALSE(keyboard.IsActive());
    EXPECT_TRUE(IsKeyboardDone());
    EXPECT_EQ("typed", GetKeyboardText());
}

TEST_F(KeyboardTest, ShowWhileShownRestartsFresh)
{
    ShowKeyboard(0, true, false, false, false, "first", "");
    Text(SDL_TEXTINPUT, "!");
    // Shown again without being hidden first: the typed "!" must not carry over, and the new
    // options replace the old ones.
    ShowKeyboard(3, false, true, true, false, "second", "ignored for multi-line");
    KeyboardDelegate& keyboard = KeyboardDelegate::Instance();
    EXPECT_FALSE(keyboard.IsDone());
    EXPECT_TRUE(keyboard.IsActive());
    EXPECT_TRUE(keyboard.IsMultiline());
    EXPECT_TRUE(keyboard.IsSecure());
    EXPECT_EQ("second", GetKeyboardText());
    HideKeyboard();
    EXPECT_TRUE(IsKeyboardDone());
}

TEST_F(KeyboardTest, CompositionTextReachesTheInputManagerUntilCommitted)
{
    ShowKeyboard(0, true, false, false, false, "", "");
    EXPECT_TRUE(Text(SDL_TEXTEDITING, "ka"));
    EXPECT_EQ("ka", m_Input.GetCompositionString());
    // Committed text clears the composition and enters the field in its place, so the field holds
    // the one three-byte character without the "ka" before it.
    Text(SDL_TEXTINPUT, "\xE3\x81\x8B");
    EXPECT_EQ("", m_Input.GetCompositionString());
    EXPECT_EQ("\xE3\x81\x8B", GetKeyboardText());
}

TEST_F(KeyboardTest, InputHiddenOnlyForOneLineTextTypes)
{
    struct Row { int type; bool multiline; bool hidden; };
    // Types 0, 3 and 7 accept hiding on one line. Type 4 refuses it, and so does type 0 once it is
    // multi-line.
    const Row rows[] = {{0, false, true}, {3, false, true}, {7, false, true}, {4, false, false}, {0, true, false}};
    for (const Row& row : rows)
    {
        ShowKeyboard(row.type, true, row.multiline, false, false, "", "");
        // Comes after ShowKeyboard because the answer depends on the type and line mode of the
        // keyboard now shown.
        KeyboardDelegate::Instance().SetInputHidden(true);
        EXPECT_EQ(row.hidden, KeyboardDelegate::Instance().IsInputHidden()) << row.type << " " << row.multiline;
    }
}

TEST_F(KeyboardTest, SecondInitializeIsReportedAndCreatesNothing)
{
    KeyboardDelegate::Initialize();
    KeyboardDelegate* first = KeyboardDelegate::InstancePointer();
    // Capture starts after the first Initialize, so the message found can only come from the
    // second one. The unchanged pointer shows that the existing keyboard was kept.
    LogCapture log;
    KeyboardDelegate::Initialize();
    EXPECT_TRUE(log.Contains("[KeyboardDelegate Initialize] called after creating keyboard"));
    EXPECT_EQ(first, KeyboardDelegate::InstancePointer());
}

