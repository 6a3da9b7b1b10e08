// Internal calls of TarnuEngine.GUILayoutUtility: the rectangles of the GUI windows.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIWindows.h"

namespace
{
Rectf GUILayoutUtility_Internal_GetWindowRect(int id) { return GUIWindows::GetWindowRect(GetGUIGlobalState(), id); }

void GUILayoutUtility_INTERNAL_CALL_Internal_MoveWindow(int id, const Rectf* rect)
{
    GUIWindows::MoveWindow(GetGUIGlobalState(), id, *rect);
}
} // namespace

void RegisterTarnuEngineGUILayoutUtilityBindings()
{
    RegisterInternalCall("TarnuEngine.GUILayoutUtility::Internal_GetWindowRect", reinterpret_cast<const void*>(GUILayoutUtility_Internal_GetWindowRect));
    RegisterInternalCall("TarnuEngine.GUILayoutUtility::INTERNAL_CALL_Internal_MoveWindow", reinterpret_cast<const void*>(GUILayoutUtility_INTERNAL_CALL_Internal_MoveWindow));
}
