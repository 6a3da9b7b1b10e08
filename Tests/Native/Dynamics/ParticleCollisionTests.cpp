// Particles against the real physics scene: the collision module's world mode through the batched
// ray-cast service, and the legacy emitter's world collider with "OnParticleCollision" reaching
// scripts.

#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectCloning.h"
#include "Runtime/ParticleSystem/Legacy/EllipsoidParticleEmitter.h"
#include "Runtime/ParticleSystem/Legacy/ParticleAnimator.h"
#include "Runtime/ParticleSystem/Legacy/WorldParticleCollider.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"
#include "Tests/Native/Support/ScriptFixtures.h"

namespace
{
// Each call has to hand back only what was logged since the previous one. The legacy scene test
// adds the results up frame by frame and compares the sum exactly.
std::string TakeParticleMessages() { return ManagedText(CallStatic("MessageLog", "Take")); }

// The ground: a box whose top face is y = 0.
BoxCollider* NewGround() { return NewBoxCollider("ground", Vector3f(0.0f, -0.5f, 0.0f), Vector3f(20.0f, 1.0f, 20.0f)); }

// The energy goes into two consecutive members, so a particle starts with both equal. The default
// of 5 is the figure the mask test counts down from.
Particle Falling(const Vector3f& position, const Vector3f& velocity, float energy = 5.0f)
{
    return Particle{ position, velocity, 0.1f, 0.0f, 0.0f, energy, energy, ColorRGBA32(255, 255, 255, 255) };
}
}

class ParticlePhysicsTest : public PhysicsTest
{
protected:
    // The log lives on the script side and outlasts a test, so it is emptied here and the result
    // dropped. Otherwise messages from an earlier test would show up in the exact string
    // comparisons below.
    void SetUp() override { TakeParticleMessages(); }
    void TearDown() override
    {
        // Update jobs may still be working on particle systems, so they have to finish before the
        // base class destroys the game objects that own them.
        ParticleSystem::WaitForUpdateJobs();
        PhysicsTest::TearDown();
    }
    // A particle system colliding with the world, emitting nothing by itself.
    ParticleSystem& NewWorldCollidingSystem(int quality)
    {
        // The component names are a variable argument list, and nullptr ends it.
        Tarnu::GameObject* gameObject = CreateGameObject("particles", "Transform", "ParticleSystem", nullptr);
        ParticleSystem& system = *static_cast<ParticleSystem*>(gameObject->FindComponentExact(ClassID_ParticleSystem));
        system.m_ShapeModule.SetEnabled(false);
        // With a rate of 0 and no shape, the particles are just those Rain emits, which lets a
        // test expect exactly 200.
        system.m_EmissionModule.rate.scalar = 0.0f;
        system.m_EmissionModule.rate.Refresh();
        // The lifetime far outlasts the longest run here, 100 frames of 1/60 s or about 1.7 s, so
        // no particle dies of age and a drop in the count means something else removed it.
        system.m_InitialModule.startLifetime.scalar = 100.0f;
        system.m_InitialModule.startLifetime.Refresh();
        // Particle positions are then world positions, and their y can be compared directly with
        // the ground's top face at 0.
        system.GetSettings().moveWithTransform = false;
        system.m_CollisionModule->SetEnabled(true);
        system.m_CollisionModule->type = CollisionModule::kWorldCollision;
        // Quality 0 casts for every particle, while 1 may answer from the collision cache.
        system.m_CollisionModule->quality = quality;
        system.m_CollisionModule->bounce = 0.5f;
        return system;
    }
    // n particles in a grid above the ground, falling at speed.
    static void Rain(ParticleSystem& system, int n, float speed)
    {
        // The particles have to exist before the loop can index them; it then overwrites the
        // position and velocity they were emitted with.
        system.Emit(system.GetParticles(), 0.0f, 0.0f, 0, n, 0);
        ParticleStorage& particles = system.GetParticles();
        for (int i = 0; i < n; ++i)
        {
            // Twenty particles share a height, and each further twenty sit 0.05 higher. The factor
            // 7 has no common divisor with 20, so a row takes twenty different z values. For i =
            // 23, x is -4 + 0.4 * 3 = -2.8, y is 0.55 and z is -4 + 0.4 * (161 % 20) = -3.6. The
            // sideways drift is too slow to carry anything off the 20 by 20 ground.
            particles.position[i] = Vector3f(-4.0f + 0.4f * (i % 20), 0.5f + 0.05f * (i / 20), -4.0f + 0.4f * ((i * 7) % 20));
            particles.velocity[i] = Vector3f(0.3f, -speed, -0.2f);
        }
    }
};

TEST_F(ParticlePhysicsTest, WorldCollisionKeepsParticlesOutOfABox)
{
    NewGround();
    ParticleSystem& system = NewWorldCollidingSystem(0);
    // At speed 20 a particle covers about 0.33 in a frame, several times its sideways spacing from
    // the surface at contact, so the check depends on sweeping the path and not on testing end
    // points.
    Rain(system, 200, 20.0f);
    for (int frame = 0; frame < 100; ++frame)
    {
        system.UpdateImmediate(1.0f / 60.0f, false, 1000);
        const ParticleStorage& particles = system.GetParticles();
        ASSERT_EQ(200u, particles.Size());
        // The small negative bound leaves room for float rounding at the surface.
        for (size_t i = 0; i < particles.Size(); ++i)
            ASSERT_GE(particles.position[i].y, -1e-4f) << frame << " " << i;
    }
}

TEST_F(ParticlePhysicsTest, TheCacheWithABudgetGivesTheHitsOfEveryParticleCast)
{
    NewGround();
    // Both systems get the same rain over the same ground, so they differ only in quality and in
    // the ray budget passed to the update.
    ParticleSystem& exact = NewWorldCollidingSystem(0);
    ParticleSystem& cached = NewWorldCollidingSystem(1);
    Rain(exact, 200, 6.0f);
    Rain(cached, 200, 6.0f);
    int exactBounces = 0, cachedBounces = 0;
    // Half a second at speed 6 covers 3 units, and the highest row starts at 0.95, so every row
    // reaches the ground well within the run.
    for (int frame = 0; frame < 30; ++frame)
    {
        exact.UpdateImmediate(1.0f / 60.0f, false, 1000);
        // A budget of 10 for 200 particles cannot pay for a cast each, so the cache has to supply
        // the other answers.
        cached.UpdateImmediate(1.0f / 60.0f, false, 10);
        for (size_t i = 0; i < 200; ++i)
        {
            // This counts particles moving upwards in each frame, not separate hits: one that
            // rises for five frames adds five. A bounce noticed a frame late therefore shifts the
            // sum only slightly, which the 5% tolerance absorbs.
            exactBounces += exact.GetParticles().velocity[i].y > 0.0f;
            cachedBounces += cached.GetParticles().velocity[i].y > 0.0f;
            ASSERT_GE(cached.GetParticles().position[i].y, -1e-4f) << frame << " " << i;
        }
    }
    EXPECT_GT(cached.m_CollisionModule->GetCache().Size(), 0u);
    // The static ground answers from the cache as well as from a cast.
    EXPECT_NEAR(static_cast<double>(exactBounces), static_cast<double>(cachedBounces), 0.05 * exactBounces);
    // Without this, two counts of zero would satisfy the comparison above.
    EXPECT_GT(exactBounces, 0);
}

TEST_F(ParticlePhysicsTest, WorldColliderBouncesStopsAndPassesThroughByMask)
{
    NewGround();
    Tarnu::GameObject* gameObject = CreateGameObject("legacy", "Transform", "WorldParticleCollider", nullptr);
    WorldParticleCollider& collider = *static_cast<WorldParticleCollider*>(gameObject->FindComponentExact(ClassID_WorldParticleCollider));
    // A hit costs 1 energy, and a particle slower than 0.1 after its bounce is removed.
    collider.energyLossPerHit = 1.0f;
    collider.minSurvivalSpeed = 0.1f;
    struct Case
    {
        float bounceScale;
        uint32_t mask;
        bool survives;
        Vector3f position, velocity;
    };
    // The first case reflects the full speed, from -10 to 10. The second scales it to 0, below the
    // survival speed, so the particle goes. The third has no layer in its mask, so the particle
    // keeps its position, velocity and energy.
    const Case cases[] = {
        { 1.0f, ~0u, true, Vector3f(0.0f, 0.051f, 0.0f), Vector3f(0.0f, 10.0f, 0.0f) },
        { 0.0f, ~0u, false, Vector3f(), Vector3f() },
        { 1.0f, 0u, true, Vector3f(0.0f, -0.05f, 0.0f), Vector3f(0.0f, -10.0f, 0.0f) },
    };
    for (const Case& c : cases)
    {
        collider.bounceScale = c.bounceScale;
        collider.hitLayerMask.m_Bits = c.mask;
        ParticleArray particles;
        // The collider is given positions that have already been advanced. In 0.01 s at -10 the
        // particle moved 0.1, from y = 0.05 to -0.05, so its last step crossed the top face at 0.
        particles.push_back(Falling(Vector3f(0.0f, -0.05f, 0.0f), Vector3f(0.0f, -10.0f, 0.0f)));
        // At rest: never cast.
        particles.push_back(Falling(Vector3f(3.0f, -0.2f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f)));
        ParticleFrameInfo info;
        collider.UpdateCollider(particles, info, 0.01f);
        ASSERT_EQ(c.survives ? 2u : 1u, particles.size()) << c.bounceScale << " " << c.mask;
        // The resting particle is last whether or not the first was removed. It lies inside the
        // box and still must not be pushed out.
        EXPECT_EQ(Vector3f(3.0f, -0.2f, 0.0f), particles.back().position);
        // Once the falling particle is gone, index 0 is the resting one, and the checks below
        // would read the wrong particle.
        if (!c.survives)
            continue;
        EXPECT_NEAR(c.position.y, particles[0].position.y, 1e-4f);
        EXPECT_NEAR(c.velocity.y, particles[0].velocity.y, 1e-4f);
        EXPECT_FLOAT_EQ(c.mask != 0 ? 4.0f : 5.0f, particles[0].energy);
    }
}

TEST_F(ParticlePhysicsTest, ALegacySceneBouncesAndTellsBothObjectsOncePerHit)
{
    BoxCollider* ground = NewGround();
    AddScript(*ground->GetGameObject(), "ParticleHitListener");
    // The template, written and read back into its clone, which plays.
    Tarnu::GameObject* source = CreateGameObject("legacy", "Transform", "EllipsoidParticleEmitter", "ParticleAnimator", "WorldParticleCollider", nullptr);
    // The template must not play itself, or its particles would add messages of their own. The
    // clone starts inactive too, which leaves time to add its listener before it is activated.
    source->DeactivateSelf(kDefaultAwakeFromLoad);
    Tarnu::GetTransformOf(*source)->SetWorldPosition(Vector3f(0.0f, 1.0f, 0.0f));
    EllipsoidParticleEmitter* emitter = static_cast<EllipsoidParticleEmitter*>(source->FindComponentExact(ClassID_EllipsoidParticleEmitter));
    emitter->m_OneShot = true;
    emitter->minEmission = emitter->maxEmission = 3.0f;
    // A zero ellipsoid starts all three particles at one point, so they fall together and hit in
    // the same frame.
    emitter->m_Ellipsoid = Vector3f(0.0f, 0.0f, 0.0f);
    emitter->worldVelocity = Vector3f(0.0f, -6.0f, 0.0f);
    emitter->emitterVelocityScale = 0.0f;
    static_cast<ParticleAnimator*>(source->FindComponentExact(ClassID_ParticleAnimator))->damping = 1.0f;
    WorldParticleCollider* sourceCollider = static_cast<WorldParticleCollider*>(source->FindComponentExact(ClassID_WorldParticleCollider));
    sourceCollider->sendHitMessage = true;
    sourceCollider->bounceScale = 0.5f;
    sourceCollider->energyLossPerHit = 0.0f;

    Tarnu::GameObject* scene = static_cast<Tarnu::GameObject*>(CloneObject(*source));
    ASSERT_NE(nullptr, scene);
    AddScript(*scene, "ParticleHitListener");
    scene->ActivateSelf();
    ParticleEmitter* played = static_cast<ParticleEmitter*>(scene->FindComponentExact(ClassID_EllipsoidParticleEmitter));
    ASSERT_TRUE(played->IsInEmitterList());
    EXPECT_FALSE(static_cast<ParticleEmitter*>(source->FindComponentExact(ClassID_EllipsoidParticleEmitter))->IsInEmitterList());

    std::string messages;
    for (int frame = 0; frame < 20; ++frame)
    {
        // Each frame moves the particles 0.12, so the fall of 1 takes about nine of the twenty
        // frames. After the bounce they rise at half speed and are still rising at the end.
        ParticleEmitter::UpdateAllEmitters(0.02f);
        messages += TakeParticleMessages();
        for (const Particle& p : played->GetParticles())
            ASSERT_GE(p.position.y, 0.0f) << frame;
    }
    // Three particles fall 1 at 6 a second and bounce once within 20 frames.
    const std::string hit = "legacy(Clone) particle ground;ground particle legacy(Clone);";
    // The exact match fixes the order within a hit, the emitter's object first and then the
    // ground, and rules out repeated messages in later frames.
    EXPECT_EQ(hit + hit + hit, messages);
    ASSERT_EQ(3u, played->GetParticles().size());
    for (const Particle& p : played->GetParticles())
        EXPECT_GT(p.velocity.y, 0.0f);
}

TEST_F(ParticlePhysicsTest, AHandlerDestroyingTheEmitterIsSafe)
{
    BoxCollider* ground = NewGround();
    AddScript(*ground->GetGameObject(), "ParticleHitDestroyer");
    Tarnu::GameObject* gameObject = CreateGameObject("legacy", "Transform", "EllipsoidParticleEmitter", "ParticleAnimator", "WorldParticleCollider", nullptr);
    Tarnu::GetTransformOf(*gameObject)->SetWorldPosition(Vector3f(0.0f, 0.05f, 0.0f));
    EllipsoidParticleEmitter* emitter = static_cast<EllipsoidParticleEmitter*>(gameObject->FindComponentExact(ClassID_EllipsoidParticleEmitter));
    emitter->minEmission = emitter->maxEmission = 500.0f;
    emitter->m_Ellipsoid = Vector3f(0.0f, 0.0f, 0.0f);
    emitter->worldVelocity = Vector3f(0.0f, -10.0f, 0.0f);
    static_cast<WorldParticleCollider*>(gameObject->FindComponentExact(ClassID_WorldParticleCollider))->sendHitMessage = true;
    // The handler destroys the object during the update, which leaves the pointer dangling, so the
    // id is kept to look it up afterwards.
    const int id = gameObject->GetInstanceID();
    // Both frames run the whole list; the second finds the emitter gone.
    ParticleEmitter::UpdateAllEmitters(0.02f);
    ParticleEmitter::UpdateAllEmitters(0.02f);
    ParticleEmitter::UpdateAllEmitters(0.02f);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(id));
    // Several particles can hit in the frame that destroys the emitter, yet one message is
    // expected: the remaining hits must not be reported for a destroyed object.
    EXPECT_EQ("ground destroys legacy;", TakeParticleMessages());
    EXPECT_EQ(0u, ParticleEmitter::CountListedEmitters());
}
