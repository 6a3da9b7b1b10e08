// Internal calls of TarnuEngine.GUILayoutUtility: the rectangles of the GUI windows.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIWindows.h"

namespace
{
// The rectangle is written through an out pointer, because a C++ return of Rectf does not match
// how the runtime passes struct results.
void GUILayoutUtility_INTERNAL_CALL_Internal_GetWindowRect(int id, Rectf* rect) { *rect = GUIWindows::GetWindowRect(GetGUIGlobalState(), id); }

void GUILayoutUtility_INTERNAL_CALL_Internal_MoveWindow(int id, const Rectf* rect)
{
    // The ID and the rectangle go on unchecked; the window code decides what an unknown ID means.
    GUIWindows::MoveWindow(GetGUIGlobalState(), id, *rect);
}
} // namespace

void RegisterTarnuEngineGUILayoutUtilityBindings()
{
    // These strings contain both prefixes, INTERNAL_CALL_ and Internal_, and must match the
    // managed method names exactly.
    RegisterInternalCall("TarnuEngine.GUILayoutUtility::INTERNAL_CALL_Internal_GetWindowRect", reinterpret_cast<const void*>(GUILayoutUtility_INTERNAL_CALL_Internal_GetWindowRect));
    RegisterInternalCall("TarnuEngine.GUILayoutUtility::INTERNAL_CALL_Internal_MoveWindow", reinterpret_cast<const void*>(GUILayoutUtility_INTERNAL_CALL_Internal_MoveWindow));
}
