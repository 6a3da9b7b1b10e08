/*
 * Keeps the class table in one heap-allocated ClassRegistryState and the start-up callbacks in a
 * separate array indexed by class id. Add fills the maps, and InitializeClassRegistry first runs
 * the register callbacks, then flattens each class's base chain into a bit matrix. IsDerivedFrom
 * and CollectDerivedClassIDs read only that matrix, so a class added afterwards is known to Find
 * but has no derivation bits until the matrix is built again. Lookups never create the state:
 * without it they answer as for an unknown class. Cleanup runs its callbacks before it frees the
 * array they are stored in.
 */
#include "Runtime/BaseClasses/ClassRegistry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Utilities/DynamicBitset.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

namespace
{
// Orders the name map by text. The default order for const char* compares addresses, so a lookup
// with a caller's own copy of a name would miss.
struct CStringLess
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

// One slot of the callback array; the slot's index is the class id. Four null pointers mark a slot
// nobody has filled.
struct ClassCallbacks
{
    ClassCallback registerClass;
    ClassCallback initializeClass;
    ClassCallback postInitializeClass;
    ClassCallback cleanupClass;
};

struct ClassRegistryState
{
    std::map<int, ClassInfo, std::less<int>, LabeledStlAllocator<std::pair<const int, ClassInfo>, kMemBaseObject>> classes;
    // The keys are not copies: each points into the name stored in that class's ClassInfo. They
    // stay valid because map nodes do not move and Add never overwrites an existing record.
    std::map<const char*, int, CStringLess, LabeledStlAllocator<std::pair<const char* const, int>, kMemBaseObject>> names;
    // Find's answer by class id for the ids below kDirectLookupIDs (objects are produced by class
    // id at every load): a load, not a tree walk. The map's nodes never move.
    std::vector<const ClassInfo*, LabeledStlAllocator<const ClassInfo*, kMemBaseObject>> byID;
    // Exclusive upper bound for ids in the bit tables and also the row width of the derivation
    // matrix. Changing it after InitializeClassRegistry would make IsDerivedFrom compute positions
    // for a layout that was not built.
    unsigned maximumClassID = kMaximumNativeClassID;
    // One bit per class id below the maximum, and maximum x maximum derivation bits.
    DynamicBitset registered;
    DynamicBitset derived;
};

constexpr int kDirectLookupIDs = 4096;

ClassRegistryState* gRegistry = nullptr;
typedef std::vector<ClassCallbacks, LabeledStlAllocator<ClassCallbacks, kMemBaseObject>> ClassCallbackArray;
ClassCallbackArray* gClassCallbacks = nullptr;

void CreateClassRegistry()
{
    if (gRegistry != nullptr)
        return;
    void* memory = LabeledAlloc(sizeof(ClassRegistryState), kMemBaseObject, false, __FILE__, __LINE__);
    if (memory != nullptr)
        gRegistry = new (memory) ClassRegistryState();
}

// The state was built with placement new in labeled memory, so it needs an explicit destructor
// call and a LabeledFree with the same label instead of delete. Clearing the pointer lets a later
// Registry() call create a new state.
void DestroyClassRegistry()
{
    if (gRegistry == nullptr)
        return;
    gRegistry->~ClassRegistryState();
    LabeledFree(gRegistry, kMemBaseObject);
    gRegistry = nullptr;
}

ClassRegistryState& Registry()
{
    CreateClassRegistry();
    return *gRegistry;
}

REGISTER_RUNTIME_INIT_CLEANUP(ClassRegistry, CreateClassRegistry, DestroyClassRegistry);

// Registry faults are logged with the mode bits 0x8011.
void LogRegistryError(const char* message, int line)
{
    WriteLogEntry(message, 0, "", line, kLogModeError | kLogModeFatal | kLogModeOutOfMemory, 0, 0);
}

// Walks the array by index, which gives ascending class ids; gaps between ids hold null callbacks
// and are skipped. A null array, before the loop or after a callback, ends the run.
template<class F>
void RunCallbacksInClassOrder(F select)
{
    if (gClassCallbacks == nullptr)
        return;
    // A callback may register further classes: re-read the array after every call.
    for (size_t i = 0; gClassCallbacks != nullptr && i < gClassCallbacks->size(); ++i)
    {
        // The function pointer is copied out before the call, because a callback that registers a
        // class can resize the array and move its slots.
        ClassCallback callback = select((*gClassCallbacks)[i]);
        if (callback != nullptr)
            callback();
    }
}
}

void ClassRegistry::Add(int classID, int baseClassID, const char* name, size_t objectSize, ObjectFactory factory, bool isAbstract)
{
    ClassRegistryState& registry = Registry();
    if (registry.classes.count(classID) != 0)
        return;
    // The base is looked up before the new record is inserted, so a class naming itself as base
    // gets a null base and the chain cannot loop. The iterator survives the insertion, as std::map
    // insertions invalidate none.
    auto base = registry.classes.find(baseClassID);
    ClassInfo& info = registry.classes[classID];
    info.base = base != registry.classes.end() ? &base->second : nullptr;
    info.factory = factory;
    info.name = name;
    info.classID = classID;
    info.isAbstract = isAbstract;
    info.objectSize = objectSize;
    // insert keeps an existing key, so when two ids share a name, the name continues to map to the
    // id added first.
    registry.names.insert(std::make_pair(info.name.c_str(), classID));
    if (classID >= 0 && classID < kDirectLookupIDs)
    {
        // Grows the table just far enough and fills the gap with null, which Find returns as "not
        // registered". With 3 entries, adding id 10 resizes to 11 and leaves 3 to 9 null.
        if (registry.byID.size() <= static_cast<size_t>(classID))
            registry.byID.resize(static_cast<size_t>(classID) + 1, nullptr);
        registry.byID[static_cast<size_t>(classID)] = &info;
    }
}

const ClassInfo* ClassRegistry::Find(int classID)
{
    if (gRegistry == nullptr)
        return nullptr;
    // Ids 0 to 4095 are answered from the table alone, without falling back to the map, so Add
    // must enter each such class in both. Negative ids and ids from 4096 up take the map search.
    if (classID >= 0 && classID < kDirectLookupIDs)
        return static_cast<size_t>(classID) < gRegistry->byID.size() ? gRegistry->byID[static_cast<size_t>(classID)] : nullptr;
    auto found = gRegistry->classes.find(classID);
    return found != gRegistry->classes.end() ? &found->second : nullptr;
}

const char* ClassRegistry::ClassIDToName(int classID)
{
    static const char kEmpty[] = "";
    const ClassInfo* info = Find(classID);
    return info != nullptr ? info->name.c_str() : kEmpty;
}

int ClassRegistry::NameToClassID(const EngineString& name)
{
    return CStringToClassID(name.c_str());
}

int ClassRegistry::CStringToClassID(const char* name)
{
    if (gRegistry == nullptr || name == nullptr)
        return -1;
    auto found = gRegistry->names.find(name);
    return found != gRegistry->names.end() ? found->second : -1;
}

int ClassRegistry::BaseClassID(int classID)
{
    const ClassInfo* info = Find(classID);
    return info != nullptr && info->base != nullptr ? info->base->classID : 0;
}

bool ClassRegistry::IsDerivedFrom(int derivedID, int baseID)
{
    if (gRegistry == nullptr)
        return false;
    size_t maximum = gRegistry->maximumClassID;
    if (derivedID < 0 || baseID < 0 || static_cast<size_t>(derivedID) >= maximum || static_cast<size_t>(baseID) >= maximum)
        return false;
    // Row derivedID, column baseID. With a maximum of 100, asking whether 4 derives from 2 tests
    // bit 4 * 100 + 2 = 402. Before the matrix is built its size is 0 and the answer is false.
    size_t bit = static_cast<size_t>(derivedID) * maximum + static_cast<size_t>(baseID);
    return bit < gRegistry->derived.size() && gRegistry->derived.Test(bit);
}

void ClassRegistry::CollectDerivedClassIDs(int baseID, std::vector<int>& output, int onlyConcrete)
{
    if (gRegistry == nullptr)
        return;
    for (const auto& entry : gRegistry->classes)
    {
        // A class has its own bit set as well, so baseID itself is part of the result if it is
        // registered and passes the abstract filter. The output is appended to, not cleared.
        if (!IsDerivedFrom(entry.first, baseID))
            continue;
        if (onlyConcrete == 1 && entry.second.isAbstract)
            continue;
        output.push_back(entry.first);
    }
}

unsigned ClassRegistry::GetMaximumClassID()
{
    return gRegistry != nullptr ? gRegistry->maximumClassID : unsigned(kMaximumNativeClassID);
}

int ClassRegistry::HighestRegisteredClassID()
{
    if (gRegistry == nullptr || gRegistry->classes.empty())
        return -1;
    // The map is sorted by id, so its last key is the largest.
    return gRegistry->classes.rbegin()->first;
}

bool ClassRegistry::IsRegistered(int classID)
{
    // The bit table covers ids only after InitializeClassRegistry and only below the maximum;
    // outside that range the registry records themselves decide.
    if (gRegistry == nullptr || classID < 0 || static_cast<size_t>(classID) >= gRegistry->registered.size())
        return Find(classID) != nullptr;
    return gRegistry->registered.Test(static_cast<size_t>(classID));
}

void SetMaximumClassID(unsigned count)
{
    Registry().maximumClassID = count;
}

void RegisterClassCallbacks(int classID, ClassCallback registerClass, ClassCallback initializeClass,
                            ClassCallback postInitializeClass, ClassCallback cleanupClass)
{
    if (classID < 0)
        return;
    if (gClassCallbacks == nullptr)
    {
        void* memory = LabeledAlloc(sizeof(*gClassCallbacks), kMemBaseObject, false, __FILE__, __LINE__);
        if (memory == nullptr)
            return;
        gClassCallbacks = new (memory) ClassCallbackArray();
    }
    // The array must reach index classID: with 2 slots, registering id 5 grows it to 6 and leaves
    // 2 to 4 empty.
    if (gClassCallbacks->size() < static_cast<size_t>(classID) + 1)
        gClassCallbacks->resize(static_cast<size_t>(classID) + 1, ClassCallbacks{});
    ClassCallbacks& entry = (*gClassCallbacks)[classID];
    // Only a slot with at least one callback counts as taken, so repeating an id whose four
    // callbacks were all null is not reported.
    if (entry.registerClass || entry.initializeClass || entry.postInitializeClass || entry.cleanupClass)
    {
        char message[128];
        std::snprintf(message, sizeof(message), "ClassID: %d is already registered. ClassID's have to be unique", classID);
        LogRegistryError(message, __LINE__);
    }
    entry = ClassCallbacks{ registerClass, initializeClass, postInitializeClass, cleanupClass };
}

void InitializeClassRegistry()
{
    CreateInstanceIdMap();
    if (gClassCallbacks == nullptr)
        return;
    RunCallbacksInClassOrder([](const ClassCallbacks& c) { return c.registerClass; });

    ClassRegistryState& registry = Registry();
    // One past the largest id, as the maximum is exclusive: a largest id of 212 gives 213, and an
    // empty registry gives -1 + 1 = 0.
    unsigned highest = static_cast<unsigned>(ClassRegistry::HighestRegisteredClassID() + 1);
    // Zero asks for the maximum to be derived from the registered classes. A nonzero value that is
    // too small is only reported; classes at or above it then get no bits in the loop below.
    if (registry.maximumClassID == 0)
        registry.maximumClassID = highest;
    else if (registry.maximumClassID < highest)
        LogRegistryError("Predefined maximum classID is too low. Please change RegisterMaximumClassID in RegisterAllClasses to the highest possible classID used in a player + 1.", __LINE__);

    size_t maximum = registry.maximumClassID;
    // Emptying both sets first makes every bit a newly added one that starts false, so no bits
    // from an earlier run remain.
    registry.registered.Resize(0);
    registry.derived.Resize(0);
    registry.registered.Resize(maximum, false);
    registry.derived.Resize(maximum * maximum, false);
    for (const auto& entry : registry.classes)
    {
        size_t i = static_cast<size_t>(entry.first);
        if (entry.first < 0 || i >= maximum)
            continue;
        registry.registered[i] = true;
        // Starts at the class itself, which is why a class counts as derived from itself. If 4 has
        // base 2 and 2 has base 1, row 4 gets columns 4, 2 and 1.
        for (const ClassInfo* chain = &entry.second; chain != nullptr; chain = chain->base)
        {
            if (chain->classID >= 0 && static_cast<size_t>(chain->classID) < maximum)
                registry.derived[i * maximum + static_cast<size_t>(chain->classID)] = true;
        }
    }
}

void RunClassInitializeCallbacks()
{
    RunCallbacksInClassOrder([](const ClassCallbacks& c) { return c.initializeClass; });
}

void RunClassPostInitializeCallbacks()
{
    RunCallbacksInClassOrder([](const ClassCallbacks& c) { return c.postInitializeClass; });
}

void RunClassCleanupCallbacks()
{
    RunCallbacksInClassOrder([](const ClassCallbacks& c) { return c.cleanupClass; });
    if (gClassCallbacks != nullptr)
    {
        // Freed only after the last callback has returned, since the loop reads the array between
        // calls. A later registration would start a new array.
        gClassCallbacks->~ClassCallbackArray();
        LabeledFree(gClassCallbacks, kMemBaseObject);
        gClassCallbacks = nullptr;
    }
    DestroyInstanceIdMap();
}
