#pragma once
// The kit's algorithmic reverb of a stereo mix: the send shaped by Room, RoomHF and RoomLF,
// early reflections (Reflections after ReflectionsDelay) and a late tail (Reverb after a further
// ReverbDelay) from parallel damped comb filters decaying by 60 dB in DecayTime (DecayTime x
// DecayHFRatio at high frequencies), spaced by Density and smeared by all-pass stages as deep as
// Diffusion. The modulation, environment and scaling-flag fields are not used.

#include <vector>

#include "Runtime/Audio/Kit/Reverb.h"

namespace AudioKit
{
class AlgorithmicReverb
{
public:
    explicit AlgorithmicReverb(int sampleRate);
    void configure(const ReverbProperties& properties);
    // Adds the reverb of length stereo frames of in, its send scaled by weight, into out.
    void process(const float* in, float* out, unsigned length, float weight);
    // False when the record silences the reverb (Room at -10000 mB or below).
    bool audible() const { return m_Send > 0.0f; }

private:
    static constexpr int kCombs = 4;
    static constexpr int kAllPasses = 2;

    struct Line
    {
        std::vector<float> buffer;
        size_t index = 0;
        float read(size_t delay) const { return buffer[(index + buffer.size() - delay) % buffer.size()]; }
        void write(float value)
        {
            buffer[index] = value;
            index = (index + 1) % buffer.size();
        }
    };
    struct Comb
    {
        Line line;
        size_t delay = 1;
        float feedback = 0.0f, damp = 0.0f, store = 0.0f;
    };
    struct AllPass
    {
        Line line;
    };
    struct Side
    {
        Line pre;           // the send, for the reflection taps and the tail's pre-delay
        Comb combs[kCombs];
        AllPass allPasses[kAllPasses];
        float high = 0.0f, low = 0.0f;   // one-pole states of the send's shelves
    };

    float Shape(Side& side, float x) const;

    float m_SampleRate;
    float m_Send = 0.0f, m_HighGain = 1.0f, m_LowGain = 1.0f, m_HighCoefficient = 0.0f, m_LowCoefficient = 0.0f;
    float m_ReflectionGain = 0.0f, m_ReverbGain = 0.0f, m_AllPassGain = 0.5f;
    size_t m_ReflectionDelay = 1, m_ReverbDelay = 1;
    Side m_Sides[2];
};
}
