#pragma once
// What game objects need of the transform hierarchy: a game object's parent and children (through
// their transforms) and adding a missing transform after loading. The transform layer installs its
// implementation; without one a game object has no parent and no children, and a missing
// transform cannot be added (the repair is logged and skipped).

namespace Tarnu { class GameObject; }

class GameObjectHierarchy
{
public:
    virtual ~GameObjectHierarchy() = default;
    // The game object of the parent transform, or null (no transform, no parent).
    virtual Tarnu::GameObject* ParentGameObject(Tarnu::GameObject& gameObject) = 0;
    // Re-read by callers after every child visit: the hierarchy may change under them.
    virtual int ChildCount(Tarnu::GameObject& gameObject) = 0;
    virtual Tarnu::GameObject* ChildGameObject(Tarnu::GameObject& gameObject, int index) = 0;
    // Adds a transform (AddComponentInternal with class id 4, no script, no error text).
    virtual void AddTransform(Tarnu::GameObject& gameObject) = 0;
};

void SetGameObjectHierarchy(GameObjectHierarchy* hierarchy);
GameObjectHierarchy* GetGameObjectHierarchy();
