/*
 * Keeps the state that GUI code reads while an OnGUI call runs, and hands out control ids from the
 * list of the current pass. BeginOnGUI installs a list and resets the colours and flags, controls
 * then ask for ids, and EndOnGUI drops the list and the leftovers. Names set ahead of a control
 * are tied to its id, so focus can later be found or moved by name. The current event is reached
 * through a pointer that is never null.
 */
#include "Runtime/IMGUI/GUIGlobalState.h"

#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingInvocation.h"

namespace
{
const ColorRGBAf kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The managed Event's master event becomes the current one again before its record changes.
void MakeManagedMasterEventCurrent()
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (manager == nullptr)
        return;
    ScriptMethodHandle* method = manager->GetScriptingMethodCache().FindMethod("TarnuEngine", "Event", "Internal_MakeMasterEventCurrent", kLookupStaticOnly);
    if (method == nullptr)
        return;
    ScriptingException* ignored = nullptr;
    InvokeStaticMethodReported(method->method, nullptr, &ignored);
}
} // namespace

GUIGlobalState::GUIGlobalState()
    : m_Color(kWhite), m_BackgroundColor(kWhite), m_ContentColor(kWhite), m_HotControlState(GetGUIHotControlState()),
      m_CurrentEvent(&m_MasterEvent)
{
}

void GUIGlobalState::BeginOnGUI(GUIControlIDList& list)
{
    m_CurrentList = &list;
    m_Color = m_BackgroundColor = m_ContentColor = kWhite;
    m_Enabled = true;
    m_Changed = false;
    m_Depth = 1;
    list.BeginPass();
    ++m_OnGUIDepth;
}

void GUIGlobalState::EndOnGUI()
{
    m_NextControlName.reset();
    m_MouseTooltip = UTF16String();
    m_KeyboardTooltip = UTF16String();
    m_CurrentList = nullptr;
    --m_OnGUIDepth;
}

// The event goes into the record scripts see as Event.current: the managed master event's when
// scripts run (it points the state at its record), the state's own otherwise.
void GUIGlobalState::SetCurrentEvent(const Event& event)
{
    // Back to the own record first: if the managed call below does nothing, the copy lands here
    // and not in a native record set earlier through SetEventPointer.
    m_CurrentEvent = &m_MasterEvent;
    MakeManagedMasterEventCurrent();
    *m_CurrentEvent = event;
}

void GUIGlobalState::SetEventPointer(Event* event)
{
    m_CurrentEvent = event != nullptr ? event : &m_MasterEvent;
}

int GUIGlobalState::GetControlID(int hint, int focusType) { return GetControlIDCore(hint, focusType, nullptr); }

int GUIGlobalState::GetControlIDWithRect(int hint, int focusType, const Rectf& rect)
{
    return GetControlIDCore(hint, focusType, &rect);
}

int GUIGlobalState::GetControlIDCore(int hint, int focusType, const Rectf* rect)
{
    // Outside a pass there is no list to match ids against, so a fresh id is returned and a
    // pending control name stays unused.
    if (m_CurrentList == nullptr)
        return m_HotControlState.TakeFreshID();
    const Event& event = *m_CurrentEvent;
    const int id = rect != nullptr
                       ? m_CurrentList->GetNextIDWithRect(hint, focusType, *rect, event, m_Enabled, m_KeyboardControl, m_HotControlState)
                       : m_CurrentList->GetNextID(hint, focusType, event, m_Enabled, m_KeyboardControl, m_HotControlState);
    // A passive control leaves the pending name for the next control that is not passive; the name
    // is used once and then cleared.
    if (focusType != kGUIFocusPassive && m_NextControlName != nullptr)
    {
        AddNamedControl(*m_NextControlName, id, m_CurrentWindowID);
        m_NextControlName.reset();
    }
    return id;
}

void GUIGlobalState::SetNextControlName(const char* name)
{
    m_NextControlName.reset(name != nullptr ? new std::string(name) : nullptr);
}

void GUIGlobalState::AddNamedControl(const std::string& name, int controlID, int windowID)
{
    // A name used twice keeps the later control: ids 5 then 9 under one name leave 9.
    if (m_NamedControls == nullptr)
        m_NamedControls.reset(new NamedControlMap());
    (*m_NamedControls)[name] = NamedControl{controlID, windowID};
}

std::string GUIGlobalState::GetNameOfFocusedControl() const
{
    if (m_NamedControls != nullptr)
        for (const auto& named : *m_NamedControls)
            if (named.second.controlID == m_KeyboardControl)
                return named.first;
    return std::string();
}

void GUIGlobalState::FocusControl(const char* name)
{
    if (m_NamedControls != nullptr && name != nullptr)
    {
        auto found = m_NamedControls->find(name);
        if (found != m_NamedControls->end())
        {
            m_KeyboardControl = found->second.controlID;
            GUIWindows::FocusWindow(*this, found->second.windowID);
            return;
        }
    }
    // Reached for a null name, an unknown one, or before any control was named.
    m_KeyboardControl = 0;
    GUIWindows::FocusWindow(*this, -1);
}

void GUIGlobalState::CycleKeyboardFocus(const std::vector<GUIControlIDList*>& lists, bool forward)
{
    m_KeyboardControl = NextKeyboardControl(lists, forward);
}

GUIGlobalState& GetGUIGlobalState()
{
    // Allocated once and never deleted, so it outlives static destructors at exit.
    static GUIGlobalState* state = new GUIGlobalState();
    return *state;
}
