#pragma once
// Everything an OnGUI call sees: the current event, the GUI colours and flags, the keyboard
// control, the clip stack with the GUI matrix, the tooltips, the named controls and the control-id
// list of the behaviour or window being run. One process-wide instance. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "Runtime/IMGUI/Event.h"
#include "Runtime/IMGUI/GUIClipStack.h"
#include "Runtime/IMGUI/GUIControlIDList.h"
#include "Runtime/IMGUI/UTF16String.h"
#include "Runtime/Math/Color.h"

struct NamedControl
{
    int controlID;
    int windowID; // -1 outside windows
};
typedef std::map<std::string, NamedControl> NamedControlMap;
class GUIWindowState;

class GUIGlobalState
{
public:
    GUIGlobalState();

    // Around every OnGUI call and window function: colours white, enabled, depth 1, the list's
    // pass begun; the end forgets the next control name and the tooltips.
    void BeginOnGUI(GUIControlIDList& list);
    void EndOnGUI();

    // A copy of the event becomes the current event (the master record).
    void SetCurrentEvent(const Event& event);
    // A native record becomes the current event; null returns to the master record.
    void SetEventPointer(Event* event);
    Event& GetCurrentEvent() { return *m_CurrentEvent; }
    const Event& GetCurrentEvent() const { return *m_CurrentEvent; }

    int GetControlID(int hint, int focusType);
    int GetControlIDWithRect(int hint, int focusType, const Rectf& rect);

    void SetNextControlName(const char* name);
    // The name of the focused control; empty when none.
    std::string GetNameOfFocusedControl() const;
    // Focuses the named control and its window; an unknown name clears the keyboard control and
    // unfocuses windows.
    void FocusControl(const char* name);
    void AddNamedControl(const std::string& name, int controlID, int windowID);

    void SetMouseTooltip(const UTF16String& tooltip) { m_MouseTooltip = tooltip; }
    void SetKeyboardTooltip(const UTF16String& tooltip) { m_KeyboardTooltip = tooltip; }
    // The mouse tooltip if set, else the keyboard tooltip.
    const UTF16String& GetTooltip() const { return m_MouseTooltip.Length() > 0 ? m_MouseTooltip : m_KeyboardTooltip; }
    const UTF16String& GetMouseTooltip() const { return m_MouseTooltip; }

    void CycleKeyboardFocus(const std::vector<GUIControlIDList*>& lists, bool forward);

    int m_KeyboardControl = 0;
    ColorRGBAf m_Color, m_BackgroundColor, m_ContentColor;
    bool m_Enabled = true;
    bool m_Changed = false;
    int m_Depth = 0;
    bool m_KeyboardFocusAllowed = true;
    // The window whose function runs (-1 outside windows).
    int m_CurrentWindowID = -1;
    GUIClipStack m_ClipStack;
    bool m_MouseUsed = false;
    GUIHotControlState& m_HotControlState;
    int m_OnGUIDepth = 0;

    // The window set of the dispatch (the dispatcher's keyboard state owns it); none outside one.
    GUIWindowState* m_Windows = nullptr;

    GUIControlIDList* GetCurrentControlIDList() const { return m_CurrentList; }
    // Puts back the list of an enclosing pass (a window function ran inside it).
    void SetCurrentControlIDList(GUIControlIDList* list) { m_CurrentList = list; }
    // The named controls, handed to and from the dispatcher's keyboard state around each dispatch.
    std::unique_ptr<NamedControlMap>& NamedControls() { return m_NamedControls; }

private:
    int GetControlIDCore(int hint, int focusType, const Rectf* rect);

    std::unique_ptr<NamedControlMap> m_NamedControls;
    std::unique_ptr<std::string> m_NextControlName;
    UTF16String m_MouseTooltip;
    UTF16String m_KeyboardTooltip;
    GUIControlIDList* m_CurrentList = nullptr;
    Event m_MasterEvent;
    Event* m_CurrentEvent;
};

GUIGlobalState& GetGUIGlobalState();
