#pragma once
// Managed wrappers of engine objects and native records, and the conversions between a managed
// object and its engine object.
//
// A wrapper of an engine object (TarnuEngine.Object or a subclass) starts with two fields: the
// instance id (Int32) and a cached pointer to the engine object (IntPtr, null once it is gone).
// Their offsets are looked up from the class after every assembly load, never assumed. A wrapper
// of a native record keeps the record's address in its first field.

#include <cstdint>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Scripting/ScriptingTypes.h"

// Looks up the two wrapper fields of TarnuEngine.Object; false (and logged) when the class does
// not start with an Int32 and an IntPtr field. Null forgets the layout.
bool SetupScriptingObjectWrapperLayout(ScriptingClass* engineObjectClass);
bool HasScriptingObjectWrapperLayout();

// 0 / null for a null reference (or before the layout is known).
int ScriptingObjectInstanceID(ScriptingObject* object);
Object* ScriptingObjectCachedPtr(ScriptingObject* object);
void ScriptingObjectSetInstanceID(ScriptingObject* object, int instanceID);
void ScriptingObjectSetCachedPtr(ScriptingObject* object, Object* native);

// The engine object of a wrapper when it is of class classID or derived from it, else null. A
// bound wrapper answers through its cached pointer, an unbound one through its instance id (which
// may load the object from its file). The class test serves every class, so there is no cast per
// class (BindingsCastToGameObject, BindingsCastToComponent, BindingsCastToMonoBehaviour,
// BindingsCastToRenderer).
Object* ScriptingObjectToObject(ScriptingObject* object, int classID);
// The same; a null result raises NullReferenceException (empty message), and the binding must
// return at once.
Object* ScriptingObjectToObjectChecked(ScriptingObject* object, int classID);

template<class T>
T* ScriptingObjectToObject(ScriptingObject* object)
{
    return static_cast<T*>(ScriptingObjectToObject(object, T::kClassID));
}
// The byte offset of the cached pointer in a wrapper, -1 before the layout is known.
extern int gScriptingCachedPtrOffset;

// Whether a script behaviour is of class classID: the classes it derives from, which the
// registry's table says as well (checked by the scripting tests).
constexpr bool IsScriptBehaviourClass(int classID)
{
    return classID == ClassID_MonoBehaviour || classID == ClassID_Behaviour || classID == ClassID_Component || classID == ClassID_EditorExtension ||
           classID == ClassID_Object;
}

// A bound wrapper's engine object when it is of class classID or derived from it, else null:
// the bindings' usual case, told inline (the exact class, and a script behaviour as `this` of a
// component's call, without the registry's table).
inline Object* BoundObjectOfClass(ScriptingObject* object, int classID)
{
    if (object == nullptr || gScriptingCachedPtrOffset < 0)
        return nullptr;
    Object* native = *reinterpret_cast<Object**>(reinterpret_cast<char*>(object) + gScriptingCachedPtrOffset);
    if (native == nullptr)
        return nullptr;
    const int nativeClassID = native->GetClassID();
    if (nativeClassID == classID || (nativeClassID == ClassID_MonoBehaviour && IsScriptBehaviourClass(classID)))
        return native;
    return ClassRegistry::IsDerivedFrom(nativeClassID, classID) ? native : nullptr;
}

template<class T>
T* ScriptingObjectToObjectChecked(ScriptingObject* object)
{
    if (Object* native = BoundObjectOfClass(object, T::kClassID))
        return static_cast<T*>(native);
    return static_cast<T*>(ScriptingObjectToObjectChecked(object, T::kClassID));
}

// A managed counterpart made (no constructor run) and bound for an object that has none; null for
// a MonoBehaviour (its script instance is its counterpart) and for a class id without a managed class.
ScriptingObject* CreateManagedObject(Object& object);
// The object's managed counterpart, made and bound when it has none (the bindings' usual case, an
// object that has one, told inline). Null for a null object and as CreateManagedObject.
inline ScriptingObject* GetOrCreateManagedObject(Object* object)
{
    if (object == nullptr)
        return nullptr;
    if (ScriptingObject* existing = object->GetScriptingObject())
        return existing;
    return CreateManagedObject(*object);
}
// Under the instance-map lock: an object already bound keeps its managed object, which is
// returned; otherwise the wrapper is filled in and bound to the object.
ScriptingObject* BindManagedObject(ScriptingObject* wrapper, Object* object);

// The byte offset of a class's first instance field (the native record of a record wrapper);
// -1 when it has none.
int ScriptingFirstFieldOffset(ScriptingClass* klass);
// The record held by a record wrapper; null for a null wrapper or record.
void* ScriptingObjectNativeRecord(ScriptingObject* wrapper);
// Stores record as the wrapper's native record in one atomic exchange and returns the one before
// (null for a null wrapper): a finalizer takes the record out before anything else can reach it.
void* ExchangeScriptingObjectNativeRecord(ScriptingObject* wrapper, void* record);

// A native record that hands out its own wrapper keeps a GC handle to it in its first word.
struct TrackedWrapperRecord
{
    uint32_t wrapperHandle;
};
// The record's live wrapper, else a new one (no constructor run) held by a pinned handle, whose
// first field points back at the record.
ScriptingObject* GetOrCreateTrackedWrapper(TrackedWrapperRecord* record, ScriptingClass* klass);
// The record is going away: its live wrapper forgets it (its first field becomes null) and the
// handle is freed. Main thread.
void ReleaseTrackedWrapper(TrackedWrapperRecord* record);

// The class comes from the engine assembly and does not derive from MonoBehaviour.
bool IsBuiltinEngineClass(ScriptingClass* klass);
