/*
 * Ties managed objects to native ones by reading and writing managed fields at offsets asked of
 * Mono. Engine object wrappers carry an instance id and a cached pointer; until
 * SetupScriptingObjectWrapperLayout has found both, the getters answer 0 or null. Wrappers of
 * other native records keep the record's pointer in their first instance field, whose offset is
 * cached per class under a shared mutex. Tracked wrappers add a GC handle in the record, linking
 * both sides until ReleaseTrackedWrapper cuts them apart.
 */
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

#include <map>
#include <mutex>
#include <shared_mutex>

#include <mono/metadata/attrdefs.h>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/Log.h"

// Bytes from the start of the managed object, its header included, as Mono reports field offsets;
// -1 while no layout is known.
int gScriptingCachedPtrOffset = -1;

namespace
{
int gInstanceIDOffset = -1;
// Filled as classes are first asked for, from the main thread and the loading threads alike.
std::map<ScriptingClass*, int>* gFirstFieldOffsets = nullptr;
std::shared_mutex gFirstFieldOffsetsMutex;

template<class T>
T* FieldAt(ScriptingObject* object, int offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
}

// Static fields are passed over because they are not stored in the object.
MonoClassField* NextInstanceField(ScriptingClass* klass, void** iterator)
{
    while (MonoClassField* field = mono_class_get_fields(klass, iterator))
    {
        if (!(mono_field_get_flags(field) & MONO_FIELD_ATTR_STATIC))
            return field;
    }
    return nullptr;
}
}

bool SetupScriptingObjectWrapperLayout(ScriptingClass* engineObjectClass)
{
    // Reset first, so after a failed setup the getters give 0 or null and the setters do nothing,
    // instead of using offsets of an earlier class.
    gInstanceIDOffset = gScriptingCachedPtrOffset = -1;
    {
        std::unique_lock<std::shared_mutex> lock(gFirstFieldOffsetsMutex);
        delete gFirstFieldOffsets;
        gFirstFieldOffsets = nullptr;
    }
    if (engineObjectClass == nullptr)
        return false;
    void* iterator = nullptr;
    MonoClassField* instanceID = NextInstanceField(engineObjectClass, &iterator);
    MonoClassField* cachedPtr = instanceID != nullptr ? NextInstanceField(engineObjectClass, &iterator) : nullptr;
    bool valid = cachedPtr != nullptr && mono_type_get_type(mono_field_get_type(instanceID)) == MONO_TYPE_I4 &&
                 mono_type_get_type(mono_field_get_type(cachedPtr)) == MONO_TYPE_I;
    ERROR_RETURN_IF(!valid, "TarnuEngine.Object must start with an Int32 instance id and an IntPtr cached pointer", false);
    gInstanceIDOffset = static_cast<int>(mono_field_get_offset(instanceID));
    gScriptingCachedPtrOffset = static_cast<int>(mono_field_get_offset(cachedPtr));
    return true;
}

bool HasScriptingObjectWrapperLayout() { return gInstanceIDOffset >= 0; }

int ScriptingObjectInstanceID(ScriptingObject* object)
{
    return object != nullptr && gInstanceIDOffset >= 0 ? *FieldAt<int32_t>(object, gInstanceIDOffset) : 0;
}

Object* ScriptingObjectCachedPtr(ScriptingObject* object)
{
    return object != nullptr && gScriptingCachedPtrOffset >= 0 ? *FieldAt<Object*>(object, gScriptingCachedPtrOffset) : nullptr;
}

void ScriptingObjectSetInstanceID(ScriptingObject* object, int instanceID)
{
    if (object != nullptr && gInstanceIDOffset >= 0)
        *FieldAt<int32_t>(object, gInstanceIDOffset) = instanceID;
}

void ScriptingObjectSetCachedPtr(ScriptingObject* object, Object* native)
{
    if (object != nullptr && gScriptingCachedPtrOffset >= 0)
        *FieldAt<Object*>(object, gScriptingCachedPtrOffset) = native;
}

Object* ScriptingObjectToObject(ScriptingObject* object, int classID)
{
    if (object == nullptr)
        return nullptr;
    Object* native = ScriptingObjectCachedPtr(object);
    // A wrapper with no cached pointer is still followed by its instance id, which can load the
    // object.
    if (native == nullptr)
        native = ResolveInstanceID(ScriptingObjectInstanceID(object));
    // The cached pointer is class-tested too: a wrapper of one class handed where another is
    // expected must not be used as that class. The exact class (the usual case: a Transform asked
    // for as a Transform) is told without the registry's table.
    if (native == nullptr)
        return nullptr;
    const int nativeClassID = native->GetClassID();
    if (nativeClassID != classID && !ClassRegistry::IsDerivedFrom(nativeClassID, classID))
        return nullptr;
    return native;
}

Object* ScriptingObjectToObjectChecked(ScriptingObject* object, int classID)
{
    Object* native = ScriptingObjectToObject(object, classID);
    if (native == nullptr)
        return RaiseNullReferenceExceptionNoMessage();
    return native;
}

ScriptingObject* CreateManagedObject(Object& object)
{
    // The class id alone does not say which script class to instantiate, so a MonoBehaviour gets
    // no wrapper here.
    if (object.GetClassID() == ClassID_MonoBehaviour)
        return nullptr;
    ScriptingObject* wrapper = NewManagedObjectForClassID(object.GetClassID());
    return wrapper != nullptr ? BindManagedObject(wrapper, &object) : nullptr;
}

ScriptingObject* BindManagedObject(ScriptingObject* wrapper, Object* object)
{
    // Check and binding share one lock: if two threads made wrappers for the same object, the
    // first to bind wins. Callers must go on with the returned wrapper, not the one they passed.
    ObjectMapLock lock;
    if (ScriptingObject* existing = object->GetScriptingObject())
        return existing;
    ScriptingObjectSetCachedPtr(wrapper, object);
    ScriptingObjectSetInstanceID(wrapper, object->GetInstanceID());
    object->SetScriptingObject(wrapper);
    return wrapper;
}

int ScriptingFirstFieldOffset(ScriptingClass* klass)
{
    {
        std::shared_lock<std::shared_mutex> lock(gFirstFieldOffsetsMutex);
        if (gFirstFieldOffsets != nullptr)
        {
            auto found = gFirstFieldOffsets->find(klass);
            if (found != gFirstFieldOffsets->end())
                return found->second;
        }
    }
    // The first field in memory is declared by the most basic class that declares any.
    std::vector<ScriptingClass*> chain;
    // For C deriving from B deriving from A, the chain is C, B, A, read from the back. If A
    // declares no instance field and B's first is at 16, the answer is 16.
    for (ScriptingClass* level = klass; level != nullptr; level = mono_class_get_parent(level))
        chain.push_back(level);
    int offset = -1;
    for (auto level = chain.rbegin(); level != chain.rend() && offset < 0; ++level)
    {
        void* iterator = nullptr;
        if (MonoClassField* field = NextInstanceField(*level, &iterator))
            offset = static_cast<int>(mono_field_get_offset(field));
    }
    // No lock was held during the walk, so another thread may have stored the class already;
    // emplace then keeps that entry. A class without instance fields is stored as -1.
    std::unique_lock<std::shared_mutex> lock(gFirstFieldOffsetsMutex);
    if (gFirstFieldOffsets == nullptr)
        gFirstFieldOffsets = new std::map<ScriptingClass*, int>();
    gFirstFieldOffsets->emplace(klass, offset);
    return offset;
}

// ScriptingObjectFirstField: a native-record wrapper's first field.
void* ScriptingObjectNativeRecord(ScriptingObject* wrapper)
{
    if (wrapper == nullptr)
        return nullptr;
    int offset = ScriptingFirstFieldOffset(mono_object_get_class(wrapper));
    return offset >= 0 ? *FieldAt<void*>(wrapper, offset) : nullptr;
}

void* ExchangeScriptingObjectNativeRecord(ScriptingObject* wrapper, void* record)
{
    if (wrapper == nullptr)
        return nullptr;
    int offset = ScriptingFirstFieldOffset(mono_object_get_class(wrapper));
    // The swap is atomic, so of two threads putting in null just one gets the old record; the
    // other gets null.
    return offset >= 0 ? __atomic_exchange_n(FieldAt<void*>(wrapper, offset), record, __ATOMIC_ACQ_REL) : nullptr;
}

ScriptingObject* GetOrCreateTrackedWrapper(TrackedWrapperRecord* record, ScriptingClass* klass)
{
    // A live wrapper is returned as it is, whatever class is asked for; a handle whose target is
    // gone is freed before a new one replaces it.
    if (record->wrapperHandle != 0)
    {
        if (ScriptingObject* target = ScriptingGCHandleTarget(record->wrapperHandle))
            return target;
        ScriptingGCHandleFree(record->wrapperHandle);
        record->wrapperHandle = 0;
    }
    // Asked before anything is created, so a class with no field for the record leaves neither
    // wrapper nor handle behind.
    int offset = ScriptingFirstFieldOffset(klass);
    if (offset < 0)
        return nullptr;
    ScriptingObject* wrapper = ScriptingObjectNew(klass);
    if (wrapper == nullptr)
        return nullptr;
    // The second argument asks for a pinned handle, which keeps the wrapper alive and in place
    // until the handle is freed.
    record->wrapperHandle = mono_gchandle_new(wrapper, true);
    *FieldAt<void*>(wrapper, offset) = record;
    return wrapper;
}

void ReleaseTrackedWrapper(TrackedWrapperRecord* record)
{
    if (record->wrapperHandle == 0)
        return;
    // The field is emptied while the handle still holds the wrapper; managed code that kept a
    // reference then reads a null record.
    if (ScriptingObject* wrapper = ScriptingGCHandleTarget(record->wrapperHandle))
    {
        const int offset = ScriptingFirstFieldOffset(mono_object_get_class(wrapper));
        if (offset >= 0)
            *FieldAt<void*>(wrapper, offset) = nullptr;
    }
    ScriptingGCHandleFree(record->wrapperHandle);
    record->wrapperHandle = 0;
}

bool IsBuiltinEngineClass(ScriptingClass* klass)
{
    MonoManager* manager = GetMonoManagerPtr();
    if (klass == nullptr || manager == nullptr || manager->GetEngineImage() == nullptr ||
        mono_class_get_image(klass) != manager->GetEngineImage())
        return false;
    // MonoBehaviour itself is excluded too, since Mono counts a class as its own subclass. When
    // that class is unknown, every class of the engine image passes.
    ScriptingClass* monoBehaviour = manager->GetCommonClasses().monoBehaviour;
    return monoBehaviour == nullptr || !mono_class_is_subclass_of(klass, monoBehaviour, false);
}
