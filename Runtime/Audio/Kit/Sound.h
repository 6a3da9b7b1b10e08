#pragma once
// A sound: decoded into memory (a sample, playable on any number of channels) or decoded while
// it plays (a stream, one channel at a time).

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitMemory.h"
#include "Runtime/Audio/Kit/KitTypes.h"

namespace AudioKit
{
class System;

class Sound
{
public:
    ~Sound() = default;
    int release();
    int getFormat(int* type, int* format, int* channels, int* bits);
    int getDefaults(float* frequency, float* volume, float* pan, int* priority);
    int getLength(unsigned* length, unsigned unit);
    int setMode(unsigned mode);
    int getMode(unsigned* mode);
    int getUserData(void** data);
    // Bytes the sound holds.
    int getMemoryInfo(unsigned* bytes);
    // The samples of a sample sound from offset bytes on, in the sound's format (integer PCM as
    // signed little-endian values of its bits, float PCM in place); the range comes back in one
    // part. The sound is held against the mixer until unlock, which takes integer values back.
    int lock(unsigned offset, unsigned length, void** part1, void** part2, unsigned* length1, unsigned* length2);
    int unlock(void* part1, void* part2, unsigned length1, unsigned length2);

private:
    friend class System;
    friend struct SoundAccess;
    friend class Channel;
    Sound(System* system, unsigned mode, void* userData) : m_System(system), m_Mode(mode), m_UserData(userData) {}

    bool IsStream() const { return m_Decoder != nullptr; }
    // Frames available from frame on (at least 1), with their samples; 0 past the end.
    size_t Span(uint64_t frame, const float** samples);

    System* m_System;
    unsigned m_Mode;
    void* m_UserData;
    DecodedFormat m_Format;
    uint64_t m_Length = 0;      // frames; for a stream of unknown length, until its end is found
    bool m_LengthKnown = true;
    std::vector<float, KitAllocator<float>> m_Samples;
    CreateSoundExInfo m_FileCallbacks = {}; // of a sound read through file callbacks; outlives the decoder
    std::unique_ptr<Decoder> m_Decoder;
    std::vector<float> m_Cache;
    uint64_t m_CacheStart = 0;
    size_t m_CacheFrames = 0;
    uint32_t m_StreamChannel = 0;
    std::vector<uint8_t> m_Locked;  // integer samples handed out by lock
    std::vector<uint8_t> m_LockedOriginal;
    size_t m_LockedFirst = 0;
};
}
