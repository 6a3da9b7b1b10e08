// The particle system's box and its hand-over to the renderer.

#include <gtest/gtest.h>

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"

namespace
{
// The tests place particles by hand and call UpdateBounds themselves, so no simulation step moves
// anything in between. The expected boxes grow by 1.42 on each side for size 2: a square of side 2
// turned about its centre reaches sqrt(2) = 1.414.
class ParticleBounds : public ParticleSystemTest
{
protected:
    // A system with one particle at position, start size 2 (the largest), moving at velocity.
    ParticleSystem& OneParticleSystem(const Vector3f& position, const Vector3f& velocity = Vector3f(0.0f, 0.0f, 0.0f))
    {
        ParticleSystem& system = NewSystem();
        system.m_InitialModule.startSize.scalar = 2.0f;
        // Makes UpdateBounds go by the stored particles; with the flag set it works out the reach
        // from the start values, as the procedural test shows. Emitting first gives the storage
        // the slot that the lines below overwrite.
        system.GetState().supportsProcedural = false;
        EmitNow(system, 1);
        system.GetParticles().position[0] = position;
        system.GetParticles().velocity[0] = velocity;
        system.GetParticles().animatedVelocity[0] = Vector3f(0.0f, 0.0f, 0.0f);
        system.GetParticles().size[0] = 2.0f;
        return system;
    }
};

void ExpectVector(const Vector3f& actual, const Vector3f& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}
} // namespace

TEST_F(ParticleBounds, AnEmptySystemHasTheEmptyBoxAtTheOrigin)
{
    ParticleSystem& system = NewSystem();
    // A stale corner, so the test fails if UpdateBounds leaves the box alone when there are no
    // particles.
    system.GetState().boundsMin = Vector3f(-5.0f, -5.0f, -5.0f);
    system.UpdateBounds(system.GetParticles(), system.GetState());
    ExpectVector(system.GetState().boundsMin, Vector3f(0.0f, 0.0f, 0.0f));
    ExpectVector(system.GetState().boundsMax, Vector3f(0.0f, 0.0f, 0.0f));
}

TEST_F(ParticleBounds, ParticlesGrowByTheirLargestStartSize)
{
    ParticleSystem& system = OneParticleSystem(Vector3f(1.0f, 2.0f, 3.0f));
    system.UpdateBounds(system.GetParticles(), system.GetState());
    ExpectVector(system.GetState().boundsMin, Vector3f(1.0f - 1.42f, 2.0f - 1.42f, 3.0f - 1.42f));
    ExpectVector(system.GetState().boundsMax, Vector3f(1.0f + 1.42f, 2.0f + 1.42f, 3.0f + 1.42f));
}

TEST_F(ParticleBounds, AProceduralSystemReachesAsFarAsItsStartSpeedCarriesIt)
{
    // The particle at x = 100 must not show in the box: the reach is speed 5 x lifetime 2 = 10
    // along +z from the origin. Gravity is set to 0 so that it adds nothing.
    ParticleSystem& system = OneParticleSystem(Vector3f(100.0f, 0.0f, 0.0f));
    system.GetState().supportsProcedural = true;
    system.m_InitialModule.startSpeed.scalar = 5.0f;
    system.m_InitialModule.startLifetime.scalar = 2.0f;
    system.m_InitialModule.gravityModifier = 0.0f;
    system.UpdateBounds(system.GetParticles(), system.GetState());
    ExpectVector(system.GetState().boundsMin, Vector3f(-1.42f, -1.42f, -1.42f));
    ExpectVector(system.GetState().boundsMax, Vector3f(1.42f, 1.42f, 10.0f + 1.42f));
}

TEST_F(ParticleBounds, StretchedParticlesAddTheirTailWhenMoving)
{
    struct Case
    {
        Vector3f velocity;
        // Lower edge of the box: the tail's end minus the margin. At speed 0.001 the length
        // formula would still give 4 units, since the speed cancels out, so a particle that slow
        // has to count as resting.
        float minY;
    };
    // Tail = position - v x (0 + 2 x size / |v|): 4 below at speed 1; none at rest.
    for (const Case& c : { Case{ Vector3f(0.0f, 1.0f, 0.0f), -4.0f - 1.42f }, Case{ Vector3f(0.0f, 0.001f, 0.0f), -1.42f } })
    {
        ParticleSystem& system = OneParticleSystem(Vector3f(0.0f, 0.0f, 0.0f), c.velocity);
        AddComponentByName(*system.GetGameObject(), "ParticleSystemRenderer", nullptr);
        FindParticleSystemRenderer(system.GetGameObject())->SetRenderMode(kParticleRenderStretched);
        system.UpdateBounds(system.GetParticles(), system.GetState());
        EXPECT_NEAR(system.GetState().boundsMin.y, c.minY, 1e-5f);
        EXPECT_NEAR(system.GetState().boundsMax.y, 1.42f, 1e-5f);
    }
}

TEST_F(ParticleBounds, TheRendererReceivesTheBoxOfItsSystemAndRendererlessChildren)
{
    ParticleSystem& parent = OneParticleSystem(Vector3f(0.0f, 0.0f, 0.0f));
    AddComponentByName(*parent.GetGameObject(), "ParticleSystemRenderer", nullptr);
    ParticleSystem& child = OneParticleSystem(Vector3f(0.0f, 0.0f, 0.0f));
    Tarnu::Transform* childTransform = GetTransformOf(*child.GetGameObject());
    childTransform->SetParentKeepingWorldPose(GetTransformOf(*parent.GetGameObject()), 0);
    childTransform->SetLocalPosition(Vector3f(10.0f, 0.0f, 0.0f));
    // Moving the parent carries the child along to (10, 5, 0). In the renderer's space the 5 drops
    // out again; a box left in world space would start at y = 3.58.
    GetTransformOf(*parent.GetGameObject())->SetLocalPosition(Vector3f(0.0f, 5.0f, 0.0f));
    parent.UpdateBounds(parent.GetParticles(), parent.GetState());
    child.UpdateBounds(child.GetParticles(), child.GetState());
    // Combines boxes that are already computed, so both systems update theirs first. The child has
    // no renderer of its own, which is why its box goes to the parent's.
    parent.FinishUpdate();
    const AABB& bounds = FindParticleSystemRenderer(parent.GetGameObject())->GetParticleBounds();
    // In the renderer's space: its own box at the origin, the child's 10 along x.
    ExpectVector(bounds.GetMin(), Vector3f(-1.42f, -1.42f, -1.42f));
    ExpectVector(bounds.GetMax(), Vector3f(10.0f + 1.42f, 1.42f, 1.42f));
}
