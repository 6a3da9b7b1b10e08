#pragma once
// The state of one kit channel, kept by the system and read by the mixer.

#include <cstdint>

#include "Runtime/Audio/Kit/KitTypes.h"

namespace AudioKit
{
class ChannelGroup;
class DSP;
class Sound;

struct ChannelSlot
{
    uint32_t generation = 1;
    bool active = false;
    Sound* sound = nullptr;
    DSP* dsp = nullptr;
    ChannelGroup* group = nullptr;
    double position = 0.0;      // frames into the sound
    bool begun = false;         // mixed at least once
    float frequency = 0.0f;
    float volume = 1.0f;
    float pan = 0.0f;
    bool mute = false;
    bool paused = false;
    unsigned mode = kModeLoopOff;
    int priority = 128;
    void* userData = nullptr;
    bool hasStart = false, hasEnd = false;
    uint64_t startClock = 0, endClock = 0;
    Vector position3D = {}, velocity3D = {}, coneOrientation = {};
    float minDistance = 1.0f, maxDistance = 10000.0f;
    float coneInside = 360.0f, coneOutside = 360.0f, coneOutsideVolume = 1.0f;
    float spread = 0.0f, panLevel = 1.0f, dopplerLevel = 1.0f;
    // Worked out by System::update for 3D channels (neutral for 2D ones).
    float rolloffGain = 1.0f;
    float coneGain = 1.0f;
    float dopplerFactor = 1.0f;
    float pan3D = 0.0f;
    uint64_t playOrder = 0;
};

constexpr int kSlotBits = 12;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
inline uint32_t MakeHandle(uint32_t index, uint32_t generation) { return (generation << kSlotBits) | index; }
}
