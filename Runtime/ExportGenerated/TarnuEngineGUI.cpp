// Internal calls of TarnuEngine.GUI: the GUI colours, flags and depth of the GUI global state, the
// tooltips, the native label, button and toggle, named controls and keyboard focus, the windows,
// and the GUI clip texture and materials. None raises a managed exception; the window calls log
// their own errors.
#include <cstdint>

#include <mono/metadata/object.h>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/TempGUIContentFromManaged.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIDrawingResources.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// The reference matters: the setters below assign through it, so they change the one shared state
// that the controls and windows also receive.
GUIGlobalState& State() { return GetGUIGlobalState(); }

// The managed callers pass an empty content rather than null; a null one reads as empty.
GUIContent ContentOf(MonoObject* managed)
{
    GUIContent content;
    // The success flag is dropped here, so no exception follows from a null content. The Content
    // helper of the GUIStyle bindings uses the same conversion but raises when it fails.
    TempGUIContentFromManaged(managed, content);
    return content;
}

UTF16String UTF16FromManaged(MonoString* text)
{
    UTF16String converted;
    // The text goes by way of UTF-8 and a zero-terminated pointer, so it ends at the first zero
    // character. The temporary string lives until the end of this statement, long enough for the
    // conversion.
    converted.FromUTF8(ScriptingStringToEngineString(text).c_str());
    return converted;
}

// The INTERNAL_ colour accessors pass the struct by pointer in both directions. The pointer is
// used without a test, so it must refer to a valid colour.
void GUI_INTERNAL_get_color(ColorRGBAf* value) { *value = State().m_Color; }
void GUI_INTERNAL_set_color(const ColorRGBAf* value) { State().m_Color = *value; }
// This colour and the content colour are stored apart from the general one; setting one leaves the
// other two as they are.
void GUI_INTERNAL_get_backgroundColor(ColorRGBAf* value) { *value = State().m_BackgroundColor; }
void GUI_INTERNAL_set_backgroundColor(const ColorRGBAf* value) { State().m_BackgroundColor = *value; }
void GUI_INTERNAL_get_contentColor(ColorRGBAf* value) { *value = State().m_ContentColor; }
void GUI_INTERNAL_set_contentColor(const ColorRGBAf* value) { State().m_ContentColor = *value; }

MonoBoolean GUI_get_changed() { return State().m_Changed; }
// Comparing with zero turns any non-zero byte into true, so a value of 2 is stored as true and
// read back as 1.
void GUI_set_changed(MonoBoolean value) { State().m_Changed = value != 0; }
MonoBoolean GUI_get_enabled() { return State().m_Enabled; }
// The flag is simply stored; nested or inherited enabling is not worked out here, so a caller that
// disables the GUI for a while has to restore the old value itself.
void GUI_set_enabled(MonoBoolean value) { State().m_Enabled = value != 0; }

// The returned managed string is converted from the native tooltip, so managed code cannot change
// the state through it.
MonoString* GUI_Internal_GetTooltip() { return State().GetTooltip().ToManagedString(); }
MonoString* GUI_Internal_GetMouseTooltip() { return State().GetMouseTooltip().ToManagedString(); }

// Managed code sets a single tooltip, but the state keeps one for the mouse and one for the
// keyboard. Both get the same text, so neither keeps an earlier one.
void GUI_Internal_SetTooltip(MonoString* text)
{
    const UTF16String tooltip = UTF16FromManaged(text);
    State().SetMouseTooltip(tooltip);
    State().SetKeyboardTooltip(tooltip);
}

int GUI_get_depth() { return State().m_Depth; }
// The depth is stored as given, with no clamping, so negative values are kept.
void GUI_set_depth(int depth) { State().m_Depth = depth; }

void GUI_INTERNAL_CALL_DoLabel(const Rectf* rect, MonoObject* content, GUIStyle* style)
{
    // The style is tested before the content is converted, so a null style draws nothing, raises
    // nothing and skips the conversion.
    if (style != nullptr)
        DoLabel(State(), *rect, ContentOf(content), *style);
}

MonoBoolean GUI_INTERNAL_CALL_DoButton(const Rectf* rect, MonoObject* content, GUIStyle* style)
{
    // With a null style the short circuit keeps DoButton from running at all, so the button is not
    // drawn, handles no event and reports that it was not pressed.
    return style != nullptr && DoButton(State(), *rect, ContentOf(content), *style);
}

MonoBoolean GUI_INTERNAL_CALL_DoToggle(const Rectf* rect, int controlID, MonoBoolean value, MonoObject* content, GUIStyle* style)
{
    // A toggle answers with its new value, so without a style the old one is handed back.
    // Returning false here would switch off a toggle that was on.
    if (style == nullptr)
        return value;
    // The control ID comes from the caller here, whereas the button call above takes none.
    return DoToggle(State(), *rect, controlID, value != 0, ContentOf(content), *style);
}

void GUI_InitializeGUIClipTexture() { InitializeGUIClipTexture(); }
// GUI::GetBlendMaterial and GUI::GetBlitMaterial: the GUI materials made once.
MonoObject* GUI_get_blendMaterial() { return GetOrCreateManagedObject(GetGUIBlendMaterial()); }
// The material belongs to the GUI drawing code; this call merely hands out a managed object for
// it.
MonoObject* GUI_get_blitMaterial() { return GetOrCreateManagedObject(GetGUIBlitMaterial()); }

void GUI_SetNextControlName(MonoString* name)
{
    // A null name is passed on as a null pointer, which keeps it distinct from an empty name. The
    // converted string dies at the end of the statement, so a name that is to be kept must be
    // copied during the call.
    State().SetNextControlName(name != nullptr ? ScriptingStringToEngineString(name).c_str() : nullptr);
}

// The name travels back as UTF-8 and becomes a managed string, so the caller gets text and no link
// to the focused control.
MonoString* GUI_GetNameOfFocusedControl() { return NewManagedStringUTF8(State().GetNameOfFocusedControl().c_str()); }

void GUI_FocusControl(MonoString* name)
{
    // Null is kept apart from an empty name in the same way as in GUI_SetNextControlName, so names
    // given there and looked up here go through one and the same conversion.
    State().FocusControl(name != nullptr ? ScriptingStringToEngineString(name).c_str() : nullptr);
}

// The answer is constant and depends on no state.
MonoBoolean GUI_get_usePageScrollbars() { return 1; }
// The body is empty on purpose of the binding: managed code may call it, and the name still has to
// resolve, but nothing happens.
void GUI_InternalRepaintEditorWindow() {}

// The window's rectangle comes back through an out parameter: the runtime passes rectangle
// results of internal calls by a hidden pointer, which a C++ return of Rectf does not match.
void GUI_INTERNAL_CALL_DoModalWindow(int id, const Rectf* clientRect, MonoObject* function, MonoObject* title, MonoObject* style,
                                     MonoObject* skin, Rectf* windowRect)
{
    *windowRect = GUIWindows::DoWindow(State(), id, *clientRect, function, ContentOf(title), style, skin, true, true);
}

// Modal and ordinary windows share GUIWindows::DoWindow and differ in its last two arguments: the
// modal call passes true and true, this one passes the caller's forceRect and false. The parameter
// order, with the out rectangle last, must match the managed declaration.
void GUI_INTERNAL_CALL_DoWindow(int id, const Rectf* clientRect, MonoObject* function, MonoObject* title, MonoObject* style,
                                MonoObject* skin, MonoBoolean forceRect, Rectf* windowRect)
{
    *windowRect = GUIWindows::DoWindow(State(), id, *clientRect, function, ContentOf(title), style, skin, forceRect != 0, false);
}

void GUI_INTERNAL_CALL_DragWindow(const Rectf* rect) { GUIWindows::DragWindow(State(), *rect); }
// Window order and focus are separate requests: neither this call nor the one to the back asks for
// a change of focus.
void GUI_BringWindowToFront(int id) { GUIWindows::BringWindowToFront(State(), id); }
void GUI_BringWindowToBack(int id) { GUIWindows::BringWindowToBack(State(), id); }
void GUI_FocusWindow(int id) { GUIWindows::FocusWindow(State(), id); }
// Removing the focus is a focus request for ID -1, so calling GUI_FocusWindow with -1 has the same
// effect.
void GUI_UnfocusWindow() { GUIWindows::FocusWindow(State(), -1); }
// Begin and end are separate calls that work on the same global state, so managed code has to
// issue them as a pair, this one first.
void GUI_Internal_BeginWindows() { GUIWindows::BeginWindows(State(), false, true); }
void GUI_Internal_EndWindows() { GUIWindows::EndWindows(State(), true); }
} // namespace

void RegisterTarnuEngineGUIBindings()
{
    // Native names follow the managed ones, with GUI_ in place of the type name. The cast discards
    // the parameter list, so a changed signature must be matched by hand on the managed side.
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_get_color", reinterpret_cast<const void*>(GUI_INTERNAL_get_color));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_set_color", reinterpret_cast<const void*>(GUI_INTERNAL_set_color));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_get_backgroundColor", reinterpret_cast<const void*>(GUI_INTERNAL_get_backgroundColor));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_set_backgroundColor", reinterpret_cast<const void*>(GUI_INTERNAL_set_backgroundColor));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_get_contentColor", reinterpret_cast<const void*>(GUI_INTERNAL_get_contentColor));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_set_contentColor", reinterpret_cast<const void*>(GUI_INTERNAL_set_contentColor));
    RegisterInternalCall("TarnuEngine.GUI::get_changed", reinterpret_cast<const void*>(GUI_get_changed));
    RegisterInternalCall("TarnuEngine.GUI::set_changed", reinterpret_cast<const void*>(GUI_set_changed));
    RegisterInternalCall("TarnuEngine.GUI::get_enabled", reinterpret_cast<const void*>(GUI_get_enabled));
    RegisterInternalCall("TarnuEngine.GUI::set_enabled", reinterpret_cast<const void*>(GUI_set_enabled));
    // The two getters read different tooltips, while the single setter registered between them
    // writes both.
    RegisterInternalCall("TarnuEngine.GUI::Internal_GetTooltip", reinterpret_cast<const void*>(GUI_Internal_GetTooltip));
    RegisterInternalCall("TarnuEngine.GUI::Internal_SetTooltip", reinterpret_cast<const void*>(GUI_Internal_SetTooltip));
    RegisterInternalCall("TarnuEngine.GUI::Internal_GetMouseTooltip", reinterpret_cast<const void*>(GUI_Internal_GetMouseTooltip));
    RegisterInternalCall("TarnuEngine.GUI::get_depth", reinterpret_cast<const void*>(GUI_get_depth));
    RegisterInternalCall("TarnuEngine.GUI::set_depth", reinterpret_cast<const void*>(GUI_set_depth));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_CALL_DoLabel", reinterpret_cast<const void*>(GUI_INTERNAL_CALL_DoLabel));
    RegisterInternalCall("TarnuEngine.GUI::InitializeGUIClipTexture", reinterpret_cast<const void*>(GUI_InitializeGUIClipTexture));
    RegisterInternalCall("TarnuEngine.GUI::get_blendMaterial", reinterpret_cast<const void*>(GUI_get_blendMaterial));
    RegisterInternalCall("TarnuEngine.GUI::get_blitMaterial", reinterpret_cast<const void*>(GUI_get_blitMaterial));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_CALL_DoButton", reinterpret_cast<const void*>(GUI_INTERNAL_CALL_DoButton));
    RegisterInternalCall("TarnuEngine.GUI::SetNextControlName", reinterpret_cast<const void*>(GUI_SetNextControlName));
    RegisterInternalCall("TarnuEngine.GUI::GetNameOfFocusedControl", reinterpret_cast<const void*>(GUI_GetNameOfFocusedControl));
    RegisterInternalCall("TarnuEngine.GUI::FocusControl", reinterpret_cast<const void*>(GUI_FocusControl));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_CALL_DoToggle", reinterpret_cast<const void*>(GUI_INTERNAL_CALL_DoToggle));
    // Only a getter is registered for this property, in keeping with its constant result.
    RegisterInternalCall("TarnuEngine.GUI::get_usePageScrollbars", reinterpret_cast<const void*>(GUI_get_usePageScrollbars));
    // The empty function is registered as well, because a managed call to an internal method that
    // cannot be resolved fails at run time.
    RegisterInternalCall("TarnuEngine.GUI::InternalRepaintEditorWindow", reinterpret_cast<const void*>(GUI_InternalRepaintEditorWindow));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_CALL_DoModalWindow", reinterpret_cast<const void*>(GUI_INTERNAL_CALL_DoModalWindow));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_CALL_DoWindow", reinterpret_cast<const void*>(GUI_INTERNAL_CALL_DoWindow));
    RegisterInternalCall("TarnuEngine.GUI::INTERNAL_CALL_DragWindow", reinterpret_cast<const void*>(GUI_INTERNAL_CALL_DragWindow));
    RegisterInternalCall("TarnuEngine.GUI::BringWindowToFront", reinterpret_cast<const void*>(GUI_BringWindowToFront));
    RegisterInternalCall("TarnuEngine.GUI::BringWindowToBack", reinterpret_cast<const void*>(GUI_BringWindowToBack));
    RegisterInternalCall("TarnuEngine.GUI::FocusWindow", reinterpret_cast<const void*>(GUI_FocusWindow));
    // This shares its native path with FocusWindow but takes no argument, so it needs an entry and
    // a function of its own.
    RegisterInternalCall("TarnuEngine.GUI::UnfocusWindow", reinterpret_cast<const void*>(GUI_UnfocusWindow));
    RegisterInternalCall("TarnuEngine.GUI::Internal_BeginWindows", reinterpret_cast<const void*>(GUI_Internal_BeginWindows));
    RegisterInternalCall("TarnuEngine.GUI::Internal_EndWindows", reinterpret_cast<const void*>(GUI_Internal_EndWindows));
}
