#pragma once
// The audio kit: our own software mixer. Sounds play on a fixed set of channels (a Channel is a
// handle with a generation: a finished or stolen channel answers kErrInvalidHandle), through a
// tree of channel groups under the master group, with DSP units on groups. Each mixed block
// advances a 64-bit DSP clock on which channel starts and ends are scheduled. Output goes to a
// driver (OutputDriver.h). Every operation returns a Result.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Runtime/Audio/Kit/Channel.h"
#include "Runtime/Audio/Kit/ChannelGroup.h"
#include "Runtime/Audio/Kit/DSP.h"
#include "Runtime/Audio/Kit/KitResult.h"
#include "Runtime/Audio/Kit/KitTypes.h"
#include "Runtime/Audio/Kit/OutputDriver.h"
#include "Runtime/Audio/Kit/Reverb.h"
#include "Runtime/Audio/Kit/Sound.h"

namespace AudioKit
{
struct ChannelSlot;

int Memory_Initialize(void* pool, int poolLength, MemoryAlloc alloc, MemoryRealloc realloc, MemoryFree free, unsigned typeFlags);
int System_Create(class System** system);

class System
{
public:
    ~System();

    // ---- Before init ----
    int setOutput(int outputType);
    int getNumDrivers(int* count);
    int getDriver(int* driver);
    int setDriver(int driver);
    int getDriverCaps(int driver, int* caps, int* minFrequency, int* maxFrequency, int* speakerMode);
    int setSpeakerMode(int speakerMode);
    int getSpeakerMode(int* speakerMode);
    int setDSPBufferSize(unsigned length, int count);
    int getDSPBufferSize(unsigned* length, int* count);
    int getSoftwareFormat(int* sampleRate, int* format, int* outputChannels, int* maxInputChannels, int* resampler, int* bits);
    int init(int maxChannels, unsigned flags, void* extraDriverData);
    int getOutput(int* outputType);

    int setStreamBufferSize(unsigned size, unsigned unit);
    int getStreamBufferSize(unsigned* size, unsigned* unit);
    int setCallback(SystemCallback callback);
    // Before init; for the mixer thread of a threaded output.
    int setMixerThreadCallback(MixerThreadCallback callback);
    int set3DRolloffCallback(RolloffCallback callback);
    int set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale);
    // Listener 0 only; a null vector keeps the value before.
    int set3DListenerAttributes(int listener, const Vector* position, const Vector* velocity, const Vector* forward, const Vector* up);
    int get3DListenerAttributes(int listener, Vector* position, Vector* velocity, Vector* forward, Vector* up);

    // ---- Objects ----
    int createChannelGroup(const char* name, ChannelGroup** group);
    int getMasterChannelGroup(ChannelGroup** group);
    // A name (UTF-8, or UTF-16 with kModeUnicode), a memory block (kModeOpenMemory, length in the
    // record) or nothing (kModeOpenUser).
    int createSound(const char* nameOrData, unsigned mode, CreateSoundExInfo* info, Sound** sound);
    int createStream(const char* nameOrData, unsigned mode, CreateSoundExInfo* info, Sound** sound);
    int createDSP(const DSPDescription* description, DSP** dsp);
    // A built-in effect unit (DSPType); kErrInvalidParam for a type the kit does not have.
    int createDSPByType(int type, DSP** dsp);
    // A 3D reverb, inactive and silent until given properties.
    int createReverb(Reverb** reverb);
    // channelIndex -1: any free channel, stealing the least important one when none is free.
    int playSound(int channelIndex, Sound* sound, bool paused, Channel* channel);
    int playDSP(int channelIndex, DSP* dsp, bool paused, Channel* channel);
    int getChannelsPlaying(int* count);

    int getDSPClock(unsigned* high, unsigned* low);
    // Once a frame: the 3D state of every channel (roll-off, cone, Doppler shift, 3D pan), and the
    // blocks an unthreaded output wants.
    int update();
    // Mixes count blocks now, whatever the output asks (offline rendering).
    int mixBlocks(int count);
    int close();
    int release();

private:
    friend class Channel;
    friend class ChannelGroup;
    friend class DSP;
    friend class Reverb;
    friend class Sound;
    friend struct SoundAccess;
    friend int System_Create(System**);
    System();

    int CreateSoundCommon(const char* nameOrData, unsigned mode, CreateSoundExInfo* info, Sound** sound);
    int StartChannel(int channelIndex, Sound* sound, DSP* dsp, bool paused, Channel* channel);
    ChannelSlot* Resolve(uint32_t handle);
    void FreeSlot(ChannelSlot& slot);
    void StopChannelsOf(Sound* sound, DSP* dsp);
    void MixerThreadLoop();
    void MixBlocksLocked(int count);
    void DetachGroup(ChannelGroup* group);
    void Spatialise(ChannelSlot& slot);
    // Adds the active reverbs' tails of the block in output (stereo frames) to it.
    void AddReverbs(float* output, int frames);

    std::recursive_mutex m_Mutex;
    int m_OutputType = kOutputAutoDetect;
    DriverList m_Drivers;
    bool m_DriversListed = false;
    int m_Driver = 0;
    std::unique_ptr<OutputDriver> m_NoSound;
    OutputDriver* m_Output = nullptr;
    int m_SpeakerMode = kSpeakerModeStereo;
    unsigned m_BlockLength = 1024;
    int m_BlockCount = 4;
    int m_SampleRate = 44100;
    unsigned m_StreamBufferSize = 16384;
    unsigned m_StreamBufferUnit = kTimeUnitRawBytes;
    bool m_Initialised = false;
    SystemCallback m_Callback = nullptr;
    MixerThreadCallback m_MixerThreadCallback = nullptr;
    RolloffCallback m_Rolloff = nullptr;
    float m_DopplerScale = 1.0f, m_DistanceFactor = 1.0f, m_RolloffScale = 1.0f;
    Vector m_ListenerPosition = {}, m_ListenerVelocity = {}, m_ListenerForward = { 0.0f, 0.0f, 1.0f }, m_ListenerUp = { 0.0f, 1.0f, 0.0f };
    std::vector<ChannelSlot> m_Slots;
    uint64_t m_PlayCounter = 0;
    uint64_t m_DSPClock = 0;
    ChannelGroup* m_Master = nullptr;
    std::vector<ChannelGroup*> m_Groups;
    std::vector<Sound*> m_Sounds;
    std::vector<DSP*> m_DSPs;
    std::vector<Reverb*> m_Reverbs;
    std::vector<float> m_ReverbInput;
    class MixerThread;
    std::unique_ptr<MixerThread> m_Thread;
};
}
