#include "Runtime/IMGUI/GUIWindows.h"

#include "Runtime/IMGUI/GUIGlobalState.h"

void GUIWindowState::ReleaseHandles()
{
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
} // namespace GUIWindows

GUIWindow* GetFocusedWindow(GUIWindowState* windows)
{
    if (windows == nullptr || windows->m_FocusedWindow == -1)
        return nullptr;
    if (windows->m_ModalWindow != nullptr && windows->m_ModalWindow->id == windows->m_FocusedWindow)
        return windows->m_ModalWindow.get();
    for (const std::unique_ptr<GUIWindow>& window : windows->m_Windows)
        if (window->id == windows->m_FocusedWindow)
            return window.get();
    return nullptr;
}
