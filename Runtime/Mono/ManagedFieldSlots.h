#pragma once
// Fields of managed objects at offsets found once per class (the field walk's layouts and class
// traits keep them), without a runtime call to find the field each time: numbers are read and
// written in place; a reference is read in place and stored through the collector's write barrier.

#include <cstdint>

#include "Runtime/Scripting/ScriptingTypes.h"

inline uint8_t* FieldAddress(ScriptingObject* owner, int offset) { return reinterpret_cast<uint8_t*>(owner) + offset; }

template<class Reference = ScriptingObject>
Reference* LoadReferenceField(ScriptingObject* owner, int offset) { return *reinterpret_cast<Reference**>(FieldAddress(owner, offset)); }

inline void StoreReferenceField(ScriptingObject* owner, int offset, void* value)
{
    mono_gc_wbarrier_set_field(owner, FieldAddress(owner, offset), static_cast<MonoObject*>(value));
}
