#pragma once
// PhysicsManager: the project's physics settings (gravity, the layer collision matrix, solver
// iterations, whether ray casts hit triggers, the SDK-held thresholds) serialized as a settings
// asset, and the ray-cast queries against the main scene. Physics start-up and shutdown (the
// class callbacks) create and release the kit's SDK, the main scene and the spare scene. Without
// an SDK every operation that needs one does nothing. Each frame the player loop calls the fixed
// step (PhysicsFixedStep.cpp): the main scene advances, poses are written back parents before
// children, the queued collision messages are delivered and bodies are interpolated between steps.
// Main thread only.

#include <memory>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/RigidbodyLists.h"
#include "Runtime/Math/Vector3.h"

class NxPhysicsSDK;
class NxScene;
class PhysicsMessages;

class PhysicsManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_PhysicsManager;
    static constexpr int kLayerCount = 32;

    static constexpr int kDepthBucketCount = 64;

    PhysicsManager(MemoryLabel label, ObjectCreationMode mode);
    ~PhysicsManager() override;

    // Object operations.
    void PostLoadAwake(int mode) override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // The frame's physics (PhysicsFixedStep.cpp; PreRenderUpdate in SkinnedClothStep.cpp).
    void BeforeFixedSteps() override;
    void FixedStepUpdate() override;
    void AfterFixedSteps() override;
    void ZeroTimeScaleUpdate() override;
    void PreRenderUpdate() override;
    // A level unload with an empty scene rebuilds the scene; otherwise the scene stays.
    void AfterLevelUnload() override;
    // Whether the any-shape ray cast meets anything; no distance is returned.
    bool RaycastDistance(const Ray& ray, float maxDistance, int layerMask, float* hitDistance) override;

    // The closest shape of a layer in the mask; the ray's direction is a unit vector and
    // +infinity searches unbounded. False for no hit or a non-positive distance.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask);

    const Vector3f& GetGravity() const { return m_Gravity; }
    void SetGravity(const Vector3f& gravity);
    bool GetRaycastsHitTriggers() const { return m_RaycastsHitTriggers; }
    void SetRaycastsHitTriggers(bool hit) { m_RaycastsHitTriggers = hit; }
    int GetSolverIterationCount() const { return m_SolverIterationCount; }
    // Bit j of entry i: layer i collides with layer j.
    const std::vector<uint32_t>& GetLayerCollisionMatrix() const { return m_LayerCollisionMatrix; }
    void SetLayerCollisionMatrix(const std::vector<uint32_t>& matrix) { m_LayerCollisionMatrix = matrix; }
    bool GetColliderTransformMessages() const { return m_ColliderTransformMessages; }
    // Whether colliders hear "OnTransformChanged" (off while physics writes poses back).
    void SetColliderTransformMessages(bool enabled);
    // The ids of the registered classes derived from Collider.
    const std::vector<int>& GetColliderClassIDs() const { return m_ColliderClassIDs; }

    // Rigid bodies of the main scene by the number of ancestors of their transform; 63 and deeper
    // share the last bucket (logged). Removal: the body's link unlinks itself.
    void InsertIntoDepthBucket(Rigidbody& body, int depth);
    void AddInterpolationNode(InterpolationNode& node) { m_InterpolationNodes.PushFront(node.link); }
    // The trigger, contact and joint-break queues the scene's callbacks fill.
    PhysicsMessages& GetMessages() { return *m_Messages; }
    // The cloth pre-render step's smoothed frame delta (0 before the first rendered frame).
    float GetSmoothedDeltaTime() const { return m_SmoothedDeltaTime; }

    // Class callbacks: physics start-up and shutdown.
    static void InitializeClass();
    static void CleanupClass();

private:
    void ApplyLayerCollisionMatrix();
    void SetupDefaultMaterial();
    void WriteBackPoses();
    void InterpolatePoses();

    Vector3f m_Gravity;
    bool m_RaycastsHitTriggers;
    bool m_ColliderTransformMessages;
    PPtr<Object> m_DefaultMaterial;  // a PhysicMaterial: no such class in this build
    int m_SolverIterationCount;
    std::vector<int> m_ColliderClassIDs;
    std::vector<uint32_t> m_LayerCollisionMatrix;
    std::unique_ptr<PhysicsMessages> m_Messages;
    LinkedList<InterpolationNode> m_InterpolationNodes;
    LinkedList<Rigidbody> m_DepthBuckets[kDepthBucketCount];
    float m_SmoothedDeltaTime;
    int m_ClothJobGroup;
};

// The manager in ManagerTable slot 10, or null.
PhysicsManager* PhysicsManagerInstance();
PhysicsManager& GetPhysicsManager();

// The kit's objects: null before start-up, after shutdown or when start-up failed.
NxPhysicsSDK* PhysicsSdkInstance();
NxScene* GetDynamicsScene();
// Holds the actors of deactivated rigid bodies; never simulated.
NxScene* GetDynamicsSpareScene();
// The skinned cloth scenes, stepped on the job workers before rendering: as many entries as set at
// scene creation (1 on one processor, else 4 per processor up to 32), each empty or a scene.
std::vector<NxScene*>& GetClothScenes();

// Physics start-up with the given kit version (the class callback passes the kit's own); false
// when the SDK could not be made. Shutdown releases everything start-up made.
bool StartPhysics(uint32_t kitVersion);
void StopPhysics();
