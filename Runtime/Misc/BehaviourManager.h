#pragma once
// The behaviour managers: global lists of behaviours by execution order that the frame loop walks
// once per pass. A behaviour enters a manager with InsertBehaviour (it waits in the pending list of
// its order until the next pass) and leaves it by unlinking its node. Each pass first merges the
// pending lists, then visits every order ascending, in order of first attachment within an order.
// A behaviour removed during a pass is not visited later in it; one added during a pass waits for
// the next. Passes allocate nothing. Main thread only.

#include <map>
#include <utility>

#include "Runtime/Misc/BehaviourListNode.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"

class BaseBehaviourManager
{
public:
    BaseBehaviourManager() = default;
    virtual ~BaseBehaviourManager();
    BaseBehaviourManager(const BaseBehaviourManager&) = delete;
    BaseBehaviourManager& operator=(const BaseBehaviourManager&) = delete;

    // The pass of this manager.
    virtual void Update() = 0;

    // Appends the node to the pending list of its order (unlinking it from any list first).
    void InsertBehaviour(BehaviourListNode& node, int executionOrder);
    // Moves every pending list onto the end of its active list.
    void MergePendingLists();

protected:
    // Runs operation on every active behaviour, order by order.
    template<void (Tarnu::Behaviour::*Operation)()> void RunPass();

private:
    struct Lists
    {
        BehaviourList active;
        BehaviourList pending;
    };
    typedef std::map<int, Lists, std::less<int>, LabeledStlAllocator<std::pair<const int, Lists>, kMemBaseObject>> ListsByOrder;
    ListsByOrder m_Lists;
};

// The Update pass.
class BehaviourManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

// The FixedUpdate pass, once per fixed step.
class FixedBehaviourManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

// The LateUpdate pass.
class LateBehaviourManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

// A further Update pass, run after the queued native-to-script messages.
class UpdateManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

// The four managers, made by the Behaviour class's initialise callback and deleted by its
// clean-up callback.
BehaviourManager& GetBehaviourManager();
FixedBehaviourManager& GetFixedBehaviourManager();
LateBehaviourManager& GetLateBehaviourManager();
UpdateManager& GetUpdateManager();
void CreateBehaviourManagers();
void DestroyBehaviourManagers();
