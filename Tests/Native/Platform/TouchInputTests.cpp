// Touches from SDL events pushed through SDL's own queue, frame by frame: phases per frame, deltas,
// slot limits, the view-to-screen mapping, stale touches, the mouse emulated from touches (keys,
// position, GUI events) and injected accelerometer samples.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cfloat>
#include <vector>

#include "Classes/Input/MotionSensors.h"
#include "Classes/Input/SDLTouchInput.h"
#include "Classes/Input/TouchInput.h"
#include "Classes/Shell/ScreenManagerIPhone.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/IMGUI/Event.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
struct QueuedEvent
{
    int type;
    int button;
    Vector2f position;
    int clickCount;
};

class RecordingHooks : public PlayerLoopHooks
{
public:
    void QueueGUIEvent(const Event& event) override
    {
        events.push_back(QueuedEvent{event.type, event.button, event.mousePosition, event.clickCount});
    }
    std::vector<QueuedEvent> events;
};

// A 320x480-point view on a 640x960 screen; fingers are placed in view fractions.
class TouchInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS));
        ScreenManagerIPhone* screen = new ScreenManagerIPhone(); // owned by the engine's slot
        screen->SetNativeSize(640, 960);
        SetScreenManager(screen);
        ManagerTable::Instance().Set(ManagerContext_InputManager, &m_Input);
        SetPlayerLoopHooks(&m_Hooks);
        m_Touches.SetViewSize(Vector2f(320, 480));
        ResetTouches();
    }
    void TearDown() override
    {
        SetPlayerLoopHooks(nullptr);
        ManagerTable::Instance().Set(ManagerContext_InputManager, nullptr);
        SetScreenManager(nullptr);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    void Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event = {};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        ASSERT_EQ(1, SDL_PushEvent(&event));
    }
    // Ends the previous frame's key edges, starts the frame's touch events, delivers the queued
    // events, then runs the end-of-frame step, as the frame loop does before the scripts run.
    void Frame()
    {
        m_Input.NextFrame();
        m_Touches.BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            m_Touches.HandleEvent(event);
        UpdateTouchesEndOfFrame();
    }
    ScriptTouch Touch(int index)
    {
        ScriptTouch touch = {};
        EXPECT_TRUE(GetTouch(index, touch));
        return touch;
    }

    InputManager m_Input{kMemManager, CreationModeDefault};
    RecordingHooks m_Hooks;
    SDLTouchInput m_Touches;
};
} // namespace

TEST_F(TouchInputTest, PhasesAcrossFramesForTapsMovesAndQuietFrames)
{
    // A tap between two frames: began in the first frame, ended in the next, then gone.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    Frame();
    ASSERT_EQ(1, GetTouchCount());
    EXPECT_EQ(kTouchBegan, Touch(0).phase);
    Frame();
    ASSERT_EQ(1, GetTouchCount());
    EXPECT_EQ(kTouchEnded, Touch(0).phase);
    Frame();
    EXPECT_EQ(0, GetTouchCount());

    // A held touch without events is stationary with no delta; two moves in one frame add up.
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    Frame();
    Frame();
    ScriptTouch quiet = Touch(0);
    EXPECT_EQ(kTouchStationary, quiet.phase);
    EXPECT_EQ(0.0f, quiet.deltaPosition.x);
    EXPECT_EQ(0.0f, quiet.deltaPosition.y);
    Finger(SDL_FINGERMOTION, 1, 0.55f, 0.25f);
    Finger(SDL_FINGERMOTION, 1, 0.6f, 0.2f);
    Frame();
    ScriptTouch moved = Touch(0);
    EXPECT_EQ(kTouchMoved, moved.phase);
    EXPECT_NEAR(64.0f, moved.deltaPosition.x, 1e-3f);  // 0.1 of the 640-pixel width
    EXPECT_NEAR(48.0f, moved.deltaPosition.y, 1e-3f);  // 0.05 of 960, upwards
    ScriptTouch outOfRange;
    EXPECT_FALSE(GetTouch(1, outOfRange));
}

// A quick hand's drag: the down and its first moves arrive before one frame. That frame shows the
// touch where it went down (what the interface's press is cast at); the moves come in the next.
TEST_F(TouchInputTest, MovesAfterADownInItsFrameWaitForTheNextFrame)
{
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
    Finger(SDL_FINGERMOTION, 3, 0.4f, 0.25f);
    Finger(SDL_FINGERMOTION, 3, 0.3f, 0.25f);
    Frame();
    ScriptTouch down = Touch(0);
    EXPECT_EQ(kTouchBegan, down.phase);
    EXPECT_FLOAT_EQ(320.0f, down.position.x);
    EXPECT_EQ(0.0f, down.deltaPosition.x);
    EXPECT_FLOAT_EQ(320.0f, m_Input.GetMousePosition().x);
    Frame();
    ScriptTouch moved = Touch(0);
    EXPECT_EQ(kTouchMoved, moved.phase);
    EXPECT_FLOAT_EQ(192.0f, moved.position.x);
    EXPECT_NEAR(-128.0f, moved.deltaPosition.x, 1e-3f);
    Finger(SDL_FINGERUP, 3, 0.2f, 0.25f);
    Frame();
    EXPECT_EQ(kTouchEnded, Touch(0).phase);
    EXPECT_FLOAT_EQ(128.0f, Touch(0).position.x);
    Frame();
    EXPECT_EQ(0, GetTouchCount());
}

TEST_F(TouchInputTest, ViewPointsMapToScreenPixelsFromTheBottomLeft)
{
    Vector2f screen = TouchToScreen(Vector2f(160, 120), Vector2f(320, 480));
    EXPECT_FLOAT_EQ(320.0f, screen.x);
    EXPECT_FLOAT_EQ(720.0f, screen.y);
}

TEST_F(TouchInputTest, SeventeenFingersFillSixteenSlots)
{
    for (int finger = 0; finger < 17; ++finger)
        Finger(SDL_FINGERDOWN, finger, finger / 20.0f, 0.5f);
    Frame();
    EXPECT_EQ(16, GetTouchCount());
    EXPECT_EQ(16, GetActiveTouchCount());
}

TEST_F(TouchInputTest, ThreeFingersPressThreeButtonsAndTheReleaseQueuesTheMouseUpPair)
{
    for (int finger = 0; finger < 3; ++finger)
        Finger(SDL_FINGERDOWN, finger, 0.25f * (finger + 1), 0.25f);
    Frame();
    for (int key = 323; key <= 325; ++key)
        EXPECT_TRUE(m_Input.GetKeyDown(key)) << key;
    EXPECT_FLOAT_EQ(320.0f, m_Input.GetMousePosition().x); // the average of the three
    // Buttons 0 and 1 are pressed first, then the pointer is dragged to the fingers.
    ASSERT_EQ(3u, m_Hooks.events.size());
    EXPECT_EQ(kEventMouseDown, m_Hooks.events[0].type);
    EXPECT_EQ(kEventMouseDown, m_Hooks.events[1].type);
    EXPECT_EQ(1, m_Hooks.events[1].button);
    EXPECT_EQ(kEventMouseDrag, m_Hooks.events[2].type);

    for (int finger = 0; finger < 3; ++finger)
        Finger(SDL_FINGERUP, finger, 0.25f * (finger + 1), 0.25f);
    m_Hooks.events.clear();
    Frame();
    for (int key = 323; key <= 325; ++key)
        EXPECT_TRUE(m_Input.GetKeyUp(key)) << key;
    std::vector<QueuedEvent> ups;
    for (const QueuedEvent& event : m_Hooks.events)
        if (event.type == kEventMouseUp)
            ups.push_back(event);
    // A pair for each of buttons 0 and 1: at the pointer (y from the top), then at the largest float.
    ASSERT_EQ(4u, ups.size());
    for (int button = 0; button < 2; ++button)
    {
        EXPECT_EQ(button, ups[2 * button].button);
        EXPECT_FLOAT_EQ(240.0f, ups[2 * button].position.y);
        EXPECT_EQ(FLT_MAX, ups[2 * button + 1].position.x);
        EXPECT_EQ(FLT_MAX, ups[2 * button + 1].position.y);
    }
}

TEST_F(TouchInputTest, AVanishedTouchIsCancelledAsStale)
{
    PlatformTouch a = {11, kTouchBegan, Vector2f(10, 10), Vector2f(10, 10), 1, 1.0};
    ProcessTouchEvents({a}, {11}, Vector2f(320, 480));
    UpdateTouchesEndOfFrame();
    LogCapture log;
    PlatformTouch b = {12, kTouchBegan, Vector2f(20, 20), Vector2f(20, 20), 1, 1.1};
    ProcessTouchEvents({b}, {12}, Vector2f(320, 480));
    EXPECT_EQ(1, log.Count("Stale touch detected!"));
    EXPECT_EQ(kTouchCanceled, GetTouchSlot(0).record.phase);
}

TEST_F(TouchInputTest, AccelerometerSamplesAreRemappedAndQueuedPerFrame)
{
    EXPECT_FALSE(IsAccelerometerAvailable());
    struct Row { int orientation; Vector3f expected; };
    const Row rows[] = {{1, Vector3f(1, 2, 3)}, {2, Vector3f(-1, -2, 3)}, {3, Vector3f(-2, 1, 3)}, {4, Vector3f(2, -1, 3)}};
    for (const Row& row : rows)
    {
        Vector3f remapped = RemapToOrientation(Vector3f(1, 2, 3), row.orientation);
        EXPECT_EQ(row.expected.x, remapped.x) << row.orientation;
        EXPECT_EQ(row.expected.y, remapped.y) << row.orientation;
    }
    AddAccelerometerSample(Vector3f(1, 2, 3), 10.0, 3, GetTouchFrameCounter());
    AddAccelerometerSample(Vector3f(0, 1, 0), 10.25, 1, GetTouchFrameCounter());
    std::vector<AccelerationEvent> events = GetAccelerationEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0.0f, events[0].deltaTime);
    EXPECT_FLOAT_EQ(-2.0f, events[0].acceleration.x);
    EXPECT_FLOAT_EQ(0.25f, events[1].deltaTime);
    Frame();
    AddAccelerometerSample(Vector3f(0, 0, 1), 10.5, 1, GetTouchFrameCounter());
    EXPECT_EQ(1u, GetAccelerationEvents().size()); // a new frame starts a new queue
    EXPECT_FLOAT_EQ(1.0f, GetLastAcceleration().z);
}

// With the engine's own hooks, the emulated mouse events land on the GUI dispatcher's queue: the
// press at the finger with y from the top, then the pointer's jump there (a drag, the button being
// down), then the release pair.
TEST_F(TouchInputTest, TheEmulatedMouseReachesTheGUIDispatcher)
{
    PlayerLoopHooks engineHooks;
    SetPlayerLoopHooks(&engineHooks);
    InitializeGUI();
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
    Frame();
    ASSERT_EQ(2u, GetGUIEventDispatcher().GetQueuedEventCount());
    const Event& dragged = GetGUIEventDispatcher().GetLastEvent();
    EXPECT_EQ(kEventMouseDrag, dragged.type);
    EXPECT_FLOAT_EQ(320.0f, dragged.mousePosition.x);
    EXPECT_FLOAT_EQ(240.0f, dragged.mousePosition.y);
    Finger(SDL_FINGERUP, 3, 0.5f, 0.25f);
    Frame();
    EXPECT_EQ(4u, GetGUIEventDispatcher().GetQueuedEventCount());
    EXPECT_EQ(kEventMouseUp, GetGUIEventDispatcher().GetLastEvent().type);
    CleanupGUI();
}
