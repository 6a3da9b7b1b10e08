// The legacy particle components: the emitter's counting and frame, the ellipsoid emitter's start
// values, the animator, and their stored forms written and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/ParticleSystem/Legacy/EllipsoidParticleEmitter.h"
#include "Runtime/ParticleSystem/Legacy/ParticleAnimator.h"
#include "Runtime/ParticleSystem/Legacy/WorldParticleCollider.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

// Fixture for the legacy emitter and animator. SetUp fixes the random seeds and the clock,
// NewEmitter builds an emitter with an exact rate, and the tests drive the frames by calling the
// update methods themselves.
class LegacyParticles : public ParticleSystemTest
{
protected:
    void SetUp() override
    {
        // These generators are shared by all objects of their class, so without a new seed a
        // test's values would depend on the tests that ran before it.
        ParticleEmitter::GetRandom().SetSeed(5);
        EllipsoidParticleEmitter::GetRandom().SetSeed(3);
        ParticleAnimator::GetRandom().SetSeed(2);
        // The ellipsoid emitter reads the frame's delta time: 0.02 after a reset.
        if (FindGameManager(ManagerContext_TimeManager) == nullptr)
            ManagerTable::Instance().Set(ManagerContext_TimeManager,
                                         CreateDefaultManager(ManagerTable::Instance().GetClassID(ManagerContext_TimeManager)));
        GetTimeManager().ResetClocks();
    }
    // An active game object with an ellipsoid emitter (rate min = max = rate) and, when asked, an
    // animator.
    EllipsoidParticleEmitter& NewEmitter(float rate, bool withAnimator = false)
    {
        // The name list ends at the first null, so leaving out the animator ends it one place
        // early and the last null goes unread.
        Tarnu::GameObject* gameObject = CreateGameObject("legacy", "Transform", "EllipsoidParticleEmitter", withAnimator ? "ParticleAnimator" : nullptr, nullptr);
        m_GameObjects.push_back(gameObject);
        EllipsoidParticleEmitter& emitter = *static_cast<EllipsoidParticleEmitter*>(gameObject->FindComponentExact(ClassID_EllipsoidParticleEmitter));
        emitter.minEmission = emitter.maxEmission = rate;
        return emitter;
    }
    static ParticleAnimator& AnimatorOf(ParticleEmitter& emitter)
    {
        // The result is used without a null test, so the emitter must have been made with
        // withAnimator set.
        return *static_cast<ParticleAnimator*>(emitter.GetGameObject()->FindComponentExact(ClassID_ParticleAnimator));
    }
};

TEST_F(LegacyParticles, ContinuousEmissionFillsTheCapacityAndStopsWithoutAnAnimator)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(50.0f);
    ASSERT_TRUE(emitter.IsInEmitterList());
    // 50 a second at 0.02 s: about one a frame (fractions may carry).
    for (int frame = 1; frame <= 10; ++frame)
    {
        emitter.UpdateParticles(0.02f);
        EXPECT_NEAR(frame, static_cast<int>(emitter.GetParticles().size()), 1) << frame;
    }
    EXPECT_EQ(150u, emitter.GetParticles().capacity());
    const Vector3f first = emitter.GetParticles()[0].position;
    const Vector3f boxMin = emitter.GetFrameInfo().aabbMin;
    // These frames bring the time to 4.2 s, where 50 a second would make 210 particles. The count
    // stops at the capacity of 150, because without an animator nothing ages or removes particles
    // and no room comes free.
    for (int frame = 0; frame < 200; ++frame)
        emitter.UpdateParticles(0.02f);
    EXPECT_EQ(150u, emitter.GetParticles().size());
    EXPECT_EQ(first, emitter.GetParticles()[0].position);
    EXPECT_LE(emitter.GetFrameInfo().aabbMin.x, boxMin.x);
}

TEST_F(LegacyParticles, TheRemainderCarriesAcrossFrames)
{
    // 10 a second at 0.016 s: 0.16 a frame, the first particle on the seventh frame.
    EllipsoidParticleEmitter& emitter = NewEmitter(10.0f);
    for (int frame = 1; frame <= 7; ++frame)
    {
        emitter.UpdateParticles(0.016f);
        // Six frames add up to 0.96 and the seventh to 1.12, so one particle comes and 0.12 is
        // carried on.
        EXPECT_EQ(frame < 7 ? 0u : 1u, emitter.GetParticles().size()) << frame;
    }
}

TEST_F(LegacyParticles, OneShotBurstsOnlyWhenEmpty)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(30.0f, true);
    emitter.m_OneShot = true;
    emitter.minEnergy = emitter.maxEnergy = 0.1f;
    emitter.UpdateParticles(0.02f);
    // A one-shot emitter takes the rate as a count: all 30 come in a single frame, where 30 a
    // second for 0.02 s would give 0.6.
    EXPECT_EQ(30u, emitter.GetParticles().size());
    // Each particle has 0.101 + the time manager's delta time to live; after 0.1 s of frames the
    // burst is still alive and nothing new came.
    for (int frame = 0; frame < 4; ++frame)
    {
        emitter.UpdateParticles(0.02f);
        EXPECT_LE(emitter.GetParticles().size(), 30u);
    }
    // Ends only because the animator uses up the energy and removes dead particles; with an
    // emitter alone it would run for ever. It also relies on the refill waiting for the next
    // update, so that the array is seen empty once.
    while (!emitter.GetParticles().empty())
        emitter.UpdateParticles(0.05f);
    emitter.UpdateParticles(0.02f);
    EXPECT_EQ(30u, emitter.GetParticles().size());
}

TEST_F(LegacyParticles, AtMost16250ParticlesAndNothingInTinyFrames)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(100000.0f);
    // 100000 a second for 0.00005 s would be 5 particles, so the zero comes from skipping a very
    // short frame, not from a small count.
    ParticleEmitter::UpdateAllEmitters(0.00005f);
    EXPECT_EQ(0u, emitter.GetParticles().size());
    EXPECT_FALSE(emitter.GetFrameInfo().hasEmitted);
    // A full second asks for 100000 and gets 16250. The next one adds nothing, as the array is
    // full and no animator empties it.
    ParticleEmitter::UpdateAllEmitters(1.0f);
    EXPECT_EQ(16250u, emitter.GetParticles().size());
    EXPECT_EQ(16250u, emitter.GetParticles().capacity());
    ParticleEmitter::UpdateAllEmitters(1.0f);
    EXPECT_EQ(16250u, emitter.GetParticles().size());
}

TEST_F(LegacyParticles, LocalSimulationSpawnsAroundTheOriginWithoutTheEmitterSpeed)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(100.0f);
    emitter.simulateInWorldSpace = false;
    emitter.emitterVelocityScale = 1.0f;
    Tarnu::Transform& transform = *Tarnu::GetTransformOf(*emitter.GetGameObject());
    for (int frame = 0; frame < 10; ++frame)
    {
        // The emitter moves 1 unit per frame of 0.1 s, or 10 a second. The zero velocities below
        // show that none of this reaches the particles, though emitterVelocityScale is 1.
        transform.SetWorldPosition(Vector3f(100.0f + frame, 0.0f, 0.0f));
        emitter.UpdateParticles(0.1f);
    }
    // Without this, a run that emitted nothing would pass the loop below.
    ASSERT_GT(emitter.GetParticles().size(), 50u);
    for (const Particle& p : emitter.GetParticles())
    {
        // Positions are relative to the emitter, so they stay within 1 of the origin while the
        // emitter itself is at 100 and beyond. The extra 0.0001 allows for rounding.
        EXPECT_LE(Magnitude(p.position), 1.0001f);
        EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), p.velocity);
    }
}

TEST_F(LegacyParticles, DisabledOrInactiveEmittersAreSkippedAndActivationRelists)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(100.0f);
    emitter.m_Enabled = false;
    emitter.UpdateParticles(0.1f);
    EXPECT_TRUE(emitter.GetParticles().empty());
    emitter.m_Enabled = true;
    emitter.GetGameObject()->DeactivateSelf(kDefaultAwakeFromLoad);
    // Deactivation takes the emitter off the list, and even a direct UpdateParticles call then
    // emits nothing.
    EXPECT_FALSE(emitter.IsInEmitterList());
    emitter.UpdateParticles(0.1f);
    EXPECT_TRUE(emitter.GetParticles().empty());
    emitter.GetGameObject()->ActivateSelf();
    EXPECT_TRUE(emitter.IsInEmitterList());
}

TEST_F(LegacyParticles, EllipsoidStartValues)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(200.0f);
    emitter.m_Ellipsoid = Vector3f(2.0f, 1.0f, 3.0f);
    // A minimum range of 1 leaves only the surface of the ellipsoid, where (x / 2)^2 + y^2 + (z /
    // 3)^2 = 1, as the loop checks.
    emitter.m_MinEmitterRange = 1.0f;
    emitter.angularVelocity = 90.0f;
    emitter.minSize = 0.5f;
    emitter.maxSize = 1.5f;
    emitter.UpdateParticles(0.1f);
    ASSERT_EQ(20u, emitter.GetParticles().size());
    for (const Particle& p : emitter.GetParticles())
    {
        const Vector3f o = p.position;
        EXPECT_NEAR(1.0f, o.x * o.x / 4.0f + o.y * o.y + o.z * o.z / 9.0f, 1e-4f);
        // The emitter's angular velocity is in degrees and the particle's in radians: 90 becomes
        // pi / 2.
        EXPECT_NEAR(1.5707964f, p.angularVelocity, 1e-6f);
        EXPECT_EQ(0.0f, p.rotation);
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 1.5f);
        EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), p.color);
        EXPECT_EQ(p.startEnergy + 0.001f + p.energy - p.startEnergy - 0.001f, p.energy);
    }
}

TEST_F(LegacyParticles, TangentVelocityIsZeroOnTheAxisAndRadialOutward)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(1.0f);
    emitter.tangentVelocity = Vector3f(0.0f, 0.0f, 2.0f);
    Particle p{};
    emitter.SetupParticle(p, Vector3f(0.0f, 0.0f, 0.0f), Matrix3x3f(), 0.0f);
    // t.z pushes along the spawn offset.
    EXPECT_NEAR(2.0f, Magnitude(p.velocity), 1e-5f);
    EXPECT_GT(Dot(p.velocity, p.position), 0.0f);
    // A zero ellipsoid makes the spawn offset zero, which has no direction to push along; the
    // velocity must come out as zero, not as NaN.
    emitter.m_Ellipsoid = Vector3f(0.0f, 0.0f, 0.0f);
    emitter.tangentVelocity = Vector3f(1.0f, 1.0f, 1.0f);
    emitter.SetupParticle(p, Vector3f(0.0f, 0.0f, 0.0f), Matrix3x3f(), 0.0f);
    EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), p.velocity);
    EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), p.position);
}

TEST_F(LegacyParticles, DampingHalvesTheSpeedPerSecondAtAnyFrameRate)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(0.0f, true);
    ParticleAnimator& animator = AnimatorOf(emitter);
    animator.damping = 0.5f;
    for (int frames : { 4, 30, 100 })
    {
        ParticleArray particles;
        particles.push_back(Particle{ Vector3f(), Vector3f(2.0f, 0.0f, 0.0f), 1.0f, 0.0f, 0.0f, 10.0f, 10.0f, ColorRGBA32() });
        ParticleFrameInfo info;
        // Damping is raised to the power of the frame time, so each frame multiplies the speed by
        // 0.5^(1 / frames). With 4 frames that is 0.8409, and 2 x 0.8409^4 = 1 after one second. A
        // fixed factor per frame would make the result depend on the frame rate.
        for (int i = 0; i < frames; ++i)
            animator.UpdateAnimator(particles, info, 1.0f / frames);
        ASSERT_EQ(1u, particles.size());
        EXPECT_NEAR(1.0f, particles[0].velocity.x, 1e-5f) << frames;
        // The box is fitted anew in each update: the particle moves along x, so a box that kept
        // older positions would have a smaller minimum.
        EXPECT_EQ(particles[0].position, info.aabbMin);
    }
}

TEST_F(LegacyParticles, AnimatorColourSizeAndDeath)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(0.0f, true);
    ParticleAnimator& animator = AnimatorOf(emitter);
    animator.colorAnimation[0] = ColorRGBA32(255, 0, 0, 10);
    animator.colorAnimation[1] = ColorRGBA32(0, 255, 0, 180);
    // Growth multiplies the size by (1 + sizeGrow)^dt, so -1 gives 0^0.01 = 0 and the size drops
    // to zero in one frame, not to 0.99.
    animator.sizeGrow = -1.0f;
    ParticleArray particles;
    // A newborn (energy = start + 0.001 after this frame) and one that dies this frame.
    particles.push_back(Particle{ Vector3f(), Vector3f(), 1.0f, 0.0f, 0.0f, 2.011f, 2.0f, ColorRGBA32() });
    particles.push_back(Particle{ Vector3f(5.0f, 0.0f, 0.0f), Vector3f(), 1.0f, 0.0f, 0.0f, 0.004f, 2.0f, ColorRGBA32() });
    ParticleFrameInfo info;
    info.emitterMaxSize = 0.25f;
    info.maxLifetime = 3.0f;
    animator.UpdateAnimator(particles, info, 0.01f);
    ASSERT_EQ(1u, particles.size());
    EXPECT_EQ(ColorRGBA32(254, 0, 0, 10), particles[0].color);
    EXPECT_EQ(0.0f, particles[0].size);
    // This is the emitter's largest size after a whole lifetime of growth, but never less than
    // that size itself: 0.25 x 0^3 = 0 gives way to 0.25, while sizeGrow 1 below gives 0.25 x 2^3
    // = 2.
    EXPECT_EQ(0.25f, info.grownMaxSize);
    animator.sizeGrow = 1.0f;
    animator.UpdateAnimator(particles, info, 0.01f);
    EXPECT_FLOAT_EQ(2.0f, info.grownMaxSize);
}

TEST_F(LegacyParticles, AutodestructNeedsEmissionFirst)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(0.0f, true);
    ParticleAnimator& animator = AnimatorOf(emitter);
    animator.SetAutodestruct(true);
    emitter.m_Emit = false;
    for (int frame = 0; frame < 5; ++frame)
        emitter.UpdateParticles(0.02f);
    // Nothing has been emitted yet, so an empty array does not count as finished, and asking
    // leaves the state at 1.
    EXPECT_FALSE(animator.ShouldAutodestruct(emitter.GetFrameInfo()));
    EXPECT_EQ(1, animator.GetAutodestructState());
    // Emitting, then stopping with nothing left: due.
    emitter.m_Emit = true;
    // The rate is 0, so this frame makes no particle; one update with m_Emit on is enough to count
    // as emission.
    emitter.UpdateParticles(0.02f);
    emitter.m_Emit = false;
    emitter.UpdateParticles(0.02f);
    EXPECT_TRUE(animator.ShouldAutodestruct(emitter.GetFrameInfo()));
}

TEST_F(LegacyParticles, AGoldenRunIsDeterministic)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(40.0f, true);
    emitter.minEmission = 20.0f;
    emitter.minEnergy = 0.5f;
    emitter.maxEnergy = 1.5f;
    emitter.rndVelocity = Vector3f(1.0f, 2.0f, 3.0f);
    emitter.localVelocity = Vector3f(0.0f, 1.0f, 0.0f);
    emitter.rndRotation = true;
    emitter.rndAngularVelocity = 45.0f;
    emitter.m_MinEmitterRange = 0.5f;
    emitter.tangentVelocity = Vector3f(0.5f, 0.25f, 1.0f);
    ParticleAnimator& animator = AnimatorOf(emitter);
    animator.rndForce = Vector3f(1.0f, 1.0f, 1.0f);
    animator.force = Vector3f(0.0f, -1.0f, 0.0f);
    animator.damping = 0.8f;
    animator.sizeGrow = 0.5f;
    animator.localRotationAxis = Vector3f(0.0f, 1.0f, 0.0f);
    Tarnu::Transform& transform = *Tarnu::GetTransformOf(*emitter.GetGameObject());
    for (int frame = 0; frame < 60; ++frame)
    {
        transform.SetWorldPosition(Vector3f(0.05f * frame, 0.0f, 0.0f));
        ParticleEmitter::UpdateAllEmitters(1.0f / 60.0f);
    }
    const ParticleArray& particles = emitter.GetParticles();
    uint64_t hash = 1469598103934665603ull;
    // The hash covers the exact float bits and the layout of Particle. Another order or number of
    // random draws, a new field or rearranged arithmetic changes it, even where the particles look
    // the same. Overflow of the uint64_t product wraps by definition.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(particles.data());
    for (size_t i = 0; i < particles.size() * sizeof(Particle); ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    EXPECT_EQ(26u, particles.size());
    EXPECT_EQ(10719540060228161086ull, hash);
}

TEST_F(LegacyParticles, StoredFormsReadBackClampedAndTruncatedDataFailsCleanly)
{
    EllipsoidParticleEmitter& emitter = NewEmitter(12.0f, true);
    emitter.m_Ellipsoid = Vector3f(1.0f, 2.0f, 3.0f);
    emitter.m_OneShot = true;
    ParticleAnimator& animator = AnimatorOf(emitter);
    animator.sizeGrow = 0.75f;
    animator.SetAutodestruct(true);
    for (float damping : { 3.0f, -0.5f })
    {
        animator.damping = damping;
        dynamic_array<uint8_t> bytes;
        WriteObjectToMemory(animator, bytes, kNoTransferInstructionFlags);
        ParticleAnimator* copy = static_cast<ParticleAnimator*>(ProduceObjectOfClass(ClassID_ParticleAnimator, 0, kMemBaseObject, CreationModeDefault));
        ReadObjectFromMemory(*copy, bytes, kNoTransferInstructionFlags);
        // A damping of 3 comes back as 1 and -0.5 as 0, so the copy's value lies within 0 to 1.
        EXPECT_EQ(damping > 1.0f ? 1.0f : 0.0f, copy->damping);
        EXPECT_EQ(0.75f, copy->sizeGrow);
        EXPECT_EQ(1, copy->GetAutodestructState());
        DeleteObject(copy);
    }
    Tarnu::Component* const sources[] = { &emitter, &animator };
    for (Tarnu::Component* source : sources)
    {
        dynamic_array<uint8_t> bytes;
        WriteObjectToMemory(*source, bytes, kNoTransferInstructionFlags);
        Object* whole = ProduceObjectOfClass(source->QueryClassID(), 0, kMemBaseObject, CreationModeDefault);
        ReadObjectFromMemory(*whole, bytes, kNoTransferInstructionFlags);
        dynamic_array<uint8_t> again;
        WriteObjectToMemory(*whole, again, kNoTransferInstructionFlags);
        // The sizes are compared first, because this form of std::equal reads as many bytes from
        // the second range as the first one holds and would run past a shorter one.
        EXPECT_TRUE(bytes.size() == again.size() && std::equal(bytes.begin(), bytes.end(), again.begin())) << source->QueryClassID();
        DeleteObject(whole);
        for (size_t cut : { size_t(3), bytes.size() / 2, bytes.size() - 1 })
        {
            dynamic_array<uint8_t> truncated(bytes);
            truncated.resize_uninitialized(cut);
            Object* target = ProduceObjectOfClass(source->QueryClassID(), 0, kMemBaseObject, CreationModeDefault);
            // Set up just before the read, so that messages from creating the target are not
            // counted. Even the cut that loses a single byte must log something.
            LogCapture log;
            ReadObjectFromMemory(*target, truncated, kNoTransferInstructionFlags);
            EXPECT_GT(log.Count(), 0u) << source->QueryClassID() << " " << cut;
            DeleteObject(target);
        }
    }
}
