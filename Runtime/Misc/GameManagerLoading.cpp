/*
 * Puts managers into the ManagerTable slots and tears a level down again. At startup the slots are
 * filled from the data file or with defaults, then the table is rebuilt from the live objects,
 * which also checks that each global class has exactly one instance. Level loading refills the
 * slots by grouping the live managers by class. Teardown collects instance ids first and destroys
 * by id, game objects before level managers. The functions share no state but the table and the
 * live object registry.
 */
#include "Runtime/Misc/GameManagerLoading.h"

#include <map>
#include <set>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const int kPreloadedSlots[] = {
    ManagerContext_PlayerSettings, ManagerContext_InputManager, ManagerContext_BuildSettings,
    ManagerContext_RenderManager, ManagerContext_QualitySettings,
};

// False for null, so callers may pass a failed lookup straight in and cast once this returns true.
bool DerivesFrom(const Object* object, int classID)
{
    return object != nullptr && ClassRegistry::IsDerivedFrom(object->GetClassID(), classID);
}

// The object of (path, local id), loaded when needed.
Object* ResolveObjectInFile(const char* path, int localID)
{
    PersistentManager* manager = PersistentManagerInstance();
    if (manager == nullptr)
        return nullptr;
    return PPtr<Object>(manager->ResolveInstanceIDInFile(path, localID)).Resolve();
}

// Gives -1 without a persistent manager, which PlayerLoadGlobalManagers treats like an object
// absent from the file.
int ClassIDInFile(const char* path, int localID)
{
    PersistentManager* manager = PersistentManagerInstance();
    return manager != nullptr ? manager->GetClassIDInFile(path, localID) : -1;
}

// Each id is looked up just before its object is destroyed: destroying one object may take others
// in the list with it, and a stored pointer would then dangle.
void DestroyObjectsOfIDs(const dynamic_array<int>& ids)
{
    for (int id : ids)
        DestroyObjectWithChecks(FindObjectWithInstanceID(id), false);
}

// An object without a Transform is never a root, so DestroyLevelObjects leaves it to its second
// pass. Without a hierarchy, one that has a Transform counts as a root.
bool IsRootGameObject(Tarnu::GameObject& gameObject)
{
    if (gameObject.FindComponentExact(ClassID_Transform) == nullptr)
        return false;
    GameObjectHierarchy* hierarchy = GetGameObjectHierarchy();
    return hierarchy == nullptr || hierarchy->ParentGameObject(gameObject) == nullptr;
}
}

GameManager* CreateDefaultManager(int classID)
{
    Object* object = ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
    if (object == nullptr)
        return nullptr;
    // Defaults go in before the awake call, so that awakening already works on them.
    object->ResetToDefaults();
    object->PostLoadAwake(kDefaultAwakeFromLoad);
    object->SetName(ClassRegistry::ClassIDToName(classID));
    return DerivesFrom(object, ClassID_GameManager) ? static_cast<GameManager*>(object) : nullptr;
}

std::string PreloadGlobalManagers(const char* path)
{
    ManagerTable& table = ManagerTable::Instance();
    for (int slot : kPreloadedSlots)
    {
        Object* object = ResolveObjectInFile(path, slot + 1);
        GameManager* manager = DerivesFrom(object, ClassID_GameManager) ? static_cast<GameManager*>(object) : nullptr;
        table.Set(slot, manager);
        // The first bad slot ends the preload; the slots handled before it stay set.
        if (manager == nullptr || !ClassRegistry::IsDerivedFrom(manager->GetClassID(), table.GetClassID(slot)))
            return FormatString("Could not preload global game manager #%i", slot);
    }
    return std::string();
}

std::string PlayerLoadGlobalManagers(const char* path)
{
    ManagerTable& table = ManagerTable::Instance();
    for (int slot = 0; slot < kGlobalManagerSlotCount; ++slot)
    {
        int classInFile = ClassIDInFile(path, slot + 1);
        int slotClassID = table.GetClassID(slot);
        if (slotClassID == -1)
        {
            table.Set(slot, nullptr);
            continue;
        }
        // The class is read from the file before the object is loaded. An absent, unregistered or
        // non-global class leads to a default manager, but a global manager of the wrong class for
        // its slot is an error: for slot 4, local id 5 must derive from slot 4's class.
        if (classInFile != -1 && ClassRegistry::IsRegistered(classInFile)
            && ClassRegistry::IsDerivedFrom(classInFile, ClassID_GlobalGameManager))
        {
            Object* object = ResolveObjectInFile(path, slot + 1);
            if (object == nullptr || !ClassRegistry::IsDerivedFrom(object->GetClassID(), slotClassID))
                return FormatString("Could not load global game manager #%i\n", slot);
            table.Set(slot, static_cast<GameManager*>(object));
        }
        else
            table.Set(slot, CreateDefaultManager(slotClassID));
    }

    // Rebuilds the slots just filled from the live objects, so a second live instance of a global
    // class fails the load even though each slot was filled.
    std::string collected = CollectGlobalManagers();
    if (!collected.empty())
        return FormatString("PlayerLoadGlobalManagers: %s\n", collected.c_str());
    // Reached only on success; the error returns above leave the id counters alone.
    if (PersistentManager* manager = PersistentManagerInstance())
        manager->ReserveLowInstanceIDs();
    return std::string();
}

std::string CollectGlobalManagers()
{
    std::string errors;
    dynamic_array<Object*> managers(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_GameManager, &managers, 0);

    ManagerTable& table = ManagerTable::Instance();
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
    {
        // Cleared first, so a slot without exactly one match ends up null.
        table.Set(slot, nullptr);
        int slotClassID = table.GetClassID(slot);
        if (slotClassID == -1)
            continue;
        Object* found = nullptr;
        int count = 0;
        for (Object* object : managers)
        {
            // Instances of derived classes count as matches too, unlike in
            // CollectLevelGameManagers.
            if (!ClassRegistry::IsDerivedFrom(object->GetClassID(), slotClassID))
                continue;
            found = object;
            ++count;
        }
        if (count == 1)
        {
            table.Set(slot, static_cast<GameManager*>(found));
            continue;
        }
        // Level slots may be empty or ambiguous here without an error, as no scene need be loaded
        // yet.
        if (slot >= kGlobalManagerSlotCount)
            continue;
        // Each piece starts with a space, so problems chain in slot order: none of class A and two
        // of class B give " Missing A Too many instances of B".
        errors += count == 0 ? " Missing " : " Too many instances of ";
        errors += ClassRegistry::ClassIDToName(slotClassID);
    }
    return errors;
}

void CollectLevelGameManagers(LoadedObjectAwakeQueue& queue)
{
    // The bucket is awakened before the live managers are listed, then emptied.
    queue.AwakeBucketSortedByID(0, kDidLoadThreaded);
    queue.ClearBucket(0);

    dynamic_array<Object*> managers(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_GameManager, &managers, 0);
    // Grouped by exact class id, so a manager of a derived class does not fill its base class's
    // slot; a default is created there instead.
    std::map<int, std::set<Object*>> byClass;
    for (Object* object : managers)
        byClass[object->GetClassID()].insert(object);

    ManagerTable& table = ManagerTable::Instance();
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
    {
        table.Set(slot, nullptr);
        int slotClassID = table.GetClassID(slot);
        if (slotClassID == -1)
            continue;
        auto group = byClass.find(slotClassID);
        if (group == byClass.end() || group->second.empty())
        {
            table.Set(slot, CreateDefaultManager(slotClassID));
            continue;
        }
        if (group->second.size() > 1)
        {
            std::string message = std::string("Multiple managers are loaded of type: ") + ClassRegistry::ClassIDToName(slotClassID);
            WriteLogEntry(message.c_str(), 0, "", __LINE__, kLogModeError, 0, 0);
        }
        // With several candidates the load goes on after the log entry. The set is ordered by
        // pointer, so the lowest address wins, which need not be the one loaded first.
        table.Set(slot, static_cast<GameManager*>(*group->second.begin()));
    }
}

void CollectLevelGameObjectIDs(dynamic_array<int>& output)
{
    dynamic_array<Object*> objects(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_GameObject, &objects, 0);
    for (Object* object : objects)
    {
        // Either flag alone is enough to keep an object off the list and so alive through
        // DestroyLevelObjects.
        if ((object->GetRawFlags() & (kDontSaveFlagBit | kPersistentFlagBit)) == 0)
            output.push_back(object->GetInstanceID());
    }
}

void CollectLevelManagerIDs(dynamic_array<int>& output)
{
    ManagerTable& table = ManagerTable::Instance();
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
    {
        // Reads the table, not the live objects: a manager that holds no slot is not listed. Empty
        // slots fail the class test.
        GameManager* manager = table.Find(slot);
        if (DerivesFrom(manager, ClassID_LevelGameManager))
            output.push_back(manager->GetInstanceID());
    }
}

void DestroyLevelObjects()
{
    GetSubsystemHooks().FlushCulling();

    dynamic_array<int> gameObjects(kMemDynamicArray);
    CollectLevelGameObjectIDs(gameObjects);
    for (int id : gameObjects)
    {
        Object* object = FindObjectWithInstanceID(id);
        // Roots go first, so that hierarchies are taken down from the top. The class test also
        // skips ids whose object has gone since the list was made.
        if (DerivesFrom(object, ClassID_GameObject) && IsRootGameObject(*static_cast<Tarnu::GameObject*>(object)))
            DestroyObjectWithChecks(object, false);
    }
    // Second pass over the same ids for what the roots did not take along, such as objects without
    // a Transform or those whose parent is kept.
    DestroyObjectsOfIDs(gameObjects);

    dynamic_array<int> levelManagers(kMemDynamicArray);
    CollectLevelManagerIDs(levelManagers);
    DestroyObjectsOfIDs(levelManagers);

    // Comes last, when the level's objects and managers have been through destruction; an empty
    // slot skips it.
    if (GameManager* physics = ManagerTable::Instance().Find(ManagerContext_PhysicsManager))
        physics->AfterLevelUnload();
}
