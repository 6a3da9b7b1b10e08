// The mixer: each block renders the playing channels into their groups, then sums the group tree
// into the master with each group's DSP units and volume, and advances the DSP clock.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Audio/Kit/AlgorithmicReverb.h"
#include "Runtime/Audio/Kit/ChannelSlot.h"
#include "Runtime/Audio/Kit/System.h"

namespace AudioKit
{
namespace
{
// Mixes one block at a time. Each slot is cut to the part of the block its start and end clocks
// leave, then rendered into its group's stereo buffer with gains worked out from volume, pan and
// 3D settings. The groups are then walked children first, so that a buffer is complete before its
// DSP units run and it is added to its parent. The master goes into the output, reverbs are added,
// the clock moves on and the driver gets the block. A group's silent flag and its buffer belong
// together: a group flagged silent must hold only zeros.
struct Gains
{
    float left, right;
};

Gains ChannelGains(const ChannelSlot& slot)
{
    if (slot.mute)
        return { 0.0f, 0.0f };
    float gain = slot.volume;
    float pan = slot.pan;
    if (slot.mode & kMode3D)
    {
        // The pan level blends the 2D settings with the positioned ones.
        const float level = slot.panLevel;
        // The attenuation is faded in by the level: rolloff 0.5 and cone 1.0 at level 0.5 give a
        // factor of 1 + (0.5 - 1) * 0.5 = 0.75.
        gain *= 1.0f + (slot.rolloffGain * slot.coneGain - 1.0f) * level;
        pan = pan * (1.0f - level) + slot.pan3D * level;
    }
    return { gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan) };
}

inline void Accumulate(float* out, const float* frame, int channels, Gains g, float weight)
{
    // A mono frame feeds both sides. Of a frame with more than two channels only the first two are
    // heard.
    const float l = frame[0];
    const float r = channels > 1 ? frame[1] : l;
    out[0] += l * g.left * weight;
    out[1] += r * g.right * weight;
}

// Renders frames [begin, end) of the block from the channel's sound into out (stereo); false when
// the sound ended.
bool RenderSound(ChannelSlot& slot, Sound& sound, float* out, int begin, int end, double step, bool loop, uint64_t length);
}

// The sample access the mixer needs of a sound (declared a friend through System).
struct SoundAccess
{
    static size_t Span(Sound& sound, uint64_t frame, const float** samples) { return sound.Span(frame, samples); }
    static int Channels(const Sound& sound) { return sound.m_Format.channels; }
    static uint64_t Length(const Sound& sound) { return sound.m_Length; }
    static bool LengthKnown(const Sound& sound) { return sound.m_LengthKnown; }
};

namespace
{
// Adds to out rather than overwriting it, since several channels share a group's buffer. The read
// position is a fractional frame number that moves by step per output frame; a negative step plays
// backwards. On a false return slot.position is left as it was, and the caller frees the slot.
bool RenderSound(ChannelSlot& slot, Sound& sound, float* out, int begin, int end, double step, bool loop, uint64_t)
{
    const int channels = SoundAccess::Channels(sound);
    const Gains g = ChannelGains(slot);
    double pos = slot.position;
    for (int i = begin; i < end;)
    {
        // Fetched on every pass, so a length that changes while the block is being rendered is
        // taken into account.
        const uint64_t length = SoundAccess::Length(sound);
        const bool known = SoundAccess::LengthKnown(sound);
        if (pos < 0.0 || (known && pos >= static_cast<double>(length)))
        {
            // The zero test also keeps fmod from dividing by zero, which would make the position
            // NaN.
            if (!loop || length == 0)
                return false;
            // Wrapping keeps the fraction, so a loop stays in phase: with length 100, position
            // 100.25 becomes 0.25, and -0.5 becomes 99.5 through the correction below.
            pos = std::fmod(pos, static_cast<double>(length));
            if (pos < 0.0)
                pos += static_cast<double>(length);
        }
        const uint64_t index = static_cast<uint64_t>(pos);
        const float* samples = nullptr;
        const size_t available = SoundAccess::Span(sound, index, &samples);
        // The sound has no samples at this index. A loop starts over at frame 0 without using up
        // an output frame; anything else ends here.
        if (available == 0)
        {
            if (!loop || SoundAccess::Length(sound) == 0)
                return false;
            pos = 0.0;
            continue;
        }
        // Needs a step of exactly 1 and a whole position. Adding whole counts keeps the position
        // whole, so later passes stay on this path; a start at 10.25 is interpolated throughout.
        if (step == 1.0 && pos == static_cast<double>(index))
        {
            // Straight copy at the output rate.
            const int count = static_cast<int>(std::min<size_t>(available, static_cast<size_t>(end - i)));
            float* o = out + 2 * i;
            if (channels == 2)
            {
                for (int k = 0; k < count; ++k)
                {
                    o[2 * k] += samples[2 * k] * g.left;
                    o[2 * k + 1] += samples[2 * k + 1] * g.right;
                }
            }
            else if (channels == 1)
            {
                for (int k = 0; k < count; ++k)
                {
                    o[2 * k] += samples[k] * g.left;
                    o[2 * k + 1] += samples[k] * g.right;
                }
            }
            else
            {
                for (int k = 0; k < count; ++k)
                    Accumulate(o + 2 * k, samples + k * channels, channels, g, 1.0f);
            }
            i += count;
            pos += count;
            continue;
        }
        // Linear interpolation between this frame and the next.
        const float frac = static_cast<float>(pos - static_cast<double>(index));
        float current[8];
        const int used = std::min(channels, 8);
        // Copied before Span may be called again below, so nothing depends on the first pointer
        // after that call.
        std::memcpy(current, samples, sizeof(float) * used);
        float next[8];
        const float* following = nullptr;
        // The next frame may lie in the following run. When there is none, the current frame
        // stands in for it and the last sample is held.
        if (available > 1)
            following = samples + channels;
        else if (SoundAccess::Span(sound, index + 1, &following) == 0)
            following = current;
        std::memcpy(next, following, sizeof(float) * used);
        float mixed[8] = {};
        // At position 10.25, samples 0.4 and 0.8 give 0.4 + 0.4 * 0.25 = 0.5.
        for (int c = 0; c < used; ++c)
            mixed[c] = current[c] + (next[c] - current[c]) * frac;
        Accumulate(out + 2 * i, mixed, used, g, 1.0f);
        ++i;
        pos += step;
    }
    slot.position = pos;
    return true;
}
}

void System::MixBlocksLocked(int count)
{
    // The work buffers are allocated once per call and reused for each block, so every use must
    // clear or fully overwrite them.
    const int block = static_cast<int>(m_BlockLength);
    std::vector<float> scratch(static_cast<size_t>(block) * 2);
    std::vector<float> output(static_cast<size_t>(block) * 2);
    std::vector<float> silence(static_cast<size_t>(block) * 2);
    for (int b = 0; b < count; ++b)
    {
        // Most groups (two of every audio source) hear nothing in a block: only those written in
        // the last one are cleared, and a silent one without units adds nothing to its parent.
        for (ChannelGroup* group : m_Groups)
        {
            if (!group->m_Silent)
                std::fill(group->m_Buffer.begin(), group->m_Buffer.end(), 0.0f);
            group->m_Silent = true;
        }
        // One clock value serves all slots of the block, so channels with the same start clock
        // begin on the same frame.
        const uint64_t clock = m_DSPClock;
        for (ChannelSlot& slot : m_Slots)
        {
            // A paused slot is passed over before its clocks are looked at. An end clock that goes
            // by meanwhile takes effect in the first block after it resumes.
            if (!slot.active || slot.paused)
                continue;
            int begin = 0, end = block;
            if (slot.hasStart && slot.startClock > clock)
            {
                if (slot.startClock >= clock + block)
                    continue;
                // With blocks of 1024 and the clock at 2048, a start clock of 2560 gives begin =
                // 512; from 3072 on, the slot waits for a later block.
                begin = static_cast<int>(slot.startClock - clock);
            }
            bool endsHere = false;
            if (slot.hasEnd && slot.endClock < clock + block)
            {
                // An end clock exactly on the block's end is left to the next block, where end
                // becomes 0 and the slot is freed without rendering.
                end = slot.endClock > clock ? static_cast<int>(slot.endClock - clock) : 0;
                endsHere = true;
            }
            float* out = slot.group->m_Buffer.data();
            bool alive = true;
            // Must be cleared whenever the buffer may be written, or the group would be skipped in
            // the sum and its old samples would stay for the next block.
            if (begin < end && (slot.sound != nullptr || slot.dsp != nullptr))
                slot.group->m_Silent = false;
            if (slot.sound != nullptr && begin < end)
            {
                Sound& sound = *slot.sound;
                // Source frames per output frame: a 22050 Hz sound on a 44100 Hz output without
                // Doppler shift steps by 0.5.
                const double step = static_cast<double>(slot.frequency) * slot.dopplerFactor / m_SampleRate;
                // A backwards channel still at its initial position 0 starts on the last frame;
                // otherwise it would run off the front after one frame.
                if (!slot.begun && step < 0.0 && slot.position == 0.0)
                    slot.position = static_cast<double>(SoundAccess::Length(sound)) - 1.0;
                alive = RenderSound(slot, sound, out, begin, end, step, (slot.mode & kModeLoopNormal) != 0, 0);
            }
            else if (slot.dsp != nullptr && begin < end && slot.dsp->m_Description.read != nullptr && !slot.dsp->m_Bypass)
            {
                // A unit always reads whole blocks (of silence); the channel's part of it is heard.
                std::fill(scratch.begin(), scratch.end(), 0.0f);
                // Cleared for each unit, because the unit is handed a pointer it could have
                // written through.
                std::fill(silence.begin(), silence.end(), 0.0f);
                slot.dsp->m_Description.read(&slot.dsp->m_State, silence.data(), scratch.data(), m_BlockLength, 2, 2);
                const Gains g = ChannelGains(slot);
                for (int i = begin; i < end; ++i)
                {
                    out[2 * i] += scratch[2 * (i - begin)] * g.left;
                    out[2 * i + 1] += scratch[2 * (i - begin) + 1] * g.right;
                }
            }
            slot.begun = slot.begun || begin < end;
            // The loop holds a reference into m_Slots, so FreeSlot must not move or erase its
            // elements.
            if (!alive || endsHere)
                FreeSlot(slot);
        }
        // Children before parents: a post-order walk from the master.
        std::vector<ChannelGroup*> order;
        std::vector<std::pair<ChannelGroup*, size_t>> stack { { m_Master, 0 } };
        while (!stack.empty())
        {
            // push_back may move the stack's elements, so top must not be used after it. The child
            // is read from it before the push happens.
            auto& top = stack.back();
            if (top.second < top.first->m_Children.size())
                stack.push_back({ top.first->m_Children[top.second++], 0 });
            else
            {
                order.push_back(top.first);
                stack.pop_back();
            }
        }
        for (ChannelGroup* group : order)
        {
            float* buffer = group->m_Buffer.data();
            for (DSP* dsp : group->m_DSPs)
            {
                if (dsp->m_Bypass || dsp->m_Description.read == nullptr)
                    continue;
                dsp->m_Description.read(&dsp->m_State, buffer, scratch.data(), m_BlockLength, 2, 2);
                // The result goes back into the group's buffer, so each unit hears the output of
                // the one before it.
                std::memcpy(buffer, scratch.data(), scratch.size() * sizeof(float));
                group->m_Silent = false;
            }
            ChannelGroup* parent = group->m_Parent;
            if (parent != nullptr && group->m_Silent)
                continue;
            float* target = parent != nullptr ? parent->m_Buffer.data() : output.data();
            const float volume = group->m_Volume;
            // The output buffer outlives the block; without this the previous block would be added
            // to the new one.
            if (parent == nullptr)
                std::fill(output.begin(), output.end(), 0.0f);
            else
                parent->m_Silent = false;
            for (int i = 0; i < block * 2; ++i)
                target[i] += buffer[i] * volume;
        }
        // Comes after the master's volume, so the reverbs are fed with the scaled mix.
        AddReverbs(output.data(), block);
        m_DSPClock += m_BlockLength;
        m_Output->Submit(output.data(), block);
    }
}

void System::AddReverbs(float* output, int frames)
{
    if (m_Reverbs.empty())
        return;
    // Every reverb hears the dry mix, not the others' tails.
    m_ReverbInput.assign(output, output + static_cast<size_t>(frames) * 2);
    for (Reverb* reverb : m_Reverbs)
    {
        // An inactive or silenced reverb is skipped; one out of reach still rings out its tail.
        if (reverb->m_Active && reverb->m_Engine->audible())
            reverb->m_Engine->process(m_ReverbInput.data(), output, static_cast<unsigned>(frames), reverb->Weight(m_ListenerPosition));
    }
}
}
