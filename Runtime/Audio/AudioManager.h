#pragma once
// AudioManager (class 11, ManagerTable slot 3): starts and stops the audio kit, owns the mix
// groups, keeps the registries of playing and scheduled sources, does the audio work of each
// frame and fixed step, pauses all audio for the player, and holds the project's audio settings.
// Main thread only.

#include <cstdint>
#include <string>

#include "Runtime/Audio/Kit/System.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/BehaviourListNode.h"

class AudioListener;
class AudioReverbZone;
class AudioSampleBuffers;
class AudioSource;
class WWW;
namespace Tarnu { class GameObject; }

class AudioManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_AudioManager;

    AudioManager(MemoryLabel label, ObjectCreationMode mode);
    ~AudioManager() override;

    // Starts the kit on first use; restarts it when the wanted speaker mode changed; applies the
    // volume and the 3D settings.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    bool InitializeKit();
    void ShutdownKit();
    void ReinitializeKit();

    // Once a frame after LateUpdate, and once per fixed step before the behaviours' FixedUpdate.
    void Update();
    void FixedUpdate();
    // Pauses (true) or resumes every source; the same value again changes nothing.
    void SetPause(bool paused);
    bool IsPaused() const { return m_Paused; }

    // Plays the sound on any free channel, paused when asked or while the manager is paused;
    // an empty channel on failure (the kit error is recorded).
    AudioKit::Channel PlaySound(AudioKit::Sound* sound, bool startPaused);
    // A kit sound from a name or a memory block (kModeOpenMemory); null on failure (recorded).
    AudioKit::Sound* CreateSound(const char* nameOrData, AudioKit::CreateSoundExInfo& info, unsigned mode, bool useHardware);
    // The kit sound of a download, read through the file callbacks; null on failure (recorded).
    AudioKit::Sound* CreateDownloadSound(WWW* download, bool is3D, int type, int format, int frequency, int channels, bool stream);
    void SetListenerAttributes(const Vector3f& position, const Vector3f& velocity, const Vector3f& up, const Vector3f& forward);
    // 1 (fixed step) when the game object or an ancestor has a rigidbody, else 2 (every frame).
    static int GetVelocityUpdateMode(Tarnu::GameObject& gameObject);

    // Listener registry; the first attached listener is the scene's.
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    AudioListener* FirstListener();
    // Reverb zone registry: updated each frame, their reverbs made again on a kit restart.
    void AddReverbZone(AudioReverbZone& zone);

    // Source registries.
    void AddActiveSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    // startValue 0 starts at the next update, -d after d seconds.
    void ScheduleSource(AudioSource& source, double startValue);

    // Kit memory, under the audio kit's label.
    static void* KitAllocate(unsigned size, unsigned type);
    static void* KitReallocate(void* block, unsigned size, unsigned type);
    static void KitFree(void* block, unsigned type);
    static int SystemCallback(void* system, int type, void* data1, void* data2);

    AudioKit::System* GetSystem() const { return m_KitStarted ? m_System : nullptr; }
    AudioKit::ChannelGroup* GetMainMix() const { return m_MainMix; }
    AudioKit::ChannelGroup* GetIgnoreMix() const { return m_IgnoreMix; }
    AudioKit::ChannelGroup* GetPreview() const { return m_Preview; }
    AudioKit::ChannelGroup* GetMasterGroup() const { return m_Master; }
    // The float arrays that hand samples to scripts; null while the kit is stopped.
    AudioSampleBuffers* GetSampleBuffers() const { return m_SampleBuffers; }
    uint64_t GetDSPClock() const;
    int GetSoftwareSampleRate() const;
    const std::string& GetLastErrorText() const { return m_LastErrorText; }
    int GetLastErrorCode() const { return m_LastErrorCode; }
    int GetActiveSpeakerMode() const { return m_ActiveSpeakerMode; }
    int GetDriverSpeakerMode() const { return m_DriverSpeakerMode; }

    // Settings.
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    float GetRolloffScale() const { return m_RolloffScale; }
    void SetRolloffScale(float scale) { m_RolloffScale = scale; }
    void SetDopplerFactor(float factor) { m_DopplerFactor = factor; }
    void SetDefaultSpeakerMode(int mode) { m_DefaultSpeakerMode = mode; }
    void SetDSPBufferSize(int length) { m_DSPBufferSize = length; }

private:
    bool CheckKitResult(int result, const char* message);
    bool ConfigureOutput();
    void ProcessScheduledSources();
    void RecordKitError(int result);

    float m_Volume = 1.0f;
    float m_AppliedVolume = 1.0f;
    float m_RolloffScale = 1.0f;
    bool m_Paused = false;
    BehaviourList m_ActiveSources;
    BehaviourList m_PausedSources;
    BehaviourList m_Listeners;
    BehaviourList m_ScheduledSources;
    BehaviourList m_ReverbZones;
    float m_SpeedOfSound = 347.0f;
    float m_DopplerFactor = 1.0f;
    AudioKit::System* m_System = nullptr;
    bool m_KitStarted = false;
    AudioKit::ChannelGroup* m_MainMix = nullptr;
    AudioKit::ChannelGroup* m_Master = nullptr;
    AudioKit::ChannelGroup* m_IgnoreMix = nullptr;
    AudioKit::ChannelGroup* m_Preview = nullptr;
    int m_DefaultSpeakerMode = AudioKit::kSpeakerModeStereo;
    int m_ActiveSpeakerMode = AudioKit::kSpeakerModeStereo;
    int m_DriverCaps = 0;
    int m_DriverSpeakerMode = AudioKit::kSpeakerModeStereo;
    int m_DSPBufferSize = 0;
    std::string m_LastErrorText;
    int m_LastErrorCode = 0;
    AudioSampleBuffers* m_SampleBuffers = nullptr;
    uint64_t m_PausedAt = 0;
};

// The manager in ManagerTable slot 3, or null.
AudioManager* AudioManagerInstance();
