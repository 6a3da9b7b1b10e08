#pragma once
// A DSP unit: its read callback runs on the mixer thread, over a group's mix or, played with
// System::playDSP, as the source of a channel.

#include <memory>

#include "Runtime/Audio/Kit/Effect.h"
#include "Runtime/Audio/Kit/KitTypes.h"

namespace AudioKit
{
class ChannelGroup;
class System;

class DSP
{
public:
    int setBypass(bool bypass);
    int getBypass(bool* bypass);
    // Out of the mixing network (off its group; a played unit's channel stops). The engine calls
    // these members directly, with no FmodDspRemove, FmodDspRelease or FmodDspGetUserData shims.
    int remove();
    int release();
    int getUserData(void** data);
    int getDescription(DSPDescription* description);
    // Parameters of a built-in effect (kErrInvalidParam for other units and unknown indexes).
    int setParameter(int index, float value);
    int getParameter(int index, float* value);

private:
    friend class System;
    friend class ChannelGroup;
    friend class Channel;
    DSP(System* system, const DSPDescription& description);
    ~DSP() = default;
    static int EffectRead(DSPState* state, float* in, float* out, unsigned length, int inChannels, int outChannels);

    System* m_System;
    DSPDescription m_Description;
    DSPState m_State;
    bool m_Bypass = false;
    ChannelGroup* m_Group = nullptr;
    std::unique_ptr<Effect> m_Effect;
};

int DspRemove(DSP* dsp);
int DspRelease(DSP* dsp);
int DspGetUserData(DSP* dsp, void** data);
}
