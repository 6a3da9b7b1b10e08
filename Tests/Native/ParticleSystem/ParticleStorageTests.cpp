/*
 * Checks that a particle storage keeps its per-particle arrays in step through resizing, copying,
 * swapping and lending. Fill gives each particle a value derived from its index, so a test can
 * tell from a number which particle ended up in a slot. The optional arrays (axis, rotational
 * speed, emit accumulators) take part once they are enabled, which makes the order of the enabling
 * calls and Fill matter. The last test lays the arrays over a caller's block and then grows the
 * storage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/ParticleSystem/ParticleStorage.h"

namespace
{
// Particle i gets base + i in its fields, so base 10 and n = 4 give 10, 11, 12 and 13. Optional
// arrays are written if they are on at the time of the call, so enable them first when their
// values matter. The colour and seed casts need values that fit, up to 255 for the red channel.
void Fill(ParticleStorage& storage, size_t n, float base)
{
    storage.Resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        const float v = base + static_cast<float>(i);
        storage.position[i] = storage.velocity[i] = storage.animatedVelocity[i] = Vector3f(v, v, v);
        storage.rotation[i] = storage.size[i] = storage.lifetime[i] = storage.startLifetime[i] = v;
        storage.color[i] = ColorRGBA32(static_cast<uint8_t>(v), 0, 0, 255);
        storage.randomSeed[i] = static_cast<uint32_t>(v);
        if (storage.UsesRotationalSpeed())
            storage.rotationalSpeed[i] = v;
        if (storage.UsesAxisOfRotation())
            storage.axisOfRotation[i] = Vector3f(v, 0.0f, 0.0f);
        for (int k = 0; k < storage.GetEmitAccumulatorCount(); ++k)
            storage.emitAccumulator[k][i] = v;
    }
}
} // namespace

TEST(ParticleStorage, OptionalArraysFollowTheCountOnceEnabled)
{
    ParticleStorage storage;
    Fill(storage, 3, 0.0f);
    EXPECT_TRUE(storage.axisOfRotation.empty());
    // Enabling comes after Fill here, so the new arrays must take the size of the three existing
    // particles and start from defaults: the up axis and zero speed.
    storage.EnableAxisOfRotation();
    storage.EnableRotationalSpeed();
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Vector3f(0.0f, 1.0f, 0.0f), storage.axisOfRotation[i]);
        EXPECT_EQ(0.0f, storage.rotationalSpeed[i]);
    }
    storage.Resize(5);
    EXPECT_EQ(5u, storage.Size());
    EXPECT_EQ(5u, storage.axisOfRotation.size());
    EXPECT_EQ(5u, storage.rotationalSpeed.size());

    storage.SetEmitAccumulatorCount(2);
    ASSERT_EQ(5u, storage.emitAccumulator[1].size());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(0.0f, storage.emitAccumulator[0][i] + storage.emitAccumulator[1][i]);
    // Going back to one keeps the second array's memory but no longer resizes it.
    storage.SetEmitAccumulatorCount(1);
    storage.Resize(8);
    EXPECT_EQ(8u, storage.emitAccumulator[0].size());
    EXPECT_EQ(5u, storage.emitAccumulator[1].size());
    EXPECT_GE(storage.emitAccumulator[1].capacity(), 5u);
}

TEST(ParticleStorage, CopyParticleAndRemovingTheLast)
{
    ParticleStorage storage;
    storage.EnableRotationalSpeed();
    storage.SetEmitAccumulatorCount(1);
    Fill(storage, 4, 10.0f);
    // The destination comes first: slot 1 held 11 and takes the 13 of slot 3, in the optional
    // arrays as well.
    storage.CopyParticle(1, 3);
    EXPECT_EQ(Vector3f(13.0f, 13.0f, 13.0f), storage.position[1]);
    EXPECT_EQ(13.0f, storage.rotationalSpeed[1]);
    EXPECT_EQ(13.0f, storage.emitAccumulator[0][1]);
    EXPECT_EQ(13u, storage.randomSeed[1]);

    storage.Swap(0, 2);
    EXPECT_EQ(12.0f, storage.lifetime[0]);
    EXPECT_EQ(10.0f, storage.lifetime[2]);

    // Removing the last particle copies it onto itself and shrinks by one.
    storage.CopyParticle(3, 3);
    storage.Resize(3);
    EXPECT_EQ(3u, storage.Size());
    // Slot 2 holds 10 rather than 12 because the swap above brought particle 0 there.
    EXPECT_EQ(10.0f, storage.size[2]);
}

TEST(ParticleStorage, CopyFromHonoursTheOptionalArrays)
{
    ParticleStorage source;
    Fill(source, 2, 1.0f);
    source.EnableAxisOfRotation();

    ParticleStorage target;
    target.EnableAxisOfRotation();
    target.EnableRotationalSpeed();
    target.SetEmitAccumulatorCount(1);
    Fill(target, 4, 50.0f);
    // The second argument is the first destination slot: the two source particles (1 and 2) land
    // in slots 1 and 2, while slots 0 and 3 keep their 50 and 53.
    target.CopyFrom(source, 1, false, true);

    EXPECT_EQ(Vector3f(50.0f, 50.0f, 50.0f), target.position[0]);
    EXPECT_EQ(Vector3f(1.0f, 1.0f, 1.0f), target.velocity[1]);
    EXPECT_EQ(2.0f, target.startLifetime[2]);
    EXPECT_EQ(53.0f, target.lifetime[3]);
    // Axes of the copied range untouched without copyAxis.
    EXPECT_EQ(Vector3f(51.0f, 0.0f, 0.0f), target.axisOfRotation[1]);
    // The source has no rotational speed: the copied range gets 0 instead of stale memory.
    EXPECT_EQ(0.0f, target.rotationalSpeed[1]);
    EXPECT_EQ(0.0f, target.rotationalSpeed[2]);
    // The source has no accumulators to give.
    EXPECT_EQ(51.0f, target.emitAccumulator[0][1]);
}

TEST(ParticleStorage, BorrowedArraysLieInTheBlockInOrderAndAreNeverFreed)
{
    const size_t n = 3;
    // Declared outside the inner scope so that the block outlives the storage pointing into it.
    // The vector frees this memory itself.
    std::vector<uint8_t> block(ParticleStorage::kMaxBytesPerParticle * n);
    {
        ParticleStorage storage;
        storage.EnableAxisOfRotation();
        storage.EnableRotationalSpeed();
        storage.SetEmitAccumulatorCount(2);
        storage.AssignBorrowed(block.data(), n);
        EXPECT_EQ(n, storage.Size());
        const uint8_t* base = block.data();
        auto offset = [base](const void* p) { return static_cast<size_t>(static_cast<const uint8_t*>(p) - base); };
        // Each offset is the per-particle size of all earlier arrays times n. Three vectors of 12
        // bytes put rotation at 36 * n, byte 108 for n = 3. The second accumulator ends at 84 * n,
        // which the block has to cover.
        EXPECT_EQ(0u, offset(storage.position.data()));
        EXPECT_EQ(12 * n, offset(storage.velocity.data()));
        EXPECT_EQ(24 * n, offset(storage.animatedVelocity.data()));
        EXPECT_EQ(36 * n, offset(storage.rotation.data()));
        EXPECT_EQ(40 * n, offset(storage.rotationalSpeed.data()));
        EXPECT_EQ(44 * n, offset(storage.size.data()));
        EXPECT_EQ(48 * n, offset(storage.color.data()));
        EXPECT_EQ(52 * n, offset(storage.randomSeed.data()));
        EXPECT_EQ(56 * n, offset(storage.lifetime.data()));
        EXPECT_EQ(60 * n, offset(storage.startLifetime.data()));
        EXPECT_EQ(64 * n, offset(storage.axisOfRotation.data()));
        EXPECT_EQ(76 * n, offset(storage.emitAccumulator[0].data()));
        EXPECT_EQ(80 * n, offset(storage.emitAccumulator[1].data()));
        EXPECT_FALSE(storage.position.owns_data());
        // Growing copies a borrowed array into owned memory.
        storage.Resize(n + 1);
        EXPECT_TRUE(storage.position.owns_data());
    }
}
