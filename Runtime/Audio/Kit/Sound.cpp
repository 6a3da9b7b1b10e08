/*
 * Holds a sound's decoded audio and gives it to the mixer as runs of float frames. A sample keeps
 * all its frames in m_Samples, while a stream keeps one chunk in m_Cache and refills it from its
 * decoder as Span is asked for other frames. Callers can edit a sample between lock and unlock,
 * which keep the system's mutex held in between. Releasing a sound stops its channels before its
 * memory goes.
 */
#include "Runtime/Audio/Kit/Sound.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Audio/Kit/SampleConversion.h"

#include "Runtime/Audio/Kit/System.h"

namespace AudioKit
{
namespace
{
// Frames decoded per refill of a stream's cache; Span hands out at most this many at once for a
// stream.
constexpr size_t kStreamChunkFrames = 4096;
}

int Sound::release()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
        // Channels hold plain pointers to the sound, so they are stopped before it is unlisted and
        // deleted.
        m_System->StopChannelsOf(this, nullptr);
        auto& sounds = m_System->m_Sounds;
        sounds.erase(std::remove(sounds.begin(), sounds.end(), this), sounds.end());
    }
    delete this;
    return kOK;
}

int Sound::getFormat(int* type, int* format, int* channels, int* bits)
{
    if (type != nullptr) *type = m_Format.type;
    if (format != nullptr) *format = m_Format.format;
    if (channels != nullptr) *channels = m_Format.channels;
    if (bits != nullptr) *bits = m_Format.bits;
    return kOK;
}

int Sound::getDefaults(float* frequency, float* volume, float* pan, int* priority)
{
    if (frequency != nullptr) *frequency = static_cast<float>(m_Format.frequency);
    if (volume != nullptr) *volume = 1.0f;
    if (pan != nullptr) *pan = 0.0f;
    if (priority != nullptr) *priority = 128;
    return kOK;
}

int Sound::getLength(unsigned* length, unsigned unit)
{
    // For 66150 frames at 44100 Hz the millisecond unit gives 1500. A stream of unknown length
    // answers 0 until Span has met its end.
    if (unit == kTimeUnitPCM)
        *length = static_cast<unsigned>(m_Length);
    else if (unit == kTimeUnitMS)
        *length = m_Format.frequency > 0 ? static_cast<unsigned>(m_Length * 1000 / m_Format.frequency) : 0;
    else if (unit == kTimeUnitPCMBytes)
        *length = static_cast<unsigned>(m_Length * m_Format.channels * sizeof(float));
    else
        return kErrInvalidParam;
    return kOK;
}

int Sound::setMode(unsigned mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    // The loop bits and the 2D/3D bits are two separate groups: a group absent from mode keeps its
    // current value, and other bits are ignored.
    if (mode & (kModeLoopOff | kModeLoopNormal))
        m_Mode = (m_Mode & ~(kModeLoopOff | kModeLoopNormal)) | (mode & (kModeLoopOff | kModeLoopNormal));
    if (mode & (kMode2D | kMode3D))
        m_Mode = (m_Mode & ~(kMode2D | kMode3D)) | (mode & (kMode2D | kMode3D));
    return kOK;
}

int Sound::getMode(unsigned* mode)
{
    *mode = m_Mode;
    return kOK;
}

int Sound::getUserData(void** data)
{
    *data = m_UserData;
    return kOK;
}

int Sound::getMemoryInfo(unsigned* bytes)
{
    // Capacity is counted rather than size, so room the vectors hold in reserve is included.
    size_t total = m_Samples.capacity() * sizeof(float) + m_Cache.capacity() * sizeof(float);
    if (m_Decoder != nullptr)
        total += m_Decoder->MemoryUsed();
    *bytes = static_cast<unsigned>(total);
    return kOK;
}

int Sound::lock(unsigned offset, unsigned length, void** part1, void** part2, unsigned* length1, unsigned* length2)
{
    if (part1 == nullptr || part2 == nullptr || length1 == nullptr || length2 == nullptr)
        return kErrInvalidParam;
    *part1 = *part2 = nullptr;
    *length1 = *length2 = 0;
    if (IsStream())
        return kErrBadCommand;
    // At least 1, so that the divisions and the remainder below never divide by zero for formats
    // of fewer than 8 bits.
    const unsigned sampleBytes = static_cast<unsigned>(std::max(1, m_Format.bits / 8));
    const size_t bytes = m_Samples.size() * sampleBytes;
    // An offset at or past the end, or in the middle of a sample, is refused; so is any offset
    // into an empty sound.
    if (offset >= bytes || offset % sampleBytes != 0)
        return kErrInvalidParam;
    // Taken only after the checks, so a refused call leaves nothing held. On success it stays
    // locked, and unlock must come from the same thread, as a recursive mutex belongs to its
    // locker.
    m_System->m_Mutex.lock();
    const size_t first = offset / sampleBytes;
    // The length is cut to what is left and rounded down to whole samples: 2000 bytes of 16-bit
    // samples, offset 1996 and length 11 give min(11, 4) / 2 = 2.
    const size_t count = std::min<size_t>(length, bytes - offset) / sampleBytes;
    if (m_Format.format == kFormatPCMFloat)
        *part1 = m_Samples.data() + first;
    else
    {
        m_Locked.resize(count * sampleBytes);
        for (size_t i = 0; i < count; ++i)
            StoreSigned(FloatToSigned(m_Samples[first + i], m_Format.bits), static_cast<int>(sampleBytes), m_Locked.data() + i * sampleBytes);
        // Unlock compares against this copy to find what the caller changed.
        m_LockedOriginal = m_Locked;
        *part1 = m_Locked.data();
        m_LockedFirst = first;
    }
    *length1 = static_cast<unsigned>(count * sampleBytes);
    return kOK;
}

int Sound::unlock(void* part1, void*, unsigned length1, unsigned)
{
    // A refused lock hands out a null part and holds no mutex, so there is nothing to release
    // here.
    if (part1 == nullptr)
        return kErrInvalidParam;
    if (m_Format.format != kFormatPCMFloat && part1 == m_Locked.data())
    {
        // Only values the caller changed go back: the others keep their full precision.
        const unsigned sampleBytes = static_cast<unsigned>(m_Format.bits / 8);
        for (size_t i = 0; i < std::min<size_t>(length1, m_Locked.size()) / sampleBytes; ++i)
        {
            const uint8_t* value = m_Locked.data() + i * sampleBytes;
            // Taking back an untouched 16-bit 0.3 would store 9830 / 32768, about 0.29999, and
            // each lock could wear the samples down.
            if (std::memcmp(value, m_LockedOriginal.data() + i * sampleBytes, sampleBytes) != 0)
                m_Samples[m_LockedFirst + i] = LoadSignedAsFloat(value, static_cast<int>(sampleBytes));
        }
    }
    m_System->m_Mutex.unlock();
    return kOK;
}

size_t Sound::Span(uint64_t frame, const float** samples)
{
    const int channels = m_Format.channels;
    if (!IsStream())
    {
        if (frame >= m_Length)
            return 0;
        *samples = m_Samples.data() + frame * channels;
        return static_cast<size_t>(m_Length - frame);
    }
    if (m_LengthKnown && frame >= m_Length)
        return 0;
    if (frame < m_CacheStart || frame >= m_CacheStart + m_CacheFrames)
    {
        // Going back: the chunk ends at the frame asked for; else it starts there.
        const bool backwards = frame + 1 == m_CacheStart;
        // With the cache starting at 10000, asking for 9999 loads 5904 to 9999, so the next 4095
        // steps back need no decoding. Near the beginning the start stops at 0.
        const uint64_t start = backwards ? (frame + 1 > kStreamChunkFrames ? frame + 1 - kStreamChunkFrames : 0) : frame;
        // Reading straight on needs no seek, since the decoder already stands at the end of the
        // cached chunk; this also holds for the first read at frame 0.
        if (start != m_CacheStart + m_CacheFrames && !m_Decoder->Seek(start))
            return 0;
        m_Cache.resize(kStreamChunkFrames * channels);
        m_CacheStart = start;
        m_CacheFrames = m_Decoder->Read(m_Cache.data(), kStreamChunkFrames);
        // A short read marks the end: 1000 frames read from 8192 fix the length at 9192.
        if (m_CacheFrames < kStreamChunkFrames && !m_LengthKnown)
        {
            m_Length = start + m_CacheFrames;
            m_LengthKnown = true;
        }
        // The refill may have met the end before the frame asked for.
        if (frame >= m_CacheStart + m_CacheFrames)
            return 0;
    }
    *samples = m_Cache.data() + (frame - m_CacheStart) * channels;
    return static_cast<size_t>(m_CacheStart + m_CacheFrames - frame);
}
}
