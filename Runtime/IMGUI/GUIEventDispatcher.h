#pragma once
// Runs the immediate-mode GUI: input events queued during the frame and the frame's repaint go to
// every OnGUI behaviour, each after a layout pass, in GUI depth order with the windows at their
// place, and Tab moves the keyboard focus. One instance between InitializeGUI and CleanupGUI.
// Main thread only.

#include <deque>
#include <list>
#include <memory>
#include <vector>

#include "Runtime/IMGUI/Event.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Misc/BehaviourListNode.h"
#include "Runtime/Serialize/PoolStlAllocator.h"

// One behaviour as the dispatcher calls it: its OnGUI pass (true when the event was used) and its
// control-id list (made on first use).
struct GUIBehaviourEntry
{
    void* behaviour;
    bool (*doGUI)(void* behaviour, int useLayout, int skinMode);
    GUIControlIDList& (*controlIDList)(void* behaviour);
};

struct GUIDepthEntry
{
    int depth;
    GUIBehaviourEntry entry;
};

// What the dispatcher needs of the engine around it; the default one reaches MonoBehaviours, the
// user-authorization dialog, the time manager and the input manager.
class GUIDispatcherEnvironment
{
public:
    virtual ~GUIDispatcherEnvironment() = default;
    // The entry of a listed behaviour; true when its script uses GUI layout.
    virtual bool EntryFor(BehaviourListNode& node, GUIBehaviourEntry& entry);
    // The authorization dialog's entry, when the dialog is up.
    virtual bool DialogEntry(GUIBehaviourEntry& entry);
    virtual float RealtimeSinceStartup();
    virtual void ClearTextFieldInput();
};

// The GUI state that stays with the dispatcher between dispatches.
struct GUIKeyboardState
{
    int keyboardControl = 0;
    bool keyboardFocusAllowed = true;
    std::unique_ptr<GUIWindowState> windows;
    std::unique_ptr<NamedControlMap> namedControls;

    void MoveIn(GUIGlobalState& state);
    void MoveOut(GUIGlobalState& state);
};

class GUIEventDispatcher
{
public:
    enum DispatchMode
    {
        kRepaintMode = 0,
        kInputMode = 1
    };

    // Null environment: the default one.
    explicit GUIEventDispatcher(GUIDispatcherEnvironment* environment = nullptr);
    ~GUIEventDispatcher();

    // Appends the node, unlinking it from any list first.
    void AddGUIBehaviour(BehaviourListNode& node) { m_Behaviours.push_back(node); }
    // Mouse moves only become the last event; type 11 is dropped; the rest is queued.
    void QueueEvent(const Event& event);
    void DispatchQueuedEvents();
    // The last event as a repaint.
    void Repaint();
    void DispatchEvent(const Event& event, DispatchMode mode);

    bool GetMouseUsed() const { return m_MouseUsed; }
    void SetDidGUIWindowsEatLastEvent(bool ate) { m_WindowsAteLastEvent = ate; }
    bool GetDidGUIWindowsEatLastEvent() const { return m_WindowsAteLastEvent; }
    float GetLastInputTime() const { return m_LastInputTime; }
    size_t GetQueuedEventCount() const { return m_Queue.size(); }
    const Event& GetLastEvent() const { return m_LastEvent; }
    GUIKeyboardState& GetKeyboardState() { return m_KeyboardState; }

private:
    typedef std::list<GUIDepthEntry, PoolStlAllocator<GUIDepthEntry>> DepthList;

    // Steps 6 to 11 of a dispatch, with the behaviour list or dialog present.
    void DispatchToBehaviours(GUIGlobalState& state, DispatchMode mode, bool hasDialog, const GUIBehaviourEntry& dialog);
    void RunInput(GUIGlobalState& state, bool& used, bool modal);
    void RunRepaint(GUIGlobalState& state, bool modal);

    std::unique_ptr<GUIDispatcherEnvironment> m_DefaultEnvironment;
    GUIDispatcherEnvironment* m_Environment;
    BehaviourList m_Behaviours;
    std::deque<Event> m_Queue;
    bool m_MouseUsed = false;
    bool m_WindowsAteLastEvent = false;
    float m_LastInputTime = 0.0f;
    Event m_LastEvent;
    GUIKeyboardState m_KeyboardState;
    std::unique_ptr<MemoryPool> m_DepthPool;
    DepthList m_Depths;
    std::vector<GUIBehaviourEntry> m_Targets;
};

// Creates the dispatcher (then the GUI global state is used through it); CleanupGUI destroys it.
void InitializeGUI();
void CleanupGUI();
// Null before InitializeGUI and after CleanupGUI.
GUIEventDispatcher* GetGUIEventDispatcherPtr();
GUIEventDispatcher& GetGUIEventDispatcher();
