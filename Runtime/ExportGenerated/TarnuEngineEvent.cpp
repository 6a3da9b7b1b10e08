// Internal calls of TarnuEngine.Event: its native record (made, copied, adopted, released), the
// record's fields, the event type as the GUI sees it, the GUI's current event and Use. A wrapper
// without record raises NullReferenceException. Records of finalized wrappers are released on the
// main thread.
#include <cstdint>

#include <mono/metadata/object.h>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// Backs each managed Event with a native record whose pointer is kept in the wrapper. The Init
// calls install a record, the accessors fetch it through this function and stop when it is
// missing, and Cleanup detaches it and queues its deletion. The type can be read raw or through
// the GUI's global state, which also receives the current event from Internal_SetNativeEvent. A
// wrapper therefore needs one of the Init calls before its fields are used.
Event* Record(MonoObject* self)
{
    Event* record = static_cast<Event*>(ScriptingObjectNativeRecord(self));
    if (record == nullptr)
        return RaiseNullReferenceExceptionNoMessage();
    return record;
}

// Takes void* to fit the release queue's callback. The cast back to Event is required, because
// deleting through a void pointer is undefined and would not run the destructor.
void ReleaseEvent(void* record) { delete static_cast<Event*>(record); }

// The exchange returns the previous pointer, which is ignored here, so this is meant for a wrapper
// that does not yet own a record.
void Event_Init(MonoObject* self) { ExchangeScriptingObjectNativeRecord(self, new Event()); }

// Runs on mono's finalizer thread for owned records only (the managed side knows which it owns).
void Event_Cleanup(MonoObject* self)
{
    // Swapping in null takes the pointer and clears the wrapper together, so a second Cleanup
    // finds nothing and the record is queued only once. Deletion is left to the queue because the
    // main thread may be working with events while the finalizer runs.
    if (void* record = ExchangeScriptingObjectNativeRecord(self, nullptr))
        GetMainThreadReleaseQueue().Release(ReleaseEvent, record);
}

// Event::CopyConstruct: the copy constructor.
void Event_InitCopy(MonoObject* self, MonoObject* other)
{
    // The source is checked before anything is allocated or exchanged, so a failed copy leaves the
    // target wrapper as it was.
    Event* source = static_cast<Event*>(ScriptingObjectNativeRecord(other));
    if (source == nullptr)
    {
        (void)RaiseNullReferenceExceptionNoMessage();
        return;
    }
    // The new record is separate from the source, so each wrapper can release its own without
    // affecting the other.
    ExchangeScriptingObjectNativeRecord(self, new Event(*source));
}

// Stores the given pointer without copying it, so changes made through the wrapper reach the
// original record. If that record belongs to someone else, the managed side must not call Cleanup
// on this wrapper, or it would be deleted under its owner.
void Event_InitPtr(MonoObject* self, void* record) { ExchangeScriptingObjectNativeRecord(self, record); }

int Event_get_rawType(MonoObject* self)
{
    // Returns the stored type with no GUI interpretation. The 0 after a missing record is only a
    // filler, as the exception is already raised.
    Event* event = Record(self);
    return event != nullptr ? event->type : 0;
}

// GUIGlobalState::GetEventType: GetEventTypeForGUI.
int Event_get_type(MonoObject* self)
{
    Event* event = Record(self);
    if (event == nullptr)
        return 0;
    // The GUI state takes part in the answer, so this can differ from get_rawType for the same
    // record.
    return GetEventTypeForGUI(GetGUIGlobalState(), *event);
}

// Writes the raw field. Reading it back through get_type still passes through the GUI's view and
// need not return the same number.
void Event_set_type(MonoObject* self, int type)
{
    if (Event* event = Record(self))
        event->type = type;
}

int Event_GetTypeForControl(MonoObject* self, int controlID)
{
    Event* event = Record(self);
    if (event == nullptr)
        return 0;
    // Adds the control to the decision, so two controls asking about the same event can receive
    // different types.
    return GetEventTypeForControl(GetGUIGlobalState(), *event, controlID);
}

void Event_INTERNAL_CALL_Internal_SetMousePosition(MonoObject* self, const Vector2f* value)
{
    if (Event* event = Record(self))
        event->mousePosition = *value;
}

void Event_Internal_GetMousePosition(MonoObject* self, Vector2f* value)
{
    // With no record the caller's vector is left unwritten.
    if (Event* event = Record(self))
        *value = event->mousePosition;
}

void Event_INTERNAL_CALL_Internal_SetMouseDelta(MonoObject* self, const Vector2f* value)
{
    if (Event* event = Record(self))
        event->delta = *value;
}

void Event_Internal_GetMouseDelta(MonoObject* self, Vector2f* value)
{
    if (Event* event = Record(self))
        *value = event->delta;
}

// Name forms the function names and field selects the member, which lets the two differ: keyCode
// with keycode makes Event_get_keyCode return event->keycode. The setter casts to the member's own
// type through decltype, so a member can change its integer width without an edit here, though
// values that do not fit are then converted.
#define EVENT_FIELD(Name, field, Type)                                                                                   \
    Type Event_get_##Name(MonoObject* self)                                                                             \
    {                                                                                                                   \
        Event* event = Record(self);                                                                                    \
        return event != nullptr ? static_cast<Type>(event->field) : Type();                                             \
    }                                                                                                                   \
    void Event_set_##Name(MonoObject* self, Type value)                                                                 \
    {                                                                                                                   \
        if (Event* event = Record(self))                                                                                \
            event->field = static_cast<decltype(event->field)>(value);                                                  \
    }

// The character is exchanged as uint16_t, the size of a managed char, which is one UTF-16 unit. A
// code point above 0xFFFF cannot pass whole: 0x1F600 would be reduced to 0xF600.
EVENT_FIELD(button, button, int)
EVENT_FIELD(modifiers, modifiers, int)
EVENT_FIELD(pressure, pressure, float)
EVENT_FIELD(clickCount, clickCount, int)
EVENT_FIELD(character, character, uint16_t)
EVENT_FIELD(keyCode, keycode, int)
#undef EVENT_FIELD

MonoString* Event_get_commandName(MonoObject* self)
{
    Event* event = Record(self);
    if (event == nullptr)
        return nullptr;
    // A record without a command name is reported as an empty string, so scripts can compare the
    // result without a null check.
    return NewManagedStringUTF8(event->GetCommandName() != nullptr ? event->GetCommandName() : "");
}

// A null string leaves the record without a command name (read back as "").
void Event_set_commandName(MonoObject* self, MonoString* name)
{
    Event* event = Record(self);
    if (event == nullptr)
        return;
    // Clearing is handled apart from the conversion below, so no text is allocated or freed for
    // it.
    if (name == nullptr)
    {
        event->SetCommandName(nullptr);
        return;
    }
    // mono allocates this UTF-8 buffer and the caller owns it, hence mono_free and not delete. It
    // is freed right after the setter returns, so SetCommandName has to keep its own copy of the
    // text.
    char* text = mono_string_to_utf8(name);
    event->SetCommandName(text);
    mono_free(text);
}

// Passes on the pointer itself, not a copy, so the record has to stay alive for as long as the GUI
// treats it as the current event.
void Event_Internal_SetNativeEvent(void* record) { GetGUIGlobalState().SetEventPointer(static_cast<Event*>(record)); }

void Event_Use(MonoObject* self)
{
    // Only the type changes; position, key and the other fields keep their values. From then on
    // get_rawType returns kEventUsed, until the type is set again.
    if (Event* event = Record(self))
        event->type = kEventUsed;
}
} // namespace

// The casts hide the signatures from the compiler, so each function's parameters must be kept in
// step with the managed declaration by hand.
void RegisterTarnuEngineEventBindings()
{
    RegisterInternalCall("TarnuEngine.Event::Init", reinterpret_cast<const void*>(Event_Init));
    RegisterInternalCall("TarnuEngine.Event::Cleanup", reinterpret_cast<const void*>(Event_Cleanup));
    RegisterInternalCall("TarnuEngine.Event::InitCopy", reinterpret_cast<const void*>(Event_InitCopy));
    RegisterInternalCall("TarnuEngine.Event::InitPtr", reinterpret_cast<const void*>(Event_InitPtr));
    RegisterInternalCall("TarnuEngine.Event::get_rawType", reinterpret_cast<const void*>(Event_get_rawType));
    RegisterInternalCall("TarnuEngine.Event::get_type", reinterpret_cast<const void*>(Event_get_type));
    RegisterInternalCall("TarnuEngine.Event::set_type", reinterpret_cast<const void*>(Event_set_type));
    RegisterInternalCall("TarnuEngine.Event::GetTypeForControl", reinterpret_cast<const void*>(Event_GetTypeForControl));
    RegisterInternalCall("TarnuEngine.Event::INTERNAL_CALL_Internal_SetMousePosition", reinterpret_cast<const void*>(Event_INTERNAL_CALL_Internal_SetMousePosition));
    RegisterInternalCall("TarnuEngine.Event::Internal_GetMousePosition", reinterpret_cast<const void*>(Event_Internal_GetMousePosition));
    RegisterInternalCall("TarnuEngine.Event::INTERNAL_CALL_Internal_SetMouseDelta", reinterpret_cast<const void*>(Event_INTERNAL_CALL_Internal_SetMouseDelta));
    RegisterInternalCall("TarnuEngine.Event::Internal_GetMouseDelta", reinterpret_cast<const void*>(Event_Internal_GetMouseDelta));
    // The accessors from here to set_character, and the keyCode pair further down, are generated
    // by EVENT_FIELD, so a text search finds no written definition for them.
    RegisterInternalCall("TarnuEngine.Event::get_button", reinterpret_cast<const void*>(Event_get_button));
    RegisterInternalCall("TarnuEngine.Event::set_button", reinterpret_cast<const void*>(Event_set_button));
    RegisterInternalCall("TarnuEngine.Event::get_modifiers", reinterpret_cast<const void*>(Event_get_modifiers));
    RegisterInternalCall("TarnuEngine.Event::set_modifiers", reinterpret_cast<const void*>(Event_set_modifiers));
    RegisterInternalCall("TarnuEngine.Event::get_pressure", reinterpret_cast<const void*>(Event_get_pressure));
    RegisterInternalCall("TarnuEngine.Event::set_pressure", reinterpret_cast<const void*>(Event_set_pressure));
    RegisterInternalCall("TarnuEngine.Event::get_clickCount", reinterpret_cast<const void*>(Event_get_clickCount));
    RegisterInternalCall("TarnuEngine.Event::set_clickCount", reinterpret_cast<const void*>(Event_set_clickCount));
    RegisterInternalCall("TarnuEngine.Event::get_character", reinterpret_cast<const void*>(Event_get_character));
    RegisterInternalCall("TarnuEngine.Event::set_character", reinterpret_cast<const void*>(Event_set_character));
    RegisterInternalCall("TarnuEngine.Event::get_commandName", reinterpret_cast<const void*>(Event_get_commandName));
    RegisterInternalCall("TarnuEngine.Event::set_commandName", reinterpret_cast<const void*>(Event_set_commandName));
    RegisterInternalCall("TarnuEngine.Event::get_keyCode", reinterpret_cast<const void*>(Event_get_keyCode));
    RegisterInternalCall("TarnuEngine.Event::set_keyCode", reinterpret_cast<const void*>(Event_set_keyCode));
    RegisterInternalCall("TarnuEngine.Event::Internal_SetNativeEvent", reinterpret_cast<const void*>(Event_Internal_SetNativeEvent));
    RegisterInternalCall("TarnuEngine.Event::Use", reinterpret_cast<const void*>(Event_Use));
}
