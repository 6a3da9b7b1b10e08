// The dispatcher over recording behaviours: call order per event type, depth order, focus
// clearing and Tab, the queue's filtering and the mouse-used flag.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Runtime/IMGUI/GUIEventDispatcher.h"

namespace
{
struct FakeBehaviour
{
    std::string name;
    bool layout = true;
    int depth = 1;
    // Uses every event of these types.
    std::vector<int> uses;
    // Asks for one keyboard-focusable control with this hint (0: none).
    int hint = 0;
    std::vector<std::string>* log = nullptr;
    GUIControlIDList list;
    BehaviourListNode node;
    int lastControlID = 0;
};

std::string Record(const FakeBehaviour& behaviour, int type, int useLayout)
{
    return behaviour.name + ":" + std::to_string(type) + (useLayout ? "" : "n");
}

bool FakeDoGUI(void* target, int useLayout, int)
{
    FakeBehaviour& behaviour = *static_cast<FakeBehaviour*>(target);
    GUIGlobalState& state = GetGUIGlobalState();
    Event& event = state.GetCurrentEvent();
    behaviour.log->push_back(Record(behaviour, event.type, useLayout));
    state.BeginOnGUI(behaviour.list);
    state.m_Depth = behaviour.depth;
    if (behaviour.hint != 0)
        behaviour.lastControlID = state.GetControlID(behaviour.hint, kGUIFocusKeyboard);
    for (int type : behaviour.uses)
        if (event.type == type)
            event.type = kEventUsed;
    state.EndOnGUI();
    return event.type == kEventUsed;
}

GUIControlIDList& FakeControlIDList(void* target) { return static_cast<FakeBehaviour*>(target)->list; }

class RecordingEnvironment : public GUIDispatcherEnvironment
{
public:
    bool EntryFor(BehaviourListNode& node, GUIBehaviourEntry& entry) override
    {
        FakeBehaviour& behaviour = *behaviours.at(&node);
        entry = GUIBehaviourEntry{ &behaviour, FakeDoGUI, FakeControlIDList };
        return behaviour.layout;
    }
    bool DialogEntry(GUIBehaviourEntry&) override { return false; }
    float RealtimeSinceStartup() override { return now; }
    void ClearTextFieldInput() override { ++textFieldClears; }

    std::map<BehaviourListNode*, FakeBehaviour*> behaviours;
    float now = 0.0f;
    int textFieldClears = 0;
};

class GUIEventDispatcherTest : public ::testing::Test
{
protected:
    GUIEventDispatcherTest() : dispatcher(&environment) {}

    FakeBehaviour& Add(const std::string& name, bool layout = true, int depth = 1)
    {
        behaviours.emplace_back(new FakeBehaviour());
        FakeBehaviour& behaviour = *behaviours.back();
        behaviour.name = name;
        behaviour.layout = layout;
        behaviour.depth = depth;
        behaviour.log = &log;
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
    static Event Key(uint16_t character, int modifiers = 0)
    {
        Event event = Make(kEventKeyDown);
        event.character = character;
        event.modifiers = modifiers;
        return event;
    }
    void Dispatch(const Event& event) { dispatcher.DispatchEvent(event, GUIEventDispatcher::kInputMode); }
    std::vector<std::string> TakeLog() { std::vector<std::string> taken; taken.swap(log); return taken; }

    RecordingEnvironment environment;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<FakeBehaviour>> behaviours;
    GUIEventDispatcher dispatcher;
};

typedef std::vector<std::string> Calls;

TEST_F(GUIEventDispatcherTest, InputGoesFrontFirstAndRepaintBackFirstAfterALayoutPass)
{
    Add("back", true, 3);
    Add("plain", false);
    Add("front", true, -2);
    Add("tie", true, 3);

    Dispatch(Make(kEventMouseDown));
    // The behaviour without layout runs once, before the layout pass; equal depths keep their order.
    EXPECT_EQ(TakeLog(), (Calls{ "plain:0n", "back:8", "front:8", "tie:8", "front:0", "back:0", "tie:0" }));

    dispatcher.Repaint();
    EXPECT_EQ(TakeLog(), (Calls{ "plain:7n", "back:8", "front:8", "tie:8", "tie:7", "back:7", "front:7" }));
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
    EXPECT_EQ(TakeLog(), (Calls{ "plain1:0n", "plain2:0n", "front:8", "back:8", "front:0" }));
    EXPECT_TRUE(dispatcher.GetMouseUsed());
    Dispatch(Make(kEventMouseUp));
    EXPECT_TRUE(dispatcher.GetMouseUsed()) << "the flag accumulates over a frame's input";
    TakeLog();

    // A behaviour without layout that uses the event keeps the next one and the depth walk out.
    plainFirst.uses = { kEventKeyDown };
    Dispatch(Key('a'));
    EXPECT_EQ(TakeLog(), (Calls{ "plain1:4n", "front:8", "back:8" }));

    dispatcher.Repaint();
    EXPECT_FALSE(dispatcher.GetMouseUsed());
}

TEST_F(GUIEventDispatcherTest, AClickOnNothingClearsTheKeyboardControl)
{
    FakeBehaviour& behaviour = Add("only");
    dispatcher.GetKeyboardState().keyboardControl = 77;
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
    behaviour.node.Unlink();
    dispatcher.GetKeyboardState().keyboardControl = 5;

    Dispatch(Make(kEventMouseDown));
    EXPECT_FALSE(dispatcher.GetMouseUsed());
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, 5);
}

TEST_F(GUIEventDispatcherTest, TabMovesFocusOverTheDepthOrderedListsAndShiftGoesBack)
{
    FakeBehaviour& back = Add("back", true, 2);
    FakeBehaviour& front = Add("front", true, 0);
    back.hint = 10;
    front.hint = 20;
    dispatcher.Repaint();
    TakeLog();

    Dispatch(Key('\t'));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, front.lastControlID);
    Dispatch(Key('\t'));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, back.lastControlID);
    Dispatch(Key('\t', 1));
    EXPECT_EQ(dispatcher.GetKeyboardState().keyboardControl, front.lastControlID);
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
    dispatcher.QueueEvent(Make(kEventMouseDown, 1, 1));
    environment.now = 9.0f;
    dispatcher.QueueEvent(Make(kEventMouseMove, 40, 50));
    dispatcher.QueueEvent(Make(kEventIgnore));
    dispatcher.QueueEvent(Make(kEventMouseDrag, 2, 2));
    EXPECT_EQ(dispatcher.GetQueuedEventCount(), 2u);
    EXPECT_FLOAT_EQ(dispatcher.GetLastInputTime(), 4.5f) << "drags do not count as input";
    dispatcher.QueueEvent(Make(kEventMouseMove, 40, 50));

    dispatcher.DispatchQueuedEvents();
    EXPECT_EQ(dispatcher.GetQueuedEventCount(), 0u);
    EXPECT_EQ(TakeLog(), (Calls{ "only:8", "only:0", "only:8", "only:3" }));

    dispatcher.Repaint();
    EXPECT_EQ(GetGUIGlobalState().GetCurrentEvent().mousePosition, Vector2f(40, 50));
}
} // namespace
