// Reading and writing a clip's samples as floats: the kit sound's samples are locked in their own
// format and converted.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/Kit/SampleConversion.h"
#include "Runtime/Utilities/Log.h"

using namespace AudioKit;

namespace
{
// The locked range of a sound, unlocked when it goes.
struct LockedSamples
{
    // Offset and length are in bytes, not frames. The kit may return the range as two pieces, so
    // users have to walk both parts in order.
    LockedSamples(Sound& sound, unsigned offset, unsigned length) : sound(sound)
    {
        result = sound.lock(offset, length, &part1, &part2, &length1, &length2);
        if (result != kOK)
            LogErrorString(ResultText(result));
    }
    ~LockedSamples()
    {
        // Only a successful lock is paired with an unlock. As this runs in the destructor, early
        // returns in GetData unlock too.
        if (result == kOK)
            sound.unlock(part1, part2, length1, length2);
    }
    // Held by reference, so the sound must outlive the lock.
    Sound& sound;
    int result;
    void* part1 = nullptr;
    void* part2 = nullptr;
    unsigned length1 = 0, length2 = 0;
};
}

// The input holds count times m_Channels interleaved floats. A clip without a kit sound is left
// alone silently, while the other refusals are logged.
void AudioClip::SetData(const float* in, unsigned count, unsigned offset)
{
    if (m_Sound == nullptr)
        return;
    if (IsStreamSound())
    {
        LogErrorString("Cannot set data on streamed sample", __builtin_LINE(), GetInstanceID());
        return;
    }
    int format = 0, bits = 0;
    m_Sound->getFormat(nullptr, &format, nullptr, &bits);
    // Only these four formats can be written. GetData is wider: it takes every format value from
    // kFormatPCM8 to kFormatPCM32 as well as float.
    if (format != kFormatPCM8 && format != kFormatPCM16 && format != kFormatPCM32 && format != kFormatPCMFloat)
    {
        LogErrorString("Cannot set data on an audioclip of this sample format: " + std::string(GetName()), __builtin_LINE(), GetInstanceID());
        return;
    }
    const unsigned samples = GetSampleCount();
    if (offset >= samples)
    {
        LogErrorString("Offset is past the end of the audioclip: " + std::string(GetName()), __builtin_LINE(), GetInstanceID());
        return;
    }
    // The offset is already known to be below the sample count, so the subtraction cannot wrap,
    // whereas offset + count could overflow. With 1000 frames, offset 900 and count 250, 100
    // frames are written and 150 reported as discarded.
    if (count > samples - offset)
    {
        char text[512];
        snprintf(text, sizeof(text), "Data too long to fit the audioclip: %s. %i sample(s) discarded", GetName(), static_cast<int>(count - (samples - offset)));
        LogWarningString(text, __builtin_LINE(), GetInstanceID());
        count = samples - offset;
    }
    // Frames become bytes here: a 16-bit stereo frame has 4 bytes, so offset 900 starts at byte
    // 3600 and 100 frames lock 400 bytes.
    const unsigned bytes = static_cast<unsigned>(bits / 8), frameBytes = static_cast<unsigned>(m_Channels) * bytes;
    LockedSamples locked(*m_Sound, offset * frameBytes, count * frameBytes);
    size_t next = 0;
    for (auto [part, length] : { std::pair{ locked.part1, locked.length1 }, { locked.part2, locked.length2 } })
    {
        // Counted in single samples, not frames, and limited by both the part and the input left.
        // With 200 floats to store as 16-bit, a first part of 300 bytes takes 150 and the second
        // at most 50.
        const size_t fits = std::min<size_t>(length / bytes, static_cast<size_t>(count) * m_Channels - next);
        if (part == nullptr || fits == 0)
            continue;
        // Float samples already have the layout of the input and are copied whole; integer ones
        // are converted one at a time, at a stride of their byte size.
        if (format == kFormatPCMFloat)
            std::memcpy(part, in + next, fits * sizeof(float));
        else
        {
            for (size_t i = 0; i < fits; ++i)
                StoreSigned(FloatToSigned(in[next + i], bits), static_cast<int>(bytes), static_cast<uint8_t*>(part) + i * bytes);
        }
        next += fits;
    }
}

void AudioClip::GetData(float* out, unsigned count, unsigned offset)
{
    if (m_Sound == nullptr)
        return;
    if (IsStreamSound())
    {
        LogErrorString("Cannot get data from streamed sample", __builtin_LINE(), GetInstanceID());
        return;
    }
    const unsigned samples = GetSampleCount();
    if (offset >= samples)
    {
        LogErrorString("Offset is past the end of the audioclip: " + std::string(GetName()), __builtin_LINE(), GetInstanceID());
        return;
    }
    if (count > samples - offset)
    {
        // The count is cut before the message is built, so it names the frames copied, not those
        // dropped. The rest of the caller's array stays as it was.
        count = samples - offset;
        char text[512];
        snprintf(text, sizeof(text), "Data longer than the AudioClip: %s. %i sample(s) copied", GetName(), static_cast<int>(count));
        LogWarningString(text, __builtin_LINE(), GetInstanceID());
    }
    int format = 0, bits = 0;
    m_Sound->getFormat(nullptr, &format, nullptr, &bits);
    // The format has not been checked at this point, so the bit count may be below 8; at least 1
    // byte keeps the division of the part length below valid.
    const unsigned bytes = static_cast<unsigned>(std::max(1, bits / 8)), frameBytes = static_cast<unsigned>(m_Channels) * bytes;
    const unsigned wanted = count * frameBytes;
    LockedSamples locked(*m_Sound, offset * frameBytes, wanted);
    if (locked.result != kOK)
        return;
    // Two parts that together exceed the request would be written past the end of the output, so
    // nothing is copied at all.
    if (locked.part2 != nullptr && locked.length1 + locked.length2 > wanted)
    {
        char text[128];
        snprintf(text, sizeof(text), "Array can not hold the number of samples (%d)", static_cast<int>(locked.length1 + locked.length2 - wanted));
        LogWarningString(text);
        return;
    }
    size_t next = 0;
    for (auto [part, length] : { std::pair{ locked.part1, locked.length1 }, { locked.part2, locked.length2 } })
    {
        if (part == nullptr)
            continue;
        const size_t got = length / bytes;
        const uint8_t* in = static_cast<const uint8_t*>(part);
        // An unsupported format is logged for each part present and leaves the output untouched.
        if (format == kFormatPCMFloat)
            std::memcpy(out + next, in, got * sizeof(float));
        else if (format >= kFormatPCM8 && format <= kFormatPCM32)
        {
            for (size_t i = 0; i < got; ++i)
                out[next + i] = LoadSignedAsFloat(in + i * bytes, static_cast<int>(bytes));
        }
        else
            LogErrorString("Conversion from this format NOT supported");
        next += got;
    }
}
