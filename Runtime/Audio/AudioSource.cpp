/*
 * Plays sound through one main channel and a list of one-shot records. A start makes the groups,
 * creates a channel, tags it with its owner, routes it, pushes the settings and then registers the
 * source with the manager. Setters store a value and push it to the live channels, so
 * ApplyProperties brings a new channel up to date by calling them again. Every stop ends in
 * RemoveWhenSilent, which takes the source out of the manager once neither the main channel nor a
 * one-shot is left.
 */
#include "Runtime/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioFilterUnits.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/KitVectorConversion.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using namespace AudioKit;

namespace
{
void LogKitFailure(int result)
{
    if (result != kOK)
        LogErrorString(ResultText(result));
}

// A NaN comes out as low: its comparison in std::max is false, which returns the first argument.
float Clamp(float value, float low, float high)
{
    return std::min(high, std::max(low, value));
}

void SetSingleKey(AnimationCurve& curve, float value)
{
    const Keyframe key(0.0f, value, 0.0f, 0.0f);
    curve.SetKeys(&key, 1);
}

// Without a manager nothing is held, and a source that ignores the manager's pause is not held
// either.
bool ManagerHoldsPause(const AudioSource& source)
{
    AudioManager* manager = AudioManagerInstance();
    return manager != nullptr && manager->IsPaused() && !source.GetIgnoreManagerPause();
}
}

// The roll-off curve stays empty here; CheckConsistency gives it its two default keys.
AudioSource::AudioSource(MemoryLabel label, ObjectCreationMode mode)
    : AudioBehaviour(label, mode), m_ActiveNode(this), m_ScheduledNode(this)
{
    SetSingleKey(m_PanLevelCustomCurve, 1.0f);
    SetSingleKey(m_SpreadCustomCurve, 0.0f);
}

AudioSource::~AudioSource()
{
    for (OneShot* oneShot : m_OneShots)
    {
        // The channel's user data points at the record, so the channel is stopped before the
        // record is deleted.
        oneShot->channel.stop();
        delete oneShot;
    }
    m_Channel.stop();
    // Unlinking keeps the manager's lists from pointing at a destroyed source.
    m_ActiveNode.Unlink();
    m_ScheduledNode.Unlink();
}

namespace
{
void ApplyFiltersToWetGroupMessage(Object* receiver, int, MessageData&)
{
    static_cast<AudioSource*>(receiver)->ApplyFiltersToWetGroup();
}

}

void AudioSource::InitializeClass()
{
    // A component added to the game object may bring a filter unit, so the wet group's chain is
    // built again on that message.
    AddMessageHandlerForClass(kClassID, kOnDidAddComponent, ApplyFiltersToWetGroupMessage);
}

AudioSource* AudioSource::SourceFromChannel(Channel& channel)
{
    void* data = nullptr;
    if (!channel || channel.getUserData(&data) != kOK || data == nullptr)
        return nullptr;
    // Records come from new and are aligned, so bit 0 of their address is free to mark a one-shot.
    // A record at 0x1000 is stored as 0x1001 and masked back to 0x1000, while an even value is the
    // source itself.
    const uintptr_t value = reinterpret_cast<uintptr_t>(data);
    if (value & 1)
        return reinterpret_cast<OneShot*>(value & ~uintptr_t(1))->source;
    return static_cast<AudioSource*>(data);
}

AudioClip* AudioSource::GetAudioClip() const
{
    return m_AudioClip.Resolve();
}

// Calls apply for the main channel with a null record and then for each one-shot with its own,
// which is how a setter tells them apart. apply must not add or remove one-shots, as the loop is
// walking that vector.
template<class Apply>
void AudioSource::ForEachChannel(Apply apply)
{
    if (m_Channel)
        apply(m_Channel, static_cast<OneShot*>(nullptr));
    for (OneShot* oneShot : m_OneShots)
        apply(oneShot->channel, oneShot);
}

bool AudioSource::CanPlay()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    if (GetEnabled() && gameObject != nullptr && gameObject->IsActiveInHierarchy())
        return true;
    LogWarningString("Can not play a disabled audio source", __builtin_LINE(), GetInstanceID());
    return false;
}

void AudioSource::Play(double startValue)
{
    if (!CanPlay())
        return;
    SetupGroups();
    AudioClip* clip = GetAudioClip();
    // A clip that is not ready makes Play do nothing, and a channel already playing goes on.
    if (clip != nullptr && !clip->IsReadyToPlay())
        return;
    if (m_Channel)
    {
        bool paused = false;
        // A paused main channel is resumed where it stood instead of being restarted; startValue
        // is not used on this path. Under the manager's pause it stays paused but still joins the
        // active sources.
        if (m_Channel.getPaused(&paused) == kOK && paused)
        {
            ApplyProperties();
            if (!ManagerHoldsPause(*this))
                m_Channel.setPaused(false);
            if (AudioManager* manager = AudioManagerInstance())
                manager->AddActiveSource(*this);
            return;
        }
        // One-shots keep sounding when the main channel is restarted.
        Stop(false);
    }
    if (clip != nullptr)
        m_Channel = clip->CreateChannel();
    else
        PlayFilterUnit();
    if (!m_Channel)
        return;
    ApplyFiltersToWetGroup();
    // The owner is set before the 3D update so that SourceFromChannel already finds this source
    // for the new channel.
    m_Channel.setUserData(this);
    AssignChannelGroup(m_Channel);
    ApplyProperties();
    UpdateChannel3D(m_Channel);
    m_Channel.setPosition(m_StartSample, kTimeUnitPCM);
    // The channel is not unpaused in this method; when it starts is left to the manager, which
    // gets startValue.
    if (AudioManager* manager = AudioManagerInstance())
        manager->ScheduleSource(*this, startValue);
    // With the flag cleared, IsPlaying answers true for a channel that is still waiting for its
    // scheduled start.
    m_PausedFlag = false;
}

void AudioSource::PlayFilterUnit()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    const std::vector<DSP*> units = gameObject != nullptr ? AudioFilterUnits::Collect(*gameObject, true) : std::vector<DSP*>();
    // Only the first unit counts: if it is not a script filter, nothing is played, even when a
    // script filter follows it.
    AudioCustomFilter* filter = units.empty() ? nullptr : AudioCustomFilter::FromUnit(units.front());
    AudioManager* manager = AudioManagerInstance();
    if (filter == nullptr || manager == nullptr || manager->GetSystem() == nullptr)
    {
        LogWarningString(std::string("Only custom filters can be played. Please add a custom filter or an audioclip to the audiosource (")
                         + (gameObject != nullptr ? gameObject->GetName() : "") + ").");
        return;
    }
    filter->SetPlayingSource(this);
    // Remembered before Play calls ApplyFiltersToWetGroup, which must skip this unit. The unit is
    // then taken out of any chain it is in, because it now feeds a channel of its own.
    m_PlayedFilterUnit = units.front();
    LogKitFailure(DspRemove(m_PlayedFilterUnit));
    LogKitFailure(manager->GetSystem()->playDSP(-1, m_PlayedFilterUnit, true, &m_Channel));
    if (m_Channel)
        m_Channel.setMode(kMode3D);
}

// Undoes PlayFilterUnit: detaches the unit and clears the filter's link to this source. Calling it
// again does nothing, because the pointer is null by then.
void AudioSource::ForgetPlayedFilterUnit()
{
    if (m_PlayedFilterUnit == nullptr)
        return;
    LogKitFailure(DspRemove(m_PlayedFilterUnit));
    if (AudioCustomFilter* filter = AudioCustomFilter::FromUnit(m_PlayedFilterUnit))
        filter->SetPlayingSource(nullptr);
    m_PlayedFilterUnit = nullptr;
}

void AudioSource::CollectFilterUnits(bool create, std::vector<DSP*>& units)
{
    if (Tarnu::GameObject* gameObject = GetGameObject())
        units = AudioFilterUnits::Collect(*gameObject, create);
}

// Each unit is removed from where it is and added again, so repeated calls rebuild the chain in
// collected order without adding a unit twice.
void AudioSource::ApplyFiltersToWetGroup()
{
    if (m_WetGroup == nullptr)
        return;
    std::vector<DSP*> units;
    CollectFilterUnits(true, units);
    for (DSP* unit : units)
    {
        // The played unit is the channel's sound generator; moving it onto the group would pull it
        // out of that channel.
        if (unit == m_PlayedFilterUnit)
            continue;
        LogKitFailure(DspRemove(unit));
        LogKitFailure(m_WetGroup->addDSP(unit));
    }
}

void AudioSource::Stop(bool stopOneShots)
{
    // Cleared with the channel, so ShiftDelays does not move a delay that belonged to an earlier
    // sound.
    m_HasStartDelay = m_HasEndDelay = false;
    m_Channel.stop();
    // An empty handle makes the later tests of m_Channel fail, which RemoveWhenSilent below relies
    // on.
    m_Channel = Channel();
    ForgetPlayedFilterUnit();
    if (stopOneShots)
    {
        for (OneShot* oneShot : m_OneShots)
        {
            oneShot->channel.stop();
            delete oneShot;
        }
        m_OneShots.clear();
    }
    RemoveWhenSilent();
}

void AudioSource::RemoveWhenSilent()
{
    // A single remaining channel keeps both the filter chain and the manager's registration alive.
    if (!m_OneShots.empty() || m_Channel)
        return;
    std::vector<DSP*> units;
    // Passing false avoids making script units only to remove them again.
    CollectFilterUnits(false, units);
    for (DSP* unit : units)
        LogKitFailure(DspRemove(unit));
    if (AudioManager* manager = AudioManagerInstance())
        manager->RemoveSource(*this);
}

// Adds a channel beside the main one, so several one-shots can overlap and m_Channel is left
// alone. The record belongs to m_OneShots once listed and is deleted by Stop(true), ReleaseChannel
// or the destructor.
void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale)
{
    if (!CanPlay())
        return;
    SetupGroups();
    OneShot* oneShot = new OneShot();
    oneShot->channel = clip.CreateChannel();
    oneShot->clip = &clip;
    oneShot->volumeScale = volumeScale;
    oneShot->source = this;
    ApplyFiltersToWetGroup();
    if (!oneShot->channel)
    {
        delete oneShot;
        return;
    }
    // Bit 0 marks the pointer as a record for SourceFromChannel.
    oneShot->channel.setUserData(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(oneShot) | 1));
    if (Tarnu::Transform* transform = static_cast<Tarnu::Transform*>(GetGameObject()->FindComponentDerived(ClassID_Transform)))
    {
        const AudioKit::Vector position = ToKitVector(transform->GetWorldPosition());
        oneShot->channel.set3DAttributes(&position, nullptr);
    }
    // The record is listed before ApplyProperties, because the setters reach channels through this
    // list; added later, it would start without the source's volume, pitch and distances.
    m_OneShots.push_back(oneShot);
    AssignChannelGroup(oneShot->channel);
    ApplyProperties();
    // Unpausing comes after routing and settings so that nothing is heard without them. Under the
    // manager's pause the channel waits for ResumeOneShots.
    if (!ManagerHoldsPause(*this))
        oneShot->channel.setPaused(false);
    if (AudioManager* manager = AudioManagerInstance())
        manager->AddActiveSource(*this);
}

bool AudioSource::IsPlaying()
{
    bool paused = false;
    if (!m_Channel || m_Channel.getPaused(&paused) != kOK)
        return false;
    // After Play a channel that can still be queried counts as playing. Once Pause has set the
    // flag, the kit's own state decides, so a paused channel gives false.
    if (!m_PausedFlag)
        return true;
    bool playing = false;
    return m_Channel.isPlaying(&playing) == kOK && playing && !paused;
}

void AudioSource::SetAudioClip(AudioClip* clip)
{
    const int id = clip != nullptr ? clip->GetInstanceID() : 0;
    // Setting the same clip again changes nothing and leaves the sound running; another clip stops
    // the main channel and the one-shots first.
    if (id == m_AudioClip.GetInstanceID())
        return;
    Stop(true);
    m_AudioClip = PPtr<AudioClip>(id);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = Clamp(volume, 0.0f, 1.0f);
    // A one-shot is scaled on top of the source: volume 0.5 with a scale of 0.5 plays at 0.25.
    ForEachChannel([&](Channel& channel, OneShot* oneShot) { channel.setVolume(oneShot != nullptr ? m_Volume * oneShot->volumeScale : m_Volume); });
}

// Infinite and NaN values are refused before the field is written, so the former pitch stays in
// force. Finite values are stored as given; the limit of -3 to 3 is applied in CheckConsistency.
void AudioSource::SetPitch(float pitch)
{
    if (std::isinf(pitch))
    {
        LogErrorString("Attempt to set pitch to infinite value in AudioSource::SetPitch ignored!");
        return;
    }
    if (std::isnan(pitch))
    {
        LogErrorString("Attempt to set pitch to NaN value in AudioSource::SetPitch ignored!");
        return;
    }
    m_Pitch = pitch;
    const bool hasClip = GetAudioClip() != nullptr;
    ForEachChannel([&](Channel& channel, OneShot* oneShot) {
        // Without a clip the main channel plays a filter unit, which has no sound to take a
        // default frequency from.
        if (oneShot == nullptr && !hasClip)
            return;
        Sound* sound = nullptr;
        float frequency = 0.0f;
        // The pitch scales the sound's default frequency, not the channel's current one, so
        // repeated calls do not add up. A 44100 Hz sound at pitch 1.5 runs at 66150 Hz.
        if (channel.getCurrentSound(&sound) == kOK && sound != nullptr && sound->getDefaults(&frequency, nullptr, nullptr, nullptr) == kOK)
            channel.setFrequency(frequency * m_Pitch);
    });
}

void AudioSource::SetPriority(int priority)
{
    m_Priority = std::min(255, std::max(0, priority));
    ForEachChannel([&](Channel& channel, OneShot*) { channel.setPriority(m_Priority); });
}

void AudioSource::SetMinDistance(float distance)
{
    m_MinDistance = std::max(0.0f, distance);
    ForEachChannel([&](Channel& channel, OneShot*) { channel.set3DMinMaxDistance(m_MinDistance, m_MaxDistance); });
}

void AudioSource::SetMaxDistance(float distance)
{
    m_MaxDistance = std::max(m_MinDistance, distance);
    ForEachChannel([&](Channel& channel, OneShot*) { channel.set3DMinMaxDistance(m_MinDistance, m_MaxDistance); });
}

void AudioSource::SetPan(float pan)
{
    m_Pan2D = Clamp(pan, -1.0f, 1.0f);
    ForEachChannel([&](Channel& channel, OneShot*) { channel.setPan(m_Pan2D); });
}

void AudioSource::SetDopplerLevel(float level)
{
    m_DopplerLevel = Clamp(level, 0.0f, 5.0f);
    ForEachChannel([&](Channel& channel, OneShot*) { channel.set3DDopplerLevel(m_DopplerLevel); });
}

void AudioSource::SetLoop(bool loop)
{
    m_Loop = loop;
    // Only the main channel may loop; a one-shot has to reach its end so that it can be dropped.
    ForEachChannel([&](Channel& channel, OneShot* oneShot) { channel.setMode(oneShot == nullptr && m_Loop ? kModeLoopNormal : kModeLoopOff); });
}

void AudioSource::SetMute(bool mute)
{
    m_Mute = mute;
    ForEachChannel([&](Channel& channel, OneShot*) { channel.setMute(m_Mute); });
}

void AudioSource::SetBypassEffects(bool bypass)
{
    m_BypassEffects = bypass;
    // Bypassing is done by routing: the filter units sit on the wet group, so a channel moved to
    // the dry group passes them by.
    ForEachChannel([&](Channel& channel, OneShot*) { AssignChannelGroup(channel); });
}

void AudioSource::SetConeInsideAngle(float angle)
{
    m_ConeInsideAngle = angle;
    // The kit takes both angles and the outside volume in one call, so each cone setter passes all
    // three.
    ForEachChannel([&](Channel& channel, OneShot*) { channel.set3DConeSettings(m_ConeInsideAngle, m_ConeOutsideAngle, m_ConeOutsideVolume); });
}

void AudioSource::SetConeOutsideAngle(float angle)
{
    m_ConeOutsideAngle = angle;
    ForEachChannel([&](Channel& channel, OneShot*) { channel.set3DConeSettings(m_ConeInsideAngle, m_ConeOutsideAngle, m_ConeOutsideVolume); });
}

void AudioSource::SetConeOutsideVolume(float volume)
{
    m_ConeOutsideVolume = Clamp(volume, 0.0f, 1.0f);
    ForEachChannel([&](Channel& channel, OneShot*) { channel.set3DConeSettings(m_ConeInsideAngle, m_ConeOutsideAngle, m_ConeOutsideVolume); });
}

// Hands every field back to its own setter, which limits it again and pushes it to all channels.
// It must run after SetupGroups, or SetBypassEffects has no group to route to.
void AudioSource::ApplyProperties()
{
    SetConeOutsideAngle(m_ConeOutsideAngle);
    SetConeInsideAngle(m_ConeInsideAngle);
    SetConeOutsideVolume(m_ConeOutsideVolume);
    SetBypassEffects(m_BypassEffects);
    SetDopplerLevel(m_DopplerLevel);
    SetPitch(m_Pitch);
    SetPriority(m_Priority);
    // Min goes before max because SetMaxDistance lifts max to at least min: 20 and 10 end as 20
    // and 20.
    SetMinDistance(m_MinDistance);
    SetMaxDistance(m_MaxDistance);
    SetPan(m_Pan2D);
    SetVolume(m_Volume);
    SetLoop(m_Loop);
    SetMute(m_Mute);
    AudioClip* clip = GetAudioClip();
    // The clip decides between 2D and 3D. Without one, the main channel keeps the 3D mode given by
    // PlayFilterUnit.
    if (clip != nullptr && m_Channel)
        m_Channel.setMode(clip->Is3D() ? kMode3D : kMode2D);
}

// Holds the main channel only; one-shots follow the manager's pause instead.
void AudioSource::Pause()
{
    m_PausedFlag = true;
    m_Channel.setPaused(true);
}

void AudioSource::PauseOneShots()
{
    // Both calls set the one-shots to whatever ManagerHoldsPause says, so the manager must change
    // its pause state before calling either.
    ResumeOneShots();
}

void AudioSource::ResumeOneShots()
{
    const bool paused = ManagerHoldsPause(*this);
    for (OneShot* oneShot : m_OneShots)
        oneShot->channel.setPaused(paused);
}

// Moves the pending start and end times later by the given number of samples; a kind whose flag is
// not set is skipped.
void AudioSource::ShiftDelays(uint64_t elapsedSamples)
{
    for (int kind : { kDelayDSPClockStart, kDelayDSPClockEnd })
    {
        if (!(kind == kDelayDSPClockStart ? m_HasStartDelay : m_HasEndDelay))
            continue;
        unsigned high = 0, low = 0;
        if (m_Channel.getDelay(kind, &high, &low) != kOK)
            continue;
        // The kit splits the 64-bit clock into two 32-bit halves, joined here so that a carry is
        // kept: high 0, low 0xFFFFFFFF plus 2 becomes high 1, low 1.
        const uint64_t shifted = ((static_cast<uint64_t>(high) << 32) | low) + elapsedSamples;
        m_Channel.setDelay(kind, static_cast<unsigned>(shifted >> 32), static_cast<unsigned>(shifted));
    }
}

// Lets go of one channel, main or one-shot. A channel that matches neither returns early and
// leaves the source's state as it was.
void AudioSource::ReleaseChannel(const Channel& channel)
{
    if (channel == m_Channel)
    {
        m_HasStartDelay = m_HasEndDelay = false;
        m_Channel.stop();
        m_Channel = Channel();
        ForgetPlayedFilterUnit();
    }
    else
    {
        auto found = std::find_if(m_OneShots.begin(), m_OneShots.end(), [&](OneShot* o) { return o->channel == channel; });
        if (found == m_OneShots.end())
            return;
        (*found)->channel.stop();
        delete *found;
        m_OneShots.erase(found);
    }
    RemoveWhenSilent();
}

// The order matters: Stop(true) empties the channels and takes the filter units off the wet group,
// then the script filters clean up, and the groups are released last.
void AudioSource::Cleanup()
{
    Stop(true);
    if (Tarnu::GameObject* gameObject = GetGameObject())
    {
        for (int i = 0; i < gameObject->GetComponentCount(); ++i)
        {
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(gameObject->GetComponentAtIndex(i));
            if (AudioCustomFilter* filter = behaviour != nullptr ? static_cast<AudioCustomFilter*>(behaviour->GetAudioFilter()) : nullptr)
                filter->Cleanup();
        }
    }
    ReleaseGroups();
}

// May be called before every play: groups are made only when null and moved only when their parent
// is not the wanted mix. Without a kit system it does nothing.
void AudioSource::SetupGroups()
{
    AudioManager* manager = AudioManagerInstance();
    System* system = manager != nullptr ? manager->GetSystem() : nullptr;
    if (system == nullptr)
        return;
    if (m_DryGroup == nullptr)
        LogKitFailure(system->createChannelGroup("Dry Group", &m_DryGroup));
    if (m_WetGroup == nullptr)
        LogKitFailure(system->createChannelGroup("Wet Group", &m_WetGroup));
    ChannelGroup* target = m_RouteToIgnoreMix ? manager->GetIgnoreMix() : manager->GetMainMix();
    ChannelGroup* parent = nullptr;
    if (m_DryGroup == nullptr || m_WetGroup == nullptr || target == nullptr)
        return;
    m_DryGroup->getParentGroup(&parent);
    // Both groups are always moved together, so the dry group's parent stands for the wet group's
    // as well.
    if (parent != target)
    {
        LogKitFailure(target->addGroup(m_DryGroup));
        LogKitFailure(target->addGroup(m_WetGroup));
    }
}

void AudioSource::ReleaseGroups()
{
    // Walking the addresses of the members lets the loop null them, which makes SetupGroups create
    // new groups later.
    for (ChannelGroup** group : { &m_DryGroup, &m_WetGroup })
    {
        if (*group != nullptr)
            LogKitFailure((*group)->release());
        *group = nullptr;
    }
}

void AudioSource::AssignChannelGroup(Channel& channel)
{
    ChannelGroup* target = m_BypassEffects ? m_DryGroup : m_WetGroup;
    ChannelGroup* current = nullptr;
    // ApplyProperties comes through here often, so a channel already in the right group is left
    // alone.
    if (target != nullptr && channel.getChannelGroup(&current) == kOK && current != target)
        LogKitFailure(channel.setChannelGroup(target));
}

void AudioSource::AttachToManager()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    // The IsPlaying test keeps a second attach from restarting a sound that is already running.
    if (m_PlayOnAwake && IsGamePlaying() && !IsPlaying() && gameObject != nullptr && gameObject->IsActiveInHierarchy() && GetEnabled())
        Play(0.0);
}

void AudioSource::DetachFromManager()
{
    Stop(true);
}

void AudioSource::HandleDeactivation(int mode)
{
    // Mode 1 leaves the sound and the groups untouched. Other modes release the groups after the
    // base class has done its part, and the next Play makes them again.
    if (mode == 1)
        return;
    AudioBehaviour::HandleDeactivation(mode);
    ReleaseGroups();
}

void AudioSource::PostLoadAwake(int mode)
{
    Tarnu::GameObject* gameObject = GetGameObject();
    const bool active = gameObject != nullptr && gameObject->IsActiveInHierarchy();
    // The groups come first, as ApplyProperties routes channels into them.
    if (active)
        SetupGroups();
    ApplyProperties();
    if (active && (mode & (0x1 | 0x4 | 0x8)))
    {
        if (Tarnu::Transform* transform = static_cast<Tarnu::Transform*>(gameObject->FindComponentDerived(ClassID_Transform)))
            m_LastPosition = transform->GetWorldPosition();
    }
    AudioBehaviour::PostLoadAwake(mode);
}

void AudioSource::CheckConsistency()
{
    m_Volume = Clamp(m_Volume, 0.0f, 1.0f);
    m_Priority = std::min(255, std::max(0, m_Priority));
    m_Pitch = Clamp(m_Pitch, -3.0f, 3.0f);
    m_DopplerLevel = Clamp(m_DopplerLevel, 0.0f, 5.0f);
    m_MinDistance = std::max(0.0f, m_MinDistance);
    m_MaxDistance = std::max(m_MinDistance + 0.000001f, m_MaxDistance);
    // An empty roll-off curve gets a fall from 1 at time 0 to 0 at time 1; the other two get a
    // single constant key.
    if (m_RolloffCustomCurve.GetKeyCount() == 0)
    {
        m_RolloffCustomCurve.AddKey(Keyframe(0.0f, 1.0f, 0.0f, 0.0f));
        m_RolloffCustomCurve.AddKey(Keyframe(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (m_PanLevelCustomCurve.GetKeyCount() == 0)
        SetSingleKey(m_PanLevelCustomCurve, 1.0f);
    if (m_SpreadCustomCurve.GetKeyCount() == 0)
        SetSingleKey(m_SpreadCustomCurve, 0.0f);
    for (AnimationCurve* curve : { &m_RolloffCustomCurve, &m_PanLevelCustomCurve, &m_SpreadCustomCurve })
    {
        // Only a curve with one key is limited to 0-1; curves with more keys keep their values.
        if (curve->GetKeyCount() == 1)
            curve->GetKey(0).value = Clamp(curve->GetKey(0).value, 0.0f, 1.0f);
    }
}

void AudioSource::ResetScalars()
{
    m_ConeInsideAngle = m_ConeOutsideAngle = 360.0f;
    m_ConeOutsideVolume = 1.0f;
    m_Priority = 128;
    m_DopplerLevel = 1.0f;
    m_MinDistance = 1.0f;
    m_MaxDistance = 500.0f;
    m_Pan2D = 0.0f;
    m_Pitch = 1.0f;
    m_Volume = 1.0f;
    m_RolloffMode = 0;
    m_Loop = m_Mute = m_BypassEffects = m_IgnoreManagerPause = false;
    m_RouteToIgnoreMix = false;
    m_PlayOnAwake = true;
}

// Emptying the curves makes CheckConsistency fill in their default keys. Only fields change here;
// live channels get the new values at the next ApplyProperties.
void AudioSource::ResetToDefaults()
{
    ResetScalars();
    m_RolloffCustomCurve.SetKeys(nullptr, 0);
    m_PanLevelCustomCurve.SetKeys(nullptr, 0);
    m_SpreadCustomCurve.SetKeys(nullptr, 0);
    CheckConsistency();
}

// One body serves writing, reading and the type tree, so the three agree on order and names. The
// strings are the stored names and differ from some members, such as "Loop" for m_Loop; changing
// one or the order changes the data layout.
template<class TransferFunction>
void AudioSource::Transfer(TransferFunction& transfer)
{
    AudioBehaviour::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_AudioClip, "m_audioClip");
    transfer.Transfer(m_PlayOnAwake, "m_PlayOnAwake", static_cast<TransferMetaFlags>(0x800 | kAlignBytesFlag));
    transfer.Transfer(m_Volume, "m_Volume");
    transfer.Transfer(m_Pitch, "m_Pitch");
    transfer.Transfer(m_Loop, "Loop");
    // Loop and Mute are one byte each, so the alignment flag sits on the second, ahead of the
    // four-byte Priority.
    transfer.Transfer(m_Mute, "Mute", kAlignBytesFlag);
    transfer.Transfer(m_Priority, "Priority");
    transfer.Transfer(m_DopplerLevel, "DopplerLevel");
    transfer.Transfer(m_MinDistance, "MinDistance");
    transfer.Transfer(m_MaxDistance, "MaxDistance");
    transfer.Transfer(m_Pan2D, "Pan2D");
    transfer.TransferWithTypeString(m_RolloffMode, "rolloffMode", "SInt32");
    transfer.Transfer(m_BypassEffects, "BypassEffects", kAlignBytesFlag);
    transfer.Transfer(m_RolloffCustomCurve, "rolloffCustomCurve");
    transfer.Transfer(m_PanLevelCustomCurve, "panLevelCustomCurve");
    transfer.Transfer(m_SpreadCustomCurve, "spreadCustomCurve");
}

void AudioSource::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void AudioSource::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void AudioSource::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "AudioSource"); }

void AudioSource::RemapReferences(ReferenceRemapTransfer& transfer)
{
    // Only object references matter for remapping, so beyond the base class the clip is the one
    // field visited.
    AudioBehaviour::Transfer(transfer);
    transfer.Transfer(m_AudioClip, "m_audioClip");
}

// The template's body is in this source file, so callers elsewhere link against these
// instantiations.
template void AudioSource::Transfer(WriteStreamTransfer&);
template void AudioSource::Transfer(ReadStreamTransfer&);
template void AudioSource::Transfer(TypeTreeBuildTransfer&);
