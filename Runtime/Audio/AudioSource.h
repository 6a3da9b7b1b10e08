#pragma once
// AudioSource (class 82): plays clips on a game object. One main channel for Play plus any number
// of one-shot channels, all routed through the source's "Dry Group" and "Wet Group" into the
// manager's MainMix. It applies its settings to every channel it owns, starts channels through
// the manager's scheduler and takes part in the manager's pause. Main thread only.

#include <cstdint>
#include <vector>

#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Audio/Kit/System.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/BehaviourListNode.h"

class AudioClip;
class AudioSource;

// One fire-and-forget channel of a source.
struct OneShot
{
    AudioKit::Channel channel;
    AudioClip* clip = nullptr;
    float volumeScale = 1.0f;
    AudioSource* source = nullptr;
};

class AudioSource : public AudioBehaviour
{
public:
    static constexpr int kClassID = ClassID_AudioSource;

    AudioSource(MemoryLabel label, ObjectCreationMode mode);
    ~AudioSource() override;

    static void InitializeClass();

    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    void HandleDeactivation(int mode) override;
    // The 3D update, every frame (Update) or every fixed step for a source on a rigid body.
    void Update() override;
    void FixedUpdate() override;
    // Drops ended one-shots, forgets an ended main channel and updates the rest in 3D.
    void UpdateSpatial();
    // Position, velocity, cone orientation and the distance curves; false for a gone channel.
    bool UpdateChannel3D(AudioKit::Channel& channel);
    // The gain of the roll-off mode at a distance, 0-1.
    float GetRolloffGain(float distance);
    // The kit's 3D roll-off callback: the gain of the channel's source, 0 without one.
    static float RolloffCallback(AudioKit::Channel* channel, float distance);
    // Plays on awake.
    void AttachToManager() override;
    void DetachFromManager() override;

    // startValue 0: at once; -d: after d seconds.
    void Play(double startValue);
    void Stop(bool stopOneShots);
    void PlayOneShot(AudioClip& clip, float volumeScale);
    bool IsPlaying();
    void SetAudioClip(AudioClip* clip);
    AudioClip* GetAudioClip() const;

    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetPriority(int priority);
    void SetMinDistance(float distance);
    void SetMaxDistance(float distance);
    void SetPan(float pan);
    void SetDopplerLevel(float level);
    void SetLoop(bool loop);
    void SetMute(bool mute);
    void SetBypassEffects(bool bypass);
    void SetConeInsideAngle(float angle);
    void SetConeOutsideAngle(float angle);
    void SetConeOutsideVolume(float volume);
    void ApplyProperties();

    float GetVolume() const { return m_Volume; }
    float GetPitch() const { return m_Pitch; }
    int GetPriority() const { return m_Priority; }
    float GetMinDistance() const { return m_MinDistance; }
    float GetMaxDistance() const { return m_MaxDistance; }
    void SetRolloffMode(int mode) { m_RolloffMode = mode; }
    int GetRolloffMode() const { return m_RolloffMode; }
    const Vector3f& GetLastPosition() const { return m_LastPosition; }
    int GetVelocityUpdateMode() const { return m_VelocityUpdateMode; }
    float GetDopplerLevel() const { return m_DopplerLevel; }
    bool GetLoop() const { return m_Loop; }
    bool GetMute() const { return m_Mute; }
    bool GetPlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    AnimationCurve& GetRolloffCustomCurve() { return m_RolloffCustomCurve; }
    AnimationCurve& GetPanLevelCustomCurve() { return m_PanLevelCustomCurve; }
    AnimationCurve& GetSpreadCustomCurve() { return m_SpreadCustomCurve; }
    void SetIgnoreManagerPause(bool ignore) { m_IgnoreManagerPause = ignore; }
    bool GetIgnoreManagerPause() const { return m_IgnoreManagerPause; }

    // Manager hooks.
    void Pause();
    void PauseOneShots();
    void ResumeOneShots();
    void ShiftDelays(uint64_t elapsedSamples);
    void ReleaseChannel(const AudioKit::Channel& channel);
    void Cleanup();
    BehaviourListNode& GetActiveNode() { return m_ActiveNode; }
    BehaviourListNode& GetScheduledNode() { return m_ScheduledNode; }
    double GetStartValue() const { return m_StartValue; }
    void SetStartValue(double value) { m_StartValue = value; }
    AudioKit::Channel& GetChannel() { return m_Channel; }
    void MarkStartDelay() { m_HasStartDelay = true; }
    bool IsPausedFlagSet() const { return m_PausedFlag; }
    const std::vector<OneShot*>& GetOneShots() const { return m_OneShots; }

    void SetupGroups();
    void ReleaseGroups();
    void AssignChannelGroup(AudioKit::Channel& channel);
    // The filter units of the game object (script units made on first use only with create).
    void CollectFilterUnits(bool create, std::vector<AudioKit::DSP*>& units);
    // Moves the game object's filter units (but the played one) onto the wet group.
    void ApplyFiltersToWetGroup();
    AudioKit::DSP* GetPlayedFilterUnit() const { return m_PlayedFilterUnit; }
    AudioKit::ChannelGroup* GetWetGroup() const { return m_WetGroup; }

    // The source a channel belongs to, from its user data (a one-shot record is tagged by bit 0).
    static AudioSource* SourceFromChannel(AudioKit::Channel& channel);

private:
    void ResetScalars();
    bool CanPlay();
    void RemoveWhenSilent();
    // Without a clip: plays the first filter unit when it is a script filter.
    void PlayFilterUnit();
    void ForgetPlayedFilterUnit();
    template<class Apply> void ForEachChannel(Apply apply);

    AnimationCurve m_PanLevelCustomCurve;
    AnimationCurve m_SpreadCustomCurve;
    AnimationCurve m_RolloffCustomCurve;
    float m_ConeInsideAngle = 360.0f, m_ConeOutsideAngle = 360.0f;
    float m_ConeOutsideVolume = 1.0f;
    int m_Priority = 128;
    float m_DopplerLevel = 1.0f;
    float m_MinDistance = 1.0f, m_MaxDistance = 500.0f;
    float m_Pan2D = 0.0f;
    float m_Pitch = 1.0f;
    float m_Volume = 1.0f;
    int m_RolloffMode = 0;
    bool m_Loop = false, m_Mute = false, m_BypassEffects = false;
    bool m_IgnoreManagerPause = false;
    std::vector<OneShot*> m_OneShots;
    PPtr<AudioClip> m_AudioClip;
    BehaviourListNode m_ActiveNode;
    AudioKit::Channel m_Channel;
    BehaviourListNode m_ScheduledNode;
    double m_StartValue = 0.0;
    AudioKit::ChannelGroup* m_DryGroup = nullptr;
    AudioKit::ChannelGroup* m_WetGroup = nullptr;
    bool m_RouteToIgnoreMix = false;
    bool m_PlayOnAwake = true;
    bool m_HasStartDelay = false, m_HasEndDelay = false;
    int m_VelocityUpdateMode = 0;
    Vector3f m_LastPosition;
    unsigned m_StartSample = 0;
    bool m_PausedFlag = true;
    AudioKit::DSP* m_PlayedFilterUnit = nullptr;
};
