#pragma once
// A 3D reverb of the kit: while active it adds its algorithmic reverb of the mix to the output,
// fully inside its minimum distance of the listener, fading out to nothing at its maximum.

#include <memory>

#include "Runtime/Audio/Kit/KitTypes.h"

namespace AudioKit
{
class AlgorithmicReverb;
class System;

// The reverb property record (80 bytes). Levels are in millibels (0: unchanged, -10000: silent),
// times in seconds, Diffusion and Density in percent.
struct ReverbProperties
{
    int Instance;
    int Environment;
    float EnvDiffusion;
    int Room, RoomHF, RoomLF;
    float DecayTime, DecayHFRatio, DecayLFRatio;
    int Reflections;
    float ReflectionsDelay;
    int Reverb;
    float ReverbDelay, ModulationTime, ModulationDepth, HFReference, LFReference, Diffusion, Density;
    unsigned Flags;
};
static_assert(sizeof(ReverbProperties) == 80, "the reverb record has 20 four-byte fields");

class Reverb
{
public:
    int release();
    int set3DAttributes(const Vector* position, float minDistance, float maxDistance);
    int get3DAttributes(Vector* position, float* minDistance, float* maxDistance);
    int setProperties(const ReverbProperties* properties);
    int getProperties(ReverbProperties* properties);
    int setActive(bool active);
    int getActive(bool* active);

private:
    friend class System;
    Reverb(System* system, int sampleRate);
    ~Reverb();
    // The listener's share of the reverb: 1 inside the minimum distance, 0 beyond the maximum.
    float Weight(const Vector& listener) const;

    System* m_System;
    Vector m_Position = {};
    float m_MinDistance = 1.0f, m_MaxDistance = 10000.0f;
    bool m_Active = false;
    ReverbProperties m_Properties;
    std::unique_ptr<AlgorithmicReverb> m_Engine;
};
}
