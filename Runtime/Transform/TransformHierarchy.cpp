/*
 * Answers the game objects' questions about parents and children by going through their
 * transforms. One stateless object does this for the whole program: installing registers it while
 * the slot is empty, and uninstalling clears the slot when it still holds that same object, so
 * another implementation stays in place. A game object without a transform reads as a root with no
 * children.
 */
#include "Runtime/Transform/TransformHierarchy.h"

#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"

namespace
{
using Tarnu::GameObject;
using Tarnu::Transform;

class TransformHierarchy : public GameObjectHierarchy
{
public:
    GameObject* ParentGameObject(GameObject& gameObject) override
    {
        Transform* transform = Tarnu::GetTransformOf(gameObject);
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        return parent != nullptr ? parent->GetGameObject() : nullptr;
    }

    int ChildCount(GameObject& gameObject) override
    {
        Transform* transform = Tarnu::GetTransformOf(gameObject);
        return transform != nullptr ? transform->GetChildrenCount() : 0;
    }

    GameObject* ChildGameObject(GameObject& gameObject, int index) override
    {
        Transform* transform = Tarnu::GetTransformOf(gameObject);
        // ChildCount counts the raw entries, so an index below that count can still give null
        // here, and a caller looping over children has to allow for it.
        if (transform == nullptr || index < 0 || index >= transform->GetChildrenCount())
            return nullptr;
        // A child entry that names another parent (unrepaired loaded data) is no child.
        Transform* child = transform->GetChild(index);
        return child != nullptr && child->GetParent() == transform ? child->GetGameObject() : nullptr;
    }

    void AddTransform(GameObject& gameObject) override
    {
        AddComponentInternal(gameObject, ClassID_Transform, nullptr, nullptr);
    }
};

TransformHierarchy gTransformHierarchy;
}

void InstallTransformHierarchy()
{
    if (GetGameObjectHierarchy() == nullptr)
        SetGameObjectHierarchy(&gTransformHierarchy);
}

void UninstallTransformHierarchy()
{
    if (GetGameObjectHierarchy() == &gTransformHierarchy)
        SetGameObjectHierarchy(nullptr);
}
