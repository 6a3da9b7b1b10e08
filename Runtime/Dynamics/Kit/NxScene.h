#pragma once
// A simulation scene: actors with their shapes, materials, the 32 x 32 group collision table, the
// report flags of actor-group pairs, the event callbacks, the step and the queries. A scene that
// is never simulated still answers queries. Main thread only.

#include <atomic>

#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxContactPair.h"
#include "Runtime/Dynamics/Kit/NxDescriptions.h"
#include "Runtime/Dynamics/Kit/NxMaterial.h"

class NxActor;
class NxPhysicsSDK;
class NxShape;
class btDbvtBroadphase;
struct btDbvtNode;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class NxSceneEvents;
class NxCloth;

// Event callbacks the scene calls after a step; the scene does not own them.
class NxUserTriggerReport
{
public:
    virtual ~NxUserTriggerReport() = default;
    virtual void onTrigger(NxShape& triggerShape, NxShape& otherShape, int status) = 0;
};

class NxUserContactReport
{
public:
    virtual ~NxUserContactReport() = default;
    virtual void onContactNotify(NxContactPair& pair, uint32_t events) = 0;
};

// A joint between actors; the scene makes none in this build, but breaking ones are reported.
class NxJoint
{
public:
    void* userData = nullptr;
};

class NxUserNotify
{
public:
    virtual ~NxUserNotify() = default;
    virtual bool onJointBreak(float breakingImpulse, NxJoint& brokenJoint) = 0;
};

// A broadphase node still to visit, with the distance at which the ray enters it.
struct NxRayStackEntry
{
    const btDbvtNode* node;
    float enter;
};

class NxScene
{
public:
    NxPhysicsSDK& getPhysicsSDK() const { return m_SDK; }

    void setGravity(const Vector3f& gravity);
    Vector3f getGravity() const { return m_Gravity; }
    // maxTimestep and maxIter bound the sub-steps of one simulate; method 1 steps variably.
    void setTiming(float maxTimestep, uint32_t maxIter, int method);

    // Null when the description is invalid, no shape could be made or the scene is full.
    NxActor* createActor(const NxActorDesc& desc);
    void releaseActor(NxActor& actor);

    NxMaterial* createMaterial(const NxMaterialDesc& desc);
    void releaseMaterial(NxMaterial& material);
    // Index 0 is the default material, always present; null for a free index.
    NxMaterial* getMaterialFromIndex(uint16_t index) const;

    // Whether shapes of groups a and b (0-31) collide; the pair is unordered.
    void setGroupCollisionFlag(uint16_t a, uint16_t b, bool collide);
    bool getGroupCollisionFlag(uint16_t a, uint16_t b) const;
    // Contact report flags of actor groups a and b.
    void setActorGroupPairFlags(uint16_t a, uint16_t b, uint32_t flags);
    uint32_t getActorGroupPairFlags(uint16_t a, uint16_t b) const;

    void setUserTriggerReport(NxUserTriggerReport* report) { m_TriggerReport = report; }
    NxUserTriggerReport* getUserTriggerReport() const { return m_TriggerReport; }
    void setUserContactReport(NxUserContactReport* report) { m_ContactReport = report; }
    NxUserContactReport* getUserContactReport() const { return m_ContactReport; }
    void setUserNotify(NxUserNotify* notify) { m_Notify = notify; }
    NxUserNotify* getUserNotify() const { return m_Notify; }

    // One step of dt; dt 0 only updates the contacts. Results are ready when simulate returns;
    // the trigger and contact callbacks have run by then.
    void simulate(float dt);
    bool flushStream() { return true; }
    // Rebuilds the query trees when many actors changed since the last rebuild.
    void flushCaches() { PrepareQueries(); }
    bool fetchResults(bool block) { (void)block; return true; }

    // The closest shape the ray meets within maxDistance among the shapes of the kind whose group
    // bit is in groups and that allow raycasts; null for none. A non-positive distance is an error.
    NxShape* raycastClosestShape(const NxRay& ray, NxShapesType type, NxRaycastHit& hit, uint32_t groups, float maxDistance) const;
    bool raycastAnyShape(const NxRay& ray, NxShapesType type, uint32_t groups, float maxDistance) const;
    // Shapes of the kind and groups meeting the box, at most capacity of them written; the count
    // written.
    uint32_t overlapOBBShapes(const NxBox& box, NxShapesType type, uint32_t capacity, NxShape** shapes, uint32_t groups) const;
    // Readers from other threads that run overlapOBBShapes while the owning thread waits mark
    // their span; anything that changes the scene meanwhile is a fault (asserted in debug builds).
    void BeginConcurrentReads() const { ++m_ConcurrentReaders; }
    void EndConcurrentReads() const { --m_ConcurrentReaders; }

    uint32_t getNbActors() const { return m_ActorCount; }
    uint32_t getNbStaticShapes() const;
    uint32_t getNbJoints() const { return 0; }
    // Cloths of particleCount particles; the scene owns them.
    NxCloth* createCloth(uint32_t particleCount);
    void releaseCloth(NxCloth& cloth);
    uint32_t getNbCloths() const { return static_cast<uint32_t>(m_Cloths.size()); }
    NxCloth* const* getCloths() const { return m_Cloths.data(); }

    // Kit internals.
    NxScene(NxPhysicsSDK& sdk, const NxSceneDesc& desc);
    ~NxScene();
    void UpdateBounds(NxActor& actor);
    void ReinsertBody(NxActor& actor);
    void PrepareQueries() const;
    btDiscreteDynamicsWorld* GetWorld() const { return m_World; }
    NxSceneEvents& GetEvents() { return *m_Events; }
    // After every library step: events gathered, angular velocities clamped.
    void AfterLibraryStep(float dt);

private:
    void AddBody(NxActor& actor);
    void AssertUnchangedByReaders() const;

    NxPhysicsSDK& m_SDK;
    btCollisionConfiguration* m_Configuration = nullptr;
    btCollisionDispatcher* m_Dispatcher = nullptr;
    btDbvtBroadphase* m_Broadphase = nullptr;
    btConstraintSolver* m_Solver = nullptr;
    btDiscreteDynamicsWorld* m_World = nullptr;
    Vector3f m_Gravity = Vector3f::zero;
    float m_MaxTimestep;
    uint32_t m_MaxIter;
    int m_TimeStepMethod;
    uint32_t m_GroupCollision[32];  // bit b of entry a
    uint32_t m_ActorGroupPairFlags[3][3] = {};
    mutable uint32_t m_TreeChanges = 0;  // actors added, removed or moved since the last rebuild
    mutable KitVector<NxRayStackEntry> m_RayStack;  // reused by every ray cast
    KitVector<NxMaterial*> m_Materials;  // by index; null entries are free
    uint32_t m_ActorCount = 0;
    NxUserTriggerReport* m_TriggerReport = nullptr;
    NxUserContactReport* m_ContactReport = nullptr;
    NxUserNotify* m_Notify = nullptr;
    NxSceneEvents* m_Events = nullptr;
    KitVector<NxCloth*> m_Cloths;
    mutable std::atomic<int> m_ConcurrentReaders{ 0 };
};
