#pragma once
// The GUI windows of scripts: one record per window id kept between events, ordered by depth
// (front first), with the focused window and at most one modal window. The dispatcher's keyboard
// state owns the set; during a dispatch the GUI global state holds it. Main thread only.

#include <memory>
#include <vector>

#include "Runtime/IMGUI/GUIControlIDList.h"
#include "Runtime/Math/Rect.h"

class GUIGlobalState;

struct GUIWindow
{
    int id = 0;
    GUIControlIDList controlIDs;
    Rectf rect;
    int depth = -1;
    bool used = false;
    bool moved = false;
};

class GUIWindowState
{
public:
    std::vector<std::unique_ptr<GUIWindow>> m_Windows;
    int m_FocusedWindow = -1;
    bool m_Changed = false;
    GUIWindow* m_CurrentWindow = nullptr;
    std::unique_ptr<GUIWindow> m_ModalWindow;

    // Releases the script handles the windows took when opened.
    void ReleaseHandles();
    // Ascending depth, each window's depth becoming its index.
    void SortWindows();
    // Among the windows and the modal window; null when none has the id.
    GUIWindow* FindWindow(int id) const;
};

namespace GUIWindows
{
// The windows' share of an event before the behaviours behind them (input) or the hover decision
// (repaint); nothing without a window set.
void BeginWindows(GUIGlobalState& state, bool resetClip, bool skipModal);
// Drawing (repaint) or dropping unused windows and running the rest (layout).
void EndWindows(GUIGlobalState& state, bool skipModal);
void RepaintModalWindow(GUIGlobalState& state);

// A moved window keeps the rectangle at its next open.
void MoveWindow(GUIGlobalState& state, int id, const Rectf& rect);
// (0, 0, 0, 0) for an unknown id.
Rectf GetWindowRect(GUIGlobalState& state, int id);
// Ahead of (behind) every other window at the next sort; not the modal window.
void BringWindowToFront(GUIGlobalState& state, int id);
void BringWindowToBack(GUIGlobalState& state, int id);
// -1 unfocuses; refused while another window is modal.
void FocusWindow(GUIGlobalState& state, int id);
}

// The window (or modal window) that has the focus; null for none or without a set.
GUIWindow* GetFocusedWindow(GUIWindowState* windows);
