/*
 * Turns the state's current event into what a GUI or one control may see, then draws or operates a
 * label, button or toggle with it. Buttons and toggles draw on a repaint and hand the other types
 * to one shared click routine. A click spans several calls: the press stores the control's id as
 * the hot control in the global state, and a later release completes it. A control must therefore
 * get the same id on each of those events.
 */
#include "Runtime/IMGUI/GUIControls.h"

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/Mono/GUIStyle.h"

namespace
{
const int kButtonHint = 2001146706;

bool Contains(const Rectf& rect, const Vector2f& point)
{
    // Half-open on both axes: with x = 10 and width = 20, 10 is inside and 30 is not, so
    // neighbours sharing an edge do not both claim a point on it.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

bool IsMouseDownOrUp(int type)
{
    return type == kEventMouseDown || type == kEventMouseUp || type == 9 || type == 10;
}

// Press, release and drag of a clickable control; on a click inside, the changed flag is set and
// true returned. Repaint is left to the caller.
bool HandleClick(GUIGlobalState& state, const Rectf& rect, int controlID, int type)
{
    Event& event = state.GetCurrentEvent();
    GUIHotControlState& hot = state.m_HotControlState;
    const bool inside = Contains(rect, event.mousePosition);
    switch (type)
    {
    case kEventMouseDown:
        if (inside)
        {
            // Being hot lets the control keep receiving drags and the release after the mouse has
            // left it.
            hot.hotControl = controlID;
            event.type = kEventUsed;
        }
        return false;
    case kEventMouseUp:
        if (hot.hotControl != controlID)
            return false;
        // Cleared for a release outside too, which ends the press without a click.
        hot.hotControl = 0;
        event.type = kEventUsed;
        if (inside)
            state.m_Changed = true;
        return inside;
    case kEventMouseDrag:
        if (hot.hotControl == controlID)
            event.type = kEventUsed;
        return false;
    default:
        return false;
    }
}
} // namespace

int GetEventTypeForGUI(const GUIGlobalState& state, const Event& event)
{
    const int type = event.type;
    // A disabled GUI must still be laid out and drawn, so only input is hidden.
    if (!state.m_Enabled)
        return type == kEventRepaint || type == kEventLayout || type == kEventUsed ? type : kEventIgnore;
    if (IsMouseDownOrUp(type) && !state.m_ClipStack.IsMouseInsideClip())
        return kEventIgnore;
    return type;
}

int GetEventTypeForControl(const GUIGlobalState& state, const Event& event, int controlID)
{
    const int hotControl = state.m_HotControlState.hotControl;
    if (hotControl == 0)
        return GetEventTypeForGUI(state, event);
    const int type = event.type;
    const bool hot = controlID == hotControl;
    const bool inside = state.m_ClipStack.IsMouseInsideClip();
    // Relies on the numeric order of the event types. The keyboard control gets this range even
    // with the mouse outside the clip.
    if (type >= kEventKeyDown && type <= kEventScrollWheel)
        return state.m_Enabled && (inside || hot || controlID == state.m_KeyboardControl) ? type : kEventIgnore;
    if (type > kEventScrollWheel)
        return type;
    // What is left lies below kEventKeyDown; keyboard focus does not count here.
    return state.m_Enabled && (inside || hot) ? type : kEventIgnore;
}

void DoLabel(GUIGlobalState& state, const Rectf& rect, const GUIContent& content, GUIStyle& style)
{
    const Event& event = state.GetCurrentEvent();
    if (event.type != kEventRepaint)
        return;
    style.Draw(rect, content, false, false, false, false);
    // The second test stops a part of the label that is clipped away from giving a tooltip.
    if (content.m_Tooltip.Length() > 0 && Contains(rect, event.mousePosition) &&
        Contains(state.m_ClipStack.GetVisibleRect(), event.mousePosition))
        state.SetMouseTooltip(content.m_Tooltip);
}

bool DoButton(GUIGlobalState& state, const Rectf& rect, const GUIContent& content, GUIStyle& style)
{
    const int id = state.GetControlIDWithRect(kButtonHint, kGUIFocusNative, rect);
    return DoButtonControl(state, rect, content, style, id);
}

bool DoButtonControl(GUIGlobalState& state, const Rectf& rect, const GUIContent& content, GUIStyle& style, int controlID)
{
    const int type = GetEventTypeForControl(state, state.GetCurrentEvent(), controlID);
    if (type == kEventRepaint)
    {
        style.DrawControl(rect, content, controlID, false);
        return false;
    }
    return HandleClick(state, rect, controlID, type);
}

bool DoToggle(GUIGlobalState& state, const Rectf& rect, int controlID, bool value, const GUIContent& content, GUIStyle& style)
{
    const int type = GetEventTypeForControl(state, state.GetCurrentEvent(), controlID);
    if (type == kEventRepaint)
    {
        style.DrawControl(rect, content, controlID, value);
        return value;
    }
    // Nothing is stored here: the caller must keep the result and pass it as the next call's
    // value.
    return HandleClick(state, rect, controlID, type) ? !value : value;
}
