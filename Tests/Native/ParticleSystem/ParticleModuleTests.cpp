/*
 * Runs the particle modules over small particle sets and compares the arrays they write with
 * values worked out separately, either by the curve's or gradient's own evaluation or by hand.
 * FillRandomParticles and CurveInMode supply the input: one sets up the particle arrays, the other
 * a curve whose keys decide which evaluation path it takes. Most tests call a module's Update
 * directly on a range of particles, with settings and state filled in by the test. Two go through
 * a whole ParticleSystem instead: one writes it to memory and reads it back, the other emits,
 * steps the simulation and asks for the drawing values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Runtime/ParticleSystem/Modules/ParticleCurveLoops.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"

namespace
{
// Particles of random ages, seeds and velocities.
void FillRandomParticles(ParticleStorage& particles, size_t n)
{
    particles.Resize(n);
    // The rotational speed array is enabled apart from Resize; the rotation module's results are
    // read from it.
    particles.EnableRotationalSpeed();
    // The seed is fixed, so two storages filled with the same n hold identical particles. The
    // loops test depends on this when it compares a limited set with an untouched one.
    XorShiftRandom random(99);
    for (size_t i = 0; i < n; ++i)
    {
        particles.startLifetime[i] = 1.0f + 4.0f * random.GetFloat();
        // lifetime is the time left, not the time lived, so it is drawn as a fraction of
        // startLifetime.
        particles.lifetime[i] = particles.startLifetime[i] * random.GetFloat();
        particles.randomSeed[i] = random.Get();
        particles.position[i] = Vector3f(0, 0, 0);
        particles.velocity[i] = Vector3f(random.GetFloat() * 4 - 2, random.GetFloat() * 4 - 2, random.GetFloat());
        // This is not zero, so a module that overwrote the animated velocity instead of adding to
        // it would be noticed.
        particles.animatedVelocity[i] = Vector3f(0.5f, 0, 0);
        particles.rotation[i] = 0.0f;
        particles.color[i] = ColorRGBA32(255, 128, 64, 255);
        particles.size[i] = 1.0f;
    }
}

void SetKeys(AnimationCurve& curve, std::initializer_list<Keyframe> keys)
{
    std::vector<Keyframe> list(keys);
    curve.AssignKeys(list.data(), int(list.size()));
}

// One curve in the given mode: the optimized forms where the keys allow, the general evaluation
// for four keys.
MinMaxCurve CurveInMode(int16_t mode, bool optimizable, float scale)
{
    MinMaxCurve curve;
    curve.scalar = scale;
    // The mode decides which of the scalar and the two curves count; all of them are filled in
    // whatever the mode, so one helper serves every case.
    curve.minMaxState = mode;
    if (optimizable)
    {
        SetKeys(curve.maxCurve, { Keyframe(0, 1, 0, 2), Keyframe(0.4f, 2, 1, 1), Keyframe(1, -1, 0, 0) });
        SetKeys(curve.minCurve, { Keyframe(0, -2, 0, 0), Keyframe(1, 0.5f, 0, 0) });
    }
    else
    {
        SetKeys(curve.maxCurve, { Keyframe(0, 1, 0, 0), Keyframe(0.3f, 2, 0, 0), Keyframe(0.6f, -1, 0, 0), Keyframe(1, 0, 0, 0) });
        // The first key sits at 0.1, not 0, so ages below 0.1 fall before the curve's first key.
        SetKeys(curve.minCurve, { Keyframe(0.1f, -2, 0, 0), Keyframe(1, 0.5f, 0, 0) });
    }
    // Refresh comes last, once scalar, mode and keys are all in place. The loops test reads
    // isOptimized from the result.
    curve.Refresh();
    return curve;
}

struct CurveCase
{
    const char* name;
    int16_t mode;
    // Picks the key set in CurveInMode and is also the value isOptimized is expected to have.
    bool optimizable;
};

const CurveCase kCurveCases[] = {
    { "constant", kMinMaxScalar, true },
    { "curve", kMinMaxCurve, true },
    { "two curves", kMinMaxRandomBetweenCurves, true },
    { "curve, general", kMinMaxCurve, false },
    { "two curves, general", kMinMaxRandomBetweenCurves, false },
    { "two constants", kMinMaxRandomBetweenScalars, true },
};

// The first float draw of the generator of seed + offset, and the k-th.
float Draw(uint32_t seed, uint32_t offset, int k)
{
    // r holds the three draws made from one seed, so k runs from 0 to 2. Each module has its own
    // offset, which gives one particle different draws in different modules.
    return ParticleRandom3(seed, offset).r[k];
}
} // namespace

TEST(ParticleModules, EveryLoopEqualsTheGeneralEvaluationInEveryCurveMode)
{
    ParticleSystemSettings settings;
    ParticleSystemRuntimeState state;
    for (const CurveCase& c : kCurveCases)
    {
        SCOPED_TRACE(c.name);
        ParticleStorage particles;
        FillRandomParticles(particles, 64);
        // Checked first, because a curve that took the other path would let the comparisons below
        // pass without exercising the loop this case is meant for.
        ASSERT_EQ(c.optimizable, CurveInMode(c.mode, c.optimizable, 1).isOptimized);

        VelocityModule velocity;
        // The three axes have different scales, one of them negative, so in the constant mode
        // mixed-up components cannot go unnoticed.
        velocity.x = CurveInMode(c.mode, c.optimizable, 1.5f);
        velocity.y = CurveInMode(c.mode, c.optimizable, -2.0f);
        velocity.z = CurveInMode(c.mode, c.optimizable, 0.5f);
        SizeModule size;
        size.value = CurveInMode(c.mode, c.optimizable, 2.0f);
        RotationModule rotation;
        rotation.value = CurveInMode(c.mode, c.optimizable, 3.0f);
        UVModule sheet;
        sheet.frameOverTime = CurveInMode(c.mode, c.optimizable, 0.7f);
        sheet.cycles = 2.0f;
        ClampVelocityModule limit;
        limit.magnitude = CurveInMode(c.mode, c.optimizable, 0.5f);
        limit.dampen = 0.5f;

        // The limit changes velocities in place, so it gets a storage of its own, and a second
        // identical fill keeps the speeds from before. It cannot share particles with the velocity
        // module, which alters animatedVelocity.
        ParticleStorage limited, original;
        FillRandomParticles(limited, 64);
        FillRandomParticles(original, 64);
        // Sizes start at 1 so that the multiplied result is the curve value itself.
        std::vector<float> sizes(64, 1.0f), frames(64, 0.0f);
        velocity.Update(settings, state, particles, 0, 64);
        size.Update(particles, sizes.data(), 0, 64);
        rotation.Update(settings, state, particles, 0, 64);
        sheet.Update(particles, frames.data(), 0, 64);
        limit.Update(settings, state, limited, 0, 64);
        for (size_t i = 0; i < 64; ++i)
        {
            const float a = NormalizedAge(particles, i);
            const uint32_t seed = particles.randomSeed[i];
            const Vector3f v(velocity.x.Evaluate(a, Draw(seed, 0xe0fbd834u, 0)), velocity.y.Evaluate(a, Draw(seed, 0xe0fbd834u, 1)),
                             velocity.z.Evaluate(a, Draw(seed, 0xe0fbd834u, 2)));
            // Compared exactly, not within a tolerance: the module's loop has to give the same
            // float as Evaluate, added to the 0.5 from the fill.
            ASSERT_EQ(Vector3f(0.5f, 0, 0) + v, particles.animatedVelocity[i]) << i;
            // The curves dip below zero, and a negative size has to come out as 0.
            ASSERT_EQ(std::max(size.value.Evaluate(a, Draw(seed, 0x8d2c8431u, 0)), 0.0f), sizes[i]) << i;
            ASSERT_EQ(rotation.value.Evaluate(a, Draw(seed, 0x6aed452eu, 0)), particles.rotationalSpeed[i]) << i;
            const float x = 2.0f * sheet.frameOverTime.Evaluate(a, Draw(seed, 0x13740583u, 0));
            // Only the fraction of the cycled position is kept: 1.4 gives 0.4, and -0.3 gives 0.7
            // because floor rounds down.
            ASSERT_EQ(x - std::floor(x), frames[i]) << i;
            const Vector3f w = limited.velocity[i] + limited.animatedVelocity[i];
            const float L = limit.magnitude.Evaluate(a, Draw(seed, 0x13371337u, 0));
            const float m = Magnitude(original.velocity[i] + original.animatedVelocity[i]);
            // The limit acts on the sum of both velocities. A speed within L stays; with dampen
            // 0.5 a faster one goes half the way to L, so a speed of 2 under a limit of 0.5
            // becomes 1.25.
            ASSERT_NEAR(m <= L ? m : 0.5f * m + 0.5f * L, Magnitude(w), 1e-5f) << i;
        }
    }
}

TEST(ParticleModules, VelocityLimitDampensAndStopsNearlyStillParticles)
{
    ParticleSystemSettings settings;
    ParticleSystemRuntimeState state;
    ClampVelocityModule limit;
    limit.magnitude.scalar = 1.0f;
    // (3, 4, 0) has length 5 and the limit is 1. Dampen 1 brings the length to 1, dampen 0.5 to 3,
    // and dampen 0 leaves it at 5. The fourth case is far below the limit yet must become zero,
    // which the 1e-6 tolerance can tell from 0.000005. With separate axes each component is
    // limited by itself and keeps its sign, so 0.5 stays as it is.
    const struct { float dampen; bool separate; Vector3f velocity; Vector3f expected; } cases[] = {
        { 0.0f, false, Vector3f(3, 4, 0), Vector3f(3, 4, 0) },
        { 1.0f, false, Vector3f(3, 4, 0), Vector3f(0.6f, 0.8f, 0) },
        { 0.5f, false, Vector3f(3, 4, 0), Vector3f(1.8f, 2.4f, 0) },
        { 1.0f, false, Vector3f(0, 0.000005f, 0), Vector3f(0, 0, 0) },
        { 1.0f, true, Vector3f(-3, 0.5f, 2), Vector3f(-1, 0.5f, 1) },
    };
    for (const auto& c : cases)
    {
        ParticleStorage particles;
        FillRandomParticles(particles, 1);
        // The fill leaves 0.5 along x here, which would count towards the limited speed, so it is
        // cleared after the fill.
        particles.animatedVelocity[0] = Vector3f(0, 0, 0);
        particles.velocity[0] = c.velocity;
        limit.dampen = c.dampen;
        limit.separateAxis = c.separate;
        limit.x.scalar = limit.y.scalar = limit.z.scalar = 1.0f;
        limit.Update(settings, state, particles, 0, 1);
        const Vector3f v = particles.velocity[0];
        EXPECT_NEAR(c.expected.x, v.x, 1e-6f);
        EXPECT_NEAR(c.expected.y, v.y, 1e-6f);
        EXPECT_NEAR(c.expected.z, v.z, 1e-6f);
    }
}

TEST(ParticleModules, AWorldForceIsTurnedIntoTheLocalSimulation)
{
    ParticleSystemSettings settings;
    // The simulation runs in local space, so a force given in world space has to be rotated before
    // it is added.
    settings.moveWithTransform = true;
    ParticleSystemRuntimeState state;
    // Half a turn about z.
    state.localToWorld.MakeFromAxes(Vector3f(-1, 0, 0), Vector3f(0, -1, 0), Vector3f(0, 0, 1));
    // Nothing in this test derives worldToLocal from localToWorld, so the inverse is set by hand.
    InvertAffineMatrix(state.localToWorld, state.worldToLocal);
    ForceModule force;
    force.inWorldSpace = true;
    force.x.scalar = 0.0f;
    force.y.scalar = -10.0f;
    force.z.scalar = 0.0f;
    ParticleStorage particles;
    FillRandomParticles(particles, 1);
    particles.velocity[0] = Vector3f(0, 0, 0);
    // The half turn makes the world force of -10 along y a local +10; over 0.5 seconds that adds
    // 5.
    force.Update(settings, state, particles, 0, 1, 0.5f);
    EXPECT_NEAR(0.0f, particles.velocity[0].x, 1e-5f);
    EXPECT_NEAR(5.0f, particles.velocity[0].y, 1e-5f);

    // Randomized per frame: two steps draw different values.
    force.inWorldSpace = false;
    force.y = CurveInMode(kMinMaxRandomBetweenScalars, true, 1.0f);
    force.randomizePerFrame = true;
    force.Update(settings, state, particles, 0, 1, 1.0f);
    const float first = particles.velocity[0].y;
    force.Update(settings, state, particles, 0, 1, 1.0f);
    // The velocity was about 5 after the world force, so the left side is what the first step
    // added and the right side what the second added.
    EXPECT_NE(first - 5.0f, particles.velocity[0].y - first);
}

TEST(ParticleModules, ExternalForceSourcesPushAndPullWithinTheirReach)
{
    ParticleSystemSettings settings;
    settings.moveWithTransform = false;
    ParticleSystemRuntimeState state;
    state.boundsMin = Vector3f(-1, -1, -1);
    state.boundsMax = Vector3f(1, 1, 1);
    ExternalForcesModule module;
    module.multiplier = 2.0f;
    ExternalForceSource wind, far, near, pointless;
    wind.forward = Vector3f(1, 0, 0);
    // Mode 1 is the spherical kind; wind keeps the default mode and pushes along its forward axis.
    far.mode = near.mode = pointless.mode = 1;
    far.position = Vector3f(10, 0, 0);
    near.position = Vector3f(0, 2, 0);
    near.radius = 2.0f;
    pointless.radius = 0.0f;
    // The list is shared beyond this test and links to these local objects, so they must be taken
    // out again before they go out of scope.
    for (ExternalForceSource* source : { &wind, &far, &near, &pointless })
        source->InsertBefore(GetExternalForcesList());
    module.PrepareSources(settings, state);
    // All four are gathered, even the one with radius 0; that far and pointless add nothing shows
    // only in Update.
    ASSERT_EQ(4u, state.externalForces.size());
    ParticleStorage particles;
    FillRandomParticles(particles, 1);
    particles.position[0] = Vector3f(0, 1, 0);
    particles.velocity[0] = Vector3f(0, 0, 0);
    module.Update(settings, state, particles, 0, 1, 0.5f);
    // Wind 1 x 2 x 0.5 along x; the near sphere at half its radius: 2 x (1 - 0.25) x 0.5 up.
    EXPECT_NEAR(1.0f, particles.velocity[0].x, 1e-6f);
    // The particle is at distance 1 from a source of radius 2, and the falloff is one minus the
    // square of that ratio. The source lies above the particle and the velocity gained points up,
    // so this force pulls.
    EXPECT_NEAR(0.75f, particles.velocity[0].y, 1e-6f);
    // Dividing by the zero radius could leave a NaN or an infinity here.
    EXPECT_TRUE(std::isfinite(particles.velocity[0].z));
    for (ExternalForceSource* source : { &wind, &far, &near, &pointless })
        source->RemoveFromList();
    ExternalForcesModule::ReleaseSources(state);
}

TEST(ParticleModules, GradientsTintColours)
{
    ParticleStorage particles;
    FillRandomParticles(particles, 8);
    ColorModule color;
    std::vector<ColorRGBA32> out(8, ColorRGBA32(200, 100, 50, 255));
    color.value.maxColor = ColorRGBA32(255, 255, 255, 255);
    // Update multiplies the colours already in out, and the same buffer runs through the first
    // three calls. White and the default gradient must therefore leave it unchanged for the later
    // checks to hold.
    color.Update(particles, out.data(), 0, 8);
    EXPECT_EQ(ColorRGBA32(200, 100, 50, 255), out[3]);
    color.value.minMaxState = kMinMaxGradientGradient;
    color.Update(particles, out.data(), 0, 8);
    EXPECT_EQ(ColorRGBA32(200, 100, 50, 255), out[5]);
    color.value.minMaxState = kMinMaxGradientColor;
    color.value.maxColor = ColorRGBA32(255, 0, 255, 255);
    color.Update(particles, out.data(), 0, 8);
    EXPECT_EQ(ColorRGBA32(200, 0, 50, 255), out[0]);

    // The baked tables follow the gradient's own evaluation.
    GradientNEW& g = color.value.maxGradient;
    // The keys are edited in place after an earlier gradient Update and without any refresh call,
    // so the next Update must not work from the old table.
    g.m_Keys[0] = ColorRGBA32(0, 255, 40, 255);
    g.m_Keys[1] = ColorRGBA32(255, 0, 200, 255);
    color.value.minMaxState = kMinMaxGradientGradient;
    std::vector<ColorRGBA32> baked(8, ColorRGBA32(255, 255, 255, 255));
    color.Update(particles, baked.data(), 0, 8);
    for (size_t i = 0; i < 8; ++i)
    {
        const ColorRGBA32 tint = g.ColorAtTime(NormalizedAge(particles, i));
        // A white starting colour makes the result the tint itself; two levels of difference are
        // allowed for the table's steps and rounding.
        EXPECT_NEAR(tint.r, baked[i].r, 2) << i;
        EXPECT_NEAR(tint.b, baked[i].b, 2) << i;
    }
}

TEST(ParticleModules, BySpeedModulesEvaluateOnTheClampedSpeedRange)
{
    ParticleStorage particles;
    FillRandomParticles(particles, 1);
    particles.velocity[0] = Vector3f(0, 5, 0);
    particles.animatedVelocity[0] = Vector3f(0, 0, 0);
    SizeBySpeedModule size;
    SetKeys(size.value.maxCurve, { Keyframe(0, 0, 0, 0), Keyframe(1, 3, 0, 0) });
    size.value.minMaxState = kMinMaxCurve;
    size.value.Refresh();
    float out = 2.0f;
    size.Update(particles, &out, 0, 1);
    // A speed of 5 lies beyond the top of the range, so the curve is read at its end, where it is
    // 3, and multiplies the 2 already in out.
    EXPECT_FLOAT_EQ(6.0f, out);
    // A negative size is drawn as 0.
    size.value.minMaxState = kMinMaxScalar;
    // out still holds 6, so without the clamp the result would be -6.
    size.value.scalar = -1.0f;
    size.Update(particles, &out, 0, 1);
    EXPECT_EQ(0.0f, out);
}

TEST_F(ParticleSystemTest, StoredModuleValuesAreRepairedWhenRead)
{
    ParticleSystem& source = NewSystem();
    // A range whose ends are equal has no width to divide by when a speed is mapped onto it.
    source.m_ColorBySpeedModule->range = Vector2f(2, 2);
    source.m_SizeBySpeedModule->range = Vector2f(2, 2);
    source.m_RotationBySpeedModule->range = Vector2f(2, 2);
    source.m_ClampVelocityModule->dampen = 1.5f;
    source.m_UVModule->cycles = 2.5f;
    source.m_UVModule->tilesY = 4;
    source.m_UVModule->rowIndex = 7;
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(source, bytes, kNoTransferInstructionFlags);
    LooseParticleSystem loose;
    ParticleSystem& target = *loose.system;
    ReadObjectFromMemory(target, bytes, kNoTransferInstructionFlags);
    // The colour and size ranges are widened by lowering the lower end, the rotation range by
    // raising the upper end.
    EXPECT_EQ(Vector2f(1.999f, 2), target.m_ColorBySpeedModule->range);
    EXPECT_EQ(Vector2f(1.999f, 2), target.m_SizeBySpeedModule->range);
    EXPECT_EQ(Vector2f(2, 2.001f), target.m_RotationBySpeedModule->range);
    EXPECT_EQ(1.0f, target.m_ClampVelocityModule->dampen);
    // Cycles come back as a whole number of at least 1, so 2.5 becomes 2 and, below, 0.5 becomes
    // 1. A row index of 7 is held to the last of 4 rows, which is 3.
    EXPECT_EQ(2.0f, target.m_UVModule->cycles);
    EXPECT_EQ(3, target.m_UVModule->rowIndex);

    source.m_ClampVelocityModule->dampen = -0.2f;
    source.m_UVModule->cycles = 0.5f;
    WriteObjectToMemory(source, bytes, kNoTransferInstructionFlags);
    ReadObjectFromMemory(target, bytes, kNoTransferInstructionFlags);
    EXPECT_EQ(0.0f, target.m_ClampVelocityModule->dampen);
    EXPECT_EQ(1.0f, target.m_UVModule->cycles);
}

TEST(ParticleModules, SheetRowsAndWholeSheetPositions)
{
    ParticleStorage particles;
    FillRandomParticles(particles, 1);
    UVModule sheet;
    sheet.tilesX = 4;
    sheet.tilesY = 2;
    sheet.animationType = 1;
    sheet.rowIndex = 1;
    sheet.randomRow = false;
    sheet.frameOverTime.scalar = 0.5f;
    float out = -1.0f;
    sheet.Update(particles, &out, 0, 1);
    // Half way along row 1 of 2 rows is (1 + 0.5) / 2 = 0.75 of the whole sheet.
    EXPECT_FLOAT_EQ(0.75f, out);
    sheet.animationType = 0;
    sheet.frameOverTime.scalar = 1.0f;
    sheet.Update(particles, &out, 0, 1);
    // The end of the sheet wraps round to its start, so 1 becomes 0.
    EXPECT_EQ(0.0f, out);
}

TEST_F(ParticleSystemTest, ModulesShapeTheDrawingValuesAndTheMotion)
{
    ParticleSystem& system = NewSystem();
    // Without a start speed the velocity module alone moves the particles: 2 x 0.02 = 0.04 along
    // x.
    system.m_InitialModule.startSpeed.scalar = 0.0f;
    system.m_VelocityModule->SetEnabled(true);
    system.m_VelocityModule->x.scalar = 2.0f;
    system.m_VelocityModule->y.scalar = 0.0f;
    system.m_VelocityModule->z.scalar = 0.0f;
    system.m_SizeModule->SetEnabled(true);
    system.m_SizeModule->value.scalar = 0.5f;
    system.m_UVModule->SetEnabled(true);
    system.m_UVModule->frameOverTime.scalar = 0.25f;
    EmitNow(system, 3);
    system.UpdateImmediate(0.02f, false, 0);
    ParticleStorage& particles = system.GetParticles();
    ASSERT_EQ(3u, particles.Size());
    EXPECT_NEAR(0.04f, particles.position[0].x, 1e-6f);
    std::vector<ColorRGBA32> colors(3);
    std::vector<float> sizes(3);
    dynamic_array<float> sheet;
    system.ComputeRenderValues(particles, colors.data(), sizes.data(), sheet, 8, 0, 3);
    EXPECT_EQ(particles.size[1] * 0.5f, sizes[1]);
    // The sheet array is sized by the call to the 8 asked for, not to the three particles, and
    // entries past the last particle are 0.
    ASSERT_EQ(8u, sheet.size());
    EXPECT_EQ(0.25f, sheet[2]);
    EXPECT_EQ(0.0f, sheet[5]);
}
