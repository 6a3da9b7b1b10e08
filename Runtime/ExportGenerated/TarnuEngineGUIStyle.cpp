// Internal calls of TarnuEngine.GUIStyle that make and name its native style record. A wrapper
// without record raises NullReferenceException.
#include <cstring>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
GUIStyle* Record(MonoObject* self)
{
    GUIStyle* record = static_cast<GUIStyle*>(ScriptingObjectNativeRecord(self));
    if (record == nullptr)
        RaiseNullReferenceExceptionNoMessage();
    return record;
}

void SetRecord(MonoObject* self, GUIStyle* record)
{
    const int offset = ScriptingFirstFieldOffset(mono_object_get_class(self));
    std::memcpy(reinterpret_cast<char*>(self) + offset, &record, sizeof(record));
}

void GUIStyle_Init(MonoObject* self) { SetRecord(self, new GUIStyle()); }

void GUIStyle_Cleanup(MonoObject* self)
{
    delete static_cast<GUIStyle*>(ScriptingObjectNativeRecord(self));
    SetRecord(self, nullptr);
}

MonoString* GUIStyle_get_name(MonoObject* self)
{
    GUIStyle* record = Record(self);
    return record != nullptr ? NewManagedStringFromEngineString(record->m_Name) : nullptr;
}

void GUIStyle_set_name(MonoObject* self, MonoString* name)
{
    if (GUIStyle* record = Record(self))
        record->m_Name = ScriptingStringToEngineString(name);
}
}

void RegisterTarnuEngineGUIStyleBindings()
{
    RegisterInternalCall("TarnuEngine.GUIStyle::Init", reinterpret_cast<const void*>(GUIStyle_Init));
    RegisterInternalCall("TarnuEngine.GUIStyle::Cleanup", reinterpret_cast<const void*>(GUIStyle_Cleanup));
    RegisterInternalCall("TarnuEngine.GUIStyle::get_name", reinterpret_cast<const void*>(GUIStyle_get_name));
    RegisterInternalCall("TarnuEngine.GUIStyle::set_name", reinterpret_cast<const void*>(GUIStyle_set_name));
}
