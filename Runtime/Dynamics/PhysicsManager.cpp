/*
 * Owns the physics SDK and its scenes as globals, and keeps the project's physics settings in a
 * manager object that can be loaded and saved. StartPhysics must run before the manager is
 * constructed for the settings to reach the kit; StopPhysics takes everything down in reverse
 * dependency order. Settings travel from the stream into members or SDK parameters in Transfer,
 * and from the members to the scene in PostLoadAwake. The main scene can be replaced between
 * levels, after which the same awake step applies the settings again.
 */
#include "Runtime/Dynamics/PhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/ControllerHitReport.h"
#include "Runtime/Dynamics/ErrorStream.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysicsCollisionCooking.h"
#include "Runtime/Dynamics/PhysicsKitAllocator.h"
#include "Runtime/Dynamics/PhysicsMessages.h"
#include "Runtime/Dynamics/PhysXRaycast.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/ProcessorCount.h"

namespace
{
NxPhysicsSDK* gSDK = nullptr;
NxScene* gScene = nullptr;
NxScene* gSpareScene = nullptr;
PhysXRaycast* gRaycastService = nullptr;
std::vector<NxScene*> gClothScenes;

constexpr int kFatalPhysicsReport = 0x8011;
const Vector3f kDefaultGravity(0.0f, -9.81f, 0.0f);
constexpr int kDefaultSolverIterations = 6;

// SDK parameters the transfer reads and writes, and the ones set at construction.
enum SdkParameter
{
    kSkinWidth = 1,
    kSleepVelocitySquared = 2,
    kSleepAngularVelocitySquared = 3,
    kBounceThresholdNegated = 4,
    kMaxAngularVelocity = 7,
    kConstructionParameter8 = 8,
    kConstructionParameter73 = 73,
    kStartupParameter98 = 98,
};

NxSceneDesc MakeSceneDesc()
{
    NxSceneDesc desc;
    desc.maxTimestep = 1.0f / 60.0f;
    desc.maxIter = 8;
    return desc;
}

// Empties the slots but keeps their number. StopPhysics clears the vector itself afterwards.
void ReleaseClothScenes()
{
    for (NxScene*& scene : gClothScenes)
    {
        if (scene != nullptr)
            gSDK->releaseScene(*scene);
        scene = nullptr;
    }
}

void CreateMainScene()
{
    const NxSceneDesc desc = MakeSceneDesc();
    // The spare scene is made once and outlives the main scene's replacement in AfterLevelUnload.
    if (gSpareScene == nullptr)
        gSpareScene = gSDK->createScene(desc);
    gScene = gSDK->createScene(desc);
    if (gScene == nullptr)
        return;
    const int processors = ProcessorCount();
    // Must come before assign, which would overwrite the pointers and lose any scene they still
    // hold.
    ReleaseClothScenes();
    // Four slots per processor, at most 32, and a single one on one processor: 1 gives 1, 4 give
    // 16, 8 give 32. The slots start out null.
    gClothScenes.assign(processors < 2 ? 1 : std::min(32, 4 * processors), nullptr);
    gScene->setGravity(kDefaultGravity);
    // The engine feeds its own fixed step.
    gScene->setTiming(1.0f, 8, 1);
    // Report flags per actor group: none, start and end of touch, and ongoing touch as well.
    static const uint32_t kReportFlags[3] = { 0, 6, 14 };
    // A pair reports whatever either group asks for: groups 0 and 1 give 0 | 6 = 6, groups 1 and 2
    // give 6 | 14 = 14. The result is the same in both orders.
    for (uint16_t i = 0; i < 3; ++i)
        for (uint16_t j = 0; j < 3; ++j)
            gScene->setActorGroupPairFlags(i, j, kReportFlags[i] | kReportFlags[j]);
    // Holds until ApplyLayerCollisionMatrix runs, which sets this pair from the matrix like any
    // other.
    gScene->setGroupCollisionFlag(3, 3, false);
    NxMaterialDesc frictionless;
    gScene->createMaterial(frictionless);
    frictionless.flags = 16;
    gScene->createMaterial(frictionless);
}

// Takes the pointer by reference so that the global is null afterwards and a second call does
// nothing.
void ReleaseScene(NxScene*& scene)
{
    if (scene != nullptr)
        gSDK->releaseScene(*scene);
    scene = nullptr;
}

// The layer matrix entry, or "collides with everything" for an entry the data lacks.
uint32_t MatrixEntry(const std::vector<uint32_t>& matrix, size_t layer)
{
    return layer < matrix.size() ? matrix[layer] : 0xFFFFFFFFu;
}

// An element of the layer matrix in the stream: one 32-bit word named "UInt32".
struct LayerCollisionBits
{
    uint32_t bits;
};
}

template<>
struct SerializeTraits<LayerCollisionBits> : SerializeTraitsForBasicType<LayerCollisionBits>
{
    static const char* GetTypeString() { return "UInt32"; }
};

PhysicsManager::PhysicsManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Gravity(kDefaultGravity), m_RaycastsHitTriggers(true), m_ColliderTransformMessages(true),
      m_SolverIterationCount(kDefaultSolverIterations), m_LayerCollisionMatrix(kLayerCount, 0xFFFFFFFFu),
      m_Messages(new PhysicsMessages()), m_SmoothedDeltaTime(0.0f), m_ClothJobGroup(-1)
{
    // Without an SDK the manager only holds its default values. The collider class list then stays
    // empty, so SetColliderTransformMessages has no class to switch.
    if (gSDK == nullptr)
        return;
    gSDK->setParameter(kSkinWidth, 0.01f);
    gSDK->setParameter(kConstructionParameter8, 1.0f);
    gSDK->setParameter(kConstructionParameter73, 0.01f);
    SetupDefaultMaterial();
    if (gScene != nullptr)
        m_Messages->Install(*gScene);
    ClassRegistry::CollectDerivedClassIDs(ClassID_Collider, m_ColliderClassIDs, 0);
}

PhysicsManager::~PhysicsManager()
{
    // The message object is about to go, so the scene must let go of it first. After StopPhysics
    // the scene is null and nothing is left to detach.
    if (gScene != nullptr)
        m_Messages->Uninstall(*gScene);
}

// Gravity and the matrix change only in the members here and reach the scene with the next
// PostLoadAwake. The skin width has no member, so it goes to the SDK directly.
void PhysicsManager::ResetToDefaults()
{
    if (gSDK == nullptr)
        return;
    m_Gravity = kDefaultGravity;
    m_LayerCollisionMatrix.assign(kLayerCount, 0xFFFFFFFFu);
    m_SolverIterationCount = kDefaultSolverIterations;
    gSDK->setParameter(kSkinWidth, 0.01f);
}

// Brings a scene in line with the members, both after loading and after AfterLevelUnload has built
// a fresh one.
void PhysicsManager::PostLoadAwake(int mode)
{
    GlobalGameManager::PostLoadAwake(mode);
    if (gSDK == nullptr || gScene == nullptr)
        return;
    gScene->setGravity(m_Gravity);
    ApplyLayerCollisionMatrix();
    if (PhysicsManagerInstance() != nullptr)
        SetupDefaultMaterial();
}

// Only the upper triangle is read: the kit treats a pair of groups as unordered.
void PhysicsManager::ApplyLayerCollisionMatrix()
{
    for (uint16_t i = 0; i < kLayerCount; ++i)
    {
        const uint32_t entry = MatrixEntry(m_LayerCollisionMatrix, i);
        // For layers 8 and 10, bit 10 of row 8 decides and bit 8 of row 10 is ignored. The shift
        // needs j below 32, one bit per layer.
        for (uint16_t j = i; j < kLayerCount; ++j)
            gScene->setGroupCollisionFlag(i, j, (entry & (1u << j)) != 0);
    }
}

void PhysicsManager::SetupDefaultMaterial()
{
    NxMaterial* material = gScene != nullptr ? gScene->getMaterialFromIndex(0) : nullptr;
    if (material == nullptr)
        return;
    // No PhysicMaterial class exists in this build, so the reference never resolves.
    NxMaterialDesc desc;
    desc.dynamicFriction = desc.staticFriction = 0.6f;
    desc.restitution = 0.0f;
    desc.dirOfAnisotropy = Vector3f::xAxis;
    desc.flags = 0;
    desc.frictionCombineMode = desc.restitutionCombineMode = NX_CM_AVERAGE;
    // Changes the material in place, so shapes using index 0 need no new index.
    material->loadFromDesc(desc);
}

void PhysicsManager::SetGravity(const Vector3f& gravity)
{
    // Stored even without a scene, so that a scene made later receives it through PostLoadAwake.
    m_Gravity = gravity;
    if (gScene != nullptr)
        gScene->setGravity(gravity);
}

template<class TransferFunction>
void PhysicsManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    // A remapping pass is only about object references, so the one reference is visited and the
    // plain values are passed over.
    if constexpr (TransferFunction::IsRemapping())
    {
        transfer.TransferWithTypeString(m_DefaultMaterial, "m_DefaultMaterial", "PPtr<PhysicMaterial>", 0x800);
        return;
    }
    else
    {
        // The thresholds live in the SDK; without one the defaults are written (skin width 1.0).
        float bounceThreshold = 2.0f, sleepVelocity = 0.15f, sleepAngularVelocity = 0.14f, maxAngularVelocity = 7.0f, skinWidth = 1.0f;
        if (TransferFunction::IsWriting() && gSDK != nullptr)
        {
            // The SDK holds the bounce threshold negated and the two sleep velocities squared: 2
            // is kept as -2, and 0.15 as 0.0225. Writing undoes this here and reading applies it
            // again below, so both places must change together.
            bounceThreshold = -gSDK->getParameter(kBounceThresholdNegated);
            sleepVelocity = std::sqrt(gSDK->getParameter(kSleepVelocitySquared));
            sleepAngularVelocity = std::sqrt(gSDK->getParameter(kSleepAngularVelocitySquared));
            maxAngularVelocity = gSDK->getParameter(kMaxAngularVelocity);
            skinWidth = gSDK->getParameter(kSkinWidth);
        }
        // The order of these calls is the order of the fields in the stream, the same for reading
        // and writing. Moving one would misread data that is already saved.
        transfer.Transfer(m_Gravity, "m_Gravity", 0x800);
        transfer.TransferWithTypeString(m_DefaultMaterial, "m_DefaultMaterial", "PPtr<PhysicMaterial>", 0x800);
        transfer.Transfer(bounceThreshold, "m_BounceThreshold");
        transfer.Transfer(sleepVelocity, "m_SleepVelocity");
        transfer.Transfer(sleepAngularVelocity, "m_SleepAngularVelocity");
        transfer.Transfer(maxAngularVelocity, "m_MaxAngularVelocity");
        transfer.Transfer(skinWidth, "m_MinPenetrationForPenalty");
        transfer.Transfer(m_SolverIterationCount, "m_SolverIterationCount");
        transfer.Transfer(m_RaycastsHitTriggers, "m_RaycastsHitTriggers");
        // The bool before this takes a single byte, so the stream is padded before the array
        // begins.
        transfer.Align();
        std::vector<LayerCollisionBits>& matrix = reinterpret_cast<std::vector<LayerCollisionBits>&>(m_LayerCollisionMatrix);
        transfer.Transfer(matrix, "m_LayerCollisionMatrix");
        if (TransferFunction::IsReading() && gSDK != nullptr)
        {
            // Parameters go to the SDK at once, while gravity and the layer matrix wait in the
            // members for PostLoadAwake.
            gSDK->setParameter(kBounceThresholdNegated, -bounceThreshold);
            gSDK->setParameter(kSleepVelocitySquared, sleepVelocity * sleepVelocity);
            gSDK->setParameter(kSleepAngularVelocitySquared, sleepAngularVelocity * sleepAngularVelocity);
            gSDK->setParameter(kMaxAngularVelocity, maxAngularVelocity);
            gSDK->setParameter(kSkinWidth, skinWidth);
            // Keeps the count within 1 to 100: a stored 0 becomes 1, and 500 becomes 100.
            m_SolverIterationCount = std::min(100, std::max(1, m_SolverIterationCount));
        }
    }
}

void PhysicsManager::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void PhysicsManager::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void PhysicsManager::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void PhysicsManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "PhysicsManager"); }

// Replaces the main scene with a new one between levels, but only when it holds no actors, static
// shapes or joints, since objects that outlived the level would be left pointing into a released
// scene.
void PhysicsManager::AfterLevelUnload()
{
    if (gSDK == nullptr || gScene == nullptr)
        return;
    if (gScene->getNbActors() != 0 || gScene->getNbStaticShapes() != 0 || gScene->getNbJoints() != 0)
        return;
    // The messages leave the old scene before its release and join the new one after its creation.
    m_Messages->Uninstall(*gScene);
    ReleaseClothScenes();
    ReleaseScene(gScene);
    CreateMainScene();
    if (gScene != nullptr)
        m_Messages->Install(*gScene);
    // A new scene has the default gravity and group flags, so the manager's own settings must be
    // applied again.
    PostLoadAwake(kDefaultAwakeFromLoad);
}

bool PhysicsManager::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask)
{
    if (gScene == nullptr)
        return false;
    // The kit gets the largest finite float for an unlimited ray.
    if (maxDistance == std::numeric_limits<float>::infinity())
        maxDistance = std::numeric_limits<float>::max();
    NxRaycastHit kitHit;
    const NxRay kitRay = { ray.GetOrigin(), ray.GetDirection() };
    NxShape* shape = gScene->raycastClosestShape(kitRay, NX_ALL_SHAPES, kitHit, static_cast<uint32_t>(layerMask), maxDistance);
    // On a miss hit is left untouched, so callers must look at the result before reading it.
    if (shape == nullptr)
        return false;
    hit.point = kitHit.worldImpact;
    hit.normal = kitHit.worldNormal;
    hit.faceID = kitHit.faceID;
    hit.distance = kitHit.distance;
    hit.barycentric = Vector2f(kitHit.u, kitHit.v);
    hit.collider = static_cast<Collider*>(shape->userData);
    return true;
}

// Answers only whether some shape lies within the distance. Any hit will do, so the query need not
// find the nearest one.
bool PhysicsManager::RaycastDistance(const Ray& ray, float maxDistance, int layerMask, float*)
{
    if (gScene == nullptr)
        return false;
    if (maxDistance == std::numeric_limits<float>::infinity())
        maxDistance = std::numeric_limits<float>::max();
    const NxRay kitRay = { ray.GetOrigin(), ray.GetDirection() };
    return gScene->raycastAnyShape(kitRay, NX_ALL_SHAPES, static_cast<uint32_t>(layerMask), maxDistance);
}

bool StartPhysics(uint32_t kitVersion)
{
    // Lets data saved under the old spelling load into the renamed field. It must be registered
    // before such data is read.
    AddFieldRenameRule("PhysicsManager", "m_BounceTreshold", "m_BounceThreshold");
    if (gRaycastService == nullptr)
        gRaycastService = new PhysXRaycast();
    // Set before the SDK exists and kept if its creation fails; without a scene BatchRaycast
    // simply returns 0 hits.
    SetRaycastService(gRaycastService);
    NxPhysicsSDKDesc desc;
    gSDK = NxCreatePhysicsSDK(kitVersion, &GetPhysicsKitAllocator(), &GetPhysicsErrorStream(), desc);
    if (gSDK == nullptr)
    {
        WriteLogEntry("Couldn't load physics", 0, "", 0, kFatalPhysicsReport, 0, 0);
        return false;
    }
    // Failed cooking is logged but does not stop the start: scenes and the controller manager are
    // still made, only without the kit's cooking for meshes.
    if (NxInitCooking(&GetPhysicsErrorStream()))
        InstallPhysicsCollisionCooking();
    else
        WriteLogEntry("Couldn't load physics ", 0, "", 0, kFatalPhysicsReport, 0, 0);
    gSDK->setParameter(kStartupParameter98, 0.0f);
    CreateMainScene();
    CreateControllerManager();
    return true;
}

void StopPhysics()
{
    // Runs even without an SDK, because StartPhysics installs the service before creating one. It
    // is unregistered before it is deleted, so no caller can get a dangling pointer.
    SetRaycastService(nullptr);
    delete gRaycastService;
    gRaycastService = nullptr;
    if (gSDK == nullptr)
        return;
    ReleaseControllerManager();
    // Colliders still alive let go of their shapes before the scenes go.
    dynamic_array<Object*> colliders(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_Collider, &colliders, 0);
    for (Object* collider : colliders)
        static_cast<Collider*>(collider)->Cleanup();
    ReleaseScene(gScene);
    ReleaseScene(gSpareScene);
    ReleaseClothScenes();
    gClothScenes.clear();
    // Needs the SDK alive, since mesh releases look it up and would otherwise do nothing. It
    // follows the scenes, so no shape in them still uses a mesh being released.
    RemovePhysicsCollisionCooking();
    NxCloseCooking();
    gSDK->release();
    gSDK = nullptr;
}

void PhysicsManager::InitializeClass() { StartPhysics(NX_PHYSICS_SDK_VERSION); }
void PhysicsManager::CleanupClass() { StopPhysics(); }

PhysicsManager* PhysicsManagerInstance()
{
    return static_cast<PhysicsManager*>(FindGameManager(ManagerContext_PhysicsManager));
}

// Needs a registered manager; code that may run without one should test PhysicsManagerInstance for
// null.
PhysicsManager& GetPhysicsManager() { return *PhysicsManagerInstance(); }

NxPhysicsSDK* PhysicsSdkInstance() { return gSDK; }
// Null before StartPhysics and after StopPhysics. AfterLevelUnload can replace the scene, so fetch
// it anew instead of keeping the pointer across levels.
NxScene* GetDynamicsScene() { return gScene; }
NxScene* GetDynamicsSpareScene() { return gSpareScene; }
// The slots themselves, by reference; a slot may be null, and replacing the main scene nulls them
// all.
std::vector<NxScene*>& GetClothScenes() { return gClothScenes; }
