#pragma once
// The kit's low-pass effect: a second-order (biquad) low-pass, 12 dB per octave above the cutoff,
// with the resonance (Q) as its gain at the cutoff.

#include "Runtime/Audio/Kit/Effect.h"

namespace AudioKit
{
class LowPassFilter : public Effect
{
public:
    static constexpr int kMaxChannels = 8;

    explicit LowPassFilter(int sampleRate);
    void process(const float* in, float* out, unsigned length, int channels) override;
    bool setParameter(int index, float value) override;
    bool getParameter(int index, float* value) const override;

private:
    void UpdateCoefficients();

    float m_SampleRate;
    float m_Cutoff = 5000.0f;
    float m_Resonance = 1.0f;
    // A trapezoidal state-variable form of the biquad: its two states are integrator levels of
    // the signal's size, so a cutoff that jumps (a source moving away) gives no burst. Double:
    // near 10 Hz the coefficients are tiny.
    double m_A1 = 0.0, m_A2 = 0.0, m_A3 = 0.0;
    struct State
    {
        double ic1 = 0.0, ic2 = 0.0;
    };
    State m_State[kMaxChannels];
};
}
