// Control ids from pass to pass, used events, requests outside OnGUI, Tab cycling over the lists,
// named controls and tooltips.
#include <gtest/gtest.h>

#include "Runtime/IMGUI/GUIGlobalState.h"

namespace
{
const int kHintA = 100, kHintB = 200;

class GUIControlIDTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        event.type = kEventLayout;
        state.SetEventPointer(&event);
    }
    void TearDown() override { state.SetEventPointer(nullptr); }

    // One pass over the list with the hints, returning the ids.
    std::vector<int> Pass(GUIControlIDList& list, std::initializer_list<int> hints, int focusType = kGUIFocusKeyboard)
    {
        std::vector<int> ids;
        state.BeginOnGUI(list);
        for (int hint : hints)
            ids.push_back(state.GetControlID(hint, focusType));
        state.EndOnGUI();
        return ids;
    }
    int Fresh() { return state.m_HotControlState.nextControlID; }

    GUIGlobalState state;
    Event event;
};

TEST_F(GUIControlIDTest, IdsStayStableFromPassToPass)
{
    GUIControlIDList list;
    const int first = Fresh();
    EXPECT_EQ((std::vector<int>{first, first + 1}), Pass(list, {kHintA, kHintB}));
    EXPECT_EQ((std::vector<int>{first, first + 1}), Pass(list, {kHintA, kHintB}));
    // Only B: A's entry is skipped, and a later A is new.
    EXPECT_EQ((std::vector<int>{first + 1, first + 2}), Pass(list, {kHintB, kHintA}));

    event.type = kEventUsed;
    EXPECT_EQ((std::vector<int>{-1}), Pass(list, {kHintA}));
    EXPECT_EQ(first + 3, Fresh());

    // Outside OnGUI: a fresh id from the shared counter.
    EXPECT_EQ(first + 3, state.GetControlID(kHintA, kGUIFocusKeyboard));
    EXPECT_EQ(first + 4, Fresh());
}

TEST_F(GUIControlIDTest, TabCyclesOverTheLists)
{
    event.type = kEventKeyDown;
    GUIControlIDList one, two;
    const std::vector<int> ids = Pass(one, {1, 2, 3});
    Pass(two, {4});
    std::vector<GUIControlIDList*> lists = {&one};
    struct Case { int focused; bool forward; int expected; bool bothLists; } cases[] = {
        {0, true, ids[0], false},      // nothing focused: the first
        {ids[1], true, ids[2], false}, // the next in the list
        {ids[2], true, ids[0], false}, // the last wraps within the only list
        {ids[0], false, ids[2], false},
        {ids[2], true, -2, true},      // the last wraps to the next list's first (filled in below)
    };
    for (const Case& test : cases)
    {
        state.m_KeyboardControl = test.focused;
        Pass(one, {1, 2, 3});
        GUIControlIDList& other = two;
        const std::vector<int> otherIDs = Pass(other, {4});
        lists = test.bothLists ? std::vector<GUIControlIDList*>{&one, &two} : std::vector<GUIControlIDList*>{&one};
        state.CycleKeyboardFocus(lists, test.forward);
        EXPECT_EQ(test.expected == -2 ? otherIDs[0] : test.expected, state.m_KeyboardControl) << test.focused;
    }
    // No keyboard-focusable control anywhere: 0.
    GUIControlIDList buttons;
    Pass(buttons, {1, 2}, kGUIFocusNative);
    EXPECT_EQ(0, NextKeyboardControl({&buttons}, true));
    EXPECT_EQ(0, NextKeyboardControl({&buttons}, false));
}

TEST_F(GUIControlIDTest, NamedControlsAndTooltips)
{
    GUIControlIDList list;
    state.BeginOnGUI(list);
    state.SetNextControlName("field");
    const int passive = state.GetControlID(kHintA, kGUIFocusPassive);
    const int named = state.GetControlID(kHintB, kGUIFocusKeyboard);
    const int unnamed = state.GetControlID(kHintB, kGUIFocusKeyboard);
    state.FocusControl("field");
    EXPECT_EQ(named, state.m_KeyboardControl);
    EXPECT_EQ("field", state.GetNameOfFocusedControl());
    EXPECT_NE(passive, state.m_KeyboardControl);
    state.m_KeyboardControl = unnamed;
    EXPECT_EQ("", state.GetNameOfFocusedControl());
    state.FocusControl("missing");
    EXPECT_EQ(0, state.m_KeyboardControl);

    UTF16String mouse, keyboard;
    mouse.FromUTF8("mouse");
    keyboard.FromUTF8("keys");
    state.SetKeyboardTooltip(keyboard);
    EXPECT_EQ(4, state.GetTooltip().Length());
    state.SetMouseTooltip(mouse);
    EXPECT_EQ(5, state.GetTooltip().Length());
    state.EndOnGUI();
    EXPECT_EQ(0, state.GetTooltip().Length());
}
}
