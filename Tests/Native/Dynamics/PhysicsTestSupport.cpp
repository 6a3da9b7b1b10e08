/*
 * Starts the script runtime and physics once for the whole test program, then gives tests short
 * ways to build bodies, step the simulation and cast rays. The environment is registered during
 * static initialisation, so it runs before the first test. After that, tests share one physics
 * manager, and between them only game objects are cleared; a test that changes manager or SDK
 * settings has to restore them itself.
 */
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"

#include "Runtime/Geometry/Ray.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Tests/Native/Support/ScriptFixtures.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
class PhysicsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_NE(nullptr, StartScriptFixtures(TARNU_PHYSICS_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "PhysicsFixtures"));
        ASSERT_NE(nullptr, PhysicsManagerInstance());
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new PhysicsEnvironment);

}

BoxCollider* NewBoxCollider(const char* name, const Vector3f& position, const Vector3f& size)
{
    GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
    Tarnu::GetTransformOf(*gameObject)->SetWorldPosition(position);
    BoxCollider* collider = static_cast<BoxCollider*>(AddComponentByName(*gameObject, "BoxCollider", nullptr));
    if (collider != nullptr)
        collider->SetSize(size);
    return collider;
}

Rigidbody* NewRigidbody(const char* name, const Vector3f& position, Transform* parent, bool withCollider)
{
    GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
    Transform& transform = *Tarnu::GetTransformOf(*gameObject);
    if (parent != nullptr)
        transform.SetParentKeepingWorldPose(parent, Tarnu::kWorldPositionStays);
    // Set after parenting, so position means a world position with or without a parent.
    transform.SetWorldPosition(position);
    // The collider goes on first, so its shape is there when the body is created.
    if (withCollider)
        AddComponentByName(*gameObject, "BoxCollider", nullptr);
    return static_cast<Rigidbody*>(AddComponentByName(*gameObject, "Rigidbody", nullptr));
}

void RunFixedSteps(int count)
{
    for (int i = 0; i < count; ++i)
        GetPhysicsManager().FixedStepUpdate();
}

Transform& TransformOf(Tarnu::Component& component) { return *Tarnu::GetTransformOf(*component.GetGameObject()); }

void PhysicsTest::TearDown()
{
    dynamic_array<int> gameObjects(kMemDynamicArray);
    Object::FindAllDerivedObjects(ClassID_GameObject, &gameObjects, 1);
    // Destroying an object can take its children with it, so each id is looked up again and those
    // already gone are skipped.
    for (int id : gameObjects)
    {
        if (Object* object = FindObjectWithInstanceID(id))
            DestroyObjectWithChecks(object, true);
    }
}

bool RaycastFrom(const Vector3f& origin, const Vector3f& direction, RaycastHit& hit, int layerMask, float distance)
{
    // Normalising makes distance a length in world units whatever the length of direction, which
    // must not be zero.
    return GetPhysicsManager().Raycast(Ray(origin, Normalize(direction)), distance, hit, layerMask);
}
