// The physics manager: its settings through the data writer and back, the layer matrix, ray casts,
// level unloads and a physics start-up that failed.
#include <cmath>
#include <limits>

#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Wraps bare field lines in the object header and end marker. The last field needs no newline,
// since one is added here.
std::string SettingsDescription(const std::string& fields)
{
    return "object 1 PhysicsManager\n" + fields + "\nend\n";
}

// The result is a separate manager beside the one in the slot, and the caller has to delete it.
// Reading it also changes the thresholds of the shared SDK.
PhysicsManager* ReadSettings(const std::string& fields)
{
    return static_cast<PhysicsManager*>(ReadFromDescription(SettingsDescription(fields)));
}

// Asks the SDK itself, so a test sees what reached it and not what the manager remembers.
float Parameter(int index) { return PhysicsSdkInstance()->getParameter(index); }
}

TEST_F(PhysicsTest, SettingsRoundTripThroughTheDataWriterWithTheSdkHoldingTheThresholds)
{
    PhysicsManager* read = ReadSettings(
        "m_Gravity = { x = 0, y = -20, z = 1 }\n"
        "m_BounceThreshold = 2\n"
        "m_SleepVelocity = 0.15\n"
        "m_SleepAngularVelocity = 0.5\n"
        "m_MaxAngularVelocity = 9\n"
        "m_MinPenetrationForPenalty = 0.02\n"
        "m_RaycastsHitTriggers = false\n");
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(Vector3f(0, -20, 1), read->GetGravity());
    EXPECT_FALSE(read->GetRaycastsHitTriggers());
    // The SDK takes the bounce threshold negated, 2 as -2, and the sleep thresholds squared: 0.15
    // becomes 0.0225 and 0.5 becomes 0.25. The last two pass through unchanged.
    EXPECT_FLOAT_EQ(-2.0f, Parameter(4));
    EXPECT_FLOAT_EQ(0.0225f, Parameter(2));
    EXPECT_FLOAT_EQ(0.25f, Parameter(3));
    EXPECT_FLOAT_EQ(9.0f, Parameter(7));
    EXPECT_FLOAT_EQ(0.02f, Parameter(1));

    // Written from the SDK: the square root of the sleep velocity, the negated bounce threshold.
    PhysicsSdkInstance()->setParameter(2, 0.36f);
    PhysicsSdkInstance()->setParameter(4, -5.0f);
    DeleteObject(read);
    // The writer takes 0.36 as a sleep velocity of 0.6 and -5 as a bounce threshold of 5. Reading
    // squares and negates them again, so the SDK must end on the same numbers.
    PhysicsManager* written = static_cast<PhysicsManager*>(WriteAndReadBack(GetPhysicsManager()));
    ASSERT_NE(nullptr, written);
    EXPECT_FLOAT_EQ(0.36f, Parameter(2));
    EXPECT_FLOAT_EQ(-5.0f, Parameter(4));
    DeleteObject(written);
    // The thresholds belong to the SDK that all tests share, and TearDown destroys only game
    // objects, so they are put back here.
    GetPhysicsManager().ResetToDefaults();
}

TEST_F(PhysicsTest, SolverIterationsAreClampedWhenRead)
{
    // Counts are held to 1 through 100. The -3 shows that a negative count goes to the lower end
    // and does not wrap round to a huge one.
    const std::pair<int, int> cases[] = { { 0, 1 }, { 500, 100 }, { 12, 12 }, { -3, 1 } };
    for (const auto& c : cases)
    {
        PhysicsManager* read = ReadSettings("m_SolverIterationCount = " + std::to_string(c.first));
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(c.second, read->GetSolverIterationCount()) << c.first;
        DeleteObject(read);
    }
}

TEST_F(PhysicsTest, TypeTreeNamesTheFieldsAndTheOldBounceNameIsAccepted)
{
    PhysicsManager& manager = GetPhysicsManager();
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, &manager, sizeof(manager));
    manager.BuildTypeTree(transfer);
    // A dot in a path steps down to a child node, so the list also covers the inside of a vector,
    // an object reference and an array element.
    const std::pair<const char*, const char*> fields[] = {
        { "m_Gravity", "Vector3f" }, { "m_Gravity.x", "float" }, { "m_DefaultMaterial", "PPtr<PhysicMaterial>" },
        { "m_DefaultMaterial.m_PathID", "SInt32" }, { "m_BounceThreshold", "float" }, { "m_SleepVelocity", "float" },
        { "m_SleepAngularVelocity", "float" }, { "m_MaxAngularVelocity", "float" }, { "m_MinPenetrationForPenalty", "float" },
        { "m_SolverIterationCount", "int" }, { "m_RaycastsHitTriggers", "bool" }, { "m_LayerCollisionMatrix", "vector" },
        { "m_LayerCollisionMatrix.Array.data", "UInt32" },
    };
    for (const auto& field : fields)
    {
        const TypeTree* node = FindTypeTreeChildByPath(tree, field.first);
        ASSERT_NE(nullptr, node) << field.first;
        EXPECT_EQ(std::string(field.second), std::string(node->m_Type.c_str())) << field.first;
    }
    // The misspelt name is deliberate: data stored under it must still load into the renamed
    // field.
    const auto* oldNames = GetAllowedOldFieldNames("PhysicsManager", "m_BounceThreshold");
    ASSERT_NE(nullptr, oldNames);
    EXPECT_EQ(1u, oldNames->count("m_BounceTreshold"));
}

TEST_F(PhysicsTest, LayerMatrixUpperTriangleSwitchesLayerPairs)
{
    PhysicsManager& manager = GetPhysicsManager();
    // One entry per layer, with one bit for each layer it may meet.
    std::vector<uint32_t> matrix(32, 0xFFFFFFFFu);
    matrix[3] &= ~(1u << 5);  // layers 3 and 5 do not collide
    matrix[9] &= ~(1u << 2);  // below the diagonal: not read
    manager.SetLayerCollisionMatrix(matrix);
    // The flags are read from the scene, so the matrix has to be applied to it after each change.
    manager.PostLoadAwake(kDefaultAwakeFromLoad);
    NxScene* scene = GetDynamicsScene();
    EXPECT_FALSE(scene->getGroupCollisionFlag(3, 5));
    EXPECT_FALSE(scene->getGroupCollisionFlag(5, 3));
    // The pair 2 and 9 is decided by bit 9 of entry 2, which is still set. The bit cleared in
    // entry 9 has no say.
    EXPECT_TRUE(scene->getGroupCollisionFlag(2, 9));
    EXPECT_TRUE(scene->getGroupCollisionFlag(3, 3));
    // A matrix short of entries (corrupt data) leaves the missing layers colliding.
    manager.SetLayerCollisionMatrix(std::vector<uint32_t>(4, 0u));
    manager.PostLoadAwake(kDefaultAwakeFromLoad);
    // Entry 1 is present and zero, so its pair is off. Entry 20 lies beyond the four given, so its
    // pair keeps colliding.
    EXPECT_FALSE(scene->getGroupCollisionFlag(1, 20));
    EXPECT_TRUE(scene->getGroupCollisionFlag(20, 31));
    // The scene is shared with later tests, so the default matrix is restored and applied.
    manager.ResetToDefaults();
    manager.PostLoadAwake(kDefaultAwakeFromLoad);
    EXPECT_TRUE(scene->getGroupCollisionFlag(3, 5));
}

TEST_F(PhysicsTest, InfiniteDistanceSearchesUnboundedAndNonPositiveHitsNothing)
{
    BoxCollider* far = NewBoxCollider("far", Vector3f(0, 0, 1e6f));
    ASSERT_NE(nullptr, far);
    RaycastHit hit;
    EXPECT_FALSE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit, -1, 1000.0f));
    ASSERT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit, -1, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(far, hit.collider);
    // The near face is half a unit before the centre. Floats of this size are 0.0625 apart, so the
    // tolerance allows little more than one step of rounding.
    EXPECT_NEAR(1e6f - 0.5f, hit.distance, 0.1f);
    // The distance query also has to work when the caller passes no place for the result.
    EXPECT_TRUE(GetPhysicsManager().RaycastDistance(Ray(Vector3f::zero, Vector3f::zAxis), std::numeric_limits<float>::infinity(), -1, nullptr));
    LogCapture capture;
    EXPECT_FALSE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit, -1, 0.0f));
    EXPECT_FALSE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit, -1, -5.0f));
}

TEST_F(PhysicsTest, LevelUnloadKeepsASceneWithActorsAndRebuildsAnEmptyOne)
{
    NxScene* scene = GetDynamicsScene();
    // The flag is set on the scene alone, behind the manager's back. It marks this scene: it
    // survives if the scene is kept and is lost if a new one is built from the manager's matrix.
    scene->setGroupCollisionFlag(7, 9, false);
    BoxCollider* kept = NewBoxCollider("kept", Vector3f(0, 0, 5));
    GetPhysicsManager().AfterLevelUnload();
    EXPECT_EQ(scene, GetDynamicsScene());
    EXPECT_FALSE(GetDynamicsScene()->getGroupCollisionFlag(7, 9));
    RaycastHit hit;
    EXPECT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    EXPECT_EQ(kept, hit.collider);

    DestroyObjectWithChecks(kept->GetGameObject(), true);
    // An empty scene is the condition for the rebuild, so it is checked before the second unload.
    EXPECT_EQ(0u, GetDynamicsScene()->getNbActors());
    GetPhysicsManager().AfterLevelUnload();
    // The new scene has the manager's matrix again, and its materials.
    EXPECT_TRUE(GetDynamicsScene()->getGroupCollisionFlag(7, 9));
    EXPECT_NE(nullptr, GetDynamicsScene()->getMaterialFromIndex(2));
    EXPECT_FLOAT_EQ(0.6f, GetDynamicsScene()->getMaterialFromIndex(0)->getDynamicFriction());
    EXPECT_EQ(Vector3f(0, -9.81f, 0), GetDynamicsScene()->getGravity());
}

TEST_F(PhysicsTest, WithoutAnSdkEveryOperationDoesNothing)
{
    // Made while physics runs, to show that a collider outlives the shutdown and only loses its
    // shape.
    BoxCollider* survivor = NewBoxCollider("survivor", Vector3f::zero);
    StopPhysics();
    EXPECT_EQ(nullptr, survivor->GetShape());
    {
        LogCapture capture;
        // Version 0 is not the kit's version, so the start is refused.
        EXPECT_FALSE(StartPhysics(0));
        ASSERT_EQ(1u, capture.CountContaining("Couldn't load physics"));
        EXPECT_EQ(0x8011, capture.Entries()[0].mode);
    }
    EXPECT_EQ(nullptr, PhysicsSdkInstance());
    EXPECT_EQ(nullptr, GetDynamicsScene());
    PhysicsManager* manager = static_cast<PhysicsManager*>(CreateDefaultManager(ClassID_PhysicsManager));
    ASSERT_NE(nullptr, manager);
    manager->SetGravity(Vector3f(0, 1, 0));
    manager->ResetToDefaults();
    // Gravity is still held by the manager without an SDK, and the reset leaves it as it was set.
    EXPECT_EQ(Vector3f(0, 1, 0), manager->GetGravity());
    manager->AfterLevelUnload();
    RaycastHit hit;
    EXPECT_FALSE(manager->Raycast(Ray(Vector3f::zero, Vector3f::zAxis), 10.0f, hit, -1));
    BoxCollider* collider = NewBoxCollider("no physics", Vector3f(0, 0, 5));
    ASSERT_NE(nullptr, collider);
    EXPECT_EQ(nullptr, collider->GetShape());
    PhysicsManager* copy = static_cast<PhysicsManager*>(WriteAndReadBack(*manager));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(Vector3f(0, 1, 0), copy->GetGravity());
    DeleteObject(copy);
    DeleteObject(manager);
    DestroyObjectWithChecks(collider->GetGameObject(), true);

    // Physics is started only once per process, so later tests depend on this restart. The
    // settings are then applied to the new scene.
    ASSERT_TRUE(StartPhysics(NX_PHYSICS_SDK_VERSION));
    GetPhysicsManager().PostLoadAwake(kDefaultAwakeFromLoad);
}
