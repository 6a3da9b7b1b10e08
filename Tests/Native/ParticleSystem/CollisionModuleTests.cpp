// The collision module against planes given by transforms, and the sub-emitter module's birth
// emission and slot order, on real systems stepped through their own update.

#include <gtest/gtest.h>

#include "Runtime/Geometry/IRaycast.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"

namespace
{
constexpr float kStep = 0.01f;

// Stops emission over time, so the only particles are those a test emits itself or sets up as a
// burst. Each Refresh follows the change to its scalar; keep the two together when adding a value.
void SetLifetime(ParticleSystem& system, float lifetime)
{
    system.m_EmissionModule.rate.scalar = 0.0f;
    system.m_EmissionModule.rate.Refresh();
    system.m_InitialModule.startLifetime.scalar = lifetime;
    system.m_InitialModule.startLifetime.Refresh();
}
}

class CollisionModuleTest : public ParticleSystemTest
{
protected:
    // A system colliding with the ground plane y = 0 (a transform at the origin, up +y), holding
    // one particle at position with velocity.
    ParticleSystem& FallingParticle(const Vector3f& position, const Vector3f& velocity)
    {
        ParticleSystem& system = NewSystem();
        SetLifetime(system, 10.0f);
        system.GetSettings().moveWithTransform = false;
        system.m_CollisionModule->SetEnabled(true);
        system.m_CollisionModule->planes[0] = NewPlane(Vector3f(0.0f, 0.0f, 0.0f));
        // The particle must exist before its position and velocity can be overwritten, and
        // overwriting them makes the start independent of how the system emits.
        EmitNow(system, 1);
        system.GetParticles().position[0] = position;
        system.GetParticles().velocity[0] = velocity;
        return system;
    }
    // Creates a transform whose up axis is the plane's normal. The game object joins the fixture's
    // list, so a test that destroys it early must also take it out of there.
    Tarnu::Transform* NewPlane(const Vector3f& position, const Quaternionf& rotation = Quaternionf::identity())
    {
        Tarnu::GameObject* gameObject = CreateGameObject("plane", "Transform", nullptr);
        m_GameObjects.push_back(gameObject);
        Tarnu::Transform* transform = Tarnu::GetTransformOf(*gameObject);
        transform->SetWorldPosition(position);
        transform->SetWorldRotation(rotation);
        return transform;
    }
};

TEST_F(CollisionModuleTest, ReflectsWithBounceAndDampenAndKillsSlowParticles)
{
    // From y 0.05 at (1, -10, 0) the step ends at (0.01, -0.05, 0); the contact at radius 0.01 is
    // (0.004, 0.01, 0) and the rest of the motion, (0.006, -0.06, 0), is reflected.
    struct Case
    {
        float bounce, dampen, minKillSpeed;
        Vector3f velocity, position;
        bool survives;
    };
    // The reflected rest is scaled and added to the contact. Full bounce gives (0.004 + 0.006,
    // 0.01 + 0.06) = (0.01, 0.07). No bounce removes the normal part and leaves (0.01, 0.01).
    // Dampen 0.5 halves the rest to (0.003, 0.03), giving (0.007, 0.04). In the last case a speed
    // of 1 remains, below the kill speed of 1.5.
    const Case cases[] = {
        { 1.0f, 0.0f, 0.0f, Vector3f(1.0f, 10.0f, 0.0f), Vector3f(0.01f, 0.07f, 0.0f), true },
        { 0.0f, 0.0f, 0.0f, Vector3f(1.0f, 0.0f, 0.0f), Vector3f(0.01f, 0.01f, 0.0f), true },
        { 1.0f, 0.5f, 0.0f, Vector3f(0.5f, 5.0f, 0.0f), Vector3f(0.007f, 0.04f, 0.0f), true },
        { 0.0f, 0.0f, 1.5f, Vector3f(), Vector3f(), false },
    };
    for (const Case& c : cases)
    {
        // A new system for each case, so neither settings nor a killed particle carry over.
        ParticleSystem& system = FallingParticle(Vector3f(0.0f, 0.05f, 0.0f), Vector3f(1.0f, -10.0f, 0.0f));
        system.m_CollisionModule->bounce = c.bounce;
        system.m_CollisionModule->dampen = c.dampen;
        system.m_CollisionModule->minKillSpeed = c.minKillSpeed;
        system.UpdateImmediate(kStep, false, 0);
        ParticleStorage& particles = system.GetParticles();
        ASSERT_EQ(c.survives ? 1u : 0u, particles.Size()) << c.bounce << " " << c.dampen;
        // A killed particle leaves nothing at index 0 to compare.
        if (!c.survives)
            continue;
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR((&c.velocity.x)[axis], (&particles.velocity[0].x)[axis], 1e-4f) << c.bounce << " " << c.dampen << " " << axis;
            EXPECT_NEAR((&c.position.x)[axis], (&particles.position[0].x)[axis], 1e-5f) << c.bounce << " " << c.dampen << " " << axis;
        }
    }
}

TEST_F(CollisionModuleTest, AParticleMovingAlongThePlaneIsNotMoved)
{
    // At height 0.005 the particle is already closer to the plane than its radius of 0.01. As it
    // does not move towards the plane, it must neither be pushed out nor lose speed, so the values
    // are compared exactly.
    ParticleSystem& system = FallingParticle(Vector3f(0.0f, 0.005f, 0.0f), Vector3f(1.0f, 0.0f, 0.0f));
    system.UpdateImmediate(kStep, false, 0);
    ASSERT_EQ(1u, system.GetParticles().Size());
    EXPECT_EQ(Vector3f(0.01f, 0.005f, 0.0f), system.GetParticles().position[0]);
    EXPECT_EQ(Vector3f(1.0f, 0.0f, 0.0f), system.GetParticles().velocity[0]);
}

TEST_F(CollisionModuleTest, LifetimeLossAndCollisionSubEmitters)
{
    ParticleSystem& system = FallingParticle(Vector3f(0.0f, 0.05f, 0.0f), Vector3f(0.0f, -10.0f, 0.0f));
    ParticleSystem& sparks = NewSystem();
    SetLifetime(sparks, 5.0f);
    // With the rate at zero, this burst of five at time 0 is all that sparks can emit.
    sparks.m_EmissionModule.m_BurstCount = 1;
    sparks.m_EmissionModule.burstCount[0] = 5;
    sparks.m_EmissionModule.burstTime[0] = 0.0f;
    system.m_SubModule->SetEnabled(true);
    // Slot 0 stays empty, so the collision also has to find a sub-emitter in a later slot.
    system.m_SubModule->subEmitters[kSubEmitterCollision][1] = &sparks;
    system.m_CollisionModule->energyLossOnCollision = 0.25f;
    system.UpdateImmediate(kStep, false, 0);
    ASSERT_EQ(1u, system.GetParticles().Size());
    // The loss is a share of the start lifetime: 0.25 of 10 s is 2.5 s, taken off together with
    // the step, which leaves 7.49 s.
    EXPECT_NEAR(10.0f - kStep - 2.5f, system.GetParticles().lifetime[0], 1e-5f);
    // Sparks was not updated itself, so the new particles are still in its staging storage.
    EXPECT_EQ(5u, sparks.GetStagingParticles().Size());

    // A loss of the whole start lifetime kills at the first collision after birth.
    ParticleSystem& other = FallingParticle(Vector3f(0.0f, 0.05f, 0.0f), Vector3f(0.0f, -10.0f, 0.0f));
    // The loss is the full 10 s, more than the 9.99 s left after the step.
    other.m_CollisionModule->energyLossOnCollision = 1.0f;
    other.UpdateImmediate(kStep, false, 0);
    EXPECT_EQ(0u, other.GetParticles().Size());
}

// Slots 1, 3 and 5 are filled and the object in slot 1 is then destroyed. The plane list must skip
// dead and empty slots and keep the order of the rest: the wall first, then the floor.
TEST_F(CollisionModuleTest, PlanesComeFromLiveTransformsInOrder)
{
    ParticleSystem& system = NewSystem();
    system.GetSettings().moveWithTransform = false;
    system.m_CollisionModule->SetEnabled(true);
    Tarnu::Transform* gone = NewPlane(Vector3f(0.0f, 1.0f, 0.0f));
    // Read while the object still exists, for use in the failure message after its destruction.
    const int goneID = gone->GetInstanceID();
    system.m_CollisionModule->planes[1] = gone;
    // A wall at x = 2 facing -x (up turned by +90 degrees about z).
    system.m_CollisionModule->planes[3] = NewPlane(Vector3f(2.0f, 0.0f, 0.0f), AxisAngleToQuaternion(Vector3f(0.0f, 0.0f, 1.0f), 1.5707964f));
    system.m_CollisionModule->planes[5] = NewPlane(Vector3f(0.0f, -3.0f, 0.0f));
    DestroyObjectWithChecks(gone->GetGameObject(), true);
    // The object was created right after the system's own and so is the second entry. It is
    // already destroyed and must not stay in the fixture's list.
    m_GameObjects.erase(m_GameObjects.begin() + 1);
    ASSERT_EQ(nullptr, system.m_CollisionModule->planes[1].Resolve()) << goneID;

    system.PrepareForUpdate(kStep, false);
    const dynamic_array<Plane>& planes = system.GetState().collisionPlanes;
    ASSERT_EQ(2u, planes.size());
    // Up turned by +90 degrees about z points to -x. The distance is minus the dot product of
    // normal and position: -(-1 * 2) = 2 for the wall and -(1 * -3) = 3 for the floor.
    EXPECT_NEAR(-1.0f, planes[0].normal.x, 1e-6f);
    EXPECT_NEAR(2.0f, planes[0].distance, 1e-6f);
    EXPECT_NEAR(1.0f, planes[1].normal.y, 1e-6f);
    EXPECT_NEAR(3.0f, planes[1].distance, 1e-6f);
    system.FinishUpdate();
    // The planes exist only between PrepareForUpdate and FinishUpdate, and the reference taken
    // above now sees an empty list.
    EXPECT_TRUE(system.GetState().collisionPlanes.empty());
}

TEST_F(CollisionModuleTest, WorldModeWithoutARaycasterCollidesWithNothing)
{
    // The service is global, so it is saved here and put back before the first assertion; a
    // failing ASSERT would otherwise leave later tests without it.
    IRaycast* const installed = GetRaycastService();
    SetRaycastService(nullptr);
    ParticleSystem& system = FallingParticle(Vector3f(0.0f, 0.05f, 0.0f), Vector3f(0.0f, -10.0f, 0.0f));
    system.m_CollisionModule->type = CollisionModule::kWorldCollision;
    system.UpdateImmediate(kStep, false, 100);
    SetRaycastService(installed);
    ASSERT_EQ(1u, system.GetParticles().Size());
    // The particle passes straight through y = 0 to 0.05 - 10 * 0.01 = -0.05. FallingParticle did
    // set a plane, but the world type does not use it.
    EXPECT_NEAR(-0.05f, system.GetParticles().position[0].y, 1e-6f);
}

// Adds nothing to the base fixture; it gives the sub-emitter tests a suite name of their own.
class SubEmitterModule : public ParticleSystemTest
{
};

TEST_F(SubEmitterModule, ABirthSubEmitterStopsAfterItsLength)
{
    ParticleSystem& parent = NewSystem();
    SetLifetime(parent, 10.0f);
    ParticleSystem& trail = NewSystem();
    SetLifetime(trail, 10.0f);
    // The room for 1000 particles and the lifetime of 10 s keep the count from being limited or
    // reduced, so it shows emission alone.
    trail.m_InitialModule.maxNumParticles = 1000;
    trail.GetSettings().looping = false;
    trail.GetSettings().lengthInSec = 0.1f;
    trail.m_EmissionModule.rate.scalar = 100.0f;
    trail.m_EmissionModule.rate.Refresh();
    parent.m_SubModule->SetEnabled(true);
    parent.m_SubModule->subEmitters[kSubEmitterBirth][1] = &trail;
    EmitNow(parent, 2);
    // Counts both storages, since particles emitted by the parent's update may still be waiting in
    // staging.
    auto emitted = [&trail]() { return trail.GetParticles().Size() + trail.GetStagingParticles().Size(); };
    // 15 steps make 0.15 s, beyond the trail's length of 0.1 s, so emission should be over before
    // the first count.
    for (int frame = 0; frame < 15; ++frame)
        parent.UpdateImmediate(kStep, false, 0);
    // 100 a second for 0.1 s from each of the two particles.
    const size_t atLength = emitted();
    EXPECT_NEAR(20.0, static_cast<double>(atLength), 2.0);
    for (int frame = 0; frame < 20; ++frame)
        parent.UpdateImmediate(kStep, false, 0);
    // Another 0.2 s must add nothing, which a looping or unbounded emitter would.
    EXPECT_EQ(atLength, emitted());
}

TEST_F(SubEmitterModule, MissingReferencesShiftTheLaterSlotsUp)
{
    ParticleSystem& parent = NewSystem();
    ParticleSystem& first = NewSystem();
    ParticleSystem& second = NewSystem();
    parent.m_SubModule->SetEnabled(true);
    // Exists only to leave a dead reference in birth slot 0 once it is deleted below.
    LooseParticleSystem* gone = new LooseParticleSystem();
    parent.m_SubModule->subEmitters[kSubEmitterBirth][0] = gone->system;
    parent.m_SubModule->subEmitters[kSubEmitterBirth][1] = &first;
    parent.m_SubModule->subEmitters[kSubEmitterDeath][1] = &second;
    delete gone;

    // Only live references count, so the deleted one in slot 0 is left out.
    EXPECT_EQ(1, parent.m_SubModule->CountSubEmitters(kSubEmitterBirth));
    EXPECT_EQ(0, parent.m_SubModule->CountSubEmitters(kSubEmitterCollision));
    // A type outside the table gives zero.
    EXPECT_EQ(0, parent.m_SubModule->CountSubEmitters(7));
    parent.PrepareForUpdate(kStep, false);
    const ParticleSystemRuntimeState& state = parent.GetState();
    ASSERT_EQ(1u, state.subEmitters[kSubEmitterBirth].size());
    // The system from slot 1 has moved to index 0, so indices in the runtime state do not match
    // the module's slots.
    EXPECT_EQ(&first, state.subEmitters[kSubEmitterBirth][0].system);
    ASSERT_EQ(1u, state.subEmitters[kSubEmitterDeath].size());
    EXPECT_EQ(&second, state.subEmitters[kSubEmitterDeath][0].system);
    // One accumulator for the single live birth sub-emitter; the one for death adds none.
    EXPECT_EQ(1, parent.GetParticles().GetEmitAccumulatorCount());
    parent.FinishUpdate();
}
