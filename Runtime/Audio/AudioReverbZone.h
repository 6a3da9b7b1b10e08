#pragma once
// AudioReverbZone (class 167): a kit reverb placed at the zone's transform, heard fully within
// MinDistance of the listener and fading out at MaxDistance, with a preset environment (indexes
// 0 to 26, 0 is off) or, at a higher index, the zone's own values. The manager keeps the
// attached zones, updates them each frame and makes their reverbs again when the kit restarts.
// The class is not registered in this build. Main thread only.

#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Audio/Kit/Reverb.h"
#include "Runtime/Misc/BehaviourListNode.h"

class AudioReverbZone : public AudioBehaviour
{
public:
    static constexpr int kClassID = ClassID_AudioReverbZone;
    // Preset indexes 0 to kPresetCount - 1 copy a table row.
    static constexpr int kPresetCount = 27;

    AudioReverbZone(MemoryLabel label, ObjectCreationMode mode);
    ~AudioReverbZone() override;
    int QueryClassID() const override { return kClassID; }

    // Runs UpdateReverb.
    void Update() override;
    // Registers with the manager and makes the reverb; the reverb goes on detaching.
    void AttachToManager() override;
    void DetachFromManager() override;

    // Makes the kit reverb when there is none, activates it and applies the zone to it.
    void CreateReverb();
    // The zone's position, distances and properties to its reverb.
    void UpdateReverb();
    void ReleaseReverb();
    // The preset row for an index up to 26, else the record of the zone's own values.
    AudioKit::ReverbProperties GetProperties(int presetIndex) const;

    AudioKit::Reverb* GetReverb() const { return m_KitReverb; }
    BehaviourListNode& GetZoneNode() { return m_ZoneNode; }

    // The zone's fields (levels in millibels, times in seconds).
    float m_MinDistance = 10.0f;
    float m_MaxDistance = 15.0f;
    int m_ReverbPreset = 1;
    int m_Room = -1000, m_RoomHF = -100, m_RoomLF = 0;
    float m_DecayTime = 1.49f, m_DecayHFRatio = 0.83f;
    int m_Reflections = -2602;
    float m_ReflectionsDelay = 0.0f;
    int m_Reverb = 200;
    float m_ReverbDelay = 0.011f;
    float m_HFReference = 5000.0f, m_LFReference = 250.0f;
    float m_Diffusion = 100.0f, m_Density = 100.0f;

private:
    AudioKit::Reverb* m_KitReverb = nullptr;
    BehaviourListNode m_ZoneNode;
};
