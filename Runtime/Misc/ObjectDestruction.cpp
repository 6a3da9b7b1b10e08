/*
 * Carries out destruction requests in two stages: checks that may refuse, then a fixed teardown
 * order. DestroyObjectWithChecks sorts the request by class: components go to
 * DestroyComponentWithChecks, game objects to DestroyGameObjectHierarchy, and other objects are
 * deleted directly unless they are asset bundles. A hierarchy is walked twice, once to mark it
 * from the top down and once to delete it from the bottom up. Deactivation and destroy notices can
 * themselves destroy objects, so the component path asks for its object by instance id after each
 * of them.
 */
#include "Runtime/Misc/ObjectDestruction.h"

#include <vector>

#include "Runtime/BaseClasses/InstanceIdMap.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ScriptingServices.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// The deactivation mode of a component destroyed on its own (3: its whole game object).
constexpr int kDestroyDeactivationMode = 2;
constexpr int kDestroyHierarchyDeactivationMode = 3;
constexpr char kDestroyedTwiceText[] = "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";
constexpr char kGameObjectActivatingText[] = "Cannot destroy GameObject while it is being activated or deactivated.";
constexpr char kTransformRefusalText[] =
    "Can't destroy Transform component. If you want to destroy the game object please call 'Destroy' on the game object instead. Destroying the transform component is not allowed.";

// Asks by id because a pointer kept across a callback may already dangle, while the id can still
// be looked up.
bool IsStillAlive(int instanceID)
{
    return FindObjectWithInstanceID(instanceID) != nullptr;
}

bool DestroyComponentWithChecks(Component& component, bool force)
{
    // Read up front: once a callback has deleted the component, its id can no longer be taken from
    // it.
    const int instanceID = component.GetInstanceID();
    if (ClassRegistry::IsDerivedFrom(component.GetClassID(), ClassID_MonoBehaviour))
    {
        // Without scripting services this check is skipped and the remaining ones decide.
        ScriptingServices* services = GetScriptingServices();
        if (services != nullptr && services->IsBehaviourBeingDestroyed(component))
        {
            LogErrorString(kDestroyedTwiceText, __LINE__);
            return false;
        }
    }

    GameObject* gameObject = component.GetGameObject();
    // A component without a game object passes none of the checks below, not even the one for
    // transforms. The result is true whether the notice or the DeleteObject call ended it.
    if (gameObject == nullptr)
    {
        component.WillDestroyComponent();
        if (IsStillAlive(instanceID))
            DeleteObject(&component);
        return true;
    }
    if (IsDestroyImmediateDisallowed())
    {
        LogErrorString("Destroying components immediately is not permitted during physics trigger/contact or animation event callbacks. You must use Destroy instead.", __LINE__, instanceID);
        return false;
    }
    if (gameObject->IsBeingDestroyed())
    {
        LogErrorString(kDestroyedTwiceText, __LINE__);
        return false;
    }
    if (gameObject->IsActivating())
    {
        LogErrorString("Cannot destroy Component while GameObject is being activated or deactivated.", __LINE__, gameObject->GetInstanceID());
        return false;
    }
    // Even when forced, a transform stays: its parent and children would keep referring to it.
    if (component.GetClassID() == ClassID_Transform)
    {
        LogErrorString(kTransformRefusalText, __LINE__, instanceID);
        return false;
    }
    // The reason may come back empty; the request is then refused without a log line.
    if (!force)
    {
        EngineString refusal;
        if (!CanRemoveComponent(component, &refusal))
        {
            if (!refusal.empty())
                LogErrorString(refusal.c_str(), __LINE__, instanceID);
            return false;
        }
    }

    // An inactive game object's component skips this step and goes straight to the destroy notice.
    // If deactivation destroys the component, the result is false, since this call did not delete
    // it and must not touch it again.
    if (gameObject->IsActiveInHierarchy())
    {
        component.HandleDeactivation(kDestroyDeactivationMode);
        if (!IsStillAlive(instanceID))
            return false;
    }
    component.WillDestroyComponent();
    if (!IsStillAlive(instanceID))
        return false;

    // The index is looked up after the callbacks, because one taken earlier would be stale if they
    // changed the component list. The entry is removed before the delete, so that the list does
    // not keep a pointer to freed memory. A missing entry is logged, and the component is deleted
    // all the same.
    const int index = gameObject->IndexOfComponent(component);
    if (index == -1)
        LogErrorString("Component Removing internal failure", __LINE__);
    else
        gameObject->RemoveComponentAtIndex(index);
    DeleteObject(&component);
    return true;
}

// Looks at the direct parent alone, because destroying the object takes it out of that parent's
// list of children. A root, or an object without a transform, gives false.
bool ParentIsActivating(GameObject& gameObject)
{
    Transform* transform = Tarnu::GetTransformOf(gameObject);
    Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
    GameObject* parentObject = parent != nullptr ? parent->GetGameObject() : nullptr;
    return parentObject != nullptr && parentObject->IsActivating();
}

// The children's game objects, taken before a pass that may change the list. Only children whose
// parent is this transform count: with the destroyed top already out of its parent's list, the
// walk then meets no cycle even in unrepaired data, and nothing is deleted twice.
std::vector<GameObject*> ChildGameObjects(GameObject& gameObject)
{
    std::vector<GameObject*> children;
    if (Transform* transform = Tarnu::GetTransformOf(gameObject))
    {
        for (int i = 0; i < transform->GetChildrenCount(); ++i)
        {
            Transform* child = transform->GetChild(i);
            if (child == nullptr || child->GetParent() != transform)
                continue;
            if (GameObject* childObject = child->GetGameObject())
                children.push_back(childObject);
        }
    }
    return children;
}
}

// The force flag reaches components alone; for a game object or any other object it changes
// nothing.
bool DestroyObjectWithChecks(Object* object, bool force)
{
    if (object == nullptr)
        return false;
    const int classID = object->GetClassID();
    if (ClassRegistry::IsDerivedFrom(classID, ClassID_Component))
        return DestroyComponentWithChecks(static_cast<Component&>(*object), force);
    if (!ClassRegistry::IsDerivedFrom(classID, ClassID_GameObject))
    {
        if (ClassRegistry::IsDerivedFrom(classID, ClassID_AssetBundle))
        {
            LogErrorString("Destroying AssetBundle directly is not permitted.\nUse AssetBundle.UnloadBundle to destroy an asset bundle.", __LINE__, object->GetInstanceID());
            return false;
        }
        DeleteObject(object);
        return true;
    }

    // The cast holds because every class not derived from GameObject has returned above.
    GameObject& gameObject = static_cast<GameObject&>(*object);
    const int instanceID = gameObject.GetInstanceID();
    if (IsDestroyImmediateDisallowed())
    {
        LogErrorString("Destroying GameObjects immediately is not permitted during physics trigger/contact or animation event callbacks. You must use Destroy instead.", __LINE__, instanceID);
        return false;
    }
    if (gameObject.IsBeingDestroyed())
    {
        LogErrorString(kDestroyedTwiceText, __LINE__);
        return false;
    }
    if (gameObject.IsActivating() || ParentIsActivating(gameObject))
    {
        LogErrorString(kGameObjectActivatingText, __LINE__, instanceID);
        return false;
    }
    return DestroyGameObjectHierarchy(gameObject);
}

// The order matters: deactivation and marking run while the hierarchy is still linked, then the
// top leaves its parent's list, so that the parent keeps no entry for a deleted child. The result
// is that of the top object.
bool DestroyGameObjectHierarchy(GameObject& gameObject)
{
    gameObject.DeactivateSelf(kDestroyHierarchyDeactivationMode);
    WillDestroyHierarchy(gameObject);
    if (Transform* transform = Tarnu::GetTransformOf(gameObject))
        transform->RemoveFromParent();
    return DeleteHierarchy(gameObject);
}

// Marks an object before its children. For A with children B and C, and D below B, the order is A,
// B, D, C. An object that is being activated ends the walk for its branch, so its descendants are
// not marked from here either.
void WillDestroyHierarchy(GameObject& gameObject)
{
    if (gameObject.IsActivating())
    {
        LogErrorString(kGameObjectActivatingText, __LINE__, gameObject.GetInstanceID());
        return;
    }
    gameObject.WillDestroy();
    // A child marked already (by its own destruction, or a cycle in loaded data) is not told twice.
    for (GameObject* child : ChildGameObjects(gameObject))
    {
        if (!child->IsBeingDestroyed())
            WillDestroyHierarchy(*child);
    }
}

// Deletes children before their parent: with A over B and C, and D below B, the order is D, B, C,
// A. The results of the child calls are dropped, so true speaks for this object and not for its
// descendants. An object refused below has already had its children deleted.
bool DeleteHierarchy(GameObject& gameObject)
{
    for (GameObject* child : ChildGameObjects(gameObject))
        DeleteHierarchy(*child);

    if (gameObject.IsActivating())
    {
        // The object stays, as a root: its parent is being deleted.
        if (Transform* transform = Tarnu::GetTransformOf(gameObject))
        {
            transform->RemoveFromParent();
            transform->ForgetParent();
        }
        LogErrorString(kGameObjectActivatingText, __LINE__, gameObject.GetInstanceID());
        return false;
    }
    // Components are not taken out of the list one by one as in DestroyComponentWithChecks, since
    // the game object that owns the list goes right after them.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        DeleteObject(gameObject.GetComponentAtIndex(i));
    DeleteObject(&gameObject);
    return true;
}

void DeleteObjectsByInstanceIDs(const int* instanceIDs, size_t count)
{
    // One lock covers the whole batch, which is why the unlocked form of unregistering is used
    // below. Each object leaves the map before it is destroyed, so a lookup cannot return a
    // half-destroyed one, and an id given twice finds nothing the second time.
    ObjectMapLock lock;
    InstanceIdMap* map = GetInstanceIdMap();
    if (map == nullptr)
        return;
    for (size_t i = 0; i < count; ++i)
    {
        Object* object = map->Find(instanceIDs[i]);
        if (object == nullptr)
            continue;
        UnregisterObjectUnlocked(object);
        DestroyUnregisteredObject(object);
    }
}
