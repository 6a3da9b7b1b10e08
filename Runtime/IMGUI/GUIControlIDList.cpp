/*
 * Hands out control ids by matching requests against the entries of earlier passes, and on
 * key-down events notes the ids around the focused control. BeginPass rewinds the search and
 * clears those notes, the requests of the pass fill them in, and NextKeyboardControl reads them
 * across several lists. It therefore needs a finished key-down pass over the lists it is given.
 */
#include "Runtime/IMGUI/GUIControlIDList.h"

#include "Runtime/IMGUI/Event.h"

GUIHotControlState& GetGUIHotControlState()
{
    static GUIHotControlState* state = new GUIHotControlState();
    return *state;
}

void GUIControlIDList::BeginPass()
{
    m_CyclingState = kLookingForKeyboardControl;
    m_FirstKeyboardID = m_LastKeyboardID = m_PreviousKeyboardID = m_NextKeyboardID = -1;
    m_HasKeyboardControl = false;
    m_SearchPosition = 0;
}

// Searches onward from the last match, so skipped entries cannot be matched again in this pass.
// With stored hints 5, 7, 9, the requests 5 and 9 match, but a later 7 gets a fresh id at the end.
// The search position is then at the end too, so further requests in the pass also get fresh ids.
int GUIControlIDList::GetIDForHint(int hint, bool keyboardFocusable, GUIHotControlState& hot)
{
    for (size_t i = size_t(m_SearchPosition); i < m_Entries.size(); ++i)
    {
        if (m_Entries[i].hint != hint)
            continue;
        m_SearchPosition = int(i) + 1;
        if (m_Entries[i].id != 0)
            return m_Entries[i].id;
        break;
    }
    const int id = hot.TakeFreshID();
    m_Entries.push_back(GUIControlIDEntry{hint, id, keyboardFocusable ? 1 : 0, Rectf(-1, -1, -1, -1)});
    m_SearchPosition = int(m_Entries.size());
    return id;
}

int GUIControlIDList::GetNextID(int hint, int focusType, const Event& event, bool enabled, int keyboardControl,
                                GUIHotControlState& hot)
{
    if (event.type == kEventUsed)
        return -1;
    const bool keyboardFocusable = focusType != kGUIFocusNative && focusType != kGUIFocusPassive;
    const int id = GetIDForHint(hint, keyboardFocusable, hot);
    if (event.type == kEventKeyDown && enabled && keyboardFocusable)
    {
        // For ids 1, 2, 3 with the keyboard control at 2: 1 becomes first and previous, 2 switches
        // the state, 3 becomes next, and last ends at 3.
        if (m_CyclingState == kKeyboardControlSeen)
        {
            m_NextKeyboardID = id;
            m_CyclingState = kCyclingDone;
        }
        else if (m_CyclingState == kLookingForKeyboardControl)
        {
            if (m_FirstKeyboardID == -1)
                m_FirstKeyboardID = id;
            if (id == keyboardControl)
            {
                m_CyclingState = kKeyboardControlSeen;
                m_HasKeyboardControl = true;
            }
            else
                m_PreviousKeyboardID = id;
        }
        m_LastKeyboardID = id;
    }
    return id;
}

int GUIControlIDList::GetNextIDWithRect(int hint, int focusType, const Rectf& rect, const Event& event, bool enabled,
                                        int keyboardControl, GUIHotControlState& hot)
{
    const int id = GetNextID(hint, focusType, event, enabled, keyboardControl, hot);
    // GetIDForHint leaves m_SearchPosition one past the entry it used, so the entry before it
    // belongs to this id.
    if (event.type != kEventLayout && event.type != kEventUsed && focusType != kGUIFocusNative &&
        focusType != kGUIFocusPassive && m_SearchPosition > 0)
        m_Entries[size_t(m_SearchPosition - 1)].rect = rect;
    return id;
}

int NextKeyboardControl(const std::vector<GUIControlIDList*>& lists, bool forward)
{
    const int n = int(lists.size());
    if (n == 0)
        return 0;
    int f = -1;
    for (int i = 0; i < n && f < 0; ++i)
        if (lists[size_t(i)]->HasKeyboardControl())
            f = i;
    if (forward)
    {
        if (f >= 0 && lists[size_t(f)]->GetNextKeyboardID() != -1)
            return lists[size_t(f)]->GetNextKeyboardID();
        // Starting after f and visiting n lists ends at f itself: for f = 2 of 3 lists the order
        // is 0, 1, 2.
        const int start = f >= 0 ? (f + 1) % n : 0;
        for (int k = 0; k < n; ++k)
        {
            const int id = lists[size_t((start + k) % n)]->GetFirstKeyboardID();
            if (id != -1)
                return id;
        }
        return 0;
    }
    if (f >= 0 && lists[size_t(f)]->GetPreviousKeyboardID() != -1)
        return lists[size_t(f)]->GetPreviousKeyboardID();
    // From the list before f (or the last list) backwards, ending after f itself (or the first list).
    const int start = f >= 0 ? (f - 1 + n) % n : n - 1;
    // Adding n before the remainder keeps the index from going negative: for f = 0 of 3 lists the
    // order is 2, 1, 0.
    for (int k = 0; k < n; ++k)
    {
        const int id = lists[size_t((start - k + n) % n)]->GetLastKeyboardID();
        if (id != -1)
            return id;
    }
    return 0;
}

// The slot must be null or hold a list made here, because the cast from void* is not checked.
GUIControlIDList& GUIControlIDListOf(void*& state)
{
    if (state == nullptr)
        state = new GUIControlIDList();
    return *static_cast<GUIControlIDList*>(state);
}
