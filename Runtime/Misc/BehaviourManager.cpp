/*
 * Runs per-frame passes over behaviours grouped by execution order, and owns the four global
 * managers that do so. Inserting touches only a pending list; a pass merges pending into active,
 * then calls one member function, fixed at compile time, on each behaviour. The getters
 * dereference the globals, so CreateBehaviourManagers must have succeeded before they are used.
 */
#include "Runtime/Misc/BehaviourManager.h"

#include <new>

#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Utilities/MemoryManager.h"

BaseBehaviourManager::~BaseBehaviourManager() = default;

void BaseBehaviourManager::InsertBehaviour(BehaviourListNode& node, int executionOrder)
{
    // Indexing creates the order's lists on first use. This may happen during a pass: map
    // insertion keeps the running iterator valid, and the new active list is empty.
    m_Lists[executionOrder].pending.push_back(node);
}

void BaseBehaviourManager::MergePendingLists()
{
    for (auto& entry : m_Lists)
        entry.second.active.splice_back(entry.second.pending);
}

template<void (Tarnu::Behaviour::*Operation)()>
void BaseBehaviourManager::RunPass()
{
    MergePendingLists();
    for (auto& entry : m_Lists)
    {
        // Each node goes back to the active list before its behaviour runs, so the behaviour may
        // unlink itself or others (skipped from then on) and new nodes wait in the pending list.
        BehaviourList visiting;
        BehaviourList& active = entry.second.active;
        // With A, B, C active, all three move to visiting; A goes back, then runs. If A unlinks C,
        // only B is left to visit and active ends as A, B.
        visiting.splice_back(active);
        while (!visiting.empty())
        {
            BehaviourListNode& node = visiting.front();
            active.push_back(node);
            (node.GetOwner()->*Operation)();
        }
    }
}

void BehaviourManager::Update() { RunPass<&Tarnu::Behaviour::Update>(); }
void FixedBehaviourManager::Update() { RunPass<&Tarnu::Behaviour::FixedUpdate>(); }
void LateBehaviourManager::Update() { RunPass<&Tarnu::Behaviour::LateUpdate>(); }
void UpdateManager::Update() { RunPass<&Tarnu::Behaviour::Update>(); }

namespace
{
BehaviourManager* gBehaviourManager = nullptr;
FixedBehaviourManager* gFixedBehaviourManager = nullptr;
LateBehaviourManager* gLateBehaviourManager = nullptr;
UpdateManager* gUpdateManager = nullptr;

template<class T>
T* NewManager()
{
    void* memory = LabeledAlloc(sizeof(T), kMemBaseObject, false, __FILE__, __LINE__);
    return memory != nullptr ? new (memory) T() : nullptr;
}

template<class T>
void DeleteManager(T*& manager)
{
    if (manager == nullptr)
        return;
    // Destroying the manager destroys its lists, which unlink any nodes left, so a behaviour that
    // outlives it holds no pointers into freed memory.
    manager->~T();
    LabeledFree(manager, kMemBaseObject);
    manager = nullptr;
}
}

BehaviourManager& GetBehaviourManager() { return *gBehaviourManager; }
FixedBehaviourManager& GetFixedBehaviourManager() { return *gFixedBehaviourManager; }
LateBehaviourManager& GetLateBehaviourManager() { return *gLateBehaviourManager; }
UpdateManager& GetUpdateManager() { return *gUpdateManager; }

void CreateBehaviourManagers()
{
    // The first pointer stands for the whole set: the four are created and destroyed together.
    if (gBehaviourManager != nullptr)
        return;
    gBehaviourManager = NewManager<BehaviourManager>();
    gFixedBehaviourManager = NewManager<FixedBehaviourManager>();
    gLateBehaviourManager = NewManager<LateBehaviourManager>();
    gUpdateManager = NewManager<UpdateManager>();
}

void DestroyBehaviourManagers()
{
    DeleteManager(gBehaviourManager);
    DeleteManager(gFixedBehaviourManager);
    DeleteManager(gLateBehaviourManager);
    DeleteManager(gUpdateManager);
}
