#pragma once
// Control ids: the n-th request with the same hint in a behaviour's or window's pass gets the same
// id as long as the sequence of requests does not change, so immediate-mode controls recognise
// themselves from one event to the next. The list also records, on key-down passes, the keyboard
// focusable ids around the keyboard control for Tab cycling. Main thread only.

#include <vector>

#include "Runtime/Math/Rect.h"

class Event;

// Focus types: passive controls are never named nor keyboard-focusable; native ones (the button)
// are not keyboard-focusable either; every other value is.
enum GUIFocusType
{
    kGUIFocusNative = 0,
    kGUIFocusKeyboard = 1,
    kGUIFocusPassive = 2
};

// The ids shared by every list: the next fresh id (never reused), the hot control and whether
// controls may show hover looks.
struct GUIHotControlState
{
    int nextControlID = 1;
    int hotControl = 0;
    bool hoverAllowed = true;

    int TakeFreshID() { return nextControlID++; }
};
GUIHotControlState& GetGUIHotControlState();

struct GUIControlIDEntry
{
    int hint;
    int id;
    int keyboardFocusable;
    Rectf rect;
};

class GUIControlIDList
{
public:
    enum CyclingState
    {
        kLookingForKeyboardControl = 1,
        kKeyboardControlSeen = 2,
        kCyclingDone = 3
    };

    // Resets the pass (the entries stay, so ids stay stable).
    void BeginPass();
    // -1 (nothing recorded) while the event is used.
    int GetNextID(int hint, int focusType, const Event& event, bool enabled, int keyboardControl,
                  GUIHotControlState& hot);
    // GetNextID, and for keyboard-focusable controls outside layout and used events the rectangle.
    int GetNextIDWithRect(int hint, int focusType, const Rectf& rect, const Event& event, bool enabled,
                          int keyboardControl, GUIHotControlState& hot);

    int GetFirstKeyboardID() const { return m_FirstKeyboardID; }
    int GetLastKeyboardID() const { return m_LastKeyboardID; }
    int GetPreviousKeyboardID() const { return m_PreviousKeyboardID; }
    int GetNextKeyboardID() const { return m_NextKeyboardID; }
    bool HasKeyboardControl() const { return m_HasKeyboardControl; }
    const std::vector<GUIControlIDEntry>& GetEntries() const { return m_Entries; }

private:
    int GetIDForHint(int hint, bool keyboardFocusable, GUIHotControlState& hot);

    int m_CyclingState = kLookingForKeyboardControl;
    int m_FirstKeyboardID = -1;
    int m_LastKeyboardID = -1;
    int m_PreviousKeyboardID = -1;
    int m_NextKeyboardID = -1;
    bool m_HasKeyboardControl = false;
    std::vector<GUIControlIDEntry> m_Entries;
    int m_SearchPosition = 0;
};

// The control Tab (forward) or Shift-Tab moves the keyboard focus to over the lists of a dispatch,
// wrapping to the next or previous list; 0 when no list has a keyboard-focusable control.
int NextKeyboardControl(const std::vector<GUIControlIDList*>& lists, bool forward);

// The control-id list kept in a behaviour's GUI state slot, made on first use.
GUIControlIDList& GUIControlIDListOf(void*& state);
