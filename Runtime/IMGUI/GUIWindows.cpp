#include "Runtime/IMGUI/GUIWindows.h"

#include <algorithm>

#include "Runtime/IMGUI/GUIGlobalState.h"

void GUIWindowState::ReleaseHandles()
{
}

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
void BeginWindows(GUIGlobalState& state, bool resetClip, bool skipModal)
{
    (void)resetClip;
    (void)skipModal;
    if (state.m_Windows == nullptr)
        return;
}

void EndWindows(GUIGlobalState& state, bool skipModal)
{
    (void)skipModal;
    if (state.m_Windows == nullptr)
        return;
}

void RepaintModalWindow(GUIGlobalState& state)
{
    if (state.m_Windows == nullptr)
        return;
}

void MoveWindow(GUIGlobalState& state, int id, const Rectf& rect)
{
    GUIWindow* window = state.m_Windows != nullptr ? state.m_Windows->FindWindow(id) : nullptr;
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
    window->depth = largest + 1;
    state.m_Windows->m_Changed = true;
}

void FocusWindow(GUIGlobalState& state, int id)
{
    GUIWindowState* windows = state.m_Windows;
    if (windows == nullptr || (windows->m_ModalWindow != nullptr && windows->m_ModalWindow->id != id))
        return;
    windows->m_FocusedWindow = id;
}
} // namespace GUIWindows

GUIWindow* GetFocusedWindow(GUIWindowState* windows)
{
    return windows != nullptr && windows->m_FocusedWindow != -1 ? windows->FindWindow(windows->m_FocusedWindow) : nullptr;
}
