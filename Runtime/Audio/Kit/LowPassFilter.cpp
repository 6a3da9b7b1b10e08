/*
 * Implements a two-pole low-pass as a state-variable filter with two integrator memories per
 * channel. Parameter changes recompute the shared coefficients, while process carries the memories
 * from block to block.
 */
#include "Runtime/Audio/Kit/LowPassFilter.h"

#include <algorithm>
#include <cmath>

namespace AudioKit
{
LowPassFilter::LowPassFilter(int sampleRate) : m_SampleRate(static_cast<float>(sampleRate > 0 ? sampleRate : 44100))
{
    UpdateCoefficients();
}

void LowPassFilter::UpdateCoefficients()
{
    // The cutoff stays below the Nyquist frequency, where the prewarp diverges.
    const double cutoff = std::min(m_Cutoff, m_SampleRate * 0.49f);
    // At 44100 Hz with a cutoff of 5000 and resonance 1, g is about 0.372, giving m_A1 0.662, m_A2
    // 0.246 and m_A3 0.092.
    const double g = std::tan(M_PI * cutoff / m_SampleRate);
    const double k = 1.0 / m_Resonance;
    m_A1 = 1.0 / (1.0 + g * (g + k));
    m_A2 = g * m_A1;
    m_A3 = g * m_A2;
}

void LowPassFilter::process(const float* in, float* out, unsigned length, int channels)
{
    const int used = std::min(channels, kMaxChannels);
    for (int c = 0; c < used; ++c)
    {
        State st = m_State[c];
        for (unsigned i = 0; i < length; ++i)
        {
            const double v3 = in[i * channels + c] - st.ic2;
            const double v1 = m_A1 * st.ic1 + m_A2 * v3;
            const double v2 = st.ic2 + m_A2 * st.ic1 + m_A3 * v3;
            st.ic1 = 2.0 * v1 - st.ic1;
            st.ic2 = 2.0 * v2 - st.ic2;
            out[i * channels + c] = static_cast<float>(v2);
        }
        // Stored back so the next block continues the same signal instead of jumping at the
        // boundary.
        m_State[c] = st;
    }
    // Channels beyond kMaxChannels have no state and pass through unfiltered.
    for (int c = used; c < channels; ++c)
        for (unsigned i = 0; i < length; ++i)
            out[i * channels + c] = in[i * channels + c];
}

bool LowPassFilter::setParameter(int index, float value)
{
    if (index == kLowPassCutoff)
        m_Cutoff = std::clamp(value, 10.0f, 22000.0f);
    else if (index == kLowPassResonance)
        m_Resonance = std::clamp(value, 1.0f, 10.0f);
    else
        return false;
    // The stored cutoff keeps the requested value; only the coefficients use the limit below
    // Nyquist.
    UpdateCoefficients();
    return true;
}

bool LowPassFilter::getParameter(int index, float* value) const
{
    if (index == kLowPassCutoff)
        *value = m_Cutoff;
    else if (index == kLowPassResonance)
        *value = m_Resonance;
    else
        return false;
    return true;
}
}
