// Internal calls of TarnuEngine.GUIUtility (control ids, hot and keyboard control, the built-in
// skin, the copy buffer and flags of the GUI state) and of TarnuEngine.GUIClip (the clip stack and
// the GUI matrix). None raises a managed exception; the clip stack logs its own errors.
#include <mono/metadata/object.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Input/CopyBuffer.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The name and the class id below work as a pair: the lookup by Find and the check by
// DefaultResourcesList must be given the same two values, or the missing-skin message would be
// decided on another entry.
const char kGameSkinName[] = "GameSkin/GameSkin.guiskin";
const int kGameSkinClassID = 114; // a script object

int GUIUtility_GetControlID(int hint, int focusType) { return GetGUIGlobalState().GetControlID(hint, focusType); }

// The rectangle arrives by address, as do the structs of the GUIClip calls below. It is read
// without a null test, so the managed side must pass a valid one.
int GUIUtility_INTERNAL_CALL_Internal_GetNextControlID2(int hint, int focusType, const Rectf* rect)
{
    return GetGUIGlobalState().GetControlIDWithRect(hint, focusType, *rect);
}

// Takes no hint and no focus type, unlike GetControlID: the id comes from the state object that
// also holds hotControl.
int GUIUtility_GetPermanentControlID() { return GetGUIGlobalState().m_HotControlState.TakeFreshID(); }
int GUIUtility_Internal_GetHotControl() { return GetGUIGlobalState().m_HotControlState.hotControl; }
// A plain store: nothing checks that the id belongs to a control, and the keyboard control stays
// as it was.
void GUIUtility_Internal_SetHotControl(int id) { GetGUIGlobalState().m_HotControlState.hotControl = id; }
// Does nothing, but has to stay registered: Mono raises an exception when managed code calls an
// internal call it cannot resolve.
void GUIUtility_UpdateUndoName() {}
int GUIUtility_get_keyboardControl() { return GetGUIGlobalState().m_KeyboardControl; }
void GUIUtility_set_keyboardControl(int id) { GetGUIGlobalState().m_KeyboardControl = id; }

// GUIEventDispatcher::SetWindowsAteLastEvent: SetDidGUIWindowsEatLastEvent.
void GUIUtility_SetDidGUIWindowsEatLastEvent(MonoBoolean ate)
{
    // Without a dispatcher there is nobody to tell, and the flag is dropped without an error.
    if (GUIEventDispatcher* dispatcher = GetGUIEventDispatcherPtr())
        dispatcher->SetDidGUIWindowsEatLastEvent(ate != 0);
}

// Builds a managed string from the buffer on each read. The text goes over as a C string, so it
// ends at the first zero byte.
MonoString* GUIUtility_get_systemCopyBuffer() { return NewManagedStringUTF8(GetCopyBuffer().c_str()); }
// The converted string is a temporary that lives to the end of the statement, which keeps the
// c_str() pointer valid for the whole SetCopyBuffer call but not after it.
void GUIUtility_set_systemCopyBuffer(MonoString* text) { SetCopyBuffer(ScriptingStringToEngineString(text).c_str()); }

// Tells whether the built-in resources list an entry with this class id and name. It only walks
// the entries and loads nothing, so Internal_LoadSkin can use it to tell a skin that is not listed
// from one that is listed but could not be loaded.
bool DefaultResourcesList(const char* name, int classID)
{
    // With no built-in resources at all the answer is false, the same as for an entry that is not
    // listed.
    DefaultResources* resources = GetDefaultResources();
    if (resources != nullptr)
        for (const DefaultResources::Entry& entry : resources->GetEntries())
            if (entry.classID == classID && std::string(entry.name) == name)
                return true;
    return false;
}

// Skin 0 is the game skin of the built-in resources, found on the first call that needs it; the
// other numbers have no skin. A game skin the resources lack gives null, logged once.
MonoObject* GUIUtility_Internal_LoadSkin(int skinNumber, MonoObject* /*type*/)
{
    // Holds instance ids, not pointers, so that a skin destroyed in the meantime shows up as an id
    // that no longer resolves. Only slot 0 is ever filled; slots 1 and 2 stay 0.
    static int skins[3] = {0, 0, 0};
    // Once set, it is never cleared: after one failed lookup later calls skip the search, and the
    // error with it.
    static bool gameSkinMissing = false;
    // Runs whatever skinNumber is, so a call for skin 1 also looks up the game skin. If a skin
    // found earlier is gone, its id no longer resolves and the lookup is done again.
    if (ResolveInstanceID(skins[0]) == nullptr && !gameSkinMissing)
    {
        DefaultResources* resources = GetDefaultResources();
        Object* skin = resources != nullptr ? resources->Find(kGameSkinClassID, kGameSkinName) : nullptr;
        skins[0] = skin != nullptr ? skin->GetInstanceID() : 0;
        if (skin == nullptr)
        {
            gameSkinMissing = true;
            // A listed skin that failed to load was logged by the lookup.
            if (!DefaultResourcesList(kGameSkinName, kGameSkinClassID))
                LogErrorString(std::string("The resource ") + kGameSkinName + " could not be loaded from the resource file!");
        }
    }
    // The range test must come before the index. For example, 3 or -1 returns null without
    // touching the array, 1 passes the range test but finds id 0 and returns null, and 0 goes on
    // if the game skin was found.
    if (skinNumber < 0 || skinNumber > 2 || skins[skinNumber] <= 0)
        return nullptr;
    return GetOrCreateManagedObject(ResolveInstanceID(skins[skinNumber]));
}

void GUIUtility_Internal_ExitGUI() {}
int GUIUtility_Internal_GetGUIDepth() { return GetGUIGlobalState().m_OnGUIDepth; }
MonoBoolean GUIUtility_get_mouseUsed() { return GetGUIGlobalState().m_MouseUsed; }
void GUIUtility_set_mouseUsed(MonoBoolean used) { GetGUIGlobalState().m_MouseUsed = used != 0; }

// The window state may not exist yet; that counts as having no modal window.
MonoBoolean GUIUtility_get_hasModalWindow()
{
    const GUIWindowState* windows = GetGUIGlobalState().m_Windows;
    return windows != nullptr && windows->m_ModalWindow != nullptr;
}

// Reads as false while there is no input manager; the setter below then drops its value in the
// same way.
MonoBoolean GUIUtility_get_textFieldInput()
{
    InputManager* input = InputManagerInstance();
    return input != nullptr && input->GetTextFieldInput();
}

void GUIUtility_set_textFieldInput(MonoBoolean focused)
{
    if (InputManager* input = InputManagerInstance())
        input->SetTextFieldInput(focused != 0);
}

void GUIClip_INTERNAL_CALL_Push(const Rectf* rect, const Vector2f* scrollOffset, const Vector2f* renderOffset, MonoBoolean resetOffset)
{
    GUIGlobalState& state = State();
    // The current event goes along with the rectangle and offsets. Pop and SetMatrix hand it over
    // too, while the Clip and Unclip conversions work from the stack alone.
    state.m_ClipStack.Push(state.GetCurrentEvent(), *rect, *scrollOffset, *renderOffset, resetOffset != 0);
}

// Undoes a Push. There is no test here for a stack with nothing to pop.
void GUIClip_Pop()
{
    GUIGlobalState& state = State();
    state.m_ClipStack.Pop(state.GetCurrentEvent());
}

// Converts in place: the old value is passed as the argument first, then the result overwrites it.
// The caller loses the original point unless it keeps a copy. The two calls below work the same
// way.
void GUIClip_INTERNAL_CALL_Unclip_Vector2(Vector2f* point) { *point = GetGUIGlobalState().m_ClipStack.UnclipPoint(*point); }
void GUIClip_INTERNAL_CALL_Unclip_Rect(Rectf* rect) { *rect = GetGUIGlobalState().m_ClipStack.UnclipRect(*rect); }
void GUIClip_INTERNAL_CALL_Clip_Vector2(Vector2f* point) { *point = GetGUIGlobalState().m_ClipStack.ClipPoint(*point); }
// The caller supplies the storage, and the whole matrix is written into it.
void GUIClip_GetMatrix(Matrix4x4f* matrix) { *matrix = GetGUIGlobalState().m_ClipStack.GetMatrix(); }

void GUIClip_INTERNAL_CALL_SetMatrix(const Matrix4x4f* matrix)
{
    GUIGlobalState& state = State();
    state.m_ClipStack.SetMatrix(state.GetCurrentEvent(), *matrix);
}
} // namespace

// Ties each managed method name to its function. The cast drops the function's type, so the
// compiler cannot notice a mismatch: when a parameter or return type changes here, the managed
// declaration must change with it, and a misspelt name shows only when the method is called.
void RegisterTarnuEngineGUIUtilityBindings()
{
    RegisterInternalCall("TarnuEngine.GUIUtility::GetControlID", reinterpret_cast<const void*>(GUIUtility_GetControlID));
    RegisterInternalCall("TarnuEngine.GUIUtility::INTERNAL_CALL_Internal_GetNextControlID2", reinterpret_cast<const void*>(GUIUtility_INTERNAL_CALL_Internal_GetNextControlID2));
    RegisterInternalCall("TarnuEngine.GUIUtility::GetPermanentControlID", reinterpret_cast<const void*>(GUIUtility_GetPermanentControlID));
    RegisterInternalCall("TarnuEngine.GUIUtility::Internal_GetHotControl", reinterpret_cast<const void*>(GUIUtility_Internal_GetHotControl));
    RegisterInternalCall("TarnuEngine.GUIUtility::Internal_SetHotControl", reinterpret_cast<const void*>(GUIUtility_Internal_SetHotControl));
    RegisterInternalCall("TarnuEngine.GUIUtility::UpdateUndoName", reinterpret_cast<const void*>(GUIUtility_UpdateUndoName));
    RegisterInternalCall("TarnuEngine.GUIUtility::get_keyboardControl", reinterpret_cast<const void*>(GUIUtility_get_keyboardControl));
    RegisterInternalCall("TarnuEngine.GUIUtility::set_keyboardControl", reinterpret_cast<const void*>(GUIUtility_set_keyboardControl));
    RegisterInternalCall("TarnuEngine.GUIUtility::SetDidGUIWindowsEatLastEvent", reinterpret_cast<const void*>(GUIUtility_SetDidGUIWindowsEatLastEvent));
    RegisterInternalCall("TarnuEngine.GUIUtility::get_systemCopyBuffer", reinterpret_cast<const void*>(GUIUtility_get_systemCopyBuffer));
    RegisterInternalCall("TarnuEngine.GUIUtility::set_systemCopyBuffer", reinterpret_cast<const void*>(GUIUtility_set_systemCopyBuffer));
    RegisterInternalCall("TarnuEngine.GUIUtility::Internal_LoadSkin", reinterpret_cast<const void*>(GUIUtility_Internal_LoadSkin));
    RegisterInternalCall("TarnuEngine.GUIUtility::Internal_ExitGUI", reinterpret_cast<const void*>(GUIUtility_Internal_ExitGUI));
    RegisterInternalCall("TarnuEngine.GUIUtility::Internal_GetGUIDepth", reinterpret_cast<const void*>(GUIUtility_Internal_GetGUIDepth));
    RegisterInternalCall("TarnuEngine.GUIUtility::get_mouseUsed", reinterpret_cast<const void*>(GUIUtility_get_mouseUsed));
    RegisterInternalCall("TarnuEngine.GUIUtility::set_mouseUsed", reinterpret_cast<const void*>(GUIUtility_set_mouseUsed));
    RegisterInternalCall("TarnuEngine.GUIUtility::get_hasModalWindow", reinterpret_cast<const void*>(GUIUtility_get_hasModalWindow));
    RegisterInternalCall("TarnuEngine.GUIUtility::get_textFieldInput", reinterpret_cast<const void*>(GUIUtility_get_textFieldInput));
    RegisterInternalCall("TarnuEngine.GUIUtility::set_textFieldInput", reinterpret_cast<const void*>(GUIUtility_set_textFieldInput));

    RegisterInternalCall("TarnuEngine.GUIClip::INTERNAL_CALL_Push", reinterpret_cast<const void*>(GUIClip_INTERNAL_CALL_Push));
    RegisterInternalCall("TarnuEngine.GUIClip::Pop", reinterpret_cast<const void*>(GUIClip_Pop));
    RegisterInternalCall("TarnuEngine.GUIClip::INTERNAL_CALL_Unclip_Vector2", reinterpret_cast<const void*>(GUIClip_INTERNAL_CALL_Unclip_Vector2));
    RegisterInternalCall("TarnuEngine.GUIClip::INTERNAL_CALL_Unclip_Rect", reinterpret_cast<const void*>(GUIClip_INTERNAL_CALL_Unclip_Rect));
    RegisterInternalCall("TarnuEngine.GUIClip::INTERNAL_CALL_Clip_Vector2", reinterpret_cast<const void*>(GUIClip_INTERNAL_CALL_Clip_Vector2));
    RegisterInternalCall("TarnuEngine.GUIClip::GetMatrix", reinterpret_cast<const void*>(GUIClip_GetMatrix));
    RegisterInternalCall("TarnuEngine.GUIClip::INTERNAL_CALL_SetMatrix", reinterpret_cast<const void*>(GUIClip_INTERNAL_CALL_SetMatrix));
}
