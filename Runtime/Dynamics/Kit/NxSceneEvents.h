#pragma once
// Kit internals: the trigger and contact events of a scene, made from the library's state after
// every library step. The touching actor pairs and the overlapping trigger pairs of one step are
// diffed against the previous step's: new pairs start (enter), kept pairs touch (stay), missing
// pairs end (leave). A simulate that takes several library steps gathers the events of all of
// them and reports once, through the scene's callbacks, when it ends.

#include <map>
#include <utility>

#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxContactPair.h"

class NxScene;
class btDiscreteDynamicsWorld;
class btBroadphaseInterface;

class NxSceneEvents
{
public:
    explicit NxSceneEvents(NxScene& scene) : m_Scene(scene) {}

    // After one library step of dt seconds (0: contacts refreshed without a step).
    void CollectStep(btDiscreteDynamicsWorld& world, float dt);
    // The gathered events, to the scene's trigger and contact callbacks.
    void Report();
    // Before an actor or a shape goes: its pairs are dropped without events.
    void ForgetActor(const NxActor& actor);
    void ForgetShape(const NxShape& shape);

private:
    struct ContactState
    {
        NxActor* actors[2] = { nullptr, nullptr };
        uint32_t events = 0;
        bool touching = false;
        bool seen = false;
        Vector3f normalForce = Vector3f::zero;
        Vector3f frictionForce = Vector3f::zero;
        KitVector<NxContactPoint> points;
    };
    typedef std::pair<const NxActor*, const NxActor*> ActorKey;
    typedef std::pair<NxShape*, NxShape*> TriggerKey;  // trigger shape, other shape
    struct TriggerEvent
    {
        TriggerKey shapes;
        int status;
    };

    void CollectContacts(btDiscreteDynamicsWorld& world, float dt);
    void CollectTriggers(btBroadphaseInterface& broadphase);

    NxScene& m_Scene;
    std::map<ActorKey, ContactState, std::less<ActorKey>, KitStlAllocator<std::pair<const ActorKey, ContactState>>> m_Contacts;
    std::map<TriggerKey, bool, std::less<TriggerKey>, KitStlAllocator<std::pair<const TriggerKey, bool>>> m_Triggers;  // value: entered in this simulate
    KitVector<TriggerEvent> m_TriggerEvents;
};
