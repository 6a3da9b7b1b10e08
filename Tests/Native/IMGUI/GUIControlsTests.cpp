// The event type as GUI code and single controls see it, and the button and toggle click logic.
#include <gtest/gtest.h>

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/Mono/GUIStyle.h"

namespace
{
// The state points at the fixture's own event, so what Put writes there is what the control
// functions read afterwards.
class GUIControlsTest : public ::testing::Test
{
protected:
    void SetUp() override { state.SetEventPointer(&event); }
    void TearDown() override { state.m_HotControlState.hotControl = 0; }

    // The current event at the position, clipped to (0, 0, 100, 100).
    void Put(int type, float x, float y)
    {
        // The mouse is set before the pass begins because the clip stack converts it. The area is
        // left open so that the controls called next are tested against it; since it starts at the
        // origin, local and global coordinates are the same.
        event.type = type;
        event.mousePosition = Vector2f(x, y);
        event.delta = Vector2f(0, 0);
        state.m_ClipStack.BeginOnGUI(event);
        state.m_ClipStack.Push(event, Rectf(0, 0, 100, 100), Vector2f(0, 0), Vector2f(0, 0), false);
    }

    GUIGlobalState state;
    Event event;
};

TEST_F(GUIControlsTest, EventTypeFilterTable)
{
    // Two different ids: the one being asked about, and another that may hold the hot state
    // instead.
    const int kControl = 40, kOther = 41;
    struct Case
    {
        int type;
        bool enabled, inside;
        int hot, keyboard;
        // The two answers agree wherever nothing is hot and part only when another control is. A
        // key down (4) outside the clip with 41 hot is still 4 for the GUI but 11, the filtered
        // type, for control 40; giving 40 the keyboard brings the 4 back.
        int forGUI, forControl;
    } cases[] = {
        // type enabled inside hot keyboard -> GUI, control kControl
        { 0, true, true, 0, 0, 0, 0 },
        { 0, true, false, 0, 0, 11, 11 },
        { 1, true, false, 0, 0, 11, 11 },
        { 9, true, false, 0, 0, 11, 11 },
        { 4, true, false, 0, 0, 4, 4 },
        { 0, false, true, 0, 0, 11, 11 },
        { 7, false, true, 0, 0, 7, 7 },
        { 12, false, false, 0, 0, 12, 12 },
        { 8, false, false, 0, 0, 8, 8 },
        // Another control is hot: input outside the clip only reaches the hot or focused control.
        { 4, true, false, kOther, 0, 4, 11 },
        { 4, true, false, kOther, kControl, 4, 4 },
        { 4, true, false, kControl, 0, 4, 4 },
        { 2, true, false, kControl, 0, 2, 2 },
        { 2, true, false, kOther, 0, 2, 11 },
        { 0, true, false, kOther, 0, 11, 11 },
        { 0, false, true, kControl, 0, 11, 11 },
        { 8, false, false, kOther, 0, 8, 8 },
        { 13, false, false, kOther, 0, 11, 13 },
    };
    for (const Case& c : cases)
    {
        // The area is 100 wide, so x 50 is inside and 150 outside. Everything a row depends on is
        // set anew, so the order of the rows does not matter.
        Put(c.type, c.inside ? 50.0f : 150.0f, 50.0f);
        state.m_Enabled = c.enabled;
        state.m_HotControlState.hotControl = c.hot;
        state.m_KeyboardControl = c.keyboard;
        EXPECT_EQ(GetEventTypeForGUI(state, event), c.forGUI) << "type " << c.type << " enabled " << c.enabled << " inside " << c.inside;
        EXPECT_EQ(GetEventTypeForControl(state, event, kControl), c.forControl)
            << "type " << c.type << " enabled " << c.enabled << " inside " << c.inside << " hot " << c.hot << " keyboard " << c.keyboard;
    }
    // The last row leaves the GUI disabled.
    state.m_Enabled = true;
}

TEST_F(GUIControlsTest, AButtonClicksOnlyWhenPressedAndReleasedInside)
{
    GUIStyle style;
    GUIContent content;
    // Covers 10 to 30 on both axes, and every step uses y 15, so x alone decides whether the mouse
    // is over the button.
    const Rectf rect(10, 10, 20, 20);
    const int id = 5;
    struct Step
    {
        // One event sent to the button, with the hot control and event type expected once the
        // button has handled it.
        int type;
        float x;
        bool clicked;
        int hotAfter;
        int typeAfter;
    };
    // The press makes the button hot. From then on it uses the drag and the release even at x 60,
    // outside it; the release gives up the hot state without a click.
    const Step pressDragOutRelease[] = { { 0, 15, false, id, 12 }, { 3, 60, false, id, 12 }, { 1, 60, false, 0, 12 } };
    // The press misses, so the button is not hot, and it leaves the later release over it unused:
    // the type stays 1.
    const Step pressOutsideReleaseInside[] = { { 0, 60, false, 0, 0 }, { 1, 15, false, 0, 1 } };
    // 29.5 is just inside the right edge at 30.
    const Step click[] = { { 0, 15, false, id, 12 }, { 1, 29.5f, true, 0, 12 } };
    // The hot control carries over from step to step, and each sequence ends with it at 0, ready
    // for the next. The result tells whether any step marked the GUI as changed, which only a
    // completed click should do.
    auto run = [&](const Step* steps, size_t count, const char* name) {
        state.m_Changed = false;
        for (size_t i = 0; i < count; ++i)
        {
            Put(steps[i].type, steps[i].x, 15);
            EXPECT_EQ(DoButtonControl(state, rect, content, style, id), steps[i].clicked) << name << " step " << i;
            EXPECT_EQ(state.m_HotControlState.hotControl, steps[i].hotAfter) << name << " step " << i;
            EXPECT_EQ(event.type, steps[i].typeAfter) << name << " step " << i;
        }
        return state.m_Changed;
    };
    EXPECT_FALSE(run(pressDragOutRelease, 3, "drag out"));
    EXPECT_FALSE(run(pressOutsideReleaseInside, 2, "press outside"));
    EXPECT_TRUE(run(click, 2, "click"));

    // A disabled GUI hides the press: the button never becomes hot.
    state.m_Enabled = false;
    // The same press that made the button hot above; only the enabled flag differs.
    Put(0, 15, 15);
    EXPECT_FALSE(DoButtonControl(state, rect, content, style, id));
    EXPECT_EQ(state.m_HotControlState.hotControl, 0);
    state.m_Enabled = true;
}

TEST_F(GUIControlsTest, AToggleFlipsOnAClickAndKeepsItsValueOtherwise)
{
    GUIStyle style;
    GUIContent content;
    const Rectf rect(0, 0, 20, 20);
    // The value passed in is true each time, so a returned true means unchanged. This press only
    // makes toggle 9 hot, which the release below needs in order to flip it.
    Put(0, 5, 5);
    EXPECT_TRUE(DoToggle(state, rect, 9, true, content, style));
    Put(1, 5, 5);
    EXPECT_FALSE(DoToggle(state, rect, 9, true, content, style));
    // A key down over the toggle is no click, so the value comes back as it was.
    Put(4, 5, 5);
    EXPECT_TRUE(DoToggle(state, rect, 9, true, content, style));
}
TEST_F(GUIControlsTest, ALabelsTooltipShowsOnlyWhileHoveredInsideTheVisibleArea)
{
    GUIStyle style;
    GUIContent content;
    content.m_Tooltip.FromUTF8("tip");
    struct Case
    {
        int type;
        float x, y;
        // In the coordinates of the area Put opens, which ends at 100: the last label reaches 110,
        // so the mouse at x 105 is over the label but not over its visible part.
        Rectf label;
        bool shown;
    } cases[] = {
        { kEventRepaint, 15, 15, Rectf(10, 10, 20, 20), true },
        { kEventRepaint, 30, 15, Rectf(10, 10, 20, 20), false }, // the right edge is outside
        { kEventMouseMove, 15, 15, Rectf(10, 10, 20, 20), false }, // only the repaint sets it
        { kEventRepaint, 105, 95, Rectf(90, 90, 20, 20), false }, // inside the label, cut by the clip
    };
    for (const Case& c : cases)
    {
        Put(c.type, c.x, c.y);
        // Cleared for each row, or a tooltip set by an earlier row would count as shown in this
        // one.
        state.SetMouseTooltip(UTF16String());
        DoLabel(state, c.label, content, style);
        EXPECT_EQ(state.GetMouseTooltip().Length() > 0, c.shown) << c.x << ", " << c.y;
    }
}
} // namespace
