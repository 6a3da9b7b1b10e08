/*
 * Runs the kit from one object: it opens an output, turns files, memory or callbacks into sounds,
 * hands out channels and drives the mixing. Output, driver and block size can be set only while
 * not initialised, since init sizes the slots and group buffers from them and starts the mixer
 * thread if the output is threaded. Playing fills a slot and returns a handle that Resolve later
 * checks, so handles of freed slots find nothing. A recursive mutex guards the slots and lists
 * shared with the mixer; public methods may therefore call each other while holding it.
 */
#include "Runtime/Audio/Kit/System.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "Runtime/Audio/Kit/ChannelSlot.h"
#include "Runtime/Utilities/Thread.h"

namespace AudioKit
{
namespace
{
// Shared by the whole process; null means the C heap. A block has to be freed by the partner of
// the function that allocated it, so changing these while blocks are alive would mix two heaps.
MemoryAlloc gAlloc = nullptr;
MemoryFree gFree = nullptr;

void* DefaultAlloc(size_t bytes) { return std::malloc(bytes); }

// UTF-16 text of a unicode name, back to UTF-8 for the file system.
std::string NameFromUnicode(const char* name)
{
    std::string out;
    const uint16_t* units = reinterpret_cast<const uint16_t*>(name);
    for (size_t i = 0; units[i] != 0; ++i)
    {
        uint32_t c = units[i];
        // A surrogate pair becomes one code point: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. Looking one unit ahead stays inside the text, as the terminator follows
        // at the latest. An unpaired surrogate is encoded as it stands, in three bytes.
        if (c >= 0xD800 && c < 0xDC00 && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        // One to four bytes by size, the lead byte carrying the top bits and each further byte six
        // more: 0xE9 becomes 0xC3 0xA9.
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
            out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
        else if (c < 0x10000)
            out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
        else
            out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}
}

void* KitAlloc(size_t bytes)
{
    return gAlloc != nullptr ? gAlloc(static_cast<unsigned>(bytes), 0) : DefaultAlloc(bytes);
}

void KitFree(void* block)
{
    if (gFree != nullptr)
        gFree(block, 0);
    else
        std::free(block);
}

int Memory_Initialize(void* pool, int poolLength, MemoryAlloc alloc, MemoryRealloc realloc, MemoryFree free, unsigned)
{
    // Fixed pools are not supported. Alloc and free come as a pair or not at all, because one
    // alone would send blocks of one heap to the other.
    if (pool != nullptr || poolLength != 0 || (alloc == nullptr) != (free == nullptr))
        return kErrInvalidParam;
    (void)realloc;
    gAlloc = alloc;
    gFree = free;
    return kOK;
}

// Feeds a threaded output from its own thread.
class System::MixerThread
{
public:
    explicit MixerThread(System& system) : m_System(system) { m_Thread.SetName("AudioMixer"); }
    ~MixerThread()
    {
        // The thread sees the flag at its next round. The caller must not hold the system's mutex
        // here: Run may be waiting for it, and the wait would never end.
        m_Running = false;
        m_Thread.WaitForExit();
    }
    // False (logged) when the thread could not start.
    bool Start() { return m_Thread.Run(Entry, this); }

private:
    static int Entry(void* mixer)
    {
        static_cast<MixerThread*>(mixer)->Run();
        return 0;
    }

    void Run()
    {
        System& system = m_System;
        // Read once, so the closing call goes to the same function as the opening one.
        const MixerThreadCallback callback = system.m_MixerThreadCallback;
        if (callback != nullptr)
            callback(true);
        while (m_Running)
        {
            int wanted = 0;
            {
                // Held for one round only and dropped before the sleep, so that calls from other
                // threads get their turn between rounds.
                std::lock_guard<std::recursive_mutex> lock(system.m_Mutex);
                wanted = system.m_Output->BlocksWanted();
                if (wanted > 0)
                    system.MixBlocksLocked(wanted);
            }
            // Sleeps only when the output wants nothing; after mixing it asks again at once, to
            // catch up if the output has fallen behind.
            if (wanted == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (callback != nullptr)
            callback(false);
    }

    System& m_System;
    // Atomic because the destructor writes it while the thread reads it, without the mutex.
    std::atomic<bool> m_Running { true };
    Thread m_Thread;
};

int System_Create(System** system)
{
    if (system == nullptr)
        return kErrInvalidParam;
    *system = new System();
    return kOK;
}

System::System()
{
    // The master is listed like any other group, so init sizes its buffer and the destructor
    // deletes it along with the rest.
    m_Master = new ChannelGroup(this, "master");
    m_Groups.push_back(m_Master);
}

System::~System()
{
    // Goes first: it ends the mixer thread and frees the slots, so nothing still reads the objects
    // deleted below. They are deleted directly because their release would erase from the lists
    // being walked.
    close();
    for (Sound* sound : m_Sounds)
        delete sound;
    for (DSP* dsp : m_DSPs)
        delete dsp;
    for (Reverb* reverb : m_Reverbs)
        delete reverb;
    for (ChannelGroup* group : m_Groups)
        delete group;
}

int System::setOutput(int outputType)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_Initialised)
        return kErrInitialized;
    if (outputType != kOutputAutoDetect && outputType != kOutputNoSound)
        return kErrInvalidParam;
    m_OutputType = outputType;
    return kOK;
}

int System::getOutput(int* outputType)
{
    *outputType = m_OutputType;
    return kOK;
}

int System::getNumDrivers(int* count)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // Listed once and then kept, so that driver indices keep their meaning between the calls that
    // count, describe and select them.
    if (!m_DriversListed && !m_Initialised)
    {
        m_Drivers = EnumerateDrivers();
        m_DriversListed = true;
    }
    *count = m_OutputType == kOutputNoSound ? 0 : static_cast<int>(m_Drivers.size());
    return kOK;
}

int System::getDriver(int* driver)
{
    *driver = m_Driver;
    return kOK;
}

int System::setDriver(int driver)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_Initialised)
        return kErrInitialized;
    int count = 0;
    getNumDrivers(&count);
    // Index 0 is accepted even with no driver at all, so selecting the default does not fail on a
    // machine without sound devices.
    if (driver < 0 || driver >= std::max(count, 1))
        return kErrInvalidParam;
    m_Driver = driver;
    return kOK;
}

int System::getDriverCaps(int driver, int* caps, int* minFrequency, int* maxFrequency, int* speakerMode)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    int count = 0;
    getNumDrivers(&count);
    // The no-sound output answers as a stereo device without capabilities.
    const OutputDriver* output = count > 0 && driver >= 0 && driver < count ? m_Drivers[driver].get() : nullptr;
    // With drivers present a null output means a bad index; without any, every index gets the
    // answer of the no-sound output.
    if (output == nullptr && count > 0)
        return kErrInvalidParam;
    if (caps != nullptr)
        *caps = output != nullptr ? output->Caps() : 0;
    if (minFrequency != nullptr)
        *minFrequency = 8000;
    if (maxFrequency != nullptr)
        *maxFrequency = 192000;
    if (speakerMode != nullptr)
        *speakerMode = output != nullptr ? output->SpeakerMode() : kSpeakerModeStereo;
    return kOK;
}

int System::setSpeakerMode(int speakerMode)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_Initialised)
        return kErrInitialized;
    if (speakerMode < kSpeakerModeRaw || speakerMode > kSpeakerModeMyEars)
        return kErrInvalidParam;
    m_SpeakerMode = speakerMode;
    return kOK;
}

int System::getSpeakerMode(int* speakerMode)
{
    *speakerMode = m_SpeakerMode;
    return kOK;
}

int System::setDSPBufferSize(unsigned length, int count)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_Initialised)
        return kErrInitialized;
    // The block length sizes the group buffers in init and createChannelGroup, which is why it is
    // bounded and cannot change while initialised.
    if (length < 64 || length > 16384 || count < 2)
        return kErrInvalidParam;
    m_BlockLength = length;
    m_BlockCount = count;
    return kOK;
}

int System::getDSPBufferSize(unsigned* length, int* count)
{
    if (length != nullptr)
        *length = m_BlockLength;
    if (count != nullptr)
        *count = m_BlockCount;
    return kOK;
}

int System::getSoftwareFormat(int* sampleRate, int* format, int* outputChannels, int* maxInputChannels, int* resampler, int* bits)
{
    if (sampleRate != nullptr)
        *sampleRate = m_SampleRate;
    if (format != nullptr)
        *format = kFormatPCMFloat;
    if (outputChannels != nullptr)
        *outputChannels = 2;
    if (maxInputChannels != nullptr)
        *maxInputChannels = 6;
    if (resampler != nullptr)
        *resampler = 1;
    if (bits != nullptr)
        *bits = 32;
    return kOK;
}

int System::init(int maxChannels, unsigned, void*)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_Initialised)
        return kErrInitialized;
    // A handle keeps the slot index in the bits of kSlotMask, so every index has to fit there.
    if (maxChannels <= 0 || maxChannels > static_cast<int>(kSlotMask))
        return kErrInvalidParam;
    int count = 0;
    getNumDrivers(&count);
    // Reached both when no-sound output was chosen, for which the count is 0, and when the machine
    // has no drivers. Either way the system starts and runs without a device.
    if (count == 0)
    {
        m_OutputType = kOutputNoSound;
        m_NoSound = CreateNoSoundDriver();
        m_Output = m_NoSound.get();
    }
    else
        m_Output = m_Drivers[m_Driver].get();
    if (!m_Output->Start(m_SampleRate, static_cast<int>(m_BlockLength)))
    {
        // The system stays uninitialised, so the caller may change settings and call init again.
        m_Output = nullptr;
        return kErrOutputInit;
    }
    m_Slots.assign(static_cast<size_t>(maxChannels), ChannelSlot());
    // Groups made before init, the master among them, may have been sized for another block
    // length. Buffers are stereo: 1024 frames need 2048 floats.
    for (ChannelGroup* group : m_Groups)
        group->m_Buffer.assign(m_BlockLength * 2, 0.0f);
    if (m_Output->Threaded())
    {
        // Without its mixer a threaded output would never be fed: the system does not start.
        std::unique_ptr<MixerThread> mixer(new MixerThread(*this));
        // The mutex is still held here, so the new thread's first mixing round waits until init
        // has returned and the state is complete.
        if (!mixer->Start())
        {
            m_Output->Stop();
            m_Output = nullptr;
            return kErrOutputInit;
        }
        m_Thread = std::move(mixer);
    }
    m_Initialised = true;
    return kOK;
}

int System::setStreamBufferSize(unsigned size, unsigned unit)
{
    if (size == 0 || (unit != kTimeUnitMS && unit != kTimeUnitPCM && unit != kTimeUnitPCMBytes && unit != kTimeUnitRawBytes))
        return kErrInvalidParam;
    m_StreamBufferSize = size;
    m_StreamBufferUnit = unit;
    return kOK;
}

int System::getStreamBufferSize(unsigned* size, unsigned* unit)
{
    if (size != nullptr)
        *size = m_StreamBufferSize;
    if (unit != nullptr)
        *unit = m_StreamBufferUnit;
    return kOK;
}

int System::setCallback(SystemCallback callback)
{
    m_Callback = callback;
    return kOK;
}

int System::setMixerThreadCallback(MixerThreadCallback callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_Initialised)
        return kErrInitialized;
    m_MixerThreadCallback = callback;
    return kOK;
}

int System::set3DRolloffCallback(RolloffCallback callback)
{
    m_Rolloff = callback;
    return kOK;
}

int System::set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale)
{
    // The distance factor must be above zero because Spatialise divides by it: with a factor of 2,
    // a source 10 units away is passed to the roll-off callback as 5.
    if (dopplerScale < 0.0f || distanceFactor <= 0.0f || rolloffScale < 0.0f)
        return kErrInvalidParam;
    m_DopplerScale = dopplerScale;
    m_DistanceFactor = distanceFactor;
    m_RolloffScale = rolloffScale;
    return kOK;
}

int System::set3DListenerAttributes(int listener, const Vector* position, const Vector* velocity, const Vector* forward, const Vector* up)
{
    if (listener != 0)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // Null vectors are skipped, so a caller can move the listener without touching its velocity or
    // orientation.
    for (auto [to, from] : { std::pair{ &m_ListenerPosition, position }, { &m_ListenerVelocity, velocity }, { &m_ListenerForward, forward }, { &m_ListenerUp, up } })
    {
        if (from != nullptr)
            *to = *from;
    }
    return kOK;
}

int System::get3DListenerAttributes(int listener, Vector* position, Vector* velocity, Vector* forward, Vector* up)
{
    if (listener != 0)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    for (auto [to, from] : { std::pair{ position, &m_ListenerPosition }, { velocity, &m_ListenerVelocity }, { forward, &m_ListenerForward }, { up, &m_ListenerUp } })
    {
        if (to != nullptr)
            *to = *from;
    }
    return kOK;
}

int System::createChannelGroup(const char* name, ChannelGroup** group)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    ChannelGroup* created = new ChannelGroup(this, name);
    // Init sizes only the groups that exist when it runs, so one created later needs its buffer
    // from here.
    created->m_Buffer.assign(m_BlockLength * 2, 0.0f);
    created->m_Parent = m_Master;
    // The master's child list forms the group tree, while m_Groups is the list that owns every
    // group.
    m_Master->m_Children.push_back(created);
    m_Groups.push_back(created);
    *group = created;
    return kOK;
}

int System::getMasterChannelGroup(ChannelGroup** group)
{
    *group = m_Master;
    return kOK;
}

int System::createSound(const char* nameOrData, unsigned mode, CreateSoundExInfo* info, Sound** sound)
{
    return CreateSoundCommon(nameOrData, mode, info, sound);
}

int System::createStream(const char* nameOrData, unsigned mode, CreateSoundExInfo* info, Sound** sound)
{
    return CreateSoundCommon(nameOrData, mode | kModeCreateStream, info, sound);
}

int System::CreateSoundCommon(const char* nameOrData, unsigned mode, CreateSoundExInfo* info, Sound** sound)
{
    if (sound == nullptr)
        return kErrInvalidParam;
    *sound = nullptr;
    // Owned here until it is listed at the end, so each early return frees the half-built sound.
    std::unique_ptr<Sound> created(new Sound(this, mode, info != nullptr ? info->userdata : nullptr));
    DecoderRequest request;
    request.suggestedType = info != nullptr ? info->suggestedsoundtype : kSoundTypeUnknown;
    request.mode = mode;
    request.info = info;
    request.sound = created.get();
    std::unique_ptr<Decoder> decoder;
    int result = kOK;
    if (mode & kModeOpenUser)
        result = OpenUserDecoder(request, decoder);
    else
    {
        std::unique_ptr<ByteSource> source;
        // File callbacks take precedence over the memory flags, and the memory flags over a file
        // name.
        if (info != nullptr && info->useropen != nullptr)
        {
            // The record must outlive the source: the sound keeps its own copy.
            created->m_FileCallbacks = *info;
            source = ByteSource::FromCallbacks(nameOrData, created->m_FileCallbacks, result);
            if (source == nullptr)
                return result;
        }
        else if (mode & (kModeOpenMemory | kModeOpenMemoryPoint))
        {
            // Raw memory carries no size of its own, so the record with its length is required.
            if (nameOrData == nullptr || info == nullptr || info->length == 0)
                return kErrInvalidParam;
            source = ByteSource::FromMemory(nameOrData, info->length, (mode & kModeOpenMemoryPoint) != 0);
        }
        else
        {
            if (nameOrData == nullptr)
                return kErrInvalidParam;
            const std::string path = (mode & kModeUnicode) ? NameFromUnicode(nameOrData) : std::string(nameOrData);
            source = ByteSource::FromFile(path.c_str(), info != nullptr ? info->fileoffset : 0, info != nullptr ? info->length : 0);
            if (source == nullptr)
                return kErrFileNotFound;
        }
        result = OpenDecoder(std::move(source), request, decoder);
    }
    if (result != kOK)
        return result;
    created->m_Format = decoder->Format();
    created->m_Length = created->m_Format.lengthFrames;
    if (mode & kModeCreateStream)
    {
        // A format that reports 0 frames counts as unknown length; Span fills in the real one when
        // it reaches the end.
        created->m_LengthKnown = created->m_Length != 0;
        created->m_Decoder = std::move(decoder);
    }
    else
    {
        // A sample: decoded whole into memory now.
        const int channels = created->m_Format.channels;
        std::vector<float> chunk(4096 * static_cast<size_t>(channels));
        for (;;)
        {
            const size_t got = decoder->Read(chunk.data(), 4096);
            if (got == 0)
                break;
            // Read counts frames while the vector holds single floats: 1000 stereo frames append
            // 2000 values.
            created->m_Samples.insert(created->m_Samples.end(), chunk.begin(), chunk.begin() + got * channels);
        }
        // Taken from what was really decoded, replacing the length the format announced.
        created->m_Length = created->m_Samples.size() / channels;
    }
    // Locked only now, so that opening and decoding a long file does not hold up the mixer.
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // Listed while the smart pointer still owns the sound: if push_back threw, the sound would
    // still be freed.
    m_Sounds.push_back(created.get());
    *sound = created.release();
    return kOK;
}

int System::createDSP(const DSPDescription* description, DSP** dsp)
{
    if (description == nullptr || dsp == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    *dsp = new DSP(this, *description);
    m_DSPs.push_back(*dsp);
    return kOK;
}

int System::createDSPByType(int type, DSP** dsp)
{
    if (dsp == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    std::unique_ptr<Effect> effect = CreateEffect(type, m_SampleRate);
    // The effect is made first, so an unknown type leaves no DSP behind.
    if (effect == nullptr)
        return kErrInvalidParam;
    DSPDescription description = {};
    std::snprintf(description.name, sizeof(description.name), "builtin %d", type);
    description.read = &DSP::EffectRead;
    // Takes the mutex a second time on this thread. The outer lock covers the next line too, so
    // the mixer cannot run the DSP before its effect is attached.
    const int result = createDSP(&description, dsp);
    (*dsp)->m_Effect = std::move(effect);
    return result;
}

int System::createReverb(Reverb** reverb)
{
    if (reverb == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    *reverb = new Reverb(this, m_SampleRate);
    m_Reverbs.push_back(*reverb);
    return kOK;
}

int System::playSound(int channelIndex, Sound* sound, bool paused, Channel* channel)
{
    return sound != nullptr ? StartChannel(channelIndex, sound, nullptr, paused, channel) : kErrInvalidParam;
}

int System::playDSP(int channelIndex, DSP* dsp, bool paused, Channel* channel)
{
    return dsp != nullptr ? StartChannel(channelIndex, nullptr, dsp, paused, channel) : kErrInvalidParam;
}

int System::StartChannel(int channelIndex, Sound* sound, DSP* dsp, bool paused, Channel* channel)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // Cleared before any check, so after a failed call the caller holds an empty channel and not
    // an earlier one.
    if (channel != nullptr)
        *channel = Channel();
    if (!m_Initialised)
        return kErrUninitialized;
    // Done before a slot is chosen, so the slot it gives up is available to the new channel.
    if (sound != nullptr && sound->IsStream() && sound->m_StreamChannel != 0)
    {
        // A stream plays on one channel at a time: it starts over on the new one.
        if (ChannelSlot* previous = Resolve(sound->m_StreamChannel))
            FreeSlot(*previous);
    }
    ChannelSlot* slot = nullptr;
    // A given index takes that slot even if it is playing; a negative one picks the first free
    // slot, or steals one.
    if (channelIndex >= 0)
    {
        if (channelIndex >= static_cast<int>(m_Slots.size()))
            return kErrInvalidParam;
        slot = &m_Slots[channelIndex];
    }
    else
    {
        for (ChannelSlot& candidate : m_Slots)
        {
            if (!candidate.active)
            {
                slot = &candidate;
                break;
            }
        }
        if (slot == nullptr)
        {
            // Steal the least important channel (highest priority value), the oldest among equals.
            for (ChannelSlot& candidate : m_Slots)
            {
                if (slot == nullptr || candidate.priority > slot->priority
                    || (candidate.priority == slot->priority && candidate.playOrder < slot->playOrder))
                    slot = &candidate;
            }
            // Slots with priorities 64, 128, 200 and 200 give up the older of the two at 200. If
            // even the least important is below 128, nothing is stolen and the call fails.
            if (slot->priority < 128)
                return kErrChannelAlloc;
        }
    }
    if (slot->active)
        FreeSlot(*slot);
    const uint32_t index = static_cast<uint32_t>(slot - m_Slots.data());
    // Read after FreeSlot has advanced it and put back after the reset; otherwise handles to the
    // slot's former channel could match the new one.
    const uint32_t generation = slot->generation;
    *slot = ChannelSlot();
    slot->generation = generation;
    slot->active = true;
    slot->sound = sound;
    slot->dsp = dsp;
    slot->group = m_Master;
    slot->paused = paused;
    slot->playOrder = ++m_PlayCounter;
    // A sound starts at its own rate, a DSP at the rate of the mix.
    slot->frequency = sound != nullptr ? static_cast<float>(sound->m_Format.frequency) : static_cast<float>(m_SampleRate);
    if (sound != nullptr)
    {
        // Copied at the start, so the slot has its own loop and 2D/3D setting, apart from the
        // sound's.
        slot->mode = sound->m_Mode & (kModeLoopOff | kModeLoopNormal | kMode2D | kMode3D);
        if (sound->IsStream())
            sound->m_StreamChannel = MakeHandle(index, generation);
    }
    if (channel != nullptr)
        *channel = Channel(this, MakeHandle(index, generation));
    return kOK;
}

int System::getChannelsPlaying(int* count)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    *count = static_cast<int>(std::count_if(m_Slots.begin(), m_Slots.end(), [](const ChannelSlot& s) { return s.active; }));
    return kOK;
}

ChannelSlot* System::Resolve(uint32_t handle)
{
    const uint32_t index = handle & kSlotMask;
    if (index >= m_Slots.size())
        return nullptr;
    ChannelSlot& slot = m_Slots[index];
    // Being active is not enough, as the slot may have been reused: a handle made at generation 5
    // fails once the slot is at 6.
    return slot.active && MakeHandle(index, slot.generation) == handle ? &slot : nullptr;
}

void System::FreeSlot(ChannelSlot& slot)
{
    // Has to run before the fields are cleared and the generation advances, since it compares this
    // slot's current handle. A stream that has moved to another channel keeps its new link.
    if (slot.sound != nullptr && slot.sound->IsStream() && slot.sound->m_StreamChannel == MakeHandle(static_cast<uint32_t>(&slot - m_Slots.data()), slot.generation))
        slot.sound->m_StreamChannel = 0;
    slot.active = false;
    slot.sound = nullptr;
    slot.dsp = nullptr;
    // The generation wraps within the bits a handle leaves above the index and skips 0, because a
    // stored handle of 0 means no channel in m_StreamChannel.
    slot.generation = (slot.generation + 1) & ((1u << (32 - kSlotBits)) - 1);
    if (slot.generation == 0)
        slot.generation = 1;
}

void System::StopChannelsOf(Sound* sound, DSP* dsp)
{
    // Takes no lock itself: the caller must hold the mutex, as Sound::release does. A null
    // argument matches nothing, so DSP channels, whose sound is null, are not stopped by mistake.
    for (ChannelSlot& slot : m_Slots)
    {
        if (slot.active && ((sound != nullptr && slot.sound == sound) || (dsp != nullptr && slot.dsp == dsp)))
            FreeSlot(slot);
    }
}

void System::DetachGroup(ChannelGroup* group)
{
    // Only the link to the parent is cut: the group keeps its children and stays in m_Groups. A
    // group without a parent is left as it is.
    if (group->m_Parent != nullptr)
    {
        auto& siblings = group->m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), group), siblings.end());
        group->m_Parent = nullptr;
    }
}

int System::getDSPClock(unsigned* high, unsigned* low)
{
    // Both halves come from one value, as the mixer cannot advance the clock between them:
    // 0x100000005 gives high 1 and low 5.
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    *high = static_cast<unsigned>(m_DSPClock >> 32);
    *low = static_cast<unsigned>(m_DSPClock & 0xFFFFFFFFu);
    return kOK;
}

int System::update()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (!m_Initialised)
        return kErrUninitialized;
    // Comes before the mixing below, so blocks made in this call use the positions of this frame.
    for (ChannelSlot& slot : m_Slots)
    {
        if (slot.active)
            Spatialise(slot);
    }
    // A threaded output is fed by its own thread; any other gets its blocks only from here or from
    // mixBlocks.
    if (!m_Output->Threaded())
        MixBlocksLocked(m_Output->BlocksWanted());
    return kOK;
}

int System::mixBlocks(int count)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (!m_Initialised)
        return kErrUninitialized;
    // Mixes the count asked for, without consulting how many blocks the output wants.
    MixBlocksLocked(count);
    return kOK;
}

int System::close()
{
    // Joined before the mutex is taken: the thread needs it to finish its round, so waiting with
    // it held would deadlock.
    m_Thread.reset();
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // Calling close again, or before init, does nothing, which lets the destructor call it
    // unconditionally.
    if (!m_Initialised)
        return kOK;
    for (ChannelSlot& slot : m_Slots)
    {
        if (slot.active)
            FreeSlot(slot);
    }
    m_Output->Stop();
    // Cleared before the no-sound driver is destroyed, since it may point to that driver.
    m_Output = nullptr;
    m_NoSound.reset();
    m_Initialised = false;
    return kOK;
}

int System::release()
{
    // The destructor closes the system and deletes the sounds, DSPs, reverbs and groups still
    // listed, so the caller's pointers to them end here too.
    delete this;
    return kOK;
}
}
