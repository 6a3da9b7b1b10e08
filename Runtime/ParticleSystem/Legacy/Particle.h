#pragma once
// The legacy particle components' shared records: the 48-byte particle, the contiguous array an
// emitter keeps them in, and the frame information the emitter hands its animator, collider and
// renderer each frame.

#include <cstdint>
#include <limits>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/dynamic_array.h"

struct Particle
{
    Vector3f position;
    Vector3f velocity;
    float size;
    float rotation;
    float angularVelocity;
    float energy;
    float startEnergy;
    ColorRGBA32 color;
};
static_assert(sizeof(Particle) == 48, "the particle record is 48 bytes");

typedef dynamic_array<Particle, 16> ParticleArray;

// The most particles one emitter holds.
constexpr uint32_t kMaxLegacyParticles = 16250;

struct ParticleFrameInfo
{
    Vector3f aabbMin = Vector3f(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    Vector3f aabbMax = Vector3f(-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
    float emitterMaxSize = 0.0f;
    float grownMaxSize = 0.0f;
    float maxLifetime = 0.0f;
    bool simulateInWorldSpace = true;
    bool hasEmitted = false;
    bool isEmitting = false;

    // Back to the empty box of creation.
    void ResetBounds()
    {
        const ParticleFrameInfo empty;
        aabbMin = empty.aabbMin;
        aabbMax = empty.aabbMax;
    }
    void Encapsulate(const Vector3f& p)
    {
        aabbMin = Min(aabbMin, p);
        aabbMax = Max(aabbMax, p);
    }
};
