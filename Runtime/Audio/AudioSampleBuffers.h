#pragma once
// The managed float arrays through which the audio callbacks hand samples to scripts without
// allocating on the audio threads. All are made on the main thread when the kit starts, pinned
// by GC handles, and never change length: a callback gets the array of exactly the length it
// asks for, or none. The main thread and the kit's threads have read arrays of their own; the
// filter arrays serve the mixer thread, where filters run one after another.

#include <vector>

typedef struct _MonoArray MonoArray;

class AudioSampleBuffers
{
public:
    // Read arrays of every length AudioClip::ReadPieceFloats gives for 1 to 8 channels, per
    // calling thread kind; filter arrays of blockLength x 1 to maxChannels floats. Null when no
    // scripting domain is current.
    static AudioSampleBuffers* Create(unsigned blockLength, int maxChannels);
    ~AudioSampleBuffers();

    MonoArray* GetReadArray(unsigned count);
    MonoArray* GetFilterArray(unsigned count);

private:
    struct Pinned
    {
        MonoArray* array;
        unsigned handle;
    };
    AudioSampleBuffers() = default;
    static MonoArray* Find(const std::vector<Pinned>& arrays, unsigned count);
    void Add(std::vector<Pinned>& arrays, unsigned count);

    std::vector<Pinned> m_MainReadArrays;
    std::vector<Pinned> m_KitReadArrays;
    std::vector<Pinned> m_FilterArrays;
};
