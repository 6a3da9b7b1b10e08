/*
 * Sends each queued input event, and a repaint built from the last event, through the GUI
 * behaviours. A dispatch moves the kept keyboard and window state into the global state, runs a
 * layout pass that also learns each behaviour's depth, sorts by depth, runs the real event and
 * moves the state back. Input goes from the lowest depth up and stops at the first behaviour that
 * uses it; repaint goes the other way, so the lowest depth is drawn on top.
 */
#include "Runtime/IMGUI/GUIEventDispatcher.h"

#include <algorithm>

#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace
{
GUIEventDispatcher* gDispatcher = nullptr;

// The entry's void pointer must have been made from a MonoBehaviour pointer, as MonoBehaviourEntry
// does, or this cast back is invalid.
bool MonoBehaviourDoGUI(void* behaviour, int useLayout, int skinMode)
{
    return static_cast<MonoBehaviour*>(behaviour)->DoGUI(useLayout, skinMode);
}

GUIControlIDList& MonoBehaviourControlIDList(void* behaviour)
{
    return GUIControlIDListOf(static_cast<MonoBehaviour*>(behaviour)->GUIStateSlot());
}

GUIBehaviourEntry MonoBehaviourEntry(MonoBehaviour& behaviour)
{
    return GUIBehaviourEntry{ &behaviour, MonoBehaviourDoGUI, MonoBehaviourControlIDList };
}

// A list node holds a few pointers besides the entry.
const size_t kDepthNodeSize = sizeof(GUIDepthEntry) + 2 * sizeof(void*);
const size_t kDepthPoolChunkSize = 32768;

bool IsTab(const Event& event)
{
    return event.type == kEventKeyDown && (event.character == '\t' || event.character == 25);
}
} // namespace

bool GUIDispatcherEnvironment::EntryFor(BehaviourListNode& node, GUIBehaviourEntry& entry)
{
    // The cast is unchecked: with this environment, only nodes owned by a MonoBehaviour may be
    // added to the dispatcher.
    MonoBehaviour& behaviour = *static_cast<MonoBehaviour*>(node.GetOwner());
    entry = MonoBehaviourEntry(behaviour);
    return behaviour.GetUseGUILayout();
}

bool GUIDispatcherEnvironment::DialogEntry(GUIBehaviourEntry& entry)
{
    MonoBehaviour* dialog = static_cast<MonoBehaviour*>(GetUserAuthorizationManager().GetDialogBehaviour());
    if (dialog == nullptr)
        return false;
    entry = MonoBehaviourEntry(*dialog);
    return true;
}

float GUIDispatcherEnvironment::RealtimeSinceStartup()
{
    TimeManager* time = TimeManagerInstance();
    return time != nullptr ? static_cast<float>(time->GetRealtimeSinceStartup()) : 0.0f;
}

void GUIDispatcherEnvironment::ClearTextFieldInput()
{
    if (InputManager* input = InputManagerInstance())
        input->SetTextFieldInput(false);
}

// Named controls are moved out and the window set is lent as a raw pointer, so each MoveIn needs
// its MoveOut before this object's fields are read again.
void GUIKeyboardState::MoveIn(GUIGlobalState& state)
{
    state.m_KeyboardControl = keyboardControl;
    state.m_KeyboardFocusAllowed = keyboardFocusAllowed;
    state.NamedControls() = std::move(namedControls);
    state.m_Windows = windows.get();
}

// The window pointers are compared first because resetting a unique_ptr to the pointer it already
// holds would delete the set.
void GUIKeyboardState::MoveOut(GUIGlobalState& state)
{
    keyboardControl = state.m_KeyboardControl;
    keyboardFocusAllowed = state.m_KeyboardFocusAllowed;
    namedControls = std::move(state.NamedControls());
    // The window set is only lent: a set made during the dispatch is adopted here.
    if (state.m_Windows != windows.get())
        windows.reset(state.m_Windows);
    // Ends the loan, so the global state keeps no pointer to a set owned here.
    state.m_Windows = nullptr;
}

// A passed environment is not owned and must outlive the dispatcher. The initialisers depend on
// the declaration order: the default environment comes before the pointer to it, and the pool
// before the list that allocates from it.
GUIEventDispatcher::GUIEventDispatcher(GUIDispatcherEnvironment* environment)
    : m_DefaultEnvironment(environment == nullptr ? new GUIDispatcherEnvironment() : nullptr),
      m_Environment(environment != nullptr ? environment : m_DefaultEnvironment.get()),
      m_DepthPool(new MemoryPool(true, "mempoolalloc", kDepthNodeSize, kDepthPoolChunkSize, kMemPoolAlloc)),
      m_Depths(PoolStlAllocator<GUIDepthEntry>(m_DepthPool.get()))
{
}

GUIEventDispatcher::~GUIEventDispatcher()
{
    // The nodes go back to the pool while it still exists.
    m_Depths.clear();
}

void GUIEventDispatcher::QueueEvent(const Event& event)
{
    if (event.type == kEventMouseMove)
    {
        // Not dispatched, but the next repaint sees the new mouse position.
        m_LastEvent = event;
        return;
    }
    if (event.type == kEventIgnore)
        return;
    // Input time is when the event was queued, not when it is dispatched.
    if (event.type == kEventMouseDown || event.type == kEventMouseUp || event.type == kEventKeyDown)
        m_LastInputTime = m_Environment->RealtimeSinceStartup();
    m_LastEvent = event;
    m_Queue.push_back(event);
}

void GUIEventDispatcher::DispatchQueuedEvents()
{
    while (!m_Queue.empty())
    {
        // The event is removed only after its dispatch, as it is passed by reference. Events
        // queued meanwhile go to the back and are handled by this same loop.
        DispatchEvent(m_Queue.front(), kInputMode);
        m_Queue.pop_front();
    }
}

void GUIEventDispatcher::Repaint()
{
    m_Environment->ClearTextFieldInput();
    // Copying the last event gives the repaint its mouse position and modifiers.
    Event repaint(m_LastEvent);
    repaint.type = kEventRepaint;
    DispatchEvent(repaint, kRepaintMode);
}

void GUIEventDispatcher::DispatchEvent(const Event& event, DispatchMode mode)
{
    GUIGlobalState& state = GetGUIGlobalState();
    state.SetCurrentEvent(event);
    m_KeyboardState.MoveIn(state);
    GUIBehaviourEntry dialog{};
    const bool hasDialog = m_Environment->DialogEntry(dialog);
    const bool anyone = hasDialog || !m_Behaviours.empty();
    if (anyone)
        DispatchToBehaviours(state, mode, hasDialog, dialog);
    m_KeyboardState.MoveOut(state);
    if (m_KeyboardState.windows != nullptr)
        m_KeyboardState.windows->ReleaseHandles();
    // With nobody to call, the mouse counts as unused.
    m_MouseUsed = anyone && state.m_MouseUsed;
}

void GUIEventDispatcher::DispatchToBehaviours(GUIGlobalState& state, DispatchMode mode, bool hasDialog, const GUIBehaviourEntry& dialog)
{
    Event& event = state.GetCurrentEvent();
    // Worked out before any script runs, because the layout pass overwrites the event type that
    // IsTab tests.
    const int tabDirection = IsTab(event) ? ((event.modifiers & 1) != 0 ? -1 : 1) : 0;
    const int arrivalType = event.type;

    bool used = false;
    m_Targets.clear();
    // While the dialog is up it is the only target; the listed behaviours get neither layout nor
    // input.
    if (hasDialog)
        m_Targets.push_back(dialog);
    else
        m_Behaviours.ForEach([&](BehaviourListNode& node) {
            // A behaviour without layout runs at once, in list order and ahead of the depth-sorted
            // ones. If it uses an input event, the sorted ones do not receive that event.
            GUIBehaviourEntry entry;
            if (m_Environment->EntryFor(node, entry))
                m_Targets.push_back(entry);
            else if (!used)
                used = entry.doGUI(entry.behaviour, 0, 0);
        });

    // Read before the layout pass, so a modal window that appears during layout takes effect in
    // the next dispatch.
    const bool modal = state.m_Windows != nullptr && state.m_Windows->m_ModalWindow != nullptr;
    m_Depths.clear();
    if (!m_Targets.empty())
    {
        state.GetCurrentEvent().type = kEventLayout;
        GUIWindows::BeginWindows(state, true, !modal);
        for (const GUIBehaviourEntry& target : m_Targets)
        {
            target.doGUI(target.behaviour, 1, 0);
            // The depth is what the state holds when the script returns, so it must be taken
            // before the next one runs.
            m_Depths.push_back(GUIDepthEntry{ state.m_Depth, target });
        }
        state.m_ClipStack.BeginOnGUI(state.GetCurrentEvent());
        GUIWindows::EndWindows(state, !modal);
        state.m_ClipStack.EndOnGUI(state.GetCurrentEvent());
        // List sort is stable: A at 0, B at -1 and C at 0 become B, A, C. Input follows that
        // order; repaint reverses it and draws B last.
        m_Depths.sort([](const GUIDepthEntry& a, const GUIDepthEntry& b) { return a.depth < b.depth; });
        // Layout replaced the type; the real pass needs the one that arrived.
        state.GetCurrentEvent().type = arrivalType;
    }

    if (mode == kInputMode)
    {
        // Carries the flag over from earlier events; it lasts until a repaint clears it.
        state.m_MouseUsed = m_MouseUsed;
        RunInput(state, used, modal);
        // A press that nothing used takes the keyboard focus away.
        if (arrivalType == kEventMouseDown && !used)
            state.m_KeyboardControl = 0;
        if ((arrivalType == kEventMouseDown || arrivalType == kEventMouseUp) && used)
            state.m_MouseUsed = true;
    }
    else
        RunRepaint(state, modal);

    // Tab moves the focus only if no script used the key. With a focused window the cycle stays
    // within that window's controls; otherwise it runs through the behaviours in depth order.
    if (tabDirection != 0 && !used && !m_Depths.empty())
    {
        std::vector<GUIControlIDList*> lists;
        if (GUIWindow* focused = GetFocusedWindow(state.m_Windows))
            lists.push_back(&focused->controlIDs);
        else
            for (const GUIDepthEntry& depth : m_Depths)
                lists.push_back(&depth.entry.controlIDList(depth.entry.behaviour));
        state.CycleKeyboardFocus(lists, tabDirection == 1);
    }
}

void GUIEventDispatcher::RunInput(GUIGlobalState& state, bool& used, bool modal)
{
    bool windowsRan = false;
    for (DepthList::const_iterator it = m_Depths.begin(); it != m_Depths.end() && !used; ++it)
    {
        const bool last = std::next(it) == m_Depths.end();
        // Windows are handled once, around the first entry with a depth above 0, or the last entry
        // if there is none: for -1, 0, 2 that is the entry at 2. A modal window moves this to the
        // first entry.
        const bool windowsNow = !windowsRan && (modal || it->depth > 0 || last);
        if (windowsNow)
        {
            windowsRan = true;
            GUIWindows::BeginWindows(state, true, !modal);
        }
        used = it->entry.doGUI(it->entry.behaviour, 1, 0);
        // Reached even when the entry used the event, since the loop tests that only afterwards;
        // Begin and End stay paired.
        if (windowsNow)
            GUIWindows::EndWindows(state, !modal);
    }
}

void GUIEventDispatcher::RunRepaint(GUIGlobalState& state, bool modal)
{
    state.m_MouseUsed = false;
    m_MouseUsed = false;
    GUIWindows::BeginWindows(state, true, !modal);
    bool windowsDrawn = false;
    for (DepthList::const_reverse_iterator it = m_Depths.rbegin(); it != m_Depths.rend(); ++it)
    {
        it->entry.doGUI(it->entry.behaviour, 1, 0);
        const DepthList::const_reverse_iterator next = std::next(it);
        // Windows come before the first following entry whose depth is below 1: for 2, 0, -1 they
        // are drawn after 2 and lie under 0 and -1.
        if (!windowsDrawn && (next == m_Depths.rend() || next->depth < 1))
        {
            windowsDrawn = true;
            state.m_ClipStack.BeginOnGUI(state.GetCurrentEvent());
            GUIWindows::EndWindows(state, !modal);
            state.m_ClipStack.EndOnGUI(state.GetCurrentEvent());
        }
    }
    // The modal window is drawn after everything else, so it covers even the lowest depths.
    if (modal)
    {
        state.m_ClipStack.BeginOnGUI(state.GetCurrentEvent());
        GUIWindows::RepaintModalWindow(state);
        state.m_ClipStack.EndOnGUI(state.GetCurrentEvent());
    }
}

void InitializeGUI()
{
    // A repeated call keeps the existing dispatcher along with its queue and behaviour list.
    if (gDispatcher == nullptr)
        gDispatcher = new GUIEventDispatcher();
    GetGUIGlobalState();
}

void CleanupGUI()
{
    delete gDispatcher;
    gDispatcher = nullptr;
}

GUIEventDispatcher* GetGUIEventDispatcherPtr() { return gDispatcher; }

// The pointer is not tested: call this only between InitializeGUI and CleanupGUI, and use the
// pointer form elsewhere.
GUIEventDispatcher& GetGUIEventDispatcher() { return *gDispatcher; }
