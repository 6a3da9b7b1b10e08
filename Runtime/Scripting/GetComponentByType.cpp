/*
 * Finds components by turning a managed type into a search key and testing the component entries
 * of a game object against it. An engine key compares class ids, while a script key, with class id
 * -1, compares managed classes. The single search hands engine keys to the game object and loops
 * here only for scripts; the plural search walks entries, and children when asked, through
 * ComponentEntryMatches and then wraps the matches.
 */
#include "Runtime/Scripting/GetComponentByType.h"

#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
typedef dynamic_array<Component*> ComponentBuffer;

// Grows the buffer by doubling: room for 10 at the first append, then 20 at the eleventh and 40 at
// the twenty-first, so a long search reallocates rarely.
void Append(ComponentBuffer& buffer, Component* component)
{
    if (buffer.capacity() == 0)
        buffer.reserve(10);
    else if (buffer.size() == buffer.capacity())
        buffer.reserve(buffer.capacity() * 2);
    buffer.push_back(component);
}

// Depth first: a game object's own matches come before those of its children, in child order. An
// inactive object only withholds its own components; its children are still visited and judged by
// their own state.
void CollectMatches(GameObject& gameObject, const ComponentSearchKey& key, bool recursive, bool includeInactive, ComponentBuffer& matches)
{
    if (includeInactive || gameObject.IsActiveInHierarchy())
    {
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            if (ComponentEntryMatches(gameObject, i, key))
                Append(matches, gameObject.GetComponentAtIndex(i));
        }
    }
    GameObjectHierarchy* hierarchy = GetGameObjectHierarchy();
    if (!recursive || hierarchy == nullptr)
        return;
    for (int i = 0; i < hierarchy->ChildCount(gameObject); ++i)
    {
        if (GameObject* child = hierarchy->ChildGameObject(gameObject, i))
            CollectMatches(*child, key, true, includeInactive, matches);
    }
}

ScriptingClass* ClassOfType(ScriptingObject* systemType)
{
    return GetScriptingManager().GetScriptingTypeCache().ClassFromSystemType(systemType);
}
}

ComponentSearchKey ComponentSearchKeyFor(ScriptingClass* klass, int classID)
{
    // A script key keeps the class itself, since its id of -1 cannot tell one script type from
    // another.
    if (classID == -1)
        return ComponentSearchKey{ -1, false, klass };
    const bool exact = classID == ClassID_Transform || classID == ClassID_Animation || classID == ClassID_Camera;
    return ComponentSearchKey{ classID, exact, nullptr };
}

ComponentSearchKey ClassIDOrScriptClass(ScriptingClass* klass)
{
    return ComponentSearchKeyFor(klass, GetScriptingManager().ClassIDForManagedClass(klass));
}

// Tests run from cheap to costly: equal ids settle most engine searches, then derived ids, and
// only a script key reaches the managed class. For a script key, entries of other engine classes
// are rejected by id before the component is fetched and cast.
bool ComponentEntryMatches(GameObject& gameObject, int index, const ComponentSearchKey& key)
{
    const int entryClassID = gameObject.GetComponentClassIDAtIndex(index);
    if (entryClassID == key.classID)
        return true;
    if (key.exactClass)
        return false;
    if (key.classID != -1)
        return ClassRegistry::IsDerivedFrom(entryClassID, key.classID);
    if (entryClassID != ClassID_MonoBehaviour)
        return false;
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(index));
    // A behaviour without a managed class matches no script key.
    ScriptingClass* scriptClass = behaviour != nullptr ? behaviour->GetClass() : nullptr;
    return scriptClass != nullptr && mono_class_is_subclass_of(scriptClass, key.scriptClass, true);
}

namespace
{
// Out of line, so that the engine class searches (GetComponent's usual case) stay small.
__attribute__((noinline)) Component* FirstMatchingScript(GameObject& gameObject, const ComponentSearchKey& key)
{
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (ComponentEntryMatches(gameObject, i, key))
            return gameObject.GetComponentAtIndex(i);
    }
    return nullptr;
}
}

Component* FirstMatchingComponent(GameObject& gameObject, const ComponentSearchKey& key)
{
    // An engine class is the game object's own search, a leaf loop over the class ids.
    if (key.classID == -1)
        return FirstMatchingScript(gameObject, key);
    return key.exactClass ? gameObject.FindComponentExact(key.classID) : gameObject.FindComponentDerived(key.classID);
}

ScriptingObject* GetComponentForType(GameObject& gameObject, ScriptingObject* systemType)
{
    const ComponentSearchKey* key = GetScriptingManager().SearchKeyOfSystemType(systemType);
    return key != nullptr ? GetOrCreateManagedObject(FirstMatchingComponent(gameObject, *key)) : nullptr;
}

// Does not return null for an unknown type: nothing is collected and the result is an empty array
// of Component, even when typedArray is set. The matches are collected in full first, so the
// managed array can be created at its exact length.
ScriptingArray* GetComponentsForType(GameObject& gameObject, ScriptingObject* systemType, bool typedArray, bool recursive, bool includeInactive)
{
    ScriptingManager& manager = GetScriptingManager();
    ScriptingClass* klass = ClassOfType(systemType);
    ComponentBuffer matches(kMemDefaultTemp);
    if (klass != nullptr)
        CollectMatches(gameObject, ClassIDOrScriptClass(klass), recursive, includeInactive, matches);
    ScriptingClass* elementClass = klass != nullptr && typedArray ? klass : manager.ClassForClassID(ClassID_Component);
    ScriptingArray* result = mono_array_new(mono_domain_get(), elementClass, matches.size());
    for (size_t i = 0; i < matches.size(); ++i)
        mono_array_setref(result, i, GetOrCreateManagedObject(matches[i]));
    return result;
}
