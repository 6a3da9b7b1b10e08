/*
 * Makes, finds and frees pinned managed float arrays, matched by exact length in a linear scan.
 * Create fills the three lists once, the getters only search them, and the destructor frees the
 * handles that keep the arrays in place.
 */
#include "Runtime/Audio/AudioSampleBuffers.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Utilities/Thread.h"

AudioSampleBuffers* AudioSampleBuffers::Create(unsigned blockLength, int maxChannels)
{
    if (mono_domain_get() == nullptr)
        return nullptr;
    AudioSampleBuffers* buffers = new AudioSampleBuffers();
    for (int channels = 1; channels <= 8; ++channels)
    {
        const unsigned count = AudioClip::ReadPieceFloats(channels);
        // Two channel counts can give the same length. Testing the main list covers both, since
        // the two read lists are filled in step.
        if (Find(buffers->m_MainReadArrays, count) == nullptr)
        {
            buffers->Add(buffers->m_MainReadArrays, count);
            buffers->Add(buffers->m_KitReadArrays, count);
        }
    }
    // With a block of 1024 and 2 channels this adds arrays of 1024 and 2048 floats.
    for (int channels = 1; channels <= maxChannels; ++channels)
        buffers->Add(buffers->m_FilterArrays, blockLength * static_cast<unsigned>(channels));
    return buffers;
}

AudioSampleBuffers::~AudioSampleBuffers()
{
    for (std::vector<Pinned>* arrays : { &m_MainReadArrays, &m_KitReadArrays, &m_FilterArrays })
    {
        for (const Pinned& pinned : *arrays)
            mono_gchandle_free(pinned.handle);
    }
}

void AudioSampleBuffers::Add(std::vector<Pinned>& arrays, unsigned count)
{
    MonoArray* array = mono_array_new(mono_domain_get(), mono_get_single_class(), count);
    // The final 1 asks for a pinning handle, so the raw pointer kept beside it stays valid until
    // the handle is freed.
    arrays.push_back({ array, mono_gchandle_new(reinterpret_cast<MonoObject*>(array), 1) });
}

MonoArray* AudioSampleBuffers::Find(const std::vector<Pinned>& arrays, unsigned count)
{
    for (const Pinned& pinned : arrays)
    {
        if (mono_array_length(pinned.array) == count)
            return pinned.array;
    }
    return nullptr;
}

MonoArray* AudioSampleBuffers::GetReadArray(unsigned count)
{
    return Find(IsMainThread() ? m_MainReadArrays : m_KitReadArrays, count);
}

MonoArray* AudioSampleBuffers::GetFilterArray(unsigned count)
{
    return Find(m_FilterArrays, count);
}
