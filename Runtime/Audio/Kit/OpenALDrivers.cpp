// The OpenAL outputs: a sound device fed by the mixer thread, and the loopback device.

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <string>
#include <vector>

#include "Runtime/Audio/Kit/LoopbackDriver.h"

namespace AudioKit
{
namespace
{
// Plays the mixer's stereo blocks through one OpenAL streaming source, either on a sound device or
// on a loopback device that renders on request. Both share the same helpers: played buffers are
// taken off the source, refilled and queued again. OpenAL calls act on the current context, so
// each driver makes its own context current before it touches its source. A third driver has no
// output and only asks for blocks as time passes.
constexpr int kDeviceBuffers = 4;

// Queues a stereo float block on the source, reusing played buffers.
void QueueBlock(ALuint source, std::vector<ALuint>& freeBuffers, const float* stereo, int frames, int rate)
{
    // Only buffers that have been played can be taken off the queue, so exactly as many are
    // removed as the source reports processed.
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0)
    {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        freeBuffers.push_back(buffer);
    }
    ALuint buffer = 0;
    // A new buffer is generated only when none is free, so the number of buffers settles at the
    // deepest queue reached.
    if (!freeBuffers.empty())
    {
        buffer = freeBuffers.back();
        freeBuffers.pop_back();
    }
    else
        alGenBuffers(1, &buffer);
    // The size is in bytes: 1024 frames * 2 channels * 4 bytes = 8192.
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo, frames * 2 * static_cast<int>(sizeof(float)), rate);
    alSourceQueueBuffers(source, 1, &buffer);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source stops by itself when its queue runs dry, so it needs starting again as well as for
    // the first block. Playing a stopped source begins at the head of the queue, which is why the
    // played buffers are removed first.
    if (state != AL_PLAYING)
        alSourcePlay(source);
}

ALuint MakeStreamingSource()
{
    ALuint source = 0;
    alGenSources(1, &source);
    // Relative to the listener and without rolloff, the source is not changed by listener
    // position. Direct channels send left and right straight to the matching outputs.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return source;
}

void DestroySource(ALuint source, std::vector<ALuint>& freeBuffers)
{
    // Stopping marks every queued buffer as processed, which allows all of them to be unqueued
    // below.
    alSourceStop(source);
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    while (queued-- > 0)
    {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        freeBuffers.push_back(buffer);
    }
    // The buffers are deleted last, because OpenAL refuses to delete a buffer that is still
    // attached to a source.
    alDeleteSources(1, &source);
    if (!freeBuffers.empty())
        alDeleteBuffers(static_cast<ALsizei>(freeBuffers.size()), freeBuffers.data());
    freeBuffers.clear();
}

class DeviceDriver : public OutputDriver
{
public:
    explicit DeviceDriver(std::string name) : m_Name(std::move(name)) {}
    ~DeviceDriver() override { Stop(); }
    const char* Name() const override { return m_Name.c_str(); }
    bool Threaded() const override { return true; }

    bool Start(int rate, int blockFrames) override
    {
        m_Device = alcOpenDevice(m_Name.c_str());
        if (m_Device == nullptr)
            return false;
        const ALCint attributes[] = { ALC_FREQUENCY, rate, 0 };
        m_Context = alcCreateContext(m_Device, attributes);
        // The driver binds its context per thread, so a device without that extension cannot be
        // used. Stop also cleans up when only the device was opened.
        if (m_Context == nullptr || !alcIsExtensionPresent(m_Device, "ALC_EXT_thread_local_context"))
        {
            Stop();
            return false;
        }
        m_Rate = rate;
        m_BlockFrames = blockFrames;
        return true;
    }

    // Takes things down in reverse: source and buffers while the context is bound, then the
    // context, then the device. Each field is reset, so a second call, such as the destructor's,
    // does nothing more.
    void Stop() override
    {
        if (m_Context != nullptr)
        {
            if (m_Source != 0)
            {
                Bind();
                DestroySource(m_Source, m_FreeBuffers);
                m_Source = 0;
            }
            // Must come before the device is closed, since the function is looked up through
            // m_Device.
            SetThreadContext(nullptr);
            alcDestroyContext(m_Context);
            m_Context = nullptr;
        }
        if (m_Device != nullptr)
            alcCloseDevice(m_Device);
        m_Device = nullptr;
    }

    int BlocksWanted() override
    {
        Bind();
        // The source is created on the first request rather than in Start, so BlocksWanted has to
        // run before the first Submit.
        if (m_Source == 0)
            m_Source = MakeStreamingSource();
        ALint queued = 0, processed = 0;
        alGetSourcei(m_Source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
        // Played buffers stay in the queued count until they are removed: 3 queued and 1 processed
        // leave 2 pending, so 2 blocks are wanted.
        const int pending = queued - processed;
        return pending < kDeviceBuffers ? kDeviceBuffers - pending : 0;
    }

    void Submit(const float* stereo, int frames) override
    {
        Bind();
        QueueBlock(m_Source, m_FreeBuffers, stereo, frames, m_Rate);
    }

private:
    typedef ALCboolean (ALC_APIENTRY* SetThreadContextFunction)(ALCcontext*);
    void SetThreadContext(ALCcontext* context)
    {
        auto set = reinterpret_cast<SetThreadContextFunction>(alcGetProcAddress(m_Device, "alcSetThreadContext"));
        if (set != nullptr)
            set(context);
    }
    void Bind() { SetThreadContext(m_Context); }

    std::string m_Name;
    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    ALuint m_Source = 0;
    std::vector<ALuint> m_FreeBuffers;
    int m_Rate = 0;
    int m_BlockFrames = 0;
};

// Counts time in frames at the output rate and takes a block whenever one is due.
class NoSoundDriver : public OutputDriver
{
public:
    const char* Name() const override { return "No sound"; }
    bool Threaded() const override { return false; }
    bool Start(int rate, int blockFrames) override
    {
        m_Rate = rate;
        m_BlockFrames = blockFrames;
        m_Begin = std::chrono::steady_clock::now();
        m_Mixed = 0;
        return true;
    }
    void Stop() override {}
    int BlocksWanted() override
    {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Begin).count();
        // Whole blocks since Start: one second at 48000 Hz with blocks of 1024 makes 46.
        const uint64_t due = static_cast<uint64_t>(seconds * m_Rate) / m_BlockFrames;
        const int wanted = due > m_Mixed ? static_cast<int>(std::min<uint64_t>(due - m_Mixed, 64)) : 0;
        // Blocks are counted when they are asked for, not in Submit, so each due block is
        // requested only once. With 100 due and none mixed, 64 are returned and the other 36 are
        // dropped.
        m_Mixed += static_cast<uint64_t>(wanted);
        if (due > m_Mixed)
            m_Mixed = due; // a long stall skips ahead instead of mixing a backlog
        return wanted;
    }
    void Submit(const float*, int) override {}

private:
    int m_Rate = 0;
    // Not zero, so that the division in BlocksWanted is defined even before Start.
    int m_BlockFrames = 1;
    std::chrono::steady_clock::time_point m_Begin;
    uint64_t m_Mixed = 0;
};

// The sound devices OpenAL lists that really open.
DriverList OpenDevices()
{
    DriverList drivers;
    const ALCchar* names = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
    // The list is a run of zero-terminated names closed by an empty one, so the step is the name's
    // length plus its terminator.
    for (const ALCchar* name = names; name != nullptr && *name != '\0'; name += std::char_traits<char>::length(name) + 1)
    {
        ALCdevice* device = alcOpenDevice(name);
        if (device == nullptr)
            continue;
        // The device was opened only as a test; DeviceDriver opens it again by name in Start.
        alcCloseDevice(device);
        drivers.emplace_back(new DeviceDriver(name));
    }
    return drivers;
}

DriverEnumerator gEnumerator = nullptr;
}

struct LoopbackDriver::State
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    std::vector<ALuint> freeBuffers;
    int rate = 0;
};

LoopbackDriver::LoopbackDriver(int blocksPerUpdate, int speakerMode) : m_BlocksPerUpdate(blocksPerUpdate), m_SpeakerMode(speakerMode) {}

LoopbackDriver::~LoopbackDriver()
{
    Stop();
}

bool LoopbackDriver::Start(int rate, int)
{
    // Built up in a local and moved to m_State only when everything has worked, so a failed Start
    // leaves the member alone.
    std::unique_ptr<State> state(new State());
    state->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (state->device == nullptr)
        return false;
    // HRTF and the output limiter are switched off so that rendering does not colour or compress
    // the mix.
    const ALCint attributes[] = { ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, rate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0 };
    state->context = alcCreateContext(state->device, attributes);
    if (state->context == nullptr)
    {
        // State has no destructor that closes the device, so this path has to do it.
        alcCloseDevice(state->device);
        return false;
    }
    alcMakeContextCurrent(state->context);
    state->source = MakeStreamingSource();
    state->rate = rate;
    m_State = std::move(state);
    m_QueuedFrames = 0;
    return true;
}

void LoopbackDriver::Stop()
{
    // Covers a driver that never started as well as a second Stop.
    if (m_State == nullptr)
        return;
    alcMakeContextCurrent(m_State->context);
    DestroySource(m_State->source, m_State->freeBuffers);
    // The context is released as current before it is destroyed, and the device is closed only
    // after its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_State->context);
    alcCloseDevice(m_State->device);
    m_State.reset();
}

// Uses m_State without a test, so it needs a Start that succeeded and no Stop since.
void LoopbackDriver::Submit(const float* stereo, int frames)
{
    alcMakeContextCurrent(m_State->context);
    QueueBlock(m_State->source, m_State->freeBuffers, stereo, frames, m_State->rate);
    m_QueuedFrames += frames;
}

bool LoopbackDriver::Render(float* out, int frames)
{
    if (m_State == nullptr)
        return false;
    alcMakeContextCurrent(m_State->context);
    alcRenderSamplesSOFT(m_State->device, out, frames);
    // Stays at zero when more is rendered than was queued: 1024 queued and 1500 rendered leave 0.
    m_QueuedFrames = m_QueuedFrames > frames ? m_QueuedFrames - frames : 0;
    return true;
}

void SetDriverEnumerator(DriverEnumerator enumerator)
{
    gEnumerator = enumerator;
}

DriverList EnumerateDrivers()
{
    // Asked on each call, so a replaced enumerator counts from the next enumeration on.
    return gEnumerator != nullptr ? gEnumerator() : OpenDevices();
}

std::unique_ptr<OutputDriver> CreateNoSoundDriver()
{
    return std::unique_ptr<OutputDriver>(new NoSoundDriver());
}
}
