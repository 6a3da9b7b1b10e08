/*
 * Finds the loaded objects that nothing uses any more and deletes them, by marking and sweeping. A
 * pass copies the loaded objects into flat records, marks the roots, builds a lookup from instance
 * id to record for the rest, then follows references from a stack until it is empty; whatever is
 * still unmarked is deleted. GarbageCollectorState carries all of this through the steps, and the
 * remap walker, the script walk and the managers all mark through its MarkInstanceID. The steps
 * must run in that order, since record indices are fixed only once the roots have been found.
 */
#include "Runtime/Misc/GarbageCollectSharedAssets.h"

#include <sparsehash/dense_hash_map>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIdMap.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/ScriptingServices.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"
#include "Runtime/Utilities/Thread.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
ScriptLivenessProvider* gLivenessProvider = nullptr;

// The class id takes the low 29 bits and the two flags sit just above: a persistent object of
// class 114 starts as 114 | 1 << 30, gains 1 << 29 when marked, and ClassID() still gives 114.
constexpr uint32_t kClassIDMask = 0x1FFFFFFF;
constexpr uint32_t kMarkedBit = 1u << 29;
constexpr uint32_t kPersistentRecordBit = 1u << 30;
// Positive ids below this are addressed through a flat table.
constexpr int32_t kDirectTableLimit = 64000;
constexpr TransferInstructionFlags kWalkerOptions = kCollectUnusedAssets | kCollectUnusedAssetsWalk;

// Objects of these classes are marked but not put on the mark stack, so nothing is kept alive
// through them.
bool IsLeafClass(int classID)
{
    switch (classID)
    {
    case ClassID_Texture: case ClassID_Texture2D: case ClassID_Mesh: case ClassID_TagManager:
    case ClassID_RenderTexture: case ClassID_Cubemap: case ClassID_ScriptMapper: case ClassID_MonoScript:
    case 117: case ClassID_AssetBundle: case ClassID_ResourceManager: case 149: case ClassID_PreloadData:
        return true;
    default:
        return false;
    }
}

// The hash map's buckets under "GarbageCollectorTemp"; the map asks for the classic allocator typedefs.
template<class T>
struct GarbageCollectorAllocator : LabeledStlAllocator<T, kMemGarbageCollectorTemp>
{
    typedef T* pointer;
    typedef const T* const_pointer;
    typedef T& reference;
    typedef const T& const_reference;
    template<class U> struct rebind { typedef GarbageCollectorAllocator<U> other; };

    GarbageCollectorAllocator() noexcept = default;
    template<class U> GarbageCollectorAllocator(const GarbageCollectorAllocator<U>&) noexcept {}
    size_t max_size() const noexcept { return static_cast<size_t>(-1) / sizeof(T); }
};

struct InstanceIDHash
{
    size_t operator()(int32_t instanceID) const { return InstanceIdMap::Hash(instanceID); }
};

float MillisecondsBetween(uint64_t start, uint64_t end)
{
    return static_cast<float>(MachTicksToNanoseconds(end - start)) * 1e-9f * 1000.0f;
}
}

void SetScriptLivenessProvider(ScriptLivenessProvider* provider)
{
    gLivenessProvider = provider;
}

ScriptLivenessProvider* GetScriptLivenessProvider()
{
    return gLivenessProvider;
}

struct ObjectMarkRecord
{
    Object* object;
    uint32_t bits; // class id, marked bit, persistent bit

    int ClassID() const { return static_cast<int>(bits & kClassIDMask); }
    bool IsMarked() const { return (bits & kMarkedBit) != 0; }
    bool IsPersistent() const { return (bits & kPersistentRecordBit) != 0; }
};

// The walker is given the address of functor, and functor refers back to this state, so the state
// has to stay in place for the whole pass.
struct GarbageCollectorState
{
    typedef google::dense_hash_map<int32_t, int32_t, InstanceIDHash, std::equal_to<int32_t>,
                                   GarbageCollectorAllocator<std::pair<const int32_t, int32_t>>> IDMap;

    IDMap idToRecord;
    dynamic_array<int32_t> directTable { kMemGarbageCollectorTemp };
    dynamic_array<ObjectMarkRecord> records { kMemGarbageCollectorTemp };
    dynamic_array<int32_t> markStack { kMemGarbageCollectorTemp };
    GenericSlowGarbageCollector functor;
    ReferenceRemapTransfer walker;

    GarbageCollectorState() : functor(*this), walker(kWalkerOptions, false)
    {
        // dense_hash_map needs its empty key before the first insertion. Since -1 and -2 are
        // reserved this way, FindRecord must turn them away before calling find.
        idToRecord.set_empty_key(-1);
        idToRecord.set_deleted_key(-2);
        walker.SetGenerateIDFunctor(&functor);
    }

    int32_t FindRecord(int32_t instanceID) const
    {
        // Once the flat table exists it covers all positive ids in the mapping, so a positive id
        // beyond its end, or one whose entry is -1, has no record to mark. Without the table,
        // positive ids are looked up in the hash map.
        if (instanceID > 0 && !directTable.empty())
            return static_cast<size_t>(instanceID) < directTable.size() ? directTable[instanceID] : -1;
        if (instanceID == -1 || instanceID == -2)
            return -1;
        auto found = idToRecord.find(instanceID);
        return found != idToRecord.end() ? found->second : -1;
    }

    // Setting the bit before pushing puts each record on the stack at most once, so cycles of
    // references come to an end.
    void MarkRecord(int32_t index)
    {
        ObjectMarkRecord& record = records[index];
        if (record.IsMarked())
            return;
        record.bits |= kMarkedBit;
        if (!IsLeafClass(record.ClassID()))
            markStack.push_back(index);
    }

    void MarkInstanceID(int32_t instanceID)
    {
        if (instanceID == 0)
            return;
        // Ids without a mapping are ignored: roots, left out because they are already marked, and
        // objects that FindRoots dropped from the records.
        int32_t index = FindRecord(instanceID);
        if (index >= 0)
            MarkRecord(index);
    }

    void MarkObject(Object* object)
    {
        if (object != nullptr)
            MarkInstanceID(object->GetInstanceID());
    }
};

// The remap walker asks for a replacement for the references it meets; the id is marked and handed
// back unchanged, so no reference is redirected.
int32_t GenericSlowGarbageCollector::GenerateInstanceID(int32_t instanceID, TransferMetaFlags)
{
    m_State->MarkInstanceID(instanceID);
    return instanceID;
}

namespace
{
void MarkReachedFromScripts(int instanceID, void* userData)
{
    static_cast<GarbageCollectorState*>(userData)->MarkInstanceID(instanceID);
}

void CollectRecords(GarbageCollectorState& state)
{
    InstanceIdMap* map = GetInstanceIdMap();
    if (map == nullptr)
        return;
    state.records.reserve(map->size());
    map->ForEach([&](int32_t, Object* object) {
        uint32_t flags = object->GetRawFlags();
        uint32_t bits = static_cast<uint32_t>(object->GetClassID()) & kClassIDMask;
        if (flags & kPersistentFlagBit)
            bits |= kPersistentRecordBit;
        state.records.push_back({ object, bits });
    });
}

// A non-persistent component is a root, as is an asset bundle or an object with the don't-save
// flag. A non-persistent MonoBehaviour counts only if it sits on a game object; without one it has
// to be reached through references.
bool IsRoot(const ObjectMarkRecord& record)
{
    int classID = record.ClassID();
    if (!record.IsPersistent())
    {
        if (classID == ClassID_MonoBehaviour)
            return static_cast<Component*>(record.object)->GetGameObject() != nullptr;
        if (ClassRegistry::IsDerivedFrom(classID, ClassID_Component))
            return true;
    }
    if (classID == ClassID_AssetBundle)
        return true;
    return (record.object->GetRawFlags() & kDontSaveFlagBit) != 0;
}

void FindRoots(GarbageCollectorState& state)
{
    auto& records = state.records;
    for (size_t i = 0; i < records.size();)
    {
        ObjectMarkRecord& record = records[i];
        int classID = record.ClassID();
        // Non-persistent game objects and transforms leave the records, so this pass neither marks
        // nor deletes them. The last record moves into the gap and i stays put, so that the moved
        // record is examined too: [A, GameObject, B] becomes [A, B] with B looked at next. Marked
        // records lie before i, so their indices on the mark stack stay valid.
        if (!record.IsPersistent() && (classID == ClassID_GameObject || classID == ClassID_Transform))
        {
            record = records.back();
            records.pop_back();
            continue;
        }
        if (IsRoot(record))
            state.MarkRecord(static_cast<int32_t>(i));
        ++i;
    }
}

// Two passes, because the largest id has to be known before choosing between flat table and hash
// map. Unmarked ids -4, 12 and 70 give a table of 71 entries, with -4 in the map; with a largest
// id of 64000 or more, they all go to the map.
void CreateObjectMapping(GarbageCollectorState& state)
{
    int32_t largest = 0;
    for (size_t i = 0; i < state.records.size(); ++i)
    {
        const ObjectMarkRecord& record = state.records[i];
        if (record.IsMarked())
            continue;
        int32_t id = record.object->GetInstanceID();
        if (id < 1)
            state.idToRecord[id] = static_cast<int32_t>(i);
        else if (id > largest)
            largest = id;
    }
    bool direct = largest < kDirectTableLimit;
    if (direct && largest > 0)
        state.directTable.resize_initialized(static_cast<size_t>(largest) + 1, -1);
    for (size_t i = 0; i < state.records.size(); ++i)
    {
        const ObjectMarkRecord& record = state.records[i];
        int32_t id = record.object->GetInstanceID();
        if (record.IsMarked() || id < 1)
            continue;
        if (direct)
            state.directTable[id] = static_cast<int32_t>(i);
        else
            state.idToRecord[id] = static_cast<int32_t>(i);
    }
}

void MarkManagers(GarbageCollectorState& state)
{
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
        state.MarkObject(ManagerTable::Instance().Find(slot));
}

// Only persistent game objects get here, since FindRoots removed the others.
void MarkGameObjectReferences(GarbageCollectorState& state, GameObject& gameObject)
{
    for (GameObject::ComponentPair& pair : gameObject.GetComponentContainer())
        state.MarkObject(pair.component.Resolve());
}

// Following parent, children and game object alike means that reaching one persistent transform
// keeps its whole hierarchy.
void MarkTransformReferences(GarbageCollectorState& state, Transform& transform)
{
    state.MarkObject(transform.GetGameObject());
    for (LazyObjectPtr<Transform>& child : transform.GetChildrenInternal())
        state.MarkObject(child.Resolve());
    state.MarkObject(transform.GetParent());
}

// Needs a liveness provider whose walk has begun. Ids it reports come back through
// MarkReachedFromScripts, which may push onto the mark stack during this call.
void MarkBehaviourReferences(GarbageCollectorState& state, Component& behaviour)
{
    state.MarkObject(behaviour.GetGameObject());
    if (ScriptingServices* scripting = GetScriptingServices())
        state.MarkObject(scripting->GetBehaviourScript(behaviour));
    if (MonoObject* managed = behaviour.GetScriptingObject())
        gLivenessProvider->WalkFromRoot(managed);
    gLivenessProvider->WalkFromCoroutines(behaviour);
}

void MarkReachable(GarbageCollectorState& state, bool scriptWalk)
{
    while (!state.markStack.empty())
    {
        int32_t index = state.markStack.back();
        state.markStack.pop_back();
        Object* object = state.records[index].object;
        switch (state.records[index].ClassID())
        {
        case ClassID_GameObject:
            MarkGameObjectReferences(state, *static_cast<GameObject*>(object));
            break;
        case ClassID_Transform:
            MarkTransformReferences(state, *static_cast<Transform*>(object));
            break;
        case ClassID_MonoBehaviour:
            // Without the script walk a MonoBehaviour is treated like other objects: only what
            // RemapReferences visits is marked.
            if (scriptWalk)
            {
                MarkBehaviourReferences(state, *static_cast<Component*>(object));
                break;
            }
            object->RemapReferences(state.walker);
            break;
        default:
            // Renderers, mesh filters and colliders visit their game object and assets here too.
            object->RemapReferences(state.walker);
            break;
        }
    }
}

// Ids are gathered first, because the disable calls run before the deletion and may destroy other
// objects, after which record pointers could dangle. Each behaviour is looked up again for the
// same reason.
void DeleteUnmarked(GarbageCollectorState& state)
{
    dynamic_array<int> unmarked(kMemDynamicArray);
    dynamic_array<int> behaviours(kMemDynamicArray);
    for (const ObjectMarkRecord& record : state.records)
    {
        if (record.IsMarked())
            continue;
        unmarked.push_back(record.object->GetInstanceID());
        if (record.ClassID() == ClassID_MonoBehaviour)
            behaviours.push_back(record.object->GetInstanceID());
    }
    if (gLivenessProvider != nullptr)
    {
        for (int id : behaviours)
        {
            if (Object* behaviour = FindObjectWithInstanceID(id))
                gLivenessProvider->SendDisableBeforeUnload(*static_cast<Component*>(behaviour));
        }
    }
    DeleteObjectsByInstanceIDs(unmarked.data(), unmarked.size());
}

size_t LoadedObjectCount()
{
    InstanceIdMap* map = GetInstanceIdMap();
    return map != nullptr ? map->size() : 0;
}
}

void CollectUnusedAssets(bool includeScriptReferences)
{
    uint64_t t0 = GetMachAbsoluteTime();
    size_t initialCount = LoadedObjectCount();
    GarbageCollectorState state;
    uint64_t t1 = GetMachAbsoluteTime();

    CollectRecords(state);
    FindRoots(state);
    uint64_t t2 = GetMachAbsoluteTime();
    uint64_t t3 = t2;
    CreateObjectMapping(state);
    uint64_t t4 = GetMachAbsoluteTime();
    uint64_t t5 = t4;

    MarkManagers(state);
    bool scriptWalk = includeScriptReferences && gLivenessProvider != nullptr;
    if (scriptWalk)
    {
        GetMemorySystem().BeginLivenessWalkHook();
        // The walk must begin before MarkReachable, which uses the provider for each behaviour it
        // takes from the stack. Statics are walked first, so what they reach is already marked
        // when the loop starts.
        gLivenessProvider->BeginWalk(static_cast<int>(state.records.size()), MarkReachedFromScripts, &state);
        gLivenessProvider->WalkFromStatics();
    }
    MarkReachable(state, scriptWalk);
    if (scriptWalk)
    {
        gLivenessProvider->EndWalk();
        GetMemorySystem().EndLivenessWalkHook();
    }
    uint64_t t6 = GetMachAbsoluteTime();

    // Compared before deleting, as the records cover only the objects present at the start; a
    // different count means that objects came or went during marking.
    if (LoadedObjectCount() != initialCount)
        LogErrorString("UnloadUnusedAssets incorrect caused some assets to load. This can easily cause deadlocks or crashes.");

    uint64_t t7 = GetMachAbsoluteTime();
    DeleteUnmarked(state);
    uint64_t t8 = GetMachAbsoluteTime();

    size_t remaining = LoadedObjectCount();
    // Both counts are cast to int so that the difference can go below zero instead of wrapping if
    // more objects are loaded now than at the start.
    int unloaded = static_cast<int>(initialCount) - static_cast<int>(remaining);
    if (PersistentManager* manager = PersistentManagerInstance())
        manager->UnloadUnusedStreams();
    uint64_t t9 = GetMachAbsoluteTime();

    PrintToConsole("\nUnloading %d unused Assets to reduce memory usage. Loaded Objects now: %d.\n", unloaded, static_cast<int>(remaining));
    PrintToConsole("Total: %f ms (FindLiveObjects: %f ms CreateObjectMapping: %f ms MarkObjects: %f ms  DeleteObjects: %f ms)\n\n",
                   MillisecondsBetween(t0, t9), MillisecondsBetween(t1, t2), MillisecondsBetween(t3, t4),
                   MillisecondsBetween(t5, t6), MillisecondsBetween(t7, t8));
}
