#pragma once
// The GUI windows of scripts: one record per window id kept between events, ordered by depth
// (front first), with the focused window and at most one modal window. Each event the windows run
// their script functions at their place in the dispatch; a window not opened during a layout pass
// goes. The dispatcher's keyboard state owns the set; during a dispatch the GUI global state holds
// it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIControlIDList.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Scripting/ScriptingTypes.h"

class GUIGlobalState;
class GUIStyle;

struct GUIWindow
{
    GUIWindow() { matrix.MakeIdentity(); }
    ~GUIWindow() { ReleaseHandles(); }
    GUIWindow(const GUIWindow&) = delete;
    GUIWindow& operator=(const GUIWindow&) = delete;

    // Frees the GC handles of the function, skin and style taken at the last open.
    void ReleaseHandles();
    // The native style of the style handle; null without one.
    GUIStyle* GetStyle() const;
    // Draws the frame and runs the window function for the current event, in the window's colours,
    // matrix and clip area.
    void OnGUI(GUIGlobalState& state);

    int id = 0;
    GUIControlIDList controlIDs;
    Rectf rect;
    int depth = -1;
    GUIContent title; // owned copies of text and tooltip
    bool used = false;
    bool moved = false;
    bool forceRect = false;
    uint32_t functionHandle = 0;
    uint32_t skinHandle = 0;
    uint32_t styleHandle = 0;
    ColorRGBAf color, backgroundColor, contentColor;
    Matrix4x4f matrix;
    bool enabled = true;
};

class GUIWindowState
{
public:
    std::vector<std::unique_ptr<GUIWindow>> m_Windows;
    int m_FocusedWindow = -1;
    bool m_Changed = false;
    GUIWindow* m_CurrentWindow = nullptr;
    std::unique_ptr<GUIWindow> m_ModalWindow;

    // Releases the script handles the windows took when opened (they live for one event).
    void ReleaseHandles();
    // Ascending depth, each window's depth becoming its index.
    void SortWindows();
    // Among the windows and the modal window; null when none has the id.
    GUIWindow* FindWindow(int id) const;
};

// Runs a window's script function (the state is set up for it); the default calls the managed
// GUI.CallWindowDelegate with the window's function, id, skin, force-rect flag, size and style.
typedef void (*GUIWindowFunctionCall)(GUIWindow& window);
// Null restores the default.
void SetGUIWindowFunctionCall(GUIWindowFunctionCall call);

namespace GUIWindows
{
// Opens (declares) a window for this event; returns its rectangle, which keeps a dragged or
// moved position once. A second modal window is refused (logged, the rectangle returned as given).
Rectf DoWindow(GUIGlobalState& state, int id, const Rectf& clientRect, ScriptingObject* function, const GUIContent& title,
               ScriptingObject* style, ScriptingObject* skin, bool forceRect, bool modal);
// Inside a window function: the part of the window under rect drags it.
void DragWindow(GUIGlobalState& state, const Rectf& rect);

// The windows' share of an event before the behaviours behind them (input) or the hover decision
// (repaint); nothing without a window set.
void BeginWindows(GUIGlobalState& state, bool resetClip, bool skipModal);
// Drawing (repaint) or dropping unused windows and running the rest (layout).
void EndWindows(GUIGlobalState& state, bool skipModal);
void RepaintModalWindow(GUIGlobalState& state);
// The modal window when the mouse is over it, else the front-most window under the mouse (the GUI
// matrix is left at that window's); null for none.
GUIWindow* FindWindowUnderMouse(GUIGlobalState& state);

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
