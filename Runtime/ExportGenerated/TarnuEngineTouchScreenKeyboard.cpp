// Internal calls of TarnuEngine.TouchScreenKeyboard, TarnuEngine.iPhoneKeyboard and
// TarnuEngine.GUISettings: the native keyboard record a managed keyboard owns and the platform's
// one shared keyboard it drives. Finalizers release the record: the pointer is taken out of the
// managed object first, and the record is freed on the main thread.
#include <cstdint>
#include <new>

#include "Classes/UI/Keyboard.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/EngineString.h"

namespace
{
// Lets a managed keyboard object open, hide and read the platform's single on-screen keyboard. The
// constructor call copies the options into a native record, shows the keyboard with them and only
// then attaches the record to the managed object. Later calls look the record up first, and
// without one they change nothing and give empty text or false. Text and completion state come
// from the shared keyboard, not the record, so two live objects get the same answers.
struct KeyboardRecord
{
    int32_t keyboardType;
    EngineString placeholder;
    bool autocorrection;
    bool multiline;
    bool secure;
    bool alert;
};

// The managed arguments record, passed by value.
struct KeyboardArguments
{
    // The struct arrives by value, so the order and widths of these fields are part of the call's
    // contract with the managed declaration.
    ScriptingString* text;
    ScriptingString* placeholder;
    uint32_t keyboardType;
    uint32_t autocorrection;
    uint32_t multiline;
    uint32_t secure;
    uint32_t alert;
};

KeyboardRecord* Record(ScriptingObject* self)
{
    return static_cast<KeyboardRecord*>(ScriptingObjectNativeRecord(self));
}

void FreeRecord(void* record)
{
    // The cast back to the real type lets delete run the placeholder's destructor; the release
    // queue only carries a void pointer.
    delete static_cast<KeyboardRecord*>(record);
}

void Show(const KeyboardRecord& record, const char* text)
{
    ShowKeyboard(record.keyboardType, record.autocorrection, record.multiline, record.secure, record.alert, text,
                 record.placeholder.c_str());
}

void TouchScreenKeyboard_InternalConstructorHelper(ScriptingObject* self, KeyboardArguments arguments)
{
    EngineString text = ScriptingStringToEngineString(arguments.text);
    // On a failed allocation the object keeps no record and no keyboard opens.
    KeyboardRecord* record = new (std::nothrow) KeyboardRecord();
    if (record == nullptr)
        return;
    record->keyboardType = static_cast<int32_t>(arguments.keyboardType);
    record->placeholder = ScriptingStringToEngineString(arguments.placeholder);
    // The flags arrive as 32-bit integers, and any non-zero value, 2 as well as 1, counts as true.
    record->autocorrection = arguments.autocorrection != 0;
    record->multiline = arguments.multiline != 0;
    record->secure = arguments.secure != 0;
    record->alert = arguments.alert != 0;
    Show(*record, text.c_str());
    ExchangeScriptingObjectNativeRecord(self, record);
}

void TouchScreenKeyboard_Destroy(ScriptingObject* self)
{
    // The exchange hands back the old pointer and leaves null, so a second call, such as a
    // finalizer after an explicit Destroy, queues nothing.
    if (void* record = ExchangeScriptingObjectNativeRecord(self, nullptr))
        GetMainThreadReleaseQueue().Release(FreeRecord, record);
}

ScriptingString* TouchScreenKeyboard_get_text(ScriptingObject* self)
{
    // The conversion stays in one expression because a temporary string behind c_str() lives only
    // until that expression ends.
    return NewManagedStringUTF8(Record(self) != nullptr ? GetKeyboardText().c_str() : "");
}

void TouchScreenKeyboard_set_active(ScriptingObject* self, MonoBoolean active)
{
    KeyboardRecord* record = Record(self);
    if (record == nullptr)
        return;
    // The record does not store the text given at construction, so reopening passes an empty one
    // with the stored options.
    if (active)
        Show(*record, "");
    else
        HideKeyboard();
}

MonoBoolean TouchScreenKeyboard_get_done(ScriptingObject* self)
{
    // The record only gates the answer.
    return Record(self) != nullptr && IsKeyboardDone();
}

float GUISettings_Internal_GetCursorFlashSpeed()
{
    return 2.0f;
}
} // namespace

void RegisterTarnuEngineTouchScreenKeyboardBindings()
{
    RegisterInternalCall("TarnuEngine.TouchScreenKeyboard::TouchScreenKeyboard_InternalConstructorHelper",
                         reinterpret_cast<const void*>(TouchScreenKeyboard_InternalConstructorHelper));
    RegisterInternalCall("TarnuEngine.TouchScreenKeyboard::Destroy", reinterpret_cast<const void*>(TouchScreenKeyboard_Destroy));
    RegisterInternalCall("TarnuEngine.TouchScreenKeyboard::get_text", reinterpret_cast<const void*>(TouchScreenKeyboard_get_text));
    RegisterInternalCall("TarnuEngine.TouchScreenKeyboard::set_active", reinterpret_cast<const void*>(TouchScreenKeyboard_set_active));
    RegisterInternalCall("TarnuEngine.TouchScreenKeyboard::get_done", reinterpret_cast<const void*>(TouchScreenKeyboard_get_done));
    // Both managed classes share one release function, which relies on both holding the same kind
    // of record.
    RegisterInternalCall("TarnuEngine.iPhoneKeyboard::Destroy", reinterpret_cast<const void*>(TouchScreenKeyboard_Destroy));
    RegisterInternalCall("TarnuEngine.GUISettings::Internal_GetCursorFlashSpeed",
                         reinterpret_cast<const void*>(GUISettings_Internal_GetCursorFlashSpeed));
}
