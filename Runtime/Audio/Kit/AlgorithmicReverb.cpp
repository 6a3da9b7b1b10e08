/*
 * Turns a reverb property record into gains and delays, then runs a stereo signal through them
 * sample by sample. The constructor sizes the delay lines for the sample rate; configure picks
 * delays within them, and until it has run the send gain is 0. In process the shaped send enters a
 * pre-delay line, which feeds the reflection taps and, later, the parallel combs, whose sum passes
 * through the all-pass stages in series. Left and right have their own lines and filter states,
 * which carry over from one call to the next.
 */
#include "Runtime/Audio/Kit/AlgorithmicReverb.h"

#include <algorithm>
#include <cmath>

namespace AudioKit
{
namespace
{
// Comb and all-pass lengths in frames at 44.1 kHz (mutually prime, so their echoes do not line
// up); the right side's are longer by kStereoSpread for a wide tail.
const int kCombLengths[] = { 1116, 1188, 1277, 1356 };
const int kAllPassLengths[] = { 556, 441 };
const int kStereoSpread = 23;
// The longest pre-delay: reflections and tail start within a second.
const float kMaxPreDelaySeconds = 1.0f;

float Millibels(int level)
{
    // 100 mB are 1 dB, so -600 gives 10^(-0.3), about 0.5. The floor yields an exact 0, which
    // audible() relies on.
    return level <= -10000 ? 0.0f : std::pow(10.0f, static_cast<float>(level) / 2000.0f);
}

// One-pole low-pass coefficient for a corner frequency.
float OnePole(float hz, float sampleRate)
{
    // A corner of 5000 Hz at 44.1 kHz gives about 0.51. The minimum of 1 Hz keeps the coefficient
    // above 0, so the filter state can still move.
    return 1.0f - std::exp(-2.0f * static_cast<float>(M_PI) * std::max(hz, 1.0f) / sampleRate);
}
}

AlgorithmicReverb::AlgorithmicReverb(int sampleRate) : m_SampleRate(static_cast<float>(sampleRate > 0 ? sampleRate : 44100))
{
    const float scale = m_SampleRate / 44100.0f;
    for (int c = 0; c < 2; ++c)
    {
        Side& side = m_Sides[c];
        side.pre.buffer.assign(static_cast<size_t>(m_SampleRate * kMaxPreDelaySeconds * 2.2f) + 2, 0.0f);
        // Both sides get room for the longer, right-hand length at full density, so configure can
        // change the delays without reallocating.
        for (int k = 0; k < kCombs; ++k)
            side.combs[k].line.buffer.assign(static_cast<size_t>((kCombLengths[k] + kStereoSpread) * scale) + 1, 0.0f);
        // An all-pass uses its whole buffer as its delay, so the size itself differs per side: 557
        // samples left and 580 right for the first stage at 44.1 kHz.
        for (int k = 0; k < kAllPasses; ++k)
            side.allPasses[k].line.buffer.assign(static_cast<size_t>((kAllPassLengths[k] + c * kStereoSpread) * scale) + 1, 0.0f);
    }
}

// Lines and filter states are not cleared, so a tail that is already ringing goes on under the new
// settings.
void AlgorithmicReverb::configure(const ReverbProperties& p)
{
    m_Send = Millibels(p.Room);
    m_HighGain = Millibels(p.RoomHF);
    m_LowGain = Millibels(p.RoomLF);
    m_HighCoefficient = OnePole(p.HFReference, m_SampleRate);
    m_LowCoefficient = OnePole(p.LFReference, m_SampleRate);
    m_ReflectionGain = Millibels(p.Reflections);
    m_ReverbGain = Millibels(p.Reverb);
    const size_t longest = m_Sides[0].pre.buffer.size() - 1;
    m_ReflectionDelay = std::clamp<size_t>(static_cast<size_t>(std::max(p.ReflectionsDelay, 0.0f) * m_SampleRate), 1, longest / 2);
    // The tail's delay counts from the first reflection: 0.007 s and 0.011 s at 44.1 kHz give 308
    // + 485 = 793 samples. The lower bound is 1 because read(1) is the sample just written, while
    // read(0) would be the oldest.
    m_ReverbDelay = std::clamp<size_t>(m_ReflectionDelay + static_cast<size_t>(std::max(p.ReverbDelay, 0.0f) * m_SampleRate), 1, longest);
    // The gain stays at or below 0.7, so the feedback inside an all-pass dies away.
    m_AllPassGain = 0.7f * std::clamp(p.Diffusion, 0.0f, 100.0f) / 100.0f;

    // Density spaces the combs: 60 % to 100 % of their lengths.
    const float spacing = 0.6f + 0.4f * std::clamp(p.Density, 0.0f, 100.0f) / 100.0f;
    const float decay = std::max(p.DecayTime, 0.01f);
    const float highDecay = decay * std::max(p.DecayHFRatio, 0.01f);
    for (int c = 0; c < 2; ++c)
    {
        for (int k = 0; k < kCombs; ++k)
        {
            Comb& comb = m_Sides[c].combs[k];
            // At density 0 the first left comb shrinks from 1116 to 669 samples at 44.1 kHz.
            comb.delay = std::clamp<size_t>(static_cast<size_t>((kCombLengths[k] + c * kStereoSpread) * spacing * m_SampleRate / 44100.0f), 1, comb.line.buffer.size() - 1);
            const float seconds = static_cast<float>(comb.delay) / m_SampleRate;
            // 60 dB down after the decay time; high frequencies after highDecay (the damping
            // makes the loop's gain at the top that of the shorter decay).
            comb.feedback = std::pow(10.0f, -3.0f * seconds / decay);
            // Capped at 1, so a DecayHFRatio above 1 gives no damping rather than a negative
            // coefficient.
            const float ratio = std::min(1.0f, std::pow(10.0f, -3.0f * seconds / highDecay) / comb.feedback);
            // Solves (1 - d) / (1 + d) = ratio, the gain of the damping filter at the highest
            // frequency. A ratio of 0.84 gives d of about 0.087.
            comb.damp = (1.0f - ratio) / (1.0f + ratio);
        }
    }
}

float AlgorithmicReverb::Shape(Side& side, float x) const
{
    // The state follows the lows, so x minus the state is the treble that RoomHF scales; the
    // second filter splits off the bass for RoomLF in the same way. With both gains at 1 the
    // sample comes out unchanged.
    side.high += m_HighCoefficient * (x - side.high);
    const float y = side.high + m_HighGain * (x - side.high);
    side.low += m_LowCoefficient * (y - side.low);
    return (y - side.low) + m_LowGain * side.low;
}

void AlgorithmicReverb::process(const float* in, float* out, unsigned length, float weight)
{
    // The weight acts on the input alone, so at weight 0 the existing tail still rings out.
    const float send = m_Send * weight;
    const size_t r1 = m_ReflectionDelay, r2 = r1 * 3 / 2, r3 = r1 * 11 / 5;
    // The comb echoes are summed, so the sum is divided by their number.
    const float lateScale = m_ReverbGain * 0.5f / kCombs;
    for (int c = 0; c < 2; ++c)
    {
        Side& side = m_Sides[c];
        for (unsigned i = 0; i < length; ++i)
        {
            side.pre.write(Shape(side, in[2 * i + c] * send));
            const float early = m_ReflectionGain * (side.pre.read(r1) + 0.7f * side.pre.read(r2) + 0.5f * side.pre.read(r3)) * 0.45f;
            const float tailIn = side.pre.read(m_ReverbDelay);
            float late = 0.0f;
            for (Comb& comb : side.combs)
            {
                // Reading before writing makes the echo exactly delay samples old. The undamped
                // echo goes to the output, while the damped one is fed back.
                const float echo = comb.line.read(comb.delay);
                comb.store = echo * (1.0f - comb.damp) + comb.store * comb.damp;
                comb.line.write(tailIn + comb.store * comb.feedback);
                late += echo;
            }
            for (AllPass& pass : side.allPasses)
            {
                // A delay of the full buffer size lands on the slot that the next write replaces,
                // so the read must come first.
                const float delayed = pass.line.read(pass.line.buffer.size());
                pass.line.write(late + delayed * m_AllPassGain);
                late = delayed - late * m_AllPassGain;
            }
            out[2 * i + c] += early + late * lateScale;
        }
    }
}
}
