/*
 * Looks up game objects and components at run time, sends one message to the active game objects
 * and turns an object into text. The tag queries and the main-camera search share a single walk
 * over the tagged list and differ only in the visitor they pass to it. The broadcast works from a
 * snapshot of instance ids instead, because receivers run while it is going on.
 */
#include "Runtime/Misc/GameObjectQueries.h"

#include <set>

#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/ScriptingServices.h"
#include "Runtime/Utilities/FormatString.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
constexpr int kMainCameraTag = 5;

// The list is a ring: the walk starts at head->next and ends on coming back to head, which is
// itself not visited, so an empty ring visits nothing. A visitor returns false to stop early, and
// must leave its node in the list because node->next is read afterwards.
template<class Visit>
void ForEachTaggedGameObject(Visit visit)
{
    const Tarnu::ActiveGameObjectNode* head = Tarnu::GetActiveGameObjectLists().taggedHead;
    if (head == nullptr)
        return;
    for (const Tarnu::ActiveGameObjectNode* node = head->next; node != head; node = node->next)
    {
        if (!visit(*node->owner))
            return;
    }
}
}

GameObject* FindGameObjectWithTag(int tag)
{
    GameObject* found = nullptr;
    ForEachTaggedGameObject([&](GameObject& gameObject) {
        if (gameObject.GetTag() != tag)
            return true;
        found = &gameObject;
        return false;
    });
    return found;
}

// Matches are appended in list order; out is not cleared first, so earlier contents stay.
void FindGameObjectsWithTag(int tag, std::vector<GameObject*>& out)
{
    ForEachTaggedGameObject([&](GameObject& gameObject) {
        if (gameObject.GetTag() == tag)
            out.push_back(&gameObject);
        return true;
    });
}

Component* FindMainCamera()
{
    Component* camera = nullptr;
    ForEachTaggedGameObject([&](GameObject& gameObject) {
        if (gameObject.GetTag() != kMainCameraTag)
            return true;
        Component* candidate = gameObject.FindComponentExact(ClassID_Camera);
        // A tagged object without an enabled camera doesn't end the search: if the first has a
        // disabled Camera and the second an enabled one, the second is returned.
        if (candidate == nullptr || !static_cast<Tarnu::Behaviour*>(candidate)->GetEnabled())
            return true;
        camera = candidate;
        return false;
    });
    return camera;
}

void SendMessageToAllGameObjects(const MessageDescriptor& message, MessageData data)
{
    dynamic_array<Object*> gameObjects(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_GameObject, &gameObjects, 0);
    // Ids are kept rather than pointers, since a receiver may destroy objects still waiting for
    // their turn and a stored pointer would then dangle. The set also fixes the order: ids 30, -4
    // and 12 are served as -4, 12, 30.
    std::set<int> activeIDs;
    for (Object* object : gameObjects)
    {
        if (static_cast<GameObject*>(object)->IsActiveInHierarchy())
            activeIDs.insert(object->GetInstanceID());
    }
    for (int instanceID : activeIDs)
    {
        Object* object = FindObjectWithInstanceID(instanceID);
        if (object == nullptr || object->GetClassID() != ClassID_GameObject)
            continue;
        GameObject* gameObject = static_cast<GameObject*>(object);
        if (gameObject->IsActiveInHierarchy())
            gameObject->SendMessageToComponents(message, data);
    }
}

Component* FindComponentOfClassOrScript(GameObject& gameObject, int classID, Object* script)
{
    if (classID != ClassID_MonoBehaviour)
        return gameObject.FindComponentDerived(classID);
    ScriptingServices* services = GetScriptingServices();
    MonoClass* scriptClass = services != nullptr && script != nullptr ? services->GetScriptClass(*script) : nullptr;
    if (scriptClass == nullptr)
        return nullptr;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (!ClassRegistry::IsDerivedFrom(gameObject.GetComponentClassIDAtIndex(i), ClassID_MonoBehaviour))
            continue;
        Component* component = gameObject.GetComponentAtIndex(i);
        // A script component without a managed object has no class to compare and is passed over.
        MonoObject* managed = component != nullptr ? component->GetScriptingObject() : nullptr;
        MonoClass* managedClass = managed != nullptr ? services->GetObjectClass(managed) : nullptr;
        if (managedClass != nullptr && services->IsSubclassOf(managedClass, scriptClass))
            return component;
    }
    return nullptr;
}

std::string ObjectToString(Object* object)
{
    if (object == nullptr)
        return "null";
    // Stays empty when a MonoBehaviour's script can't be found, which gives "Door ()" for an
    // object named Door.
    std::string type;
    if (object->GetClassID() == ClassID_MonoBehaviour)
    {
        ScriptingServices* services = GetScriptingServices();
        Object* script = services != nullptr ? services->GetBehaviourScript(static_cast<Component&>(*object)) : nullptr;
        if (script != nullptr)
            type = services->GetScriptFullClassName(*script);
    }
    else
        type = std::string("TarnuEngine.") + object->ClassName();
    return FormatString("%s (%s)", object->GetName(), type.c_str());
}
