/*
 * Keeps script-opened GUI windows alive between events and runs their functions. DoWindow merely
 * records a window: its rectangle, script handles and the GUI state at the call. The function runs
 * later through GUIWindow::OnGUI, from BeginWindows for input, from EndWindows for layout and
 * repaint, or from RepaintModalWindow. A layout event is also the bookkeeping pass: BeginWindows
 * clears the used marks, DoWindow sets them, and EndWindows drops the windows left unmarked, sorts
 * the rest and runs them. All of this shares the GUIWindowState held by the GUI global state,
 * whose array has to be sorted front first before a hit test.
 */
#include "Runtime/IMGUI/GUIWindows.h"

#include <algorithm>

#include "Runtime/BaseClasses/ScriptingObjectBridge.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/Log.h"

namespace
{
void CallManagedWindowDelegate(GUIWindow& window)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptMethodHandle* method = manager != nullptr ? manager->GetCommonClasses().callWindowDelegate : nullptr;
    if (method == nullptr || window.functionHandle == 0)
        return;
    // Values go to the managed call by address and objects as the pointer itself, so these locals
    // have to live until the invocation returns. The flag is widened to 32 bits for the same
    // reason: the callee reads it through the pointer.
    int32_t id = window.id;
    int32_t forceRect = window.forceRect ? 1 : 0;
    float width = window.rect.width;
    float height = window.rect.height;
    void* arguments[] = { ScriptingGCHandleTarget(window.functionHandle), &id,
                          window.skinHandle != 0 ? ScriptingGCHandleTarget(window.skinHandle) : nullptr, &forceRect, &width, &height,
                          window.styleHandle != 0 ? ScriptingGCHandleTarget(window.styleHandle) : nullptr };
    ScriptingException* exception = nullptr;
    InvokeStaticMethodReported(method->method, arguments, &exception);
}

// Never null: it starts at the default and the setter turns null back into it, so OnGUI calls it
// without a check.
GUIWindowFunctionCall gWindowFunctionCall = CallManagedWindowDelegate;

// Handle 0 stands for "no object" throughout, which lets a window be opened without a skin or
// style.
uint32_t TakeHandle(ScriptingObject* object) { return object != nullptr ? ScriptingGCHandleNew(object) : 0; }

// Zeroing the handle makes a second release a no-op. That matters because the same window is
// released at the end of an event, again when DoWindow reopens it, and once more by its
// destructor.
void FreeHandle(uint32_t& handle)
{
    if (handle != 0)
        ScriptingGCHandleFree(handle);
    handle = 0;
}

// What window code changes of the GUI state and puts back afterwards.
struct SavedGUIState
{
    explicit SavedGUIState(const GUIGlobalState& state)
        : matrix(state.m_ClipStack.GetMatrix()), color(state.m_Color), backgroundColor(state.m_BackgroundColor),
          contentColor(state.m_ContentColor), enabled(state.m_Enabled)
    {
    }
    void Restore(GUIGlobalState& state) const
    {
        // The matrix is set through the clip stack with the current event, not assigned like the
        // colours, because the event's mouse position is read in the space of the current matrix.
        state.m_ClipStack.SetMatrix(state.GetCurrentEvent(), matrix);
        state.m_Color = color;
        state.m_BackgroundColor = backgroundColor;
        state.m_ContentColor = contentColor;
        state.m_Enabled = enabled;
    }

    Matrix4x4f matrix;
    ColorRGBAf color, backgroundColor, contentColor;
    bool enabled;
};

// Skips windows whose handles were released at the end of an earlier event and that no script has
// opened again since; they stay in the list but have nothing to call.
void RunWindow(GUIGlobalState& state, GUIWindow* window)
{
    if (window != nullptr && window->functionHandle != 0)
        window->OnGUI(state);
}

// Where the mouse started a drag relative to the window, and the window's size then.
Vector2f gDragOffset(0.0f, 0.0f);
Vector2f gDragSize(0.0f, 0.0f);
} // namespace

void SetGUIWindowFunctionCall(GUIWindowFunctionCall call) { gWindowFunctionCall = call != nullptr ? call : CallManagedWindowDelegate; }

void GUIWindow::ReleaseHandles()
{
    FreeHandle(functionHandle);
    FreeHandle(skinHandle);
    FreeHandle(styleHandle);
}

GUIStyle* GUIWindow::GetStyle() const
{
    ScriptingObject* style = styleHandle != 0 ? ScriptingGCHandleTarget(styleHandle) : nullptr;
    return style != nullptr ? static_cast<GUIStyle*>(ScriptingObjectNativeRecord(style)) : nullptr;
}

void GUIWindow::OnGUI(GUIGlobalState& state)
{
    Event& event = state.GetCurrentEvent();
    state.m_Color = color;
    state.m_BackgroundColor = backgroundColor;
    state.m_ContentColor = contentColor;
    state.m_Enabled = enabled;
    // Has to come before the hit test below: rect is in the space of the window's own matrix, so
    // the mouse position must be in that space too.
    state.m_ClipStack.SetMatrix(event, matrix);
    GUIWindowState* windows = state.m_Windows;
    windows->m_CurrentWindow = this;
    const int outerWindowID = state.m_CurrentWindowID;
    state.m_CurrentWindowID = id;

    const bool mouseInside = rect.Contains(event.mousePosition.x, event.mousePosition.y);
    if (event.type == kEventRepaint && mouseInside)
        state.m_MouseUsed = true;
    const bool focused = windows->m_FocusedWindow == id;
    const bool outerFocusAllowed = state.m_KeyboardFocusAllowed;
    // While the frame is drawn, keyboard focus needs both this window's focus and the surrounding
    // permission. The window function itself later runs with the window's focus alone.
    state.m_KeyboardFocusAllowed = focused && outerFocusAllowed;

    // The frame is drawn before the clip push because rect is in the surrounding coordinates.
    // After the push, positions count from the window's top-left corner, which is what the window
    // function expects.
    if (event.type == kEventRepaint)
        if (GUIStyle* style = GetStyle())
            style->Draw(rect, title, mouseInside, false, focused, false);
    state.m_ClipStack.Push(event, rect, Vector2f(0.0f, 0.0f), Vector2f(0.0f, 0.0f), false);

    // The window function is a GUI pass of its own; the opening behaviour's list and depth (its
    // place in the dispatch order) come back afterwards.
    GUIControlIDList* outerList = state.GetCurrentControlIDList();
    const int outerDepth = state.m_Depth;
    state.BeginOnGUI(controlIDs);
    state.m_KeyboardFocusAllowed = focused;
    gWindowFunctionCall(*this);
    state.EndOnGUI();
    state.SetCurrentControlIDList(outerList);
    state.m_Depth = outerDepth;

    state.m_ClipStack.Pop(state.GetCurrentEvent());
    // Cleared so that DragWindow called outside a window function finds no current window and is
    // refused.
    windows->m_CurrentWindow = nullptr;
    state.m_CurrentWindowID = outerWindowID;
    state.m_KeyboardFocusAllowed = outerFocusAllowed;
}

// The windows themselves stay, with their rectangle, depth and control ids. Without a function
// handle they are not run until DoWindow gives them new ones.
void GUIWindowState::ReleaseHandles()
{
    for (const std::unique_ptr<GUIWindow>& window : m_Windows)
        window->ReleaseHandles();
    if (m_ModalWindow != nullptr)
        m_ModalWindow->ReleaseHandles();
}

// Renumbering from 0 leaves -1 free as "ahead of everything", the depth a new or clicked window
// gets. For example, depths 0, 1, 2 with the last one clicked become 0, 1, -1; sorting puts that
// window first and renumbers the three to 0, 1, 2. The modal window is outside the array and takes
// no part.
void GUIWindowState::SortWindows()
{
    std::sort(m_Windows.begin(), m_Windows.end(),
              [](const std::unique_ptr<GUIWindow>& a, const std::unique_ptr<GUIWindow>& b) { return a->depth < b->depth; });
    for (size_t i = 0; i < m_Windows.size(); ++i)
        m_Windows[i]->depth = static_cast<int>(i);
    m_Changed = false;
}

GUIWindow* GUIWindowState::FindWindow(int id) const
{
    if (m_ModalWindow != nullptr && m_ModalWindow->id == id)
        return m_ModalWindow.get();
    for (const std::unique_ptr<GUIWindow>& window : m_Windows)
        if (window->id == id)
            return window.get();
    return nullptr;
}

namespace GUIWindows
{
Rectf DoWindow(GUIGlobalState& state, int id, const Rectf& clientRect, ScriptingObject* function, const GUIContent& title,
               ScriptingObject* style, ScriptingObject* skin, bool forceRect, bool modal)
{
    // Made during a dispatch, the set is adopted by the dispatcher's keyboard state afterwards.
    if (state.m_Windows == nullptr)
        state.m_Windows = new GUIWindowState();
    GUIWindowState& windows = *state.m_Windows;
    GUIWindow* window = windows.FindWindow(id);
    if (window != nullptr)
    {
        // An open window can become modal later by moving to the modal slot. If that slot is
        // taken, the window stays an ordinary one and is still opened below, unlike a new window,
        // which is refused outright.
        if (modal && window != windows.m_ModalWindow.get())
        {
            if (windows.m_ModalWindow == nullptr)
            {
                auto it = std::find_if(windows.m_Windows.begin(), windows.m_Windows.end(),
                                       [window](const std::unique_ptr<GUIWindow>& w) { return w.get() == window; });
                // The pointer is moved out before the erase, which would otherwise destroy the
                // window. The GUIWindow keeps its address, so window remains valid for the rest of
                // the function, as does a running OnGUI on it.
                windows.m_ModalWindow = std::move(*it);
                windows.m_Windows.erase(it);
                windows.m_Changed = true;
            }
            else
                LogErrorString("Attempting to show modal windows at once; the newer windows will not be modal");
        }
    }
    else
    {
        ERROR_RETURN_IF(modal && windows.m_ModalWindow != nullptr, "You cannot show two modal windows at once", clientRect);
        // The raw pointer passes to a unique_ptr just below, which owns it from then on. The
        // default depth of -1 puts a new ordinary window in front at the next sort.
        window = new GUIWindow();
        window->id = id;
        if (modal)
            windows.m_ModalWindow.reset(window);
        else
        {
            windows.m_Windows.emplace_back(window);
            windows.m_Changed = true;
        }
    }

    // A drag or MoveWindow wins over the caller's rectangle for one call. If a window passed at x
    // = 10 was dragged to x = 25, this call ignores the 10 and returns 25; the next call takes
    // whatever the script passes, so the script has to store the returned rectangle or the window
    // jumps back.
    if (window->moved)
        window->moved = false;
    else
        window->rect = clientRect;
    window->title = title;
    // The handles from the previous open must be freed before new ones overwrite them, or they
    // would keep their objects alive for good.
    window->ReleaseHandles();
    window->functionHandle = TakeHandle(function);
    window->skinHandle = TakeHandle(skin);
    window->styleHandle = TakeHandle(style);
    window->used = true;
    // The GUI state is captured here because the function runs later, when the caller's colours,
    // matrix and enabled flag are no longer in force.
    window->enabled = state.m_Enabled;
    window->color = state.m_Color;
    window->backgroundColor = state.m_BackgroundColor;
    window->contentColor = state.m_ContentColor;
    window->matrix = state.m_ClipStack.GetMatrix();
    window->forceRect = forceRect;
    return window->rect;
}

void DragWindow(GUIGlobalState& state, const Rectf& rect)
{
    GUIWindow* window = state.m_Windows != nullptr ? state.m_Windows->m_CurrentWindow : nullptr;
    ERROR_RETURN_VOID_IF(window == nullptr, "Dragwindow can only be called within a window callback");
    // The id is requested before the switch, for every event type, so that the controls that
    // follow get the same ids in each pass over the window function.
    const int controlID = state.GetControlID(0, kGUIFocusPassive);
    Event& event = state.GetCurrentEvent();
    GUIHotControlState& hot = state.m_HotControlState;
    // Dragging works with the absolute mouse position. The window-relative one shifts as the
    // window moves, so it cannot measure the movement.
    const Vector2f mouse = state.m_ClipStack.GetAbsoluteMousePosition();
    switch (GetEventTypeForControl(state, event, controlID))
    {
    case kEventMouseDown:
        // This test uses the window-relative mouse position, since OnGUI pushed the window's clip;
        // rect is therefore relative to the window, not to the screen.
        if (rect.Contains(event.mousePosition.x, event.mousePosition.y))
        {
            // Taking the hot control keeps the drag going when the mouse leaves the window: while
            // it is non-zero, BeginWindows sends mouse moves and drags to the focused window,
            // which the mouse-down has just made this one.
            hot.hotControl = controlID;
            event.type = kEventUsed;
            const Vector2f origin = GUIClipStack::Transform(window->matrix, Vector2f(window->rect.x, window->rect.y));
            gDragOffset = Vector2f(mouse.x - origin.x, mouse.y - origin.y);
            gDragSize = Vector2f(window->rect.width, window->rect.height);
        }
        break;
    case kEventMouseDrag:
        if (hot.hotControl == controlID)
        {
            // The new origin is absolute, while window->rect is in the space of the window's
            // matrix, hence the inverse. With an identity matrix, a window at (100, 50) grabbed at
            // (130, 60) has the offset (30, 10); dragging to (150, 80) puts it at (120, 70). A
            // matrix that cannot be inverted is treated as identity.
            Matrix4x4f inverse;
            if (!InvertMatrixGeneral(window->matrix, inverse))
                inverse.MakeIdentity();
            const Vector2f position = GUIClipStack::Transform(inverse, Vector2f(mouse.x - gDragOffset.x, mouse.y - gDragOffset.y));
            window->rect = Rectf(position.x, position.y, gDragSize.x, gDragSize.y);
            // Without this mark the next DoWindow would put back the rectangle passed by the
            // script.
            window->moved = true;
            event.type = kEventUsed;
        }
        break;
    case kEventMouseUp:
        if (hot.hotControl == controlID)
        {
            hot.hotControl = 0;
            event.type = kEventUsed;
        }
        break;
    default:
        break;
    }
}

GUIWindow* FindWindowUnderMouse(GUIGlobalState& state)
{
    GUIWindowState* windows = state.m_Windows;
    if (windows == nullptr)
        return nullptr;
    Event& event = state.GetCurrentEvent();
    GUIWindow* modal = windows->m_ModalWindow.get();
    if (modal != nullptr && modal->rect.Contains(event.mousePosition.x, event.mousePosition.y))
        return modal;
    // The array is front first, so the first hit is the top-most window. Each matrix is set before
    // its test because windows may have been opened under different matrices; BeginWindows and
    // EndWindows restore the original one afterwards.
    for (const std::unique_ptr<GUIWindow>& window : windows->m_Windows)
    {
        state.m_ClipStack.SetMatrix(event, window->matrix);
        if (window->rect.Contains(event.mousePosition.x, event.mousePosition.y))
            return window.get();
    }
    return nullptr;
}

void BeginWindows(GUIGlobalState& state, bool resetClip, bool skipModal)
{
    GUIWindowState* windows = state.m_Windows;
    if (windows == nullptr)
        return;
    // Hit tests and window functions overwrite the matrix, colours and enabled flag. Without the
    // restore at the end, the behaviours that follow would run with those of the last window.
    const SavedGUIState saved(state);
    Event& event = state.GetCurrentEvent();
    if (resetClip)
        state.m_ClipStack.BeginOnGUI(event);
    // BringWindowToFront, BringWindowToBack and DoWindow merely flag a change, so the order has to
    // be brought up to date before the front-most window is looked for.
    if (windows->m_Changed)
        windows->SortWindows();

    GUIWindow* modalTarget = skipModal ? nullptr : windows->m_ModalWindow.get();
    GUIWindow* target = nullptr;
    switch (event.type)
    {
    case kEventMouseDown:
        // Focus is dropped first, so a click that hits no window leaves none focused.
        windows->m_FocusedWindow = -1;
        target = modalTarget != nullptr ? modalTarget : FindWindowUnderMouse(state);
        if (target != nullptr)
        {
            // Sorting at once makes the clicked window the front-most for the rest of this event.
            // The sort moves the owning pointers but not the windows, so target stays valid.
            target->depth = -1;
            windows->m_FocusedWindow = target->id;
            windows->SortWindows();
        }
        break;
    case kEventMouseUp:
    case kEventMouseMove:
    case kEventMouseDrag:
        if (modalTarget != nullptr)
            target = modalTarget;
        else
            target = state.m_HotControlState.hotControl != 0 ? GetFocusedWindow(windows) : FindWindowUnderMouse(state);
        break;
    // Unlike the mouse moves above, these types go to the window under the mouse even while a
    // control is hot.
    case kEventScrollWheel:
    case 9:
    case 10:
    case 15:
        target = modalTarget != nullptr ? modalTarget : FindWindowUnderMouse(state);
        break;
    case kEventRepaint:
        // Only the hover decision: controls behind a window show no hover.
        state.m_HotControlState.hoverAllowed =
            (skipModal || windows->m_ModalWindow == nullptr) ? FindWindowUnderMouse(state) == nullptr : false;
        break;
    // No window runs yet in a layout event: the behaviours first have to open their windows again,
    // and EndWindows then judges by these marks.
    case kEventLayout:
        for (const std::unique_ptr<GUIWindow>& window : windows->m_Windows)
            window->used = false;
        if (!skipModal && windows->m_ModalWindow != nullptr)
            windows->m_ModalWindow->used = false;
        break;
    default:
        // Remaining types, such as key events, do not depend on the mouse position: they go to the
        // modal window if there is one, otherwise to the focused window.
        target = modalTarget != nullptr ? modalTarget : GetFocusedWindow(windows);
        break;
    }

    if (target != nullptr && target->functionHandle != 0)
    {
        target->OnGUI(state);
        Event& after = state.GetCurrentEvent();
        // The type is still a click or scroll when no control in the window consumed it.
        if (after.type == kEventMouseDown || after.type == kEventScrollWheel)
        {
            if (skipModal || windows->m_ModalWindow == nullptr)
            {
                // Nothing behind a visible window reacts to its clicks.
                GUIStyle* style = target->GetStyle();
                // A window whose style has no normal background lets the unconsumed click through
                // to what lies behind it.
                if (style != nullptr && style->m_States[0].m_Background != 0)
                    after.type = kEventIgnore;
            }
            else
                after.type = kEventUsed;
        }
    }

    saved.Restore(state);
    if (resetClip)
        state.m_ClipStack.EndOnGUI(state.GetCurrentEvent());
}

void EndWindows(GUIGlobalState& state, bool skipModal)
{
    GUIWindowState* windows = state.m_Windows;
    if (windows == nullptr)
        return;
    const SavedGUIState saved(state);
    // Copied up front because window functions may change the event's type, for instance to used,
    // while the decisions below depend on the original one.
    const int type = state.GetCurrentEvent().type;
    if (type == kEventRepaint)
    {
        const bool hasModal = windows->m_ModalWindow != nullptr;
        GUIWindow* top = hasModal ? windows->m_ModalWindow.get() : FindWindowUnderMouse(state);
        // Drawn from back to front so that nearer windows cover those behind them.
        for (size_t i = windows->m_Windows.size(); i-- > 0;)
        {
            // A window function can make a window modal, which takes it out of the array, so the
            // index is checked again on each round.
            if (i >= windows->m_Windows.size())
                continue;
            GUIWindow* window = windows->m_Windows[i].get();
            state.m_HotControlState.hoverAllowed = window == top && !hasModal;
            RunWindow(state, window);
        }
        state.m_HotControlState.hoverAllowed = skipModal || windows->m_ModalWindow == nullptr;
    }
    else if (type == kEventLayout)
    {
        // Going backwards keeps the indices still to be visited valid after an erase. Destroying
        // the window also frees its handles.
        for (size_t i = windows->m_Windows.size(); i-- > 0;)
            if (!windows->m_Windows[i]->used)
            {
                windows->m_Windows.erase(windows->m_Windows.begin() + std::ptrdiff_t(i));
                windows->m_Changed = true;
            }
        if (!skipModal && windows->m_ModalWindow != nullptr && !windows->m_ModalWindow->used)
            windows->m_ModalWindow.reset();
        // The focused window may just have been dropped; its id must not stay focused, or a later
        // window with the same id would inherit the focus.
        if (windows->FindWindow(windows->m_FocusedWindow) == nullptr)
            windows->m_FocusedWindow = -1;
        // Closes the gaps left by dropped windows and places new ones: depths 0 and 2 become 0 and
        // 1.
        if (windows->m_Changed)
            windows->SortWindows();
        if (!skipModal)
            RunWindow(state, windows->m_ModalWindow.get());
        // The size is read on each round, so a window that a window function opens is appended and
        // still gets its layout in this pass.
        for (size_t i = 0; i < windows->m_Windows.size(); ++i)
            RunWindow(state, windows->m_Windows[i].get());
    }

    saved.Restore(state);
    // Handles taken during layout are kept because BeginWindows for the following input event runs
    // the functions before any behaviour reopens its windows. When a modal window is handled here,
    // the release is left to RepaintModalWindow, which still needs that window's function.
    if (type != kEventLayout && (skipModal || windows->m_ModalWindow == nullptr))
        windows->ReleaseHandles();
}

void RepaintModalWindow(GUIGlobalState& state)
{
    GUIWindowState* windows = state.m_Windows;
    if (windows == nullptr)
        return;
    const int type = state.GetCurrentEvent().type;
    if (type == kEventRepaint)
    {
        // EndWindows turned hover off for the windows behind the modal one; the modal window
        // itself may show it.
        state.m_HotControlState.hoverAllowed = true;
        RunWindow(state, windows->m_ModalWindow.get());
    }
    if (type != kEventLayout)
        windows->ReleaseHandles();
}

void MoveWindow(GUIGlobalState& state, int id, const Rectf& rect)
{
    GUIWindow* window = state.m_Windows != nullptr ? state.m_Windows->FindWindow(id) : nullptr;
    // An unchanged rectangle does not set the moved mark, so the script's own rectangle still
    // counts at the next open.
    if (window == nullptr || window->rect == rect)
        return;
    window->rect = rect;
    window->moved = true;
}

Rectf GetWindowRect(GUIGlobalState& state, int id)
{
    GUIWindow* window = state.m_Windows != nullptr ? state.m_Windows->FindWindow(id) : nullptr;
    return window != nullptr ? window->rect : Rectf(0, 0, 0, 0);
}

namespace
{
// A window of the array (never the modal one) with the id.
GUIWindow* OrderedWindow(GUIWindowState* windows, int id)
{
    // The modal id is ruled out first because FindWindow would return the modal window, whose
    // depth has no meaning in the array's order.
    if (windows == nullptr || (windows->m_ModalWindow != nullptr && windows->m_ModalWindow->id == id))
        return nullptr;
    return windows->FindWindow(id);
}
} // namespace

void BringWindowToFront(GUIGlobalState& state, int id)
{
    GUIWindow* window = OrderedWindow(state.m_Windows, id);
    if (window == nullptr)
        return;
    // Going below the smallest depth, not just to -1, lets the last of several calls win before
    // the next sort: the first window gets -1, the second -2 and ends up in front. The sort is
    // left for later, so the array is not reordered under a loop that is running window functions.
    int smallest = 0;
    for (const std::unique_ptr<GUIWindow>& other : state.m_Windows->m_Windows)
        smallest = std::min(smallest, other->depth);
    window->depth = smallest - 1;
    state.m_Windows->m_Changed = true;
}

void BringWindowToBack(GUIGlobalState& state, int id)
{
    GUIWindow* window = OrderedWindow(state.m_Windows, id);
    if (window == nullptr)
        return;
    int largest = 0;
    for (const std::unique_ptr<GUIWindow>& other : state.m_Windows->m_Windows)
        largest = std::max(largest, other->depth);
    // With depths 0, 1, 2 the window gets 3, behind all others until the next sort renumbers them.
    window->depth = largest + 1;
    state.m_Windows->m_Changed = true;
}

void FocusWindow(GUIGlobalState& state, int id)
{
    GUIWindowState* windows = state.m_Windows;
    if (windows == nullptr || (windows->m_ModalWindow != nullptr && windows->m_ModalWindow->id != id))
        return;
    // The id is not checked. One that belongs to no window is reset to -1 by EndWindows at the
    // next layout, so a window may be focused just before it is opened in the same layout pass.
    windows->m_FocusedWindow = id;
}
} // namespace GUIWindows

// -1 means no focus and is ruled out before the search, so a window opened with the id -1 is not
// returned here.
GUIWindow* GetFocusedWindow(GUIWindowState* windows)
{
    return windows != nullptr && windows->m_FocusedWindow != -1 ? windows->FindWindow(windows->m_FocusedWindow) : nullptr;
}
