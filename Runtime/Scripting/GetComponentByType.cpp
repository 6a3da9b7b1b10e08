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

void Append(ComponentBuffer& buffer, Component* component)
{
    if (buffer.capacity() == 0)
        buffer.reserve(10);
    else if (buffer.size() == buffer.capacity())
        buffer.reserve(buffer.capacity() * 2);
    buffer.push_back(component);
}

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

namespace
{
ComponentSearchKey KeyFor(ScriptingClass* klass, int classID)
{
    return classID != -1 ? ComponentSearchKey{ classID, nullptr } : ComponentSearchKey{ -1, klass };
}
}

ComponentSearchKey ClassIDOrScriptClass(ScriptingClass* klass) { return KeyFor(klass, GetScriptingManager().ClassIDForManagedClass(klass)); }

bool ComponentEntryMatches(GameObject& gameObject, int index, const ComponentSearchKey& key)
{
    const int entryClassID = gameObject.GetComponentClassIDAtIndex(index);
    if (key.classID != -1)
    {
        if (key.classID == ClassID_Transform || key.classID == ClassID_Animation || key.classID == ClassID_Camera)
            return entryClassID == key.classID;
        return ClassRegistry::IsDerivedFrom(entryClassID, key.classID);
    }
    if (entryClassID != ClassID_MonoBehaviour)
        return false;
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(index));
    ScriptingClass* scriptClass = behaviour != nullptr ? behaviour->GetClass() : nullptr;
    return scriptClass != nullptr && mono_class_is_subclass_of(scriptClass, key.scriptClass, true);
}

ScriptingObject* GetComponentForType(GameObject& gameObject, ScriptingObject* systemType)
{
    int classID = -1;
    ScriptingClass* klass = GetScriptingManager().ClassOfSystemType(systemType, classID);
    if (klass == nullptr)
        return nullptr;
    const ComponentSearchKey key = KeyFor(klass, classID);
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (ComponentEntryMatches(gameObject, i, key))
            return GetOrCreateManagedObject(gameObject.GetComponentAtIndex(i));
    }
    return nullptr;
}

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
