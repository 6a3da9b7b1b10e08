// Internal calls of TarnuEngine.Gradient that make and free its native gradient record.
#include <cstring>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
// Stores the pointer value itself, not a copy of the record, in the first field of the managed
// object. The field's offset is worked out from the object's class on each call.
void SetRecord(MonoObject* self, GradientNEW* record)
{
    const int offset = ScriptingFirstFieldOffset(mono_object_get_class(self));
    std::memcpy(reinterpret_cast<char*>(self) + offset, &record, sizeof(record));
}

// The managed object owns the new record until Gradient_Cleanup deletes it.
void Gradient_Init(MonoObject* self) { SetRecord(self, new GradientNEW()); }

void Gradient_Cleanup(MonoObject* self)
{
    // Deleting null does nothing, so an object without a record passes through unharmed.
    delete static_cast<GradientNEW*>(ScriptingObjectNativeRecord(self));
    // Clears the field so that no pointer to the freed record stays behind in the object.
    SetRecord(self, nullptr);
}
}

void RegisterTarnuEngineGradientBindings()
{
    RegisterInternalCall("TarnuEngine.Gradient::Init", reinterpret_cast<const void*>(Gradient_Init));
    RegisterInternalCall("TarnuEngine.Gradient::Cleanup", reinterpret_cast<const void*>(Gradient_Cleanup));
}
