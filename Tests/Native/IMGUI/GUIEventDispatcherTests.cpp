// The dispatcher over recording behaviours: call order per event type, depth order, focus
// clearing and Tab, the queue's filtering and the mouse-used flag; and the windows those
// behaviours open, with recording window functions.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Runtime/BaseClasses/ScriptingObjectBridge.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A window a behaviour opens every event; its function logs the event type, uses the listed types
// and, with drag, lets its top 20 units drag it.
struct FakeWindow
{
    // The id and rectangle come first so that FakeWindow{ 1, rect } sets them and leaves the other
    // members at their defaults.
    int id;
    Rectf rect;
    bool modal = false;
    bool drag = false;
    std::vector<int> uses;
    // What DoWindow gave back, one entry for each time the behaviour ran, layout passes included.
    std::vector<Rectf> returned;
};

// A scripted behaviour: the members above the log say how it acts, the rest is what the dispatcher
// and the tests need to follow it. The node's address identifies it in the environment, so it must
// not move once added.
struct FakeBehaviour
{
    std::string name;
    bool layout = true;
    int depth = 1;
    // Uses every event of these types.
    std::vector<int> uses;
    // Asks for one keyboard-focusable control with this hint (0: none).
    int hint = 0;
    // Shared by all behaviours of a test, so the calls of different behaviours appear in one
    // sequence.
    std::vector<std::string>* log = nullptr;
    GUIControlIDList list;
    BehaviourListNode node;
    // Refreshed on each run that asks for a control, so tests can compare it with the keyboard
    // control.
    int lastControlID = 0;
    std::vector<FakeWindow> windows;
};

// Stands in for the managed window function, skin and style objects; never dereferenced.
int gFakeScriptObject;
ScriptingObject* FakeScriptObject() { return reinterpret_cast<ScriptingObject*>(&gFakeScriptObject); }

// Gives name, event type and an n when run without layout: "plain:0n" is a mouse down sent to a
// behaviour that skips layout, "back:8" a layout event.
std::string Record(const FakeBehaviour& behaviour, int type, int useLayout)
{
    return behaviour.name + ":" + std::to_string(type) + (useLayout ? "" : "n");
}

// Plays the part of a behaviour's GUI function. The dispatcher reaches it through the entry's
// function pointer and learns from the result whether the event is used up.
bool FakeDoGUI(void* target, int useLayout, int)
{
    FakeBehaviour& behaviour = *static_cast<FakeBehaviour*>(target);
    GUIGlobalState& state = GetGUIGlobalState();
    Event& event = state.GetCurrentEvent();
    // Logged before anything below can change the type, so the log shows the event as it arrived.
    behaviour.log->push_back(Record(behaviour, event.type, useLayout));
    state.BeginOnGUI(behaviour.list);
    // The depth is only made known while the behaviour runs, so the dispatcher can sort by it
    // after a layout pass, not before.
    state.m_Depth = behaviour.depth;
    if (behaviour.hint != 0)
        behaviour.lastControlID = state.GetControlID(behaviour.hint, kGUIFocusKeyboard);
    // Opened before the event may be marked used below, so the windows see the type the behaviour
    // was called with.
    for (FakeWindow& window : behaviour.windows)
        window.returned.push_back(GUIWindows::DoWindow(state, window.id, window.rect, FakeScriptObject(), GUIContent(), nullptr,
                                                       nullptr, false, window.modal));
    for (int type : behaviour.uses)
        if (event.type == type)
            event.type = kEventUsed;
    state.EndOnGUI();
    // Also true when the event was already used on arrival, not only when this behaviour used it.
    return event.type == kEventUsed;
}

// Returns the same list FakeDoGUI begins its pass with, so Tab cycles over the ids handed out
// there.
GUIControlIDList& FakeControlIDList(void* target) { return static_cast<FakeBehaviour*>(target)->list; }

// Connects the dispatcher to the fakes: it finds the behaviour for a node, supplies a clock the
// tests set by hand and counts the text field clears.
class RecordingEnvironment : public GUIDispatcherEnvironment
{
public:
    bool EntryFor(BehaviourListNode& node, GUIBehaviourEntry& entry) override
    {
        // at() throws for a node that was not registered, so a stray node fails the test instead
        // of being skipped.
        FakeBehaviour& behaviour = *behaviours.at(&node);
        entry = GUIBehaviourEntry{ &behaviour, FakeDoGUI, FakeControlIDList };
        // The entry is filled in either way; the result only says whether the behaviour wants a
        // layout pass.
        return behaviour.layout;
    }
    bool DialogEntry(GUIBehaviourEntry&) override { return false; }
    float RealtimeSinceStartup() override { return now; }
    void ClearTextFieldInput() override { ++textFieldClears; }

    std::map<BehaviourListNode*, FakeBehaviour*> behaviours;
    float now = 0.0f;
    int textFieldClears = 0;
};

// The dispatcher is declared last: it is built after the environment it points to, and destroyed
// before the environment and the behaviours whose nodes it links.
class GUIEventDispatcherTest : public ::testing::Test
{
protected:
    GUIEventDispatcherTest() : dispatcher(&environment) {}

    FakeBehaviour& Add(const std::string& name, bool layout = true, int depth = 1)
    {
        // Held by pointer, so the returned reference and the node's address stay valid when the
        // vector grows.
        behaviours.emplace_back(new FakeBehaviour());
        FakeBehaviour& behaviour = *behaviours.back();
        behaviour.name = name;
        behaviour.layout = layout;
        behaviour.depth = depth;
        behaviour.log = &log;
        // Registered before the dispatcher hears of the node, so any lookup from then on succeeds.
        environment.behaviours[&behaviour.node] = &behaviour;
        dispatcher.AddGUIBehaviour(behaviour.node);
        return behaviour;
    }
    static Event Make(int type, float x = 0.0f, float y = 0.0f)
    {
        Event event;
        event.type = type;
        event.mousePosition = Vector2f(x, y);
        return event;
    }
    // A key down with its character; modifier 1 is used below as Shift.
    static Event Key(uint16_t character, int modifiers = 0)
    {
        Event event = Make(kEventKeyDown);
        event.character = character;
        event.modifiers = modifiers;
        return event;
    }
    // Sends the event straight through, without the queue.
    void Dispatch(const Event& event) { dispatcher.DispatchEvent(event, GUIEventDispatcher::kInputMode); }
    // Swapping leaves the log empty, so each check sees only the calls made since the last one.
    std::vector<std::string> TakeLog() { std::vector<std::string> taken; taken.swap(log); return taken; }

    RecordingEnvironment environment;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<FakeBehaviour>> behaviours;
    GUIEventDispatcher dispatcher;
};

typedef std::vector<std::string> Calls;

TEST_F(GUIEventDispatcherTest, InputGoesFrontFirstAndRepaintBackFirstAfterALayoutPass)
{
    // A lower depth is nearer the front: -2 comes before the two 3s, and the behaviours are added
    // out of that order on purpose.
    Add("back", true, 3);
    Add("plain", false);
    Add("front", true, -2);
    Add("tie", true, 3);

    Dispatch(Make(kEventMouseDown));
    // The behaviour without layout runs once, before the layout pass; equal depths keep their order.
    EXPECT_EQ(TakeLog(), (Calls{ "plain:0n", "back:8", "front:8", "tie:8", "front:0", "back:0", "tie:0" }));

    dispatcher.Repaint();
    // The layout pass still runs front to back here only by the order of adding, while the repaint
    // is the exact reverse of the input order, ties included: tie, back, front.
    EXPECT_EQ(TakeLog(), (Calls{ "plain:7n", "back:8", "front:8", "tie:8", "tie:7", "back:7", "front:7" }));
    // The click and the repaint together caused a single clear.
    EXPECT_EQ(environment.textFieldClears, 1);
}

TEST_F(GUIEventDispatcherTest, AUsedEventStopsTheWalkAndMarksTheMouseUsedUntilTheRepaint)
{
    FakeBehaviour& front = Add("front", true, 0);
    Add("back", true, 1);
    FakeBehaviour& plainFirst = Add("plain1", false);
    Add("plain2", false);

    front.uses = { kEventMouseDown };
    Dispatch(Make(kEventMouseDown));
    // Both behaviours without layout run, as neither uses the click. The layout pass reaches front
    // and back, but the click itself ends at front, so there is no "back:0".
    EXPECT_EQ(TakeLog(), (Calls{ "plain1:0n", "plain2:0n", "front:8", "back:8", "front:0" }));
    EXPECT_TRUE(dispatcher.GetMouseUsed());
    // Nothing uses the release, yet the flag set by the press stays.
    Dispatch(Make(kEventMouseUp));
    EXPECT_TRUE(dispatcher.GetMouseUsed()) << "the flag accumulates over a frame's input";
    TakeLog();

    // A behaviour without layout that uses the event keeps the next one and the depth walk out.
    plainFirst.uses = { kEventKeyDown };
    Dispatch(Key('a'));
    // There is no "plain2:4n" and no 4 for front or back, but the layout pass is still made.
    EXPECT_EQ(TakeLog(), (Calls{ "plain1:4n", "front:8", "back:8" }));

    dispatcher.Repaint();
    EXPECT_FALSE(dispatcher.GetMouseUsed());
}

TEST_F(GUIEventDispatcherTest, AClickOnNothingClearsTheKeyboardControl)
{
    FakeBehaviour& behaviour = Add("only");
    // An arbitrary id that no control here owns, so only the dispatcher can change it.
    dispatcher.GetKeyboardState().keyboardControl = 77;
    // A release nobody uses leaves the focus alone; of the three events here, only the unused
    // press clears it.
    Dispatch(Make(kEventMouseUp));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, 77);

    behaviour.uses = { kEventMouseDown };
    Dispatch(Make(kEventMouseDown));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, 77);

    behaviour.uses.clear();
    Dispatch(Make(kEventMouseDown));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, 0);
}

TEST_F(GUIEventDispatcherTest, WithoutBehavioursADispatchOnlyClearsTheMouseFlag)
{
    FakeBehaviour& behaviour = Add("gone");
    behaviour.uses = { kEventMouseDown };
    Dispatch(Make(kEventMouseDown));
    ASSERT_TRUE(dispatcher.GetMouseUsed());
    // Takes the behaviour off the dispatcher's list, leaving it with none.
    behaviour.node.Unlink();
    dispatcher.GetKeyboardState().keyboardControl = 5;

    Dispatch(Make(kEventMouseDown));
    EXPECT_FALSE(dispatcher.GetMouseUsed());
    // An unused press would normally set this to 0; with no behaviours the dispatch ends before
    // that step.
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, 5);
}

TEST_F(GUIEventDispatcherTest, TabMovesFocusOverTheDepthOrderedListsAndShiftGoesBack)
{
    FakeBehaviour& back = Add("back", true, 2);
    FakeBehaviour& front = Add("front", true, 0);
    back.hint = 10;
    front.hint = 20;
    // Runs both behaviours once, so their control lists are filled and their depths known before
    // the first Tab.
    dispatcher.Repaint();
    TakeLog();

    // Nothing is focused yet, so Tab takes the first control of the front list. Each list holds
    // one control, so every further step changes lists.
    Dispatch(Key('\t'));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, front.lastControlID);
    Dispatch(Key('\t'));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, back.lastControlID);
    Dispatch(Key('\t', 1));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, front.lastControlID);
    // Character 25 with the same modifier also steps back; from front's only control it wraps
    // round to back's.
    Dispatch(Key(25, 1));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, back.lastControlID);

    // A used Tab moves nothing.
    front.uses = { kEventKeyDown };
    Dispatch(Key('\t'));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, back.lastControlID);
}

TEST_F(GUIEventDispatcherTest, TheQueueDropsIgnoredEventsAndKeepsMouseMovesForTheRepaint)
{
    Add("only");
    environment.now = 4.5f;
    // The clock reads 4.5 for the press and 9 for all that follows, so the last input time shows
    // which events counted.
    dispatcher.QueueEvent(Make(kEventMouseDown, 1, 1));
    environment.now = 9.0f;
    dispatcher.QueueEvent(Make(kEventMouseMove, 40, 50));
    dispatcher.QueueEvent(Make(kEventIgnore));
    dispatcher.QueueEvent(Make(kEventMouseDrag, 2, 2));
    // The press and the drag; the move and the ignored event are not queued.
    EXPECT_EQ(dispatcher.GetQueuedEventCount(), 2u);
    EXPECT_FLOAT_EQ(dispatcher.GetLastInputTime(), 4.5f) << "drags do not count as input";
    // Sent again after the drag at (2, 2), so the latest mouse position is (40, 50), which the
    // repaint must use.
    dispatcher.QueueEvent(Make(kEventMouseMove, 40, 50));

    dispatcher.DispatchQueuedEvents();
    EXPECT_EQ(dispatcher.GetQueuedEventCount(), 0u);
    // Each queued event gets a layout pass of its own before it is sent.
    EXPECT_EQ(TakeLog(), (Calls{ "only:8", "only:0", "only:8", "only:3" }));

    dispatcher.Repaint();
    EXPECT_EQ(GetGUIGlobalState().GetCurrentEvent().mousePosition, Vector2f(40, 50));
}

// GC handles counted, so tests see that every handle a window takes is given back.
class CountingBridge : public ScriptingObjectBridge
{
public:
    uint32_t GCHandleNew(MonoObject*) override
    {
        ++live;
        // Counts up before returning, so the first handle is 1 and 0 is not given out at the
        // start.
        return ++next;
    }
    // Only the balance is kept: live is 0 when as many handles were freed as were taken.
    void GCHandleFree(uint32_t) override { --live; }
    void SetNativePointer(MonoObject*, Object*) override {}
    int ScriptExecutionOrder(int) override { return 0; }

    int live = 0;
    uint32_t next = 0;
};

// The window function receives only a GUIWindow, so the fake behind an id and the log have to be
// reached through globals. The pointers lead into the behaviour's window vector and must be
// renewed when that is replaced.
std::map<int, FakeWindow*> gWindowFakes;
std::vector<std::string>* gWindowLog = nullptr;

// Called for every window with each event it gets; it logs the type first, then lets dragging and
// the listed uses change it.
void FakeWindowFunction(GUIWindow& window)
{
    GUIGlobalState& state = GetGUIGlobalState();
    Event& event = state.GetCurrentEvent();
    FakeWindow& fake = *gWindowFakes.at(window.id);
    gWindowLog->push_back("w" + std::to_string(window.id) + ":" + std::to_string(event.type));
    // The handle is given in the window's own coordinates: its full width and the top 20 units.
    if (fake.drag)
        GUIWindows::DragWindow(state, Rectf(0, 0, window.rect.width, 20));
    for (int type : fake.uses)
        if (event.type == type)
            event.type = kEventUsed;
}

// Adds one behaviour, "b", that opens the windows, and puts a counting bridge and a recording
// window function in place of the global ones for the length of a test.
class GUIWindowDispatchTest : public GUIEventDispatcherTest
{
protected:
    void SetUp() override
    {
        // Kept so that TearDown can put it back; the bridge set here dies with the fixture.
        previousBridge = GetScriptingObjectBridge();
        SetScriptingObjectBridge(&bridge);
        SetGUIWindowFunctionCall(FakeWindowFunction);
        gWindowLog = &log;
        behaviour = &Add("b");
    }
    void TearDown() override
    {
        // The windows go first, while the counting bridge is still installed, so whatever their
        // destruction calls does not reach the previous one.
        dispatcher.GetKeyboardState().windows.reset();
        // The global state outlives the test, so a hot control left by a drag would carry over
        // into the next one.
        GetGUIGlobalState().m_HotControlState.hotControl = 0;
        GetGUIGlobalState().m_HotControlState.hoverAllowed = true;
        SetGUIWindowFunctionCall(nullptr);
        SetScriptingObjectBridge(previousBridge);
        gWindowFakes.clear();
        gWindowLog = nullptr;
    }
    void Open(std::vector<FakeWindow> windows)
    {
        // Moved into place before the addresses are taken, since the window function needs
        // pointers to the behaviour's own copies.
        behaviour->windows = std::move(windows);
        gWindowFakes.clear();
        for (FakeWindow& window : behaviour->windows)
            gWindowFakes[window.id] = &window;
    }
    // Dereferences the dispatcher's window state, so it must exist; each test repaints once before
    // using it.
    GUIWindowState& Windows() { return *dispatcher.GetKeyboardState().windows; }
    // The window ids from front to back. A modal window is kept apart from this list and does not
    // appear.
    std::vector<int> Order()
    {
        std::vector<int> ids;
        for (const auto& window : Windows().m_Windows)
            ids.push_back(window->id);
        return ids;
    }

    CountingBridge bridge;
    ScriptingObjectBridge* previousBridge = nullptr;
    FakeBehaviour* behaviour = nullptr;
};

TEST_F(GUIWindowDispatchTest, AClickFrontsAndFocusesTheWindowUnderTheMouseAndUnopenedWindowsGo)
{
    // Window 1 covers 0 to 100 and window 2 covers 50 to 150, so they overlap from 50 to 100.
    Open({ FakeWindow{ 1, Rectf(0, 0, 100, 100) }, FakeWindow{ 2, Rectf(50, 50, 100, 100) } });
    dispatcher.Repaint();
    Dispatch(Make(kEventMouseDown, 10, 10));
    EXPECT_EQ(Order(), (std::vector<int>{ 1, 2 }));
    TakeLog();

    // Layout runs the functions front to back, then the click reaches the window under it first.
    Dispatch(Make(kEventMouseDown, 140, 140));
    // (140, 140) lies in window 2 only, so window 1 gets no click. Window 2 does not use it, and
    // it goes on to the behaviour.
    EXPECT_EQ(TakeLog(), (Calls{ "b:8", "w1:8", "w2:8", "w2:0", "b:0" }));
    EXPECT_EQ(Order(), (std::vector<int>{ 2, 1 }));
    EXPECT_EQ(Windows().m_FocusedWindow, 2);
    EXPECT_EQ(Windows().m_Windows[0]->depth, 0);

    // Where they overlap the front window takes it; the repaint draws back to front after the behaviours.
    Dispatch(Make(kEventMouseDown, 60, 60));
    EXPECT_EQ(TakeLog(), (Calls{ "b:8", "w2:8", "w1:8", "w2:0", "b:0" }));
    dispatcher.Repaint();
    EXPECT_EQ(TakeLog(), (Calls{ "b:8", "w2:8", "w1:8", "b:7", "w1:7", "w2:7" }));
    EXPECT_EQ(bridge.live, 0) << "handles live for one event";

    // The focused window no longer opened is gone at the next layout pass, with the focus.
    behaviour->windows.erase(behaviour->windows.begin() + 1);
    // A release, so the focus is lost because the window is gone and not because of a click
    // outside.
    Dispatch(Make(kEventMouseUp, 500, 500));
    EXPECT_EQ(Order(), (std::vector<int>{ 1 }));
    EXPECT_EQ(Windows().m_FocusedWindow, -1);

    Dispatch(Make(kEventMouseDown, 10, 10));
    EXPECT_EQ(Windows().m_FocusedWindow, 1);
    Dispatch(Make(kEventMouseDown, 500, 500));
    EXPECT_EQ(Windows().m_FocusedWindow, -1) << "a click outside every window unfocuses";
}

TEST_F(GUIWindowDispatchTest, AModalWindowEatsEveryClickAndDrawsLast)
{
    FakeWindow modal{ 9, Rectf(200, 200, 50, 50) };
    modal.modal = true;
    Open({ FakeWindow{ 1, Rectf(0, 0, 100, 100) }, modal });
    dispatcher.Repaint();
    TakeLog();

    // Over window 1 and outside the modal window, which covers 200 to 250.
    Dispatch(Make(kEventMouseDown, 10, 10));
    // The modal window alone gets the click, and the behaviour then sees it as already used: type
    // 12.
    EXPECT_EQ(TakeLog(), (Calls{ "b:8", "w9:8", "w1:8", "w9:0", "b:12" }));
    EXPECT_EQ(Windows().m_FocusedWindow, 9);
    EXPECT_EQ(Order(), (std::vector<int>{ 1 }));
    // The window functions work through this pointer, which a test has to set itself when it calls
    // them outside a dispatch, and clear again afterwards.
    GetGUIGlobalState().m_Windows = &Windows();
    GUIWindows::FocusWindow(GetGUIGlobalState(), 1);
    GetGUIGlobalState().m_Windows = nullptr;
    // Asking for window 1 changes nothing while a modal window is open.
    EXPECT_EQ(Windows().m_FocusedWindow, 9);

    dispatcher.Repaint();
    EXPECT_EQ(TakeLog(), (Calls{ "b:8", "w9:8", "w1:8", "b:7", "w1:7", "w9:7" }));
    EXPECT_EQ(bridge.live, 0);

    // A second modal window is refused; the first one stays.
    FakeWindow second{ 10, Rectf(0, 0, 10, 10) };
    second.modal = true;
    // Copied, because Open replaces the behaviour's vector with the one it is given.
    std::vector<FakeWindow> opened = behaviour->windows;
    opened.push_back(second);
    Open(opened);
    LogCapture capture;
    dispatcher.Repaint();
    // The behaviour opens its windows on the layout and again on the repaint, so the message may
    // come more than once.
    EXPECT_GE(capture.Count("You cannot show two modal windows at once"), 1);
    EXPECT_EQ(Windows().m_ModalWindow->id, 9);
    EXPECT_EQ(Windows().FindWindow(10), nullptr);
}

TEST_F(GUIWindowDispatchTest, AMovedWindowKeepsItsRectangleForOneOpen)
{
    Open({ FakeWindow{ 3, Rectf(0, 0, 40, 40) } });
    dispatcher.Repaint();
    GetGUIGlobalState().m_Windows = &Windows();
    GUIWindows::MoveWindow(GetGUIGlobalState(), 3, Rectf(5, 5, 40, 40));
    GetGUIGlobalState().m_Windows = nullptr;
    // Drops the rectangles returned during the first repaint, leaving only those of the next
    // dispatch.
    behaviour->windows[0].returned.clear();

    Dispatch(Make(kEventMouseUp, 500, 500));
    // The behaviour runs twice, for layout and for the release. The first open returns the moved
    // rectangle; the second takes the (0, 0) the fake passes each time.
    EXPECT_EQ(behaviour->windows[0].returned, (std::vector<Rectf>{ Rectf(5, 5, 40, 40), Rectf(0, 0, 40, 40) }));
}

TEST_F(GUIWindowDispatchTest, DraggingTheHandleMovesTheWindowWithTheMouse)
{
    FakeWindow window{ 4, Rectf(10, 10, 100, 100) };
    window.drag = true;
    Open({ window });
    dispatcher.Repaint();

    // Local (10, 5) in a window at (10, 10), within the 20 unit handle.
    Dispatch(Make(kEventMouseDown, 20, 15));
    EXPECT_NE(GetGUIGlobalState().m_HotControlState.hotControl, 0);
    Dispatch(Make(kEventMouseDrag, 50, 65));
    // The mouse less the press point: 50 - 10 = 40 and 65 - 5 = 60.
    EXPECT_EQ(Windows().m_Windows[0]->rect, Rectf(40, 60, 100, 100)) << "the press point stays under the mouse";
    Dispatch(Make(kEventMouseUp, 50, 65));
    EXPECT_EQ(GetGUIGlobalState().m_HotControlState.hotControl, 0);
    // The release's layout pass uses up the one open that keeps the dragged rectangle, so the
    // release itself already takes the fake's own (10, 10).
    EXPECT_EQ(Windows().m_Windows[0]->rect, Rectf(10, 10, 100, 100)) << "the script's rectangle again after the one kept open";

    // A press below the handle does not drag.
    Dispatch(Make(kEventMouseDown, 20, 50));
    EXPECT_EQ(GetGUIGlobalState().m_HotControlState.hotControl, 0);

    LogCapture capture;
    // No window function is running here, so the call is refused with an error.
    GUIWindows::DragWindow(GetGUIGlobalState(), Rectf(0, 0, 10, 10));
    EXPECT_TRUE(capture.Contains("Dragwindow can only be called within a window callback"));
}
} // namespace
