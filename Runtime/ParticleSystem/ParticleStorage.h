#pragma once
// The particles of one particle system as parallel arrays: index i of every array belongs to
// particle i. The optional arrays (rotation axis, rotational speed, the birth sub-emitters'
// accumulators) exist only while enabled. Removing particle i copies the last particle into its
// slot. One thread at a time touches a storage.

#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/dynamic_array.h"

class ParticleStorage
{
public:
    static constexpr int kMaxEmitAccumulators = 2;
    // The largest number of bytes one particle takes; sizes borrowed blocks.
    static constexpr size_t kMaxBytesPerParticle = 84;

    ParticleStorage();
    ParticleStorage(const ParticleStorage&) = delete;
    ParticleStorage& operator=(const ParticleStorage&) = delete;

    size_t Size() const { return position.size(); }
    // Every present array to n entries; new entries are not initialised.
    void Resize(size_t n);
    // The axes (0, 1, 0) and rotational speeds 0 for every particle.
    void EnableAxisOfRotation();
    void EnableRotationalSpeed();
    // Accumulators from the current count up to k (0 to 2) sized and zeroed; arrays beyond k keep
    // their memory but are no longer resized or copied.
    void SetEmitAccumulatorCount(int k);
    int GetEmitAccumulatorCount() const { return emitAccumulatorCount; }
    bool UsesAxisOfRotation() const { return usesAxisOfRotation; }
    bool UsesRotationalSpeed() const { return usesRotationalSpeed; }

    void Swap(size_t i, size_t j);
    void CopyParticle(size_t to, size_t from);
    // Copies every source particle to [at, at + source size) of this storage (already that large).
    // rotationalSpeed is copied when both use it, zeroed when only this storage does.
    void CopyFrom(const ParticleStorage& source, size_t at, bool copyAxis, bool copyAccumulators);
    // Every present array as a view of n entries inside block (at least 84 x n bytes).
    void AssignBorrowed(void* block, size_t n);

    dynamic_array<Vector3f> position;
    dynamic_array<Vector3f> velocity;
    dynamic_array<Vector3f> animatedVelocity;
    dynamic_array<Vector3f> axisOfRotation;
    dynamic_array<float> rotation;
    dynamic_array<float> rotationalSpeed;
    dynamic_array<float> size;
    dynamic_array<ColorRGBA32> color;
    dynamic_array<uint32_t> randomSeed;
    dynamic_array<float> lifetime;
    dynamic_array<float> startLifetime;
    dynamic_array<float> emitAccumulator[kMaxEmitAccumulators];

private:
    template<class Visitor> void ForEachPresentArray(Visitor&& visit);

    bool usesAxisOfRotation;
    bool usesRotationalSpeed;
    int emitAccumulatorCount;
};
