/*
 * Delivers a named message to the scripts on one game object, up through its parents or down
 * through its descendants. SendMessageToScripts does the delivery for a single object, and the
 * three Script functions choose the objects and mark the message as coming from a script.
 * Receivers can destroy objects, so the walks hold instance ids and look the object up again after
 * each delivery.
 */
#include "Runtime/Scripting/ScriptMessages.h"

#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/Mono/MonoBehaviour.h"

using Tarnu::GameObject;

namespace
{
bool gDeliveringNativeMessage = false;
}

bool IsDeliveringNativeMessage() { return gDeliveringNativeMessage; }

// Saves the previous value and restores it on destruction, so origins can nest: a script message
// sent while a native one is being delivered reads false, and the outer value returns when it
// ends.
NativeMessageOrigin::NativeMessageOrigin(bool native) : m_Previous(gDeliveringNativeMessage) { gDeliveringNativeMessage = native; }
NativeMessageOrigin::~NativeMessageOrigin() { gDeliveringNativeMessage = m_Previous; }

bool SendMessageToScripts(GameObject& gameObject, const char* methodName, ScriptingObject* argument)
{
    if (!gameObject.IsActiveInHierarchy())
        return false;
    // Taken before any script runs, since the reference may no longer be valid after a call.
    const int gameObjectID = gameObject.GetInstanceID();
    bool received = false;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (gameObject.GetComponentClassIDAtIndex(i) != ClassID_MonoBehaviour)
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(i));
        // A behaviour without a managed instance has nothing to call the method on.
        if (behaviour == nullptr || behaviour->GetInstance() == nullptr)
            continue;
        ScriptMethodHandle* method = behaviour->FindMethod(methodName);
        if (method == nullptr)
            continue;
        behaviour->InvokeMethodOrCoroutine(method, argument);
        received = true;
        // The receiver may have destroyed the game object and with it every later component.
        if (FindObjectWithInstanceID(gameObjectID) == nullptr)
            return true;
    }
    return received;
}

bool ScriptSendMessage(GameObject& gameObject, const char* methodName, ScriptingObject* argument, int)
{
    NativeMessageOrigin fromScript(false);
    return SendMessageToScripts(gameObject, methodName, argument);
}

bool ScriptSendMessageUpwards(GameObject& gameObject, const char* methodName, ScriptingObject* argument, int)
{
    NativeMessageOrigin fromScript(false);
    GameObjectHierarchy* hierarchy = GetGameObjectHierarchy();
    bool received = false;
    int currentID = gameObject.GetInstanceID();
    while (GameObject* current = static_cast<GameObject*>(FindObjectWithInstanceID(currentID)))
    {
        // An inactive object receives nothing, but the walk still goes on to its parent.
        received |= SendMessageToScripts(*current, methodName, argument);
        // The parent is read only after the delivery, from a fresh lookup, so the walk ends if the
        // receiver destroyed this object and follows the new parent if it moved it.
        current = static_cast<GameObject*>(FindObjectWithInstanceID(currentID));
        GameObject* parent = current != nullptr && hierarchy != nullptr ? hierarchy->ParentGameObject(*current) : nullptr;
        if (parent == nullptr)
            break;
        currentID = parent->GetInstanceID();
    }
    return received;
}

bool ScriptBroadcastMessage(GameObject& gameObject, const char* methodName, ScriptingObject* argument, int options)
{
    NativeMessageOrigin fromScript(false);
    const int gameObjectID = gameObject.GetInstanceID();
    bool received = SendMessageToScripts(gameObject, methodName, argument);
    GameObjectHierarchy* hierarchy = GetGameObjectHierarchy();
    for (int i = 0; hierarchy != nullptr; ++i)
    {
        // Looked up again for each child, because the previous child's scripts may have destroyed
        // this object or changed its children; the child count is read afresh for the same reason.
        GameObject* current = static_cast<GameObject*>(FindObjectWithInstanceID(gameObjectID));
        if (current == nullptr || i >= hierarchy->ChildCount(*current))
            break;
        if (GameObject* child = hierarchy->ChildGameObject(*current, i))
            received |= ScriptBroadcastMessage(*child, methodName, argument, options);
    }
    return received;
}
