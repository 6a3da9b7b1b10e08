/*
 * Searches the resource container by path and managed class, and tests or wraps the objects it
 * finds. Both loading functions pass their candidate entries through MatchEntry, which accepts the
 * object itself or, for a game object, its first component of the class. They differ in range: one
 * looks up a single path and stops at the first match, the other scans the whole container.
 */
#include "Runtime/Scripting/ManagedAssetSearch.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Scripting/GetComponentByType.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Utilities/PathUtilities.h"

using Tarnu::GameObject;

namespace
{
// The entry's object (loaded from its file when needed) with its dependencies in memory, then the
// object itself when it matches or the game object's component that does; null otherwise.
Object* MatchEntry(ResourceManager& resources, const PPtr<Object>& entry, ScriptingClass* klass)
{
    Object* object = entry.Resolve();
    if (object == nullptr)
        return nullptr;
    // Runs before the match test, so the dependencies of an object that is then rejected have been
    // requested as well.
    resources.PreloadDependencies(object->GetInstanceID());
    if (ObjectMatchesManagedClass(*object, klass))
        return object;
    if (object->GetClassID() == ClassID_GameObject)
        return ComponentOfManagedClass(static_cast<GameObject&>(*object), klass);
    return nullptr;
}
}

// The managed object is created before the class is tested, so even a failed match can leave a new
// one behind.
bool ObjectMatchesManagedClass(Object& object, ScriptingClass* klass)
{
    ScriptingObject* managed = GetOrCreateManagedObject(&object);
    return managed != nullptr && klass != nullptr && mono_class_is_subclass_of(mono_object_get_class(managed), klass, true);
}

Object* ComponentOfManagedClass(GameObject& gameObject, ScriptingClass* klass)
{
    return klass != nullptr ? FirstMatchingComponent(gameObject, ClassIDOrScriptClass(klass)) : nullptr;
}

Object* LoadResourceOfClass(const char* path, ScriptingClass* klass)
{
    ResourceManager* resources = ResourceManagerInstance();
    if (resources == nullptr)
        return nullptr;
    ResourceManager::Range range = resources->GetPathRange(path);
    // Several resources can share a path, so an entry of the wrong class does not end the search.
    for (ResourceManager::Container::iterator entry = range.first; entry != range.second; ++entry)
    {
        if (Object* found = MatchEntry(*resources, entry->second, klass))
            return found;
    }
    return nullptr;
}

void LoadAllResourcesOfClass(const char* path, ScriptingClass* klass, std::vector<Object*>& output)
{
    ResourceManager* resources = ResourceManagerInstance();
    if (resources == nullptr)
        return;
    ResourceManager::Range range = resources->GetAllRange();
    for (ResourceManager::Container::iterator entry = range.first; entry != range.second; ++entry)
    {
        // The path is tested before the entry is resolved, so resources outside the folder are not
        // loaded by this scan.
        if (!IsSameOrChildPath(entry->first.c_str(), path))
            continue;
        // Appends to whatever the output already holds. A game object adds at most one element,
        // itself or one component.
        if (Object* found = MatchEntry(*resources, entry->second, klass))
            output.push_back(found);
    }
}

ScriptingArray* ObjectsToManagedObjectArray(const std::vector<Object*>& objects)
{
    ScriptingClass* elementClass = GetScriptingManager().ClassForClassID(ClassID_Object);
    ScriptingArray* result = mono_array_new(mono_domain_get(), elementClass, objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
        mono_array_setref(result, i, GetOrCreateManagedObject(objects[i]));
    return result;
}
