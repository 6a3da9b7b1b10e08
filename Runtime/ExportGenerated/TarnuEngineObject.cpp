// Internal calls of TarnuEngine.Object.
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Misc/Player/LevelSwitching.h"
#include "Runtime/Misc/ObjectCloning.h"
#include "Runtime/Scripting/FindObjectsOfType.h"
#include "Runtime/Scripting/ScriptingObjectServices.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// Both wrappers are passed on unresolved, so null or destroyed operands reach CompareBaseObjects
// instead of raising here. The bool becomes exactly 1 or 0 for the managed side.
MonoBoolean Object_CompareBaseObjectsInternal(MonoObject* lhs, MonoObject* rhs) { return CompareBaseObjects(lhs, rhs) ? 1 : 0; }

MonoObject* Object_Internal_CloneSingle(MonoObject* data)
{
    Object* source = ScriptingObjectToObjectChecked<Object>(data);
    if (source == nullptr)
        return nullptr;
    // The wrapper returned belongs to the copy, not to the source that was passed in.
    return GetOrCreateManagedObject(CloneObject(*source));
}

// Position and rotation arrive by pointer and are read only after the source has resolved. Neither
// pointer is tested, so the managed side has to pass valid addresses.
MonoObject* Object_INTERNAL_CALL_Internal_InstantiateSingle(MonoObject* data, const Vector3f* position, const Quaternionf* rotation)
{
    Object* source = ScriptingObjectToObjectChecked<Object>(data);
    if (source == nullptr)
        return nullptr;
    return GetOrCreateManagedObject(InstantiateObject(*source, *position, *rotation));
}

// Works from the instance ID rather than a native pointer, so the wrapper isn't resolved here and
// the checked conversion plays no part.
void Object_Destroy(MonoObject* object, float delay) { DestroyObjectFromScript(ScriptingObjectInstanceID(object), delay); }

void Object_DestroyImmediate(MonoObject* object, MonoBoolean)
{
    // This is the unchecked conversion, unlike the one in the clone and name functions: a wrapper
    // with no native object makes the call a no-op.
    if (Object* native = ScriptingObjectToObject<Object>(object))
        DestroyObjectImmediateFromScript(native);
}

MonoArray* Object_FindObjectsOfType(MonoObject* type) { return FindAllObjectsOfType(type, kFindSceneObjects); }

MonoString* Object_get_name(MonoObject* self)
{
    // The checked conversion runs first, so a null return here means the object was missing, not
    // that its name is empty.
    Object* object = ScriptingObjectToObjectChecked<Object>(self);
    if (object == nullptr)
        return nullptr;
    return NewManagedStringUTF8(object->GetName());
}

void Object_set_name(MonoObject* self, MonoString* name)
{
    Object* object = ScriptingObjectToObjectChecked<Object>(self);
    if (object == nullptr)
        return;
    // The temporary engine string keeps the characters alive only for this call; SetName gets a
    // pointer that dangles once the statement ends.
    object->SetName(ScriptingStringToEngineString(name).c_str());
}

void Object_set_hideFlags(MonoObject* self, int flags)
{
    Object* object = ScriptingObjectToObjectChecked<Object>(self);
    if (object == nullptr)
        return;
    // The flags go through as a raw integer, with no masking or validation of the bits.
    object->SetHideFlags(flags);
}

void Object_DontDestroyOnLoad(MonoObject* target)
{
    // Also unchecked: a target without a native object is skipped silently.
    if (Object* object = ScriptingObjectToObject<Object>(target))
        DontDestroyOnLoad(object);
}

MonoString* Object_ToString(MonoObject* self)
{
    // Uses the unchecked conversion and passes its result on without a test, so ObjectToString is
    // also the place that decides the text for a null or destroyed object. Getting the name of
    // such an object takes the checked path instead.
    return NewManagedStringUTF8(ObjectToString(ScriptingObjectToObject<Object>(self)).c_str());
}
}

void RegisterTarnuEngineObjectBindings()
{
    RegisterInternalCall("TarnuEngine.Object::CompareBaseObjectsInternal", reinterpret_cast<const void*>(Object_CompareBaseObjectsInternal));
    RegisterInternalCall("TarnuEngine.Object::Internal_CloneSingle", reinterpret_cast<const void*>(Object_Internal_CloneSingle));
    RegisterInternalCall("TarnuEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle", reinterpret_cast<const void*>(Object_INTERNAL_CALL_Internal_InstantiateSingle));
    RegisterInternalCall("TarnuEngine.Object::Destroy", reinterpret_cast<const void*>(Object_Destroy));
    // Destroy and DestroyObject share one function, so both take the same object and delay
    // parameters and behave alike.
    RegisterInternalCall("TarnuEngine.Object::DestroyObject", reinterpret_cast<const void*>(Object_Destroy));
    RegisterInternalCall("TarnuEngine.Object::DestroyImmediate", reinterpret_cast<const void*>(Object_DestroyImmediate));
    RegisterInternalCall("TarnuEngine.Object::FindObjectsOfType", reinterpret_cast<const void*>(Object_FindObjectsOfType));
    // Both find names lead to the same function and so use the same kFindSceneObjects mode.
    RegisterInternalCall("TarnuEngine.Object::FindSceneObjectsOfType", reinterpret_cast<const void*>(Object_FindObjectsOfType));
    RegisterInternalCall("TarnuEngine.Object::get_name", reinterpret_cast<const void*>(Object_get_name));
    RegisterInternalCall("TarnuEngine.Object::set_name", reinterpret_cast<const void*>(Object_set_name));
    RegisterInternalCall("TarnuEngine.Object::set_hideFlags", reinterpret_cast<const void*>(Object_set_hideFlags));
    RegisterInternalCall("TarnuEngine.Object::DontDestroyOnLoad", reinterpret_cast<const void*>(Object_DontDestroyOnLoad));
    RegisterInternalCall("TarnuEngine.Object::ToString", reinterpret_cast<const void*>(Object_ToString));
}
