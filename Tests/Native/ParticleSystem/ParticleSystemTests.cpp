/*
 * Drives whole particle systems through the frame update and through serialization. The frame
 * tests create systems on active game objects, change settings or modules directly, run frames of
 * a chosen length and then read the runtime state, the live particles or the update list. The
 * raycast tests call the budget distribution without running a frame. The serialization tests
 * write a system to memory, or load a stored one, and read it into a fresh system on no game
 * object, so that whatever is found there came from the bytes or the defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A negative index marks a system that is not in the update list.
bool IsListed(ParticleSystem& system)
{
    return system.GetUpdateListIndex() >= 0;
}

// Prepares a system whose wish for raycasts follows from its particle count. Emission is turned
// off so the count stays as given, and the maximum is raised to 10000 so that it does not cap the
// 300 particles one test asks for. The particles go straight into the live storage, so no frame
// has to run first.
void MakeWorldCollider(ParticleSystem& system, int quality, int particles)
{
    system.m_CollisionModule->SetEnabled(true);
    system.m_CollisionModule->type = CollisionModule::kWorldCollision;
    system.m_CollisionModule->quality = quality;
    system.m_EmissionModule.SetEnabled(false);
    system.m_InitialModule.maxNumParticles = 10000;
    if (particles > 0)
        system.Emit(system.GetParticles(), 0.0f, 0.0f, 0, particles, 0);
}
} // namespace

class ParticleSystemComponent : public ParticleSystemTest
{
protected:
    JobScheduler m_Scheduler{ 0, 4 };
};

TEST_F(ParticleSystemComponent, CreatedSystemPlaysOnAwakeAndIsListed)
{
    ParticleSystem& system = NewSystem();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(IsListed(system));
    // The index kept by the system has to name its own slot in the list, not just be non-negative.
    EXPECT_EQ(&system, ParticleSystem::GetUpdateList()[system.GetUpdateListIndex()]);
}

// The emitter's matrices and scale, kept while a root's pose stays, follow each change of the
// transform's own pose and of its parent's, bit for bit.
TEST_F(ParticleSystemComponent, EmitterMatricesAndScaleFollowTheTransformAndItsParent)
{
    ParticleSystem& system = NewSystem();
    Tarnu::Transform& transform = *Tarnu::GetTransformOf(*system.GetGameObject());
    // Added to the fixture's list so that TearDown destroys the parent too.
    m_GameObjects.push_back(CreateGameObject("parent", "Transform", nullptr));
    Tarnu::Transform& parent = *Tarnu::GetTransformOf(*m_GameObjects.back());
    // The frame has to run before the comparison, because the state is brought up to date by the
    // update and not by the transform's setters. Comparing with memcmp is stricter than float
    // equality: even 0 and -0 differ.
    auto expectFollows = [&](const char* step) {
        RunFrame(m_Scheduler, 0.02f);
        const ParticleSystemRuntimeState& state = system.GetState();
        const Matrix4x4f localToWorld = transform.GetLocalToWorldMatrixNoScale();
        const Matrix4x4f worldToLocal = transform.GetWorldToLocalMatrixNoScale();
        const Vector3f scale = transform.GetLossyScale();
        EXPECT_EQ(0, std::memcmp(&localToWorld, &state.localToWorld, sizeof(localToWorld))) << step;
        EXPECT_EQ(0, std::memcmp(&worldToLocal, &state.worldToLocal, sizeof(worldToLocal))) << step;
        EXPECT_EQ(0, std::memcmp(&scale, &state.emitterScale, sizeof(scale))) << step;
    };
    expectFollows("first frame");
    transform.SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
    expectFollows("moved");
    // Nothing changed since the last frame, so this step checks that the values kept from it are
    // still right.
    expectFollows("still");
    transform.SetLocalRotation(AxisAngleToQuaternion(Vector3f(0.0f, 0.0f, 1.0f), 0.6f));
    expectFollows("turned");
    transform.SetLocalScale(Vector3f(2.0f, 1.0f, 0.5f));
    expectFollows("scaled");
    ASSERT_TRUE(transform.SetParentKeepingWorldPose(&parent, Tarnu::kWorldPositionStays));
    // From here the child's own local pose is left alone. Its world pose changes through the
    // parent, which a check of the local pose by itself would miss.
    parent.SetLocalPosition(Vector3f(-4.0f, 0.0f, 1.0f));
    expectFollows("parent moved");
    parent.SetLocalScale(Vector3f(3.0f, 3.0f, 3.0f));
    expectFollows("parent scaled");
    ASSERT_TRUE(transform.SetParentKeepingWorldPose(nullptr, Tarnu::kWorldPositionStays));
    expectFollows("root again");
}

TEST_F(ParticleSystemComponent, TheFirstSeedResetsOfTheProcessDrawFromTheCounter)
{
    // The initial module draws first and the shape module takes the next value, so swapping their
    // resets would break both lines. The states were recorded before any test ran, so the order of
    // the tests does not matter.
    EXPECT_EQ(XorshiftStateForSeed(4920).w, FirstResetInitialState().w);
    EXPECT_EQ(XorshiftStateForSeed(4921).w, FirstResetShapeState().w);
}

TEST_F(ParticleSystemComponent, NonLoopingSystemStopsEmittingThenLeavesWithItsLastParticle)
{
    ParticleSystem& system = NewSystem();
    system.GetSettings().looping = false;
    system.GetSettings().lengthInSec = 2.0f;
    system.m_EmissionModule.rate.scalar = 10.0f;
    system.m_EmissionModule.rate.Refresh();
    system.m_InitialModule.startLifetime.scalar = 1.0f;
    system.m_InitialModule.startLifetime.Refresh();

    int frames = 0;
    // Two seconds at 0.02 s take about 100 frames. The limit of 200 keeps a system that never
    // stops from hanging the test, and the check for 99 below leaves room for rounding in the
    // summed time.
    while (!system.GetState().stopEmitting && frames < 200)
    {
        RunFrame(m_Scheduler, 0.02f);
        ++frames;
    }
    ASSERT_TRUE(system.GetState().stopEmitting);
    EXPECT_FLOAT_EQ(2.0f, system.GetState().cycleTime);
    EXPECT_GE(frames, 99);
    EXPECT_TRUE(system.GetState().needsRestart);
    const size_t alive = system.GetParticles().Size();
    // At 10 particles per second and a lifetime of 1 s, about 10 are alive when emission ends. The
    // bound of 5 leaves slack.
    EXPECT_GT(alive, 5u);
    // Having stopped emitting is not the same as having stopped: the system plays on while
    // particles remain.
    EXPECT_TRUE(system.IsPlaying());

    // No more emission; the particles age out over the next second.
    RunFrame(m_Scheduler, 0.02f);
    EXPECT_LE(system.GetParticles().Size(), alive);
    for (frames = 0; system.GetParticles().Size() > 0 && frames < 100; ++frames)
    {
        // Checked before each frame, since the frame that removes the last particle also takes the
        // system off the list. The 100 frames allowed are twice the particles' lifetime.
        EXPECT_TRUE(IsListed(system));
        RunFrame(m_Scheduler, 0.02f);
    }
    EXPECT_EQ(0u, system.GetParticles().Size());
    EXPECT_FALSE(IsListed(system));
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemComponent, SubStepsAreAtMostThirtyMilliseconds)
{
    SetParticleGravitySource(TestGravity);
    ParticleSystem& system = NewSystem();
    system.m_EmissionModule.SetEnabled(false);
    // Without a start speed, gravity is the sole cause of movement, so position and velocity can
    // be computed by hand.
    system.m_InitialModule.startSpeed.scalar = 0.0f;
    system.m_InitialModule.startSpeed.Refresh();
    system.m_InitialModule.gravityModifier = 1.0f;
    EmitNow(system, 1);
    RunFrame(m_Scheduler, 0.1f);
    // Four steps of 0.025 s under g = 10: y = -10 h^2 (1 + 2 + 3 + 4).
    EXPECT_NEAR(0.1f, system.GetState().cycleTime, 1e-6f);
    // The velocity is advanced before the position, which gives -0.0625 here. One undivided step
    // of 0.1 s would give -0.1, so this value also shows how the frame was split: 0.1 / 0.03
    // rounds up to four steps.
    EXPECT_NEAR(-10.0f * 0.025f * 0.025f * 10.0f, system.GetParticles().position[0].y, 1e-5f);
    EXPECT_NEAR(-1.0f, system.GetParticles().velocity[0].y, 1e-5f);
}

TEST_F(ParticleSystemComponent, SpeedZeroAndTinyFramesChangeNothing)
{
    ParticleSystem& frozen = NewSystem();
    frozen.GetSettings().speed = 0.0f;
    EmitNow(frozen, 3);
    // A copy, not a reference, so that it still holds the old times after the frame.
    const ParticleSystemRuntimeState before = frozen.GetState();
    const float lifetime = frozen.GetParticles().lifetime[0];
    RunFrame(m_Scheduler, 0.05f);
    EXPECT_EQ(3u, frozen.GetParticles().Size());
    EXPECT_EQ(lifetime, frozen.GetParticles().lifetime[0]);
    EXPECT_EQ(before.cycleTime, frozen.GetState().cycleTime);
    EXPECT_EQ(before.accumulatedTime, frozen.GetState().accumulatedTime);

    // A frame below 0.0001 s neither prepares (the staging stays unmerged) nor simulates.
    ParticleSystem& system = NewSystem();
    // Emitted into the staging storage instead of the live one, because the merge of the two is
    // what shows whether a frame was prepared.
    system.Emit(system.GetStagingParticles(), 0.0f, 0.0f, 0, 2, 0);
    RunFrame(m_Scheduler, 0.00005f);
    EXPECT_EQ(2u, system.GetStagingParticles().Size());
    EXPECT_EQ(0u, system.GetParticles().Size());
    EXPECT_EQ(0.0f, system.GetState().cycleTime);
    RunFrame(m_Scheduler, 0.02f);
    EXPECT_EQ(0u, system.GetStagingParticles().Size());
    // At least two, not exactly two: emission is still on and may add particles in the same frame.
    EXPECT_GE(system.GetParticles().Size(), 2u);
}

TEST_F(ParticleSystemComponent, StartDelayIsConsumedBeforeTheFirstStep)
{
    ParticleSystem& full = NewSystem();
    ParticleSystem& partial = NewSystem();
    for (ParticleSystem* system : { &full, &partial })
    {
        system->m_EmissionModule.rate.scalar = 100.0f;
        system->m_EmissionModule.rate.Refresh();
    }
    full.GetSettings().startDelay = 1.0f;
    partial.GetSettings().startDelay = 0.9f;
    // NewSystem returns a system that is already playing, so Play follows once the delays are set.
    full.Play();
    partial.Play();
    for (int frame = 1; frame <= 3; ++frame)
        RunFrame(m_Scheduler, 0.25f);
    // Three frames make 0.75 s, still short of the 0.9 s delay, so no step has run yet.
    EXPECT_EQ(0.0f, partial.GetState().cycleTime);
    RunFrame(m_Scheduler, 0.25f);
    // Four frames of 0.25 s use up the delay of 1 s exactly. These values are exact in binary, so
    // no rounding remainder can start a step early.
    EXPECT_EQ(0.0f, full.GetState().cycleTime);
    EXPECT_EQ(0u, full.GetParticles().Size());
    // 0.1 s left over: three steps of 0.25 / 9 s, the rest kept for the next frame.
    const float step = 0.25f / 9.0f;
    // A frame of 0.25 s is cut into nine steps of about 0.0278 s. Three of them fit into the
    // remaining 0.1 s and make 0.0833 s, while about 0.0167 s waits for the next frame.
    EXPECT_NEAR(3.0f * step, partial.GetState().cycleTime, 1e-5f);
    EXPECT_GT(partial.GetParticles().Size(), 0u);
    RunFrame(m_Scheduler, 0.25f);
    EXPECT_GT(full.GetState().cycleTime, 0.2f);
    EXPECT_GT(full.GetParticles().Size(), 0u);
}

TEST_F(ParticleSystemComponent, DeactivatedSystemsLeaveTheListAndStopSimulating)
{
    ParticleSystem& kept = NewSystem();
    ParticleSystem& dropped = NewSystem();
    EmitNow(dropped, 2);
    dropped.GetGameObject()->DeactivateSelf(kDefaultAwakeFromLoad);
    EXPECT_FALSE(IsListed(dropped));
    RunFrame(m_Scheduler, 0.02f);
    EXPECT_TRUE(IsListed(kept));
    EXPECT_GT(kept.GetState().cycleTime, 0.0f);
    // The time is still zero because the system left the list before its first frame. The kept
    // system, run in the same frame, shows that the update itself did happen.
    EXPECT_EQ(0.0f, dropped.GetState().cycleTime);
    // Playing needs an active object.
    dropped.Play();
    EXPECT_FALSE(IsListed(dropped));
}

TEST_F(ParticleSystemComponent, RaycastBudgetIsSharedInListOrder)
{
    ParticleSystem& a = NewSystem();
    ParticleSystem& b = NewSystem();
    ParticleSystem& c = NewSystem();
    ParticleSystem& unlimited = NewSystem();
    MakeWorldCollider(a, 1, 10);
    MakeWorldCollider(b, 1, 80);
    MakeWorldCollider(c, 1, 80);
    MakeWorldCollider(unlimited, 0, 300);
    ParticleSystem::DistributeRaycastBudget(100);
    EXPECT_EQ(10, a.GetRaycastBudget());
    // The three limited systems want 170 rays but share 100. The first needs just 10. The other
    // two want 80 each, yet the one earlier in the list gets 57 and the later one 33, and 10 + 57
    // + 33 spends the budget exactly.
    EXPECT_EQ(57, b.GetRaycastBudget());
    EXPECT_EQ(33, c.GetRaycastBudget());
    // Quality 0 stands outside the shared budget: the system gets one ray for each of its 300
    // particles, three times what the others divide.
    EXPECT_EQ(300, unlimited.GetRaycastBudget());
}

TEST_F(ParticleSystemComponent, HighQualityCollisionCastsEveryFifthFrame)
{
    ParticleSystem& system = NewSystem();
    MakeWorldCollider(system, 2, 20);
    std::string pattern;
    for (int frame = 0; frame < 10; ++frame)
    {
        // No frame is run in between, so the five-frame rhythm is counted by the distribution
        // calls themselves. The budget of 100 exceeds the 20 particles, so a zero comes from the
        // rhythm and not from a shortage.
        ParticleSystem::DistributeRaycastBudget(100);
        pattern += system.GetRaycastBudget() > 0 ? 'x' : '.';
    }
    EXPECT_EQ("....x....x", pattern);
}

TEST_F(ParticleSystemComponent, SubEmitterIgnoresPlay)
{
    ParticleSystem& parent = NewSystem();
    ParticleSystem& child = NewSystem();
    // The child started playing when it was created. These flags put it into the state of a
    // stopped system, so that a Play that took effect would be visible.
    child.GetState().playing = false;
    child.GetState().needsRestart = true;
    parent.m_SubModule->SetEnabled(true);
    parent.m_SubModule->subEmitters[kSubEmitterDeath][1] = &child;
    // The parent's reference turns the child into a sub-emitter during the frame update, so the
    // flags below hold after a frame and not right after the assignment.
    RunFrame(m_Scheduler, 0.02f);
    EXPECT_TRUE(child.GetState().isSubEmitter);
    EXPECT_TRUE(child.GetState().stopEmitting);
    child.Play();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemComponent, SerializedFormRoundTripsWithItsClamps)
{
    ParticleSystem& source = NewSystem();
    // Several values are out of range on purpose and have to come back clamped: length 0.01 as
    // 0.1, delay -1 as 0, burst count 6 as 4 and particle maximum -4 as 0. The others are in range
    // and must return unchanged.
    source.GetSettings().lengthInSec = 0.01f;
    source.GetSettings().startDelay = -1.0f;
    source.GetSettings().speed = 2.5f;
    source.GetSettings().randomSeed = 77;
    source.GetSettings().looping = false;
    source.m_EmissionModule.burstCount[2] = 12;
    source.m_EmissionModule.burstTime[2] = 0.5f;
    source.m_EmissionModule.m_BurstCount = 6;
    source.m_InitialModule.maxNumParticles = -4;
    source.m_InitialModule.gravityModifier = 0.5f;
    source.m_InitialModule.startSize.minMaxState = kMinMaxRandomBetweenScalars;
    source.m_UVModule->tilesX = 4;
    source.m_ClampVelocityModule->dampen = 0.25f;
    source.m_CollisionModule->quality = 2;
    source.m_CollisionModule->voxelSize = 0.75f;

    // Pairs the lifetime put into the source with the one expected after reading: below the range,
    // above it and within it.
    struct Lifetime
    {
        float stored, read;
    };
    for (const Lifetime& lifetime : { Lifetime{ 0.0f, 0.05f }, Lifetime{ 1e9f, 1e8f }, Lifetime{ 3.0f, 3.0f } })
    {
        source.m_InitialModule.startLifetime.scalar = lifetime.stored;
        dynamic_array<uint8_t> bytes;
        WriteObjectToMemory(source, bytes, kNoTransferInstructionFlags);
        // A new target for each pass, so no value from the previous read can make a check succeed.
        LooseParticleSystem loose;
        ParticleSystem& target = *loose.system;
        LogCapture log;
        ReadObjectFromMemory(target, bytes, kNoTransferInstructionFlags);
        // Clamping is silent: out-of-range values in complete data are corrected without a log
        // message.
        EXPECT_EQ(0u, log.Count());
        EXPECT_EQ(lifetime.read, target.m_InitialModule.startLifetime.scalar);
        EXPECT_FLOAT_EQ(0.1f, target.GetSettings().lengthInSec);
        EXPECT_EQ(0.0f, target.GetSettings().startDelay);
        EXPECT_EQ(2.5f, target.GetSettings().speed);
        EXPECT_EQ(77u, target.GetSettings().randomSeed);
        EXPECT_FALSE(target.GetSettings().looping);
        EXPECT_EQ(0, target.m_InitialModule.maxNumParticles);
        EXPECT_EQ(0.5f, target.m_InitialModule.gravityModifier);
        EXPECT_EQ(kMinMaxRandomBetweenScalars, target.m_InitialModule.startSize.minMaxState);
        EXPECT_EQ(4, target.m_EmissionModule.m_BurstCount);
        EXPECT_EQ(12, target.m_EmissionModule.burstCount[2]);
        EXPECT_EQ(0.5f, target.m_EmissionModule.burstTime[2]);
        EXPECT_EQ(4, target.m_UVModule->tilesX);
        EXPECT_EQ(0.25f, target.m_ClampVelocityModule->dampen);
        EXPECT_EQ(2, target.m_CollisionModule->quality);
        EXPECT_EQ(0.75f, target.m_CollisionModule->voxelSize);
    }
}

TEST_F(ParticleSystemComponent, AStoredSimulationSpeedIsBoundedOnBothSides)
{
    ParticleSystem& source = NewSystem();
    struct Speed
    {
        float stored, read;
    };
    const Speed speeds[] = { { 2.5f, 2.5f }, { -3.0f, 0.0f }, { 1e30f, ParticleSystemSettings::kMaxSimulationSpeed },
                             { std::numeric_limits<float>::quiet_NaN(), 0.0f } };
    for (const Speed& speed : speeds)
    {
        source.GetSettings().speed = speed.stored;
        dynamic_array<uint8_t> bytes;
        WriteObjectToMemory(source, bytes, kNoTransferInstructionFlags);
        LooseParticleSystem loose;
        ReadObjectFromMemory(*loose.system, bytes, kNoTransferInstructionFlags);
        EXPECT_EQ(speed.read, loose.system->GetSettings().speed) << speed.stored;
    }
}

TEST_F(ParticleSystemComponent, StoredModulesStayOnAndCollisionValuesAreClamped)
{
    ParticleSystem& source = NewSystem();
    source.m_ShapeModule.SetEnabled(true);
    source.m_VelocityModule->SetEnabled(true);
    source.m_CollisionModule->SetEnabled(true);
    source.m_CollisionModule->particleRadius = 0.0f;
    source.m_CollisionModule->bounce = 3.0f;
    source.m_CollisionModule->dampen = -1.0f;
    source.m_CollisionModule->energyLossOnCollision = 2.0f;
    source.m_SubModule->SetEnabled(true);
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(source, bytes, kNoTransferInstructionFlags);

    LooseParticleSystem loose;
    ParticleSystem& target = *loose.system;
    ReadObjectFromMemory(target, bytes, kNoTransferInstructionFlags);
    // The casts are needed because a braced list in a range-based for must have elements of one
    // type, and these pointers are of different module classes.
    for (ParticleSystemModule* module : { static_cast<ParticleSystemModule*>(target.m_CollisionModule), static_cast<ParticleSystemModule*>(target.m_SubModule),
                                          static_cast<ParticleSystemModule*>(&target.m_ShapeModule), static_cast<ParticleSystemModule*>(target.m_VelocityModule) })
        EXPECT_TRUE(module->GetEnabled());
    // Each value was stored outside its range and lands on the nearer bound: radius 0 on 0.01,
    // bounce 3 on 2, dampen -1 on 0 and energy loss 2 on 1.
    EXPECT_EQ(0.01f, target.m_CollisionModule->particleRadius);
    EXPECT_EQ(2.0f, target.m_CollisionModule->bounce);
    EXPECT_EQ(0.0f, target.m_CollisionModule->dampen);
    EXPECT_EQ(1.0f, target.m_CollisionModule->energyLossOnCollision);
}

TEST_F(ParticleSystemComponent, TruncatedDataFailsCleanly)
{
    ParticleSystem& source = NewSystem();
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(source, bytes, kNoTransferInstructionFlags);
    // Cuts inside the first bytes, in the middle and one byte before the end. The last one checks
    // that even the smallest shortage is reported.
    for (size_t cut : { size_t(3), bytes.size() / 2, bytes.size() - 1 })
    {
        // Works on a copy, because the next cut needs the full data again.
        dynamic_array<uint8_t> truncated(bytes);
        truncated.resize_uninitialized(cut);
        LooseParticleSystem loose;
        ParticleSystem& target = *loose.system;
        LogCapture log;
        ReadObjectFromMemory(target, truncated, kNoTransferInstructionFlags);
        EXPECT_GT(log.Count(), 0u) << cut;
        // The clamps still hold for whatever was read.
        EXPECT_GE(target.GetSettings().lengthInSec, 0.1f);
        EXPECT_LE(target.m_EmissionModule.m_BurstCount, 4);
        EXPECT_GE(target.m_InitialModule.maxNumParticles, 0);
    }
}

TEST_F(ParticleSystemComponent, AStoredSystemReadsAndWritesBackByteForByte)
{
    // Written to the stored layout by hand: the fuzz seed of the particle system reader.
    const char* source = std::getenv("TARNU_SOURCE_DIR");
    // Asserted rather than expected: building a std::string from a null pointer is undefined, so
    // the test has to end here if the variable is not set.
    ASSERT_NE(nullptr, source);
    std::ifstream file(std::string(source) + "/Tests/Fuzz/Seeds/ParticleSystemRead/stored-system", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. The binary mode above prevents newline translation from altering the bytes.
    const std::vector<char> stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(stored.empty());
    dynamic_array<uint8_t> bytes;
    bytes.assign(reinterpret_cast<const uint8_t*>(stored.data()), reinterpret_cast<const uint8_t*>(stored.data()) + stored.size());

    LooseParticleSystem loose;
    ParticleSystem& system = *loose.system;
    LogCapture log;
    ReadObjectFromMemory(system, bytes, kNoTransferInstructionFlags);
    EXPECT_EQ(0u, log.Count());
    EXPECT_EQ(3.0f, system.GetSettings().lengthInSec);
    EXPECT_EQ(42u, system.GetSettings().randomSeed);
    EXPECT_FALSE(system.GetSettings().prewarm);
    EXPECT_EQ(2.0f, system.m_InitialModule.startLifetime.scalar);
    EXPECT_FLOAT_EQ(6.0f * 5.0f, system.m_InitialModule.startSpeed.Evaluate(0.0f, 0.0f));
    EXPECT_EQ(kMinMaxGradientRandomBetweenColors, system.m_InitialModule.startColor.minMaxState);
    EXPECT_EQ(500, system.m_InitialModule.maxNumParticles);
    EXPECT_EQ(0.25f, system.m_InitialModule.gravityModifier);
    EXPECT_EQ(2, system.m_EmissionModule.m_BurstCount);
    EXPECT_EQ(12, system.m_EmissionModule.burstCount[1]);
    EXPECT_EQ(1.5f, system.m_EmissionModule.burstTime[1]);
    EXPECT_TRUE(system.m_EmissionModule.rate.isOptimized);
    EXPECT_FLOAT_EQ(20.0f, system.m_EmissionModule.rate.Evaluate(0.5f, 1.0f));
    EXPECT_EQ(4, system.m_UVModule->tilesX);
    EXPECT_EQ(1, system.m_CollisionModule->type);
    EXPECT_EQ(2, system.m_CollisionModule->quality);
    EXPECT_EQ(0.75f, system.m_CollisionModule->voxelSize);

    dynamic_array<uint8_t> written;
    WriteObjectToMemory(system, written, kNoTransferInstructionFlags);
    // The equal size has to be established first, since memcmp reads bytes.size() bytes from both
    // buffers. A stored value outside its clamp would be written back changed, so the seed file
    // has to hold values within range.
    ASSERT_EQ(bytes.size(), written.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), written.data(), bytes.size()));
}
