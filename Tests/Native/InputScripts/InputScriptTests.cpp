// TarnuEngine.Input and the on-screen keyboard from scripts, on the real runtime: key-code checks,
// key edges within a frame, key names, mouse buttons and position, touches and composition; the
// keyboard record's life (Destroy twice, text after Destroy, release by the collector).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "Classes/Input/TouchInput.h"
#include "Classes/UI/Keyboard.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Tests/Native/Support/ScriptFixtures.h"

namespace
{
class InputScriptsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_NE(StartScriptFixtures(TARNU_INPUTSCRIPTS_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "InputFixtures"), nullptr);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new InputScriptsEnvironment);

std::string Call(const char* className, const char* method, std::vector<void*> arguments = {})
{
    return ManagedText(CallStatic(className, method, std::move(arguments)));
}

class InputScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (InputManagerInstance() == nullptr)
        {
            m_Own.reset(new InputManager(kMemManager, CreationModeDefault));
            ManagerTable::Instance().Set(ManagerContext_InputManager, m_Own.get());
        }
        input = InputManagerInstance();
        input->ResetInputState();
        input->NextFrame();
        ResetTouches();
        KeyboardDelegate::Release();
    }
    void TearDown() override
    {
        if (m_Own != nullptr)
            ManagerTable::Instance().Set(ManagerContext_InputManager, nullptr);
        KeyboardDelegate::Release();
    }
    std::string Key(int code) { return Call("InputCalls", "Key", {&code}); }
    std::string Button(int button) { return Call("InputCalls", "MouseButton", {&button}); }

    InputManager* input = nullptr;
    std::unique_ptr<InputManager> m_Own;
};
} // namespace

TEST_F(InputScriptTest, KeyCodesAreCheckedAndEdgesOfOneFrameAllShow)
{
    EXPECT_EQ("false false false", Key(0));
    EXPECT_EQ("!Invalid KeyCode enum. !Invalid KeyCode enum. !Invalid KeyCode enum.", Key(570));
    EXPECT_EQ("!Invalid KeyCode enum. !Invalid KeyCode enum. !Invalid KeyCode enum.", Key(-1));
    input->SetKeyState(97, true);
    input->SetKeyState(97, false);
    EXPECT_EQ("true true true", Key(97));
    EXPECT_EQ("true", Call("InputCalls", "KeyUpByName", {ManagedString("a")}));
    EXPECT_EQ("!Input Key named:  is unknown", Call("InputCalls", "KeyUpByName", {ManagedString("")}));
    EXPECT_EQ("!Input Key named: nokey is unknown", Call("InputCalls", "KeyUpByName", {ManagedString("nokey")}));
    input->NextFrame();
    EXPECT_EQ("false false false", Key(97));
}

TEST_F(InputScriptTest, MouseButtonsOutsideTheKeySetsAreNeverDown)
{
    input->SetKeyState(323, true);
    input->SetKeyState(569, true);
    EXPECT_EQ("true true false", Button(0));
    EXPECT_EQ("true true false", Button(246));
    for (int button : {247, 300, -1, -400})
        EXPECT_EQ("false false false", Button(button)) << button;
    input->SetMousePosition(Vector2f(12.5f, 40));
    EXPECT_EQ("12.5 40 0", Call("InputCalls", "MousePosition"));
}

TEST_F(InputScriptTest, TouchesOfTheFrameAndTheIndexCheck)
{
    int index = 0;
    EXPECT_EQ("0;!Index out of bounds.", Call("InputCalls", "Touches", {&index}));
    PlatformTouch a = {5, kTouchBegan, Vector2f(10, 20), Vector2f(10, 20), 1, 1.0};
    PlatformTouch b = {6, kTouchBegan, Vector2f(30, 40), Vector2f(30, 40), 1, 1.0};
    ProcessTouchEvents({a, b}, {5, 6}, Vector2f(100, 100));
    UpdateTouchesEndOfFrame();
    index = 2; // the touch count itself
    EXPECT_EQ("2;0 0 10 80;1 0 30 60;!Index out of bounds.", Call("InputCalls", "Touches", {&index}));
    index = -1;
    EXPECT_EQ("2;0 0 10 80;1 0 30 60;!Index out of bounds.", Call("InputCalls", "Touches", {&index}));
}

TEST_F(InputScriptTest, CompositionTextFromTheKeyboardReachesScripts)
{
    ShowKeyboard(0, true, false, false, false, "", "");
    SDL_Event event = {};
    event.type = SDL_TEXTEDITING;
    std::strcpy(event.edit.text, "nih");
    KeyboardDelegate::Instance().HandleEvent(event);
    input->GetInputString() = "typed";
    EXPECT_EQ("nih|typed", Call("InputCalls", "Composition"));
    EXPECT_EQ(1, input->GetImeCompositionMode());
    EXPECT_EQ(3.0f, input->GetCompositionCursorPos().x);
}

TEST_F(InputScriptTest, KeyboardRecordsFromOpenToDestroy)
{
    CallStatic("KeyboardCalls", "Open", {ManagedString("hello")});
    KeyboardDelegate& keyboard = KeyboardDelegate::Instance();
    EXPECT_TRUE(keyboard.IsActive());
    EXPECT_EQ(0, keyboard.GetKeyboardType());
    EXPECT_EQ("hello|False", Call("KeyboardCalls", "State"));
    keyboard.TextInputDone();
    EXPECT_EQ("hello|True", Call("KeyboardCalls", "State"));

    // Shown again after done: an empty input with the record's settings.
    int type = 3;
    CallStatic("KeyboardCalls", "OpenWith", {ManagedString("x"), &type, ManagedString("hint")});
    keyboard.TextInputDone();
    MonoBoolean on = 1;
    CallStatic("KeyboardCalls", "SetActive", {&on});
    EXPECT_TRUE(keyboard.IsActive());
    EXPECT_EQ("", keyboard.GetText());
    EXPECT_EQ("hint", keyboard.GetPlaceholder());
    EXPECT_EQ(3, keyboard.GetKeyboardType());
    EXPECT_TRUE(keyboard.IsSecure());

    CallStatic("KeyboardCalls", "Destroy");
    CallStatic("KeyboardCalls", "Destroy");
    EXPECT_EQ("|False", Call("KeyboardCalls", "State"));
    MonoBoolean off = 0;
    CallStatic("KeyboardCalls", "SetActive", {&off}); // no record: nothing happens
    EXPECT_TRUE(keyboard.IsActive());
}

TEST_F(InputScriptTest, CollectedKeyboardsAreReleasedOnTheMainThread)
{
    GetMainThreadReleaseQueue().Drain();
    CallStatic("KeyboardCalls", "Abandon");
    CallStatic("KeyboardCalls", "Collect");
    // The finalizer thread only queued the releases; the frame's drain runs them.
    EXPECT_GT(GetMainThreadReleaseQueue().GetPendingCount(), 0u);
    GetMainThreadReleaseQueue().Drain();
    EXPECT_EQ(0u, GetMainThreadReleaseQueue().GetPendingCount());
}

TEST_F(InputScriptTest, CursorFlashSpeedIsTwo)
{
    EXPECT_EQ(2.0f, *static_cast<float*>(mono_object_unbox(CallStatic("CursorCalls", "FlashSpeed"))));
}
