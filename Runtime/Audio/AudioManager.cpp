/*
 * Runs the audio kit from start to shutdown and drives listeners, sources and reverb zones through
 * intrusive lists. PostLoadAwake starts the kit through InitializeKit and ConfigureOutput, or
 * restarts it through ReinitializeKit, then applies volume and 3D settings. Each Update first
 * turns scheduled sources into active ones, then updates the registered objects, and last the kit
 * itself. m_KitStarted guards this work: it turns true only at the end of a full start and false
 * in ShutdownKit, while m_System lives on between restarts until the destructor.
 */
#include "Runtime/Audio/AudioManager.h"

#include <cmath>
#include <vector>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSampleBuffers.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Audio/KitVectorConversion.h"
#include "Runtime/BaseClasses/GameObject.h"
#include <mono/metadata/appdomain.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

using namespace AudioKit;

namespace
{
// Upper limit of channels handed to the kit's init.
constexpr int kKitChannels = 100;
constexpr unsigned kStreamBufferBytes = 64000;
constexpr TransferMetaFlags kSettingMetaFlags = 0x800;

// Every object of a class, by pointer.
template<class T>
std::vector<T*> AllObjectsOf(int classID)
{
    dynamic_array<Object*> objects;
    Object::FindAllDerivedObjectPointers(classID, &objects, false);
    std::vector<T*> out;
    for (Object* object : objects)
    {
        // Only objects of the class itself (a stand-in may carry its class id).
        if (T* typed = dynamic_cast<T*>(object))
            out.push_back(typed);
    }
    return out;
}

AudioSource& SourceOf(BehaviourListNode& node)
{
    // The cast is unchecked, so the active, paused and scheduled lists may hold nothing but nodes
    // owned by an AudioSource.
    return static_cast<AudioSource&>(*node.GetOwner());
}

AudioListener& ListenerOf(BehaviourListNode& node)
{
    return static_cast<AudioListener&>(*node.GetOwner());
}

AudioReverbZone& ZoneOf(BehaviourListNode& node)
{
    return static_cast<AudioReverbZone&>(*node.GetOwner());
}

// The mixer thread runs script filters and stream clips: it is attached to the managed runtime
// for its whole life, not per block.
void AttachMixerThread(bool starting)
{
    // With no root domain yet there is no managed runtime to attach to, so a start is then
    // skipped. A stop detaches the thread in either case.
    if (starting && mono_get_root_domain() != nullptr)
        AttachScriptingThreadIfNeeded();
    else if (!starting)
        DetachCurrentThreadFromScripting();
}
}

AudioManager* AudioManagerInstance()
{
    return static_cast<AudioManager*>(FindGameManager(ManagerContext_AudioManager));
}

AudioManager::AudioManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
{
}

AudioManager::~AudioManager()
{
    // ShutdownKit closes the system but keeps the object for a restart; the final release belongs
    // here.
    ShutdownKit();
    if (m_System != nullptr)
        m_System->release();
    m_System = nullptr;
}

void* AudioManager::KitAllocate(unsigned size, unsigned)
{
    return LabeledAllocAligned(size, 16, kMemFMOD, kAllocateOptionNone, __FILE__, __LINE__);
}

void* AudioManager::KitReallocate(void* block, unsigned size, unsigned)
{
    return LabeledRealloc(block, size, 16, kMemFMOD, kAllocateOptionNone, __FILE__, __LINE__);
}

void AudioManager::KitFree(void* block, unsigned)
{
    LabeledFree(block, kMemFMOD);
}

void AudioManager::RecordKitError(int result)
{
    // Keeps the latest failure for the error getters. Success does not clear it, so the text and
    // code can belong to an earlier call.
    m_LastErrorText = ResultText(result);
    m_LastErrorCode = result;
}

bool AudioManager::CheckKitResult(int result, const char* message)
{
    // True on success lets callers chain calls with ||: the first failure is recorded and logged,
    // and the rest of the chain is not run.
    if (result == kOK)
        return true;
    RecordKitError(result);
    LogErrorString(std::string(message) + m_LastErrorText);
    return false;
}

bool AudioManager::InitializeKit()
{
    // Runs once per manager, as m_System survives ShutdownKit. The memory callbacks must be set
    // before the first system is created, since the kit allocates from then on.
    if (m_System == nullptr)
    {
        Memory_Initialize(nullptr, 0, KitAllocate, KitReallocate, KitFree, 0xFFFFFFFF);
        if (!CheckKitResult(System_Create(&m_System), "FMOD failed to initialize ... "))
            return false;
    }
    // Set before ConfigureOutput, which ends in the kit's init, so the callback is already there
    // when the mixer thread starts.
    m_System->setMixerThreadCallback(AttachMixerThread);
    if (!ConfigureOutput())
        return false;
    if (!CheckKitResult(m_System->setStreamBufferSize(kStreamBufferBytes, kTimeUnitRawBytes), "FMOD failed to initialize ... ")
        || !CheckKitResult(m_System->setCallback(SystemCallback), "FMOD failed to setup system callbacks ... ")
        || !CheckKitResult(m_System->set3DRolloffCallback(AudioSource::RolloffCallback), "FMOD failed to setup channel callbacks ... "))
        return false;
    const char* groupsFailed = "FMOD failed to setup channel groups ... ";
    // MainMix and IgnoreMix sit side by side under the master group. The project volume is set on
    // MainMix alone, so it does not change what plays through IgnoreMix.
    if (!CheckKitResult(m_System->createChannelGroup("MainMix", &m_MainMix), groupsFailed)
        || !CheckKitResult(m_System->getMasterChannelGroup(&m_Master), groupsFailed)
        || !CheckKitResult(m_Master->addGroup(m_MainMix), groupsFailed)
        || !CheckKitResult(m_System->createChannelGroup("IgnoreMix", &m_IgnoreMix), groupsFailed)
        || !CheckKitResult(m_Master->addGroup(m_IgnoreMix), groupsFailed)
        || !CheckKitResult(m_System->createChannelGroup("Preview", &m_Preview), groupsFailed))
        return false;
    m_IgnoreMix->setVolume(1.0f);
    // Replaces the mode ConfigureOutput may have lowered to suit the driver. PostLoadAwake
    // compares this field with the wanted mode; if a stereo driver's mode stayed here while a
    // higher one was wanted, every load would restart the kit.
    m_ActiveSpeakerMode = m_DefaultSpeakerMode;
    unsigned blockLength = 0;
    int outputChannels = 0, inputChannels = 0;
    m_System->getDSPBufferSize(&blockLength, nullptr);
    m_System->getSoftwareFormat(nullptr, nullptr, &outputChannels, &inputChannels, nullptr, nullptr);
    // Sized for the larger of output and input channel counts, so one set of arrays fits both: 2
    // out and 1 in gives 2.
    m_SampleBuffers = AudioSampleBuffers::Create(blockLength, std::max(outputChannels, inputChannels));
    // Set last, so after any failed step above GetSystem still returns null and Update does
    // nothing.
    m_KitStarted = true;
    return true;
}

bool AudioManager::ConfigureOutput()
{
    int drivers = 0;
    if (!CheckKitResult(m_System->getNumDrivers(&drivers), "FMOD failed to get number of drivers ... "))
        return false;
    // A machine without a sound device gets the silent output, so the kit can still start and game
    // code keeps working.
    if (drivers == 0 && !CheckKitResult(m_System->setOutput(kOutputNoSound), "FMOD failed to initialize nosound device ... "))
        return false;
    int driver = 0;
    m_System->getDriver(&driver);
    if (!CheckKitResult(m_System->getDriverCaps(driver, &m_DriverCaps, nullptr, nullptr, &m_DriverSpeakerMode), "FMOD failed to get driver capabilities ... "))
        return false;
    m_ActiveSpeakerMode = m_DefaultSpeakerMode;
    // Modes are compared as numbers: a driver mode below the wanted one wins, except when the SRS
    // matrix mode is wanted, which is kept whatever the driver reports.
    if (m_DriverSpeakerMode < m_DefaultSpeakerMode && m_DefaultSpeakerMode != kSpeakerModeSRS5_1Matrix)
        m_ActiveSpeakerMode = m_DriverSpeakerMode;
    if (m_System->setSpeakerMode(m_ActiveSpeakerMode) != kOK)
    {
        LogErrorString("FMOD could not set speaker mode to the one specified in the project settings. Falling back to stereo.");
        if (!CheckKitResult(m_System->setSpeakerMode(kSpeakerModeStereo), "FMOD failed to set speaker mode ... "))
            return false;
    }
    // 0 leaves the kit's own block size. Any other value is the block length in samples, with 4
    // blocks: 1024 gives a buffer of 4096 samples.
    if (m_DSPBufferSize != 0 && !CheckKitResult(m_System->setDSPBufferSize(static_cast<unsigned>(m_DSPBufferSize), 4), "FMOD failed to set DSP Buffer size ... "))
        return false;
    // Comes last because output, speaker mode and buffer size have to be chosen before the kit is
    // initialized.
    return CheckKitResult(m_System->init(kKitChannels, 0, nullptr), "FMOD failed to initialize ... ");
}

void AudioManager::PostLoadAwake(int)
{
    if (!m_KitStarted)
    {
        InitializeKit();
        m_Paused = false;
        if (!m_KitStarted)
            return;
    }
    // The speaker mode is fixed once the kit is initialized, so a changed setting needs a full
    // restart.
    if (m_DefaultSpeakerMode != m_ActiveSpeakerMode)
    {
        ReinitializeKit();
        if (!m_KitStarted)
            return;
    }
    m_AppliedVolume = m_Volume;
    // A start or restart makes a new MainMix, so the volume has to be set again here even if the
    // setting did not change.
    m_MainMix->setVolume(m_Volume);
    m_System->set3DSettings(m_DopplerFactor, 1.0f, m_RolloffScale);
}

void AudioManager::ShutdownKit()
{
    // Everything made by the kit is let go before close: sources first, then filter units,
    // reverbs, groups and at last the clips' sounds. Closing earlier would leave these objects
    // with pointers into a closed kit.
    if (m_System != nullptr)
    {
        for (AudioSource* source : AllObjectsOf<AudioSource>(ClassID_AudioSource))
            source->Cleanup();
        // Every script filter unit goes with the kit (the filters make theirs again on use).
        for (MonoBehaviour* behaviour : AllObjectsOf<MonoBehaviour>(ClassID_MonoBehaviour))
        {
            if (AudioCustomFilter* filter = static_cast<AudioCustomFilter*>(behaviour->GetAudioFilter()))
                filter->Cleanup();
        }
        // Built-in filter units (a listener's or a source's) go with the kit too.
        for (AudioFilter* filter : AllObjectsOf<AudioFilter>(ClassID_AudioFilter))
            AudioFilterUnit::Release(*filter);
        m_ReverbZones.ForEach([](BehaviourListNode& node) { ZoneOf(node).ReleaseReverb(); });
        // Loops over the addresses of the fields so each can be set to null. A start that failed
        // halfway may have left some of them null already.
        for (ChannelGroup** group : { &m_Preview, &m_MainMix, &m_IgnoreMix })
        {
            if (*group != nullptr)
                (*group)->release();
            *group = nullptr;
        }
        // The master group was fetched from the kit, not created here, so it is forgotten rather
        // than released.
        m_Master = nullptr;
        for (AudioClip* clip : AllObjectsOf<AudioClip>(ClassID_AudioClip))
            clip->UnloadSound();
        m_System->close();
    }
    delete m_SampleBuffers;
    m_SampleBuffers = nullptr;
    m_KitStarted = false;
}

void AudioManager::ReinitializeKit()
{
    ShutdownKit();
    // On failure the kit stays stopped and nothing is rebuilt; Update and PlaySound then return
    // early.
    if (!InitializeKit())
        return;
    // Sounds come back before the sources wake, so a source finds its clip loaded. Listeners and
    // zones follow, as their filters and reverbs need the new master group and system.
    for (AudioClip* clip : AllObjectsOf<AudioClip>(ClassID_AudioClip))
        clip->ReloadKitSound();
    for (MonoBehaviour* behaviour : AllObjectsOf<MonoBehaviour>(ClassID_MonoBehaviour))
    {
        // Filters without a unit are skipped. The others take their bypass state from the
        // behaviour again: disabled means bypassed.
        if (AudioCustomFilter* filter = static_cast<AudioCustomFilter*>(behaviour->GetAudioFilter()); filter != nullptr && filter->GetUnit() != nullptr)
            filter->SetBypass(!behaviour->GetEnabled());
    }
    for (AudioSource* source : AllObjectsOf<AudioSource>(ClassID_AudioSource))
        source->PostLoadAwake(0);
    m_Listeners.ForEach([](BehaviourListNode& node) { ListenerOf(node).ApplyFilters(); });
    m_ReverbZones.ForEach([](BehaviourListNode& node) { ZoneOf(node).CreateReverb(); });
}

void AudioManager::Update()
{
    if (!m_KitStarted)
        return;
    // The order matters: a source scheduled since the last frame becomes active here and gets its
    // Update in this same frame. Listeners go before sources, so distances use the listener's new
    // position, and the kit's update comes last to take in all changes.
    ProcessScheduledSources();
    m_Listeners.ForEach([](BehaviourListNode& node) { ListenerOf(node).Update(); });
    m_ActiveSources.ForEach([](BehaviourListNode& node) { SourceOf(node).Update(); });
    m_ReverbZones.ForEach([](BehaviourListNode& node) { ZoneOf(node).Update(); });
    m_System->update();
}

void AudioManager::FixedUpdate()
{
    if (!m_KitStarted)
        return;
    // Serves listeners and sources that move with physics. The kit itself is not updated here; it
    // picks the values up in the next Update.
    m_Listeners.ForEach([](BehaviourListNode& node) { ListenerOf(node).FixedUpdate(); });
    m_ActiveSources.ForEach([](BehaviourListNode& node) { SourceOf(node).FixedUpdate(); });
}

uint64_t AudioManager::GetDSPClock() const
{
    unsigned high = 0, low = 0;
    if (m_KitStarted)
        m_System->getDSPClock(&high, &low);
    // Joins the two 32-bit halves: high 1 and low 5 give 4294967301. With the kit stopped both
    // stay 0 and so does the result.
    return (static_cast<uint64_t>(high) << 32) | low;
}

int AudioManager::GetSoftwareSampleRate() const
{
    int rate = 0;
    if (m_System != nullptr)
        m_System->getSoftwareFormat(&rate, nullptr, nullptr, nullptr, nullptr, nullptr);
    return rate;
}

void AudioManager::ProcessScheduledSources()
{
    // The clock is read once for the whole list, so sources scheduled with the same delay start on
    // the same sample.
    const uint64_t now = GetDSPClock();
    m_ScheduledSources.ForEach([&](BehaviourListNode& node) {
        AudioSource& source = SourceOf(node);
        const double start = source.GetStartValue();
        if (start != 0.0)
        {
            // Start values are zero or negative seconds: -0.5 at 48000 Hz gives 24000 samples,
            // added to the clock and split into high and low halves for the kit.
            const uint64_t delay = static_cast<uint64_t>(std::floor(-start * GetSoftwareSampleRate()));
            const uint64_t at = now + delay;
            source.GetChannel().setDelay(kDelayDSPClockStart, static_cast<unsigned>(at >> 32), static_cast<unsigned>(at));
            source.MarkStartDelay();
        }
        // Done after the delay is set, so the channel cannot sound too early. It stays paused if
        // the source itself is paused, or if the manager is and the source does not ignore that.
        source.GetChannel().setPaused(source.IsPausedFlagSet() || (m_Paused && !source.GetIgnoreManagerPause()));
        // The source has separate nodes for the two lists: one joins the active list while the
        // other leaves the schedule, so a start is handled once.
        m_ActiveSources.push_back(source.GetActiveNode());
        node.Unlink();
    });
}

void AudioManager::SetPause(bool paused)
{
    if (paused == m_Paused)
        return;
    // Changed before any source is touched, because ProcessScheduledSources and PlaySound read it
    // to decide whether a new sound is held.
    m_Paused = paused;
    const uint64_t clock = GetDSPClock();
    if (paused)
    {
        m_PausedAt = clock;
        m_ActiveSources.ForEach([&](BehaviourListNode& node) {
            AudioSource& source = SourceOf(node);
            // Only playing sources go on the paused list, so resuming does not call Play on one
            // that had already ended.
            if (source.IsPlaying())
            {
                source.Pause();
                m_PausedSources.push_back(source.GetActiveNode());
            }
            source.PauseOneShots();
        });
        return;
    }
    // Length of the pause in DSP clock samples. Paused at 96000 and resumed at 144000 gives 48000,
    // and each source's delays move later by that much.
    const uint64_t elapsed = clock - m_PausedAt;
    m_PausedSources.ForEach([&](BehaviourListNode& node) {
        AudioSource& source = SourceOf(node);
        source.Play(0.0);
        source.ShiftDelays(elapsed);
    });
    // Sources started while paused were held by the pause alone: they start now too.
    m_ActiveSources.ForEach([](BehaviourListNode& node) {
        AudioSource& source = SourceOf(node);
        if (!source.IsPausedFlagSet())
            source.GetChannel().setPaused(false);
        source.ResumeOneShots();
    });
}

Channel AudioManager::PlaySound(Sound* sound, bool startPaused)
{
    Channel channel;
    if (!m_KitStarted)
        return channel;
    // A paused manager overrides startPaused. A failure is recorded but not logged, and the
    // channel handed back is empty.
    const int result = m_System->playSound(-1, sound, startPaused || m_Paused, &channel);
    if (result != kOK)
        RecordKitError(result);
    return channel;
}

Sound* AudioManager::CreateSound(const char* nameOrData, CreateSoundExInfo& info, unsigned mode, bool useHardware)
{
    if (!m_KitStarted)
        return nullptr;
    std::vector<uint16_t> unicodeName;
    // Only plain names are converted. Memory blocks and user-read sounds are not text, and names
    // already marked as Unicode pass unchanged.
    if (!(mode & (kModeOpenUser | kModeOpenMemory | kModeUnicode | kModeOpenMemoryPoint)) && nameOrData != nullptr)
    {
        // UTF-8 to UTF-16, ended by two zero units.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(nameOrData);
        while (*p != 0)
        {
            uint32_t c = *p++;
            // The lead byte gives the number of following bytes, and the mask keeps its payload
            // bits. Bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            c &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
            // Stops at the first byte that is not a continuation byte, so a sequence cut short
            // does not read past the ending zero.
            while (extra-- > 0 && (*p & 0xC0) == 0x80)
                c = (c << 6) | (*p++ & 0x3F);
            if (c >= 0x10000)
            {
                // Code points above 0xFFFF need a surrogate pair: 0x1F600 leaves 0xF600, which
                // gives 0xD83D and 0xDE00.
                c -= 0x10000;
                unicodeName.push_back(static_cast<uint16_t>(0xD800 + (c >> 10)));
                unicodeName.push_back(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
            }
            else
                unicodeName.push_back(static_cast<uint16_t>(c));
        }
        unicodeName.push_back(0);
        unicodeName.push_back(0);
        // The name now points into unicodeName, which must stay alive and unchanged through both
        // createSound calls below.
        nameOrData = reinterpret_cast<const char*>(unicodeName.data());
        mode |= kModeUnicode;
    }
    if (mode & kModeCreateStream)
    {
        if (info.suggestedsoundtype == kSoundTypeMPEG)
            info.suggestedsoundtype = kSoundTypeAudioQueue;
        info.audioqueuepolicy = useHardware ? 0 : 1;
    }
    Sound* sound = nullptr;
    int result = m_System->createSound(nameOrData, mode, &info, &sound);
    // A format error gets one more try as MPEG, which also undoes the switch to the audio queue
    // made above for streams. The caller's info keeps the changed type.
    if (result == kErrFormat)
    {
        info.suggestedsoundtype = kSoundTypeMPEG;
        result = m_System->createSound(nameOrData, mode, &info, &sound);
    }
    if (result != kOK)
    {
        RecordKitError(result);
        return nullptr;
    }
    sound->setMode(kModeLoopOff);
    return sound;
}

void AudioManager::SetListenerAttributes(const Vector3f& position, const Vector3f& velocity, const Vector3f& up, const Vector3f& forward)
{
    if (!m_KitStarted)
        return;
    const AudioKit::Vector p = ToKitVector(position), v = ToKitVector(velocity);
    const AudioKit::Vector f = ToKitVector(forward), u = ToKitVector(up);
    // The kit takes forward before up, the reverse of this method's own parameters.
    m_System->set3DListenerAttributes(0, &p, &v, &f, &u);
}

int AudioManager::GetVelocityUpdateMode(Tarnu::GameObject& gameObject)
{
    // Starts at the object itself and climbs through the parent transforms, stopping at the first
    // rigidbody or at the root.
    for (Tarnu::GameObject* object = &gameObject; object != nullptr;)
    {
        if (object->FindComponentDerived(ClassID_Rigidbody) != nullptr)
            return 1;
        Tarnu::Transform* transform = static_cast<Tarnu::Transform*>(object->FindComponentDerived(ClassID_Transform));
        Tarnu::Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        object = parent != nullptr ? parent->GetGameObject() : nullptr;
    }
    return 2;
}

void AudioManager::AddListener(AudioListener& listener)
{
    m_Listeners.push_back(listener.GetListenerNode());
}

void AudioManager::AddReverbZone(AudioReverbZone& zone)
{
    m_ReverbZones.push_back(zone.GetZoneNode());
}

void AudioManager::RemoveListener(AudioListener& listener)
{
    listener.GetListenerNode().Unlink();
}

AudioListener* AudioManager::FirstListener()
{
    // The oldest listener still in the list counts; when it is removed, the next one takes its
    // place.
    return m_Listeners.empty() ? nullptr : &ListenerOf(m_Listeners.front());
}

void AudioManager::AddActiveSource(AudioSource& source)
{
    m_ActiveSources.push_back(source.GetActiveNode());
}

void AudioManager::RemoveSource(AudioSource& source)
{
    // The active node also serves the paused list, so these two calls take the source out of all
    // three lists.
    source.GetActiveNode().Unlink();
    source.GetScheduledNode().Unlink();
}

void AudioManager::ScheduleSource(AudioSource& source, double startValue)
{
    // Scheduling again replaces the earlier request: the node moves to the end of the list and the
    // new start value counts.
    source.GetScheduledNode().Unlink();
    source.SetStartValue(startValue);
    m_ScheduledSources.push_back(source.GetScheduledNode());
}

int AudioManager::SystemCallback(void* system, int type, void*, void*)
{
    if (type != 0)
        return kOK;
    System* kit = static_cast<System*>(system);
    int drivers = 0;
    const int result = kit->getNumDrivers(&drivers);
    // With no driver left there is nothing to select, so the current choice stays; otherwise the
    // first driver is taken.
    if (result != kOK || drivers == 0)
        return result;
    const int selected = kit->setDriver(0);
    if (selected != kOK)
        LogErrorString(std::string("FMOD failed to initialize default device...(") + ResultText(selected) + ")");
    return selected;
}

template<class TransferFunction>
void AudioManager::Transfer(TransferFunction& transfer)
{
    // Writing, reading and the type tree share this one body, so their layout stays the same.
    // Names and order are part of the stored data; changing them affects settings already saved.
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_Volume, "m_Volume", kSettingMetaFlags);
    transfer.Transfer(m_RolloffScale, "Rolloff Scale");
    transfer.Transfer(m_SpeedOfSound, "m_SpeedOfSound");
    transfer.Transfer(m_DopplerFactor, "Doppler Factor");
    transfer.TransferWithTypeString(m_DefaultSpeakerMode, "Default Speaker Mode", "SInt32");
    transfer.Transfer(m_DSPBufferSize, "m_DSPBufferSize");
}

void AudioManager::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void AudioManager::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void AudioManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "AudioManager"); }

// The template body is in this file only, so the versions for these three transfer types are made
// here for other files to link to.
template void AudioManager::Transfer(WriteStreamTransfer&);
template void AudioManager::Transfer(ReadStreamTransfer&);
template void AudioManager::Transfer(TypeTreeBuildTransfer&);
