#pragma once
// A handle to one of the kit's channels: the slot and the generation it was handed out with.
// Calls on a channel that has finished or was taken for another sound return kErrInvalidHandle.

#include <cstdint>

#include "Runtime/Audio/Kit/KitTypes.h"

namespace AudioKit
{
class ChannelGroup;
class System;

class Channel
{
public:
    Channel() = default;
    Channel(System* system, uint32_t handle) : m_System(system), m_Handle(handle) {}
    explicit operator bool() const { return m_System != nullptr; }
    bool operator==(const Channel& other) const { return m_System == other.m_System && m_Handle == other.m_Handle; }
    bool operator!=(const Channel& other) const { return !(*this == other); }

    int stop();
    int setPaused(bool paused);
    int getPaused(bool* paused);
    int isPlaying(bool* playing);
    int setVolume(float volume);
    int getVolume(float* volume);
    // Hz; a negative frequency plays backwards.
    int setFrequency(float frequency);
    int getFrequency(float* frequency);
    int setPan(float pan);
    // Start (kDelayDSPClockStart) or end (kDelayDSPClockEnd) on the DSP clock, as high and low
    // words; 0 clears it.
    int setDelay(int delayType, unsigned high, unsigned low);
    int getDelay(int delayType, unsigned* high, unsigned* low);
    int setMute(bool mute);
    int setPriority(int priority);
    int setPosition(unsigned position, unsigned unit);
    int getPosition(unsigned* position, unsigned unit);
    int setChannelGroup(ChannelGroup* group);
    int getChannelGroup(ChannelGroup** group);
    int set3DAttributes(const Vector* position, const Vector* velocity);
    int get3DAttributes(Vector* position, Vector* velocity);
    int set3DMinMaxDistance(float minDistance, float maxDistance);
    int set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume);
    // Called directly (no FmodChannelSetConeOrientation shim).
    int set3DConeOrientation(const Vector* orientation);
    int get3DConeOrientation(Vector* orientation);
    // Degrees: 0 keeps the 3D pan, 180 centres it, 360 mirrors it.
    int set3DSpread(float angle);
    int get3DSpread(float* angle);
    // 0: the 2D pan and no 3D attenuation; 1: fully positioned.
    int set3DPanLevel(float level);
    int get3DPanLevel(float* level);
    int set3DDopplerLevel(float level);
    // The frequency multiplier of the last System::update (1 for 2D channels).
    int get3DDopplerFactor(float* factor);
    int getCurrentSound(class Sound** sound);
    // Loop (kModeLoopOff, kModeLoopNormal) and 2D/3D bits.
    int setMode(unsigned mode);
    int getMode(unsigned* mode);
    int setUserData(void* data);
    int getUserData(void** data);

private:
    System* m_System = nullptr;
    uint32_t m_Handle = 0;
};

// Set-cone-orientation as a free function, the form the engine calls.
int ChannelSetConeOrientation(Channel& channel, const Vector* orientation);
}
