/*
 * Resolves a managed type to an engine class id, gathers the instance ids of that class and
 * filters them by mode into a managed array. The class id only narrows the search: script and
 * cubemap objects are tested again against the managed class. Kept objects wait in a temporary
 * buffer, because the array's length is known only after the whole filter has run.
 */
#include "Runtime/Scripting/FindObjectsOfType.h"

#include <alloca.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ManagedClassID.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
constexpr size_t kStackArrayLimit = 2000;

// The order of the tests matters: each cast below is valid only because the class id was checked
// first.
bool PassesSceneFilter(Object& object)
{
    if (object.IsPersistent())
        return false;
    const int classID = object.GetClassID();
    if (classID == ClassID_GameObject)
        return static_cast<GameObject&>(object).IsActiveInHierarchy();
    if (!ClassRegistry::IsDerivedFrom(classID, ClassID_Component))
        return true;
    // Scriptable objects share the MonoBehaviour class id, so they must pass here before the test
    // below turns them away for having no game object.
    if (classID == ClassID_MonoBehaviour && static_cast<MonoBehaviour&>(object).GetScriptType() == MonoScriptType::ScriptableObjectDerived)
        return true;
    GameObject* gameObject = static_cast<Component&>(object).GetGameObject();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy();
}

// Temporary room for the kept managed objects: on the stack when small.
class ManagedPointerBuffer
{
public:
    ManagedPointerBuffer(void* stackMemory, size_t count)
        : m_Heap(stackMemory == nullptr ? static_cast<ScriptingObject**>(LabeledAlloc(count * sizeof(ScriptingObject*), kMemDefaultTemp, false, __FILE__, __LINE__)) : nullptr),
          m_Data(stackMemory != nullptr ? static_cast<ScriptingObject**>(stackMemory) : m_Heap)
    {
    }
    ~ManagedPointerBuffer()
    {
        if (m_Heap != nullptr)
            LabeledFree(m_Heap, kMemDefaultTemp);
    }
    ManagedPointerBuffer(const ManagedPointerBuffer&) = delete;
    ManagedPointerBuffer& operator=(const ManagedPointerBuffer&) = delete;
    ScriptingObject** data() { return m_Data; }

private:
    // Must stay declared before m_Data, whose initializer reads it. Null when the caller supplied
    // stack memory, so the destructor frees only what the constructor allocated.
    ScriptingObject** m_Heap;
    ScriptingObject** m_Data;
};
}

ScriptingArray* FindAllObjectsOfType(ScriptingObject* systemType, int mode)
{
    ScriptingClass* klass = GetScriptingManager().GetScriptingTypeCache().ClassFromSystemType(systemType);
    if (klass == nullptr)
    {
        ScriptingLog(kLogModeError, 0, "FindAllObjectsOfType: Invalid Type");
        return nullptr;
    }
    const int classID = ClassIDForManagedClassByName(klass);
    if (classID == -1)
    {
        ScriptingLog(kLogModeError, 0, "FindAllObjectsOfType: The type has to be derived from TarnuEngine.Object. Type is %s.", mono_class_get_name(klass));
        return nullptr;
    }
    dynamic_array<int> instanceIDs(kMemDefaultTemp);
    Object::FindAllDerivedObjects(classID, &instanceIDs, 1);

    const size_t bytes = instanceIDs.size() * sizeof(ScriptingObject*);
    // alloca has to run in this function, as its memory ends when the caller of alloca returns.
    // With 8-byte pointers, 248 ids need 1984 + 15 = 1999 bytes and use the stack; 249 need 2007
    // and use the heap.
    void* stackMemory = bytes + 15 < kStackArrayLimit ? alloca(bytes + 15) : nullptr;
    ManagedPointerBuffer kept(stackMemory, instanceIDs.size());
    size_t count = 0;
    for (int instanceID : instanceIDs)
    {
        Object* object = FindObjectWithInstanceID(instanceID);
        if (object == nullptr)
            continue;
        if ((object->GetHideFlags() & kDontSaveHideFlag) && mode != kFindAllObjects)
            continue;
        if (mode == kFindSceneObjects && !PassesSceneFilter(*object))
            continue;
        ScriptingObject* managed = GetOrCreateManagedObject(object);
        if (managed == nullptr)
            continue;
        const int objectClassID = object->GetClassID();
        // All script types answer to the MonoBehaviour id, so a search for one of them also
        // collects the others; the managed class tells them apart here.
        if ((ClassRegistry::IsDerivedFrom(objectClassID, ClassID_MonoBehaviour) || ClassRegistry::IsDerivedFrom(objectClassID, ClassID_Cubemap)) &&
            !mono_class_is_subclass_of(mono_object_get_class(managed), klass, true))
            continue;
        kept.data()[count++] = managed;
    }
    // Sized by the kept count rather than the ids found, so skipped objects leave no null
    // elements.
    ScriptingArray* result = mono_array_new(mono_domain_get(), klass, count);
    for (size_t i = 0; i < count; ++i)
        mono_array_setref(result, i, kept.data()[i]);
    return result;
}
