#pragma once
// The event type as GUI code sees it (input hidden from a disabled GUI and from controls the mouse
// is not over) and the three controls built natively: label, button and toggle. They work on the
// GUI global state's current event. Main thread only.

#include "Runtime/Math/Rect.h"

class Event;
class GUIGlobalState;
class GUIStyle;
struct GUIContent;

// The event is read with the state's flags (the state's current event, or a script's event).
int GetEventTypeForGUI(const GUIGlobalState& state, const Event& event);
int GetEventTypeForControl(const GUIGlobalState& state, const Event& event, int controlID);

void DoLabel(GUIGlobalState& state, const Rectf& rect, const GUIContent& content, GUIStyle& style);
// True when clicked: pressed and released inside.
bool DoButton(GUIGlobalState& state, const Rectf& rect, const GUIContent& content, GUIStyle& style);
bool DoButtonControl(GUIGlobalState& state, const Rectf& rect, const GUIContent& content, GUIStyle& style, int controlID);
// The new value: flipped by a click.
bool DoToggle(GUIGlobalState& state, const Rectf& rect, int controlID, bool value, const GUIContent& content, GUIStyle& style);
