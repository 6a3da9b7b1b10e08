/*
 * Keeps one kit reverb per zone in step with the zone's position, distances and preset. Attaching
 * registers the zone with the manager and creates the reverb; the manager then calls Update every
 * frame, releases the reverb in ShutdownKit and has it created again in ReinitializeKit.
 * m_KitReverb is null whenever there is no reverb, and the methods test it, so they can be called
 * in any state of the kit.
 */
#include "Runtime/Audio/AudioReverbZone.h"

#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Kit/KitResult.h"
#include "Runtime/Audio/KitVectorConversion.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using namespace AudioKit;

namespace
{
// The environment presets; Instance 0, RoomLF 0, DecayLFRatio 1, HFReference 5000 and
// LFReference 250 in every row.
#define PRESET(env, envDiffusion, room, roomHF, decay, decayHF, reflections, reflectionsDelay, reverb, reverbDelay, modTime, modDepth, diffusion, density, flags) \
    { 0, env, envDiffusion, room, roomHF, 0, decay, decayHF, 1.0f, reflections, reflectionsDelay, reverb, reverbDelay, modTime, modDepth, 5000.0f, 250.0f, diffusion, density, flags }
// The position in the table is the preset number, so rows must keep their order. The environment
// value is one less than the index: row 4, bathroom, holds 3. Too many rows fail to compile, but
// missing ones would silently be filled with zeros.
const ReverbProperties kPresets[AudioReverbZone::kPresetCount] = {
    PRESET(-1, 1.0f, -10000, -10000, 1.0f, 1.0f, -2602, 0.007f, 200, 0.011f, 0.25f, 0.0f, 0.0f, 0.0f, 0x33F),     // off
    PRESET(0, 1.0f, -1000, -100, 1.49f, 0.83f, -2602, 0.007f, 200, 0.011f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),    // generic
    PRESET(1, 1.0f, -1000, -6000, 0.17f, 0.1f, -1204, 0.001f, 207, 0.002f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),    // padded cell
    PRESET(2, 1.0f, -1000, -454, 0.4f, 0.83f, -1646, 0.002f, 53, 0.003f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),      // room
    PRESET(3, 1.0f, -1000, -1200, 1.49f, 0.54f, -370, 0.007f, 1030, 0.011f, 0.25f, 0.0f, 100.0f, 60.0f, 0x3F),    // bathroom
    PRESET(4, 1.0f, -1000, -6000, 0.5f, 0.1f, -1376, 0.003f, -1104, 0.004f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),   // living room
    PRESET(5, 1.0f, -1000, -300, 2.31f, 0.64f, -711, 0.012f, 83, 0.017f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),      // stone room
    PRESET(6, 1.0f, -1000, -476, 4.32f, 0.59f, -789, 0.02f, -289, 0.03f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),      // auditorium
    PRESET(7, 1.0f, -1000, -500, 3.92f, 0.7f, -1230, 0.02f, -2, 0.029f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),       // concert hall
    PRESET(8, 1.0f, -1000, 0, 2.91f, 1.3f, -602, 0.015f, -302, 0.022f, 0.25f, 0.0f, 100.0f, 100.0f, 0x1F),        // cave
    PRESET(9, 1.0f, -1000, -698, 7.24f, 0.33f, -1166, 0.02f, 16, 0.03f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),       // arena
    PRESET(10, 1.0f, -1000, -1000, 10.05f, 0.23f, -602, 0.02f, 198, 0.03f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),    // hangar
    PRESET(11, 1.0f, -1000, -4000, 0.3f, 0.1f, -1831, 0.002f, -1630, 0.03f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),   // carpeted hallway
    PRESET(12, 1.0f, -1000, -300, 1.49f, 0.59f, -1219, 0.007f, 441, 0.011f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),   // hallway
    PRESET(13, 1.0f, -1000, -237, 2.7f, 0.79f, -1214, 0.013f, 395, 0.02f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),     // stone corridor
    PRESET(14, 0.3f, -1000, -270, 1.49f, 0.86f, -1204, 0.007f, -4, 0.011f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F),    // alley
    PRESET(15, 0.3f, -1000, -3300, 1.49f, 0.54f, -2560, 0.162f, -229, 0.088f, 0.25f, 0.0f, 79.0f, 100.0f, 0x3F),  // forest
    PRESET(16, 0.5f, -1000, -800, 1.49f, 0.67f, -2273, 0.007f, -1691, 0.011f, 0.25f, 0.0f, 50.0f, 100.0f, 0x3F),  // city
    PRESET(17, 0.27f, -1000, -2500, 1.49f, 0.21f, -2780, 0.3f, -1434, 0.1f, 0.25f, 0.0f, 27.0f, 100.0f, 0x1F),    // mountains
    PRESET(18, 1.0f, -1000, -1000, 1.49f, 0.83f, -10000, 0.061f, 500, 0.025f, 0.25f, 0.0f, 100.0f, 100.0f, 0x3F), // quarry
    PRESET(19, 0.21f, -1000, -2000, 1.49f, 0.5f, -2466, 0.179f, -1926, 0.1f, 0.25f, 0.0f, 21.0f, 100.0f, 0x3F),   // plain
    PRESET(20, 1.0f, -1000, 0, 1.65f, 1.5f, -1363, 0.008f, -1153, 0.012f, 0.25f, 0.0f, 100.0f, 100.0f, 0x1F),     // parking lot
    PRESET(21, 0.8f, -1000, -1000, 2.81f, 0.14f, 429, 0.014f, 1023, 0.021f, 0.25f, 0.0f, 80.0f, 60.0f, 0x3F),     // sewer pipe
    PRESET(22, 1.0f, -1000, -4000, 1.49f, 0.1f, -449, 0.007f, 1700, 0.011f, 1.18f, 0.348f, 100.0f, 100.0f, 0x3F), // underwater
    PRESET(23, 0.5f, -1000, 0, 8.39f, 1.39f, -115, 0.002f, 985, 0.03f, 0.25f, 0.0f, 100.0f, 100.0f, 0x1F),        // drugged
    PRESET(24, 0.6f, -1000, -400, 17.23f, 0.56f, -1713, 0.02f, -613, 0.03f, 0.25f, 0.31f, 100.0f, 100.0f, 0x1F),  // dizzy
    PRESET(25, 0.5f, -1000, -151, 7.56f, 0.91f, -626, 0.02f, 774, 0.03f, 0.25f, 0.0f, 100.0f, 100.0f, 0x1F),      // psychotic
};
#undef PRESET

System* KitSystem()
{
    // Null both without a manager and while the kit is stopped, since GetSystem checks for a
    // started kit.
    AudioManager* manager = AudioManagerInstance();
    return manager != nullptr ? manager->GetSystem() : nullptr;
}
}

AudioReverbZone::AudioReverbZone(MemoryLabel label, ObjectCreationMode mode) : AudioBehaviour(label, mode), m_ZoneNode(this) {}

AudioReverbZone::~AudioReverbZone()
{
    // Leaves the manager's list first, so neither its update nor a kit restart can reach a zone
    // that is being destroyed.
    m_ZoneNode.Unlink();
    ReleaseReverb();
}

void AudioReverbZone::Update()
{
    UpdateReverb();
}

void AudioReverbZone::AttachToManager()
{
    // The zone is registered even when the kit is stopped. CreateReverb then does nothing, and a
    // later ReinitializeKit finds the zone in the list and creates its reverb.
    if (AudioManager* manager = AudioManagerInstance())
        manager->AddReverbZone(*this);
    CreateReverb();
}

void AudioReverbZone::DetachFromManager()
{
    m_ZoneNode.Unlink();
    ReleaseReverb();
}

void AudioReverbZone::CreateReverb()
{
    System* system = KitSystem();
    if (system == nullptr)
        return;
    // A reverb that already exists is used again, so repeated calls do not pile up kit objects.
    if (m_KitReverb == nullptr)
    {
        if (const int result = system->createReverb(&m_KitReverb); result != kOK)
        {
            LogErrorString(ResultText(result));
            // Keeps the field null after a failure, so UpdateReverb skips this zone and a later
            // CreateReverb can try again.
            m_KitReverb = nullptr;
            return;
        }
    }
    m_KitReverb->setActive(true);
    UpdateReverb();
    // Lets the kit take in the new reverb at once rather than at the manager's next Update.
    system->update();
}

void AudioReverbZone::UpdateReverb()
{
    if (m_KitReverb == nullptr)
        return;
    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? static_cast<Tarnu::Transform*>(gameObject->FindComponentDerived(ClassID_Transform)) : nullptr;
    // Without a game object or transform the zone sits at the world origin.
    const Vector3f position = transform != nullptr ? transform->GetWorldPosition() : Vector3f::zero;
    const AudioKit::Vector kitPosition = ToKitVector(position);
    m_KitReverb->set3DAttributes(&kitPosition, m_MinDistance, m_MaxDistance);
    // Read afresh on each call, so a changed preset or custom value is heard from the next frame
    // without creating the reverb again.
    const ReverbProperties properties = GetProperties(m_ReverbPreset);
    m_KitReverb->setProperties(&properties);
}

void AudioReverbZone::ReleaseReverb()
{
    if (m_KitReverb != nullptr)
        m_KitReverb->release();
    // Clearing the pointer makes a second release harmless, as when ShutdownKit has released the
    // reverb and the zone is detached later. It also tells CreateReverb to make a new one.
    m_KitReverb = nullptr;
}

ReverbProperties AudioReverbZone::GetProperties(int presetIndex) const
{
    // Any index outside the table, negative ones included, selects the zone's own values below.
    if (presetIndex >= 0 && presetIndex < kPresetCount)
        return kPresets[presetIndex];
    // Custom settings fill the same fields as a preset row. Those the zone has no member for are
    // fixed: environment -1, environment diffusion 1, low-frequency decay ratio 1, modulation time
    // 0.25 and depth 0, and the same flags as the "off" row.
    return { 0, -1, 1.0f, m_Room, m_RoomHF, m_RoomLF, m_DecayTime, m_DecayHFRatio, 1.0f, m_Reflections, m_ReflectionsDelay, m_Reverb,
             m_ReverbDelay, 0.25f, 0.0f, m_HFReference, m_LFReference, m_Diffusion, m_Density, 0x33F };
}
