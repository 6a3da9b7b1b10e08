/*
 * Manages a DSP unit's life and settings and bridges the mixer's plain callback to the built-in
 * effects. A unit is referenced from the system's list, possibly from a group and possibly from a
 * channel, so release undoes those links through remove before deleting. Changes are made under
 * the system's recursive mutex.
 */
#include "Runtime/Audio/Kit/DSP.h"

#include <algorithm>

#include "Runtime/Audio/Kit/System.h"

namespace AudioKit
{
DSP::DSP(System* system, const DSPDescription& description) : m_System(system), m_Description(description)
{
    // EffectRead is static and finds its unit through this pointer.
    m_State.instance = this;
}

int DSP::setBypass(bool bypass)
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    m_Bypass = bypass;
    return kOK;
}

int DSP::getBypass(bool* bypass)
{
    *bypass = m_Bypass;
    return kOK;
}

int DSP::remove()
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    if (m_Group != nullptr)
    {
        auto& units = m_Group->m_DSPs;
        units.erase(std::remove(units.begin(), units.end(), this), units.end());
        m_Group = nullptr;
    }
    // Runs even when the unit has no group, because it may be a channel's source instead.
    m_System->StopChannelsOf(nullptr, this);
    return kOK;
}

int DSP::release()
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    remove();
    auto& units = m_System->m_DSPs;
    units.erase(std::remove(units.begin(), units.end(), this), units.end());
    delete this;
    return kOK;
}

int DSP::getUserData(void** data)
{
    *data = m_Description.userdata;
    return kOK;
}

int DSP::getDescription(DSPDescription* description)
{
    *description = m_Description;
    return kOK;
}

int DSP::setParameter(int index, float value)
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    // A unit without a built-in effect fails here, just like an unknown index.
    return m_Effect != nullptr && m_Effect->setParameter(index, value) ? kOK : kErrInvalidParam;
}

int DSP::getParameter(int index, float* value)
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    return m_Effect != nullptr && value != nullptr && m_Effect->getParameter(index, value) ? kOK : kErrInvalidParam;
}

// Needs a unit with m_Effect set, as it is not tested here; the input channel count is ignored.
int DSP::EffectRead(DSPState* state, float* in, float* out, unsigned length, int, int outChannels)
{
    state->instance->m_Effect->process(in, out, length, outChannels);
    return kOK;
}

int DspRemove(DSP* dsp) { return dsp != nullptr ? dsp->remove() : kErrInvalidHandle; }
int DspRelease(DSP* dsp) { return dsp != nullptr ? dsp->release() : kErrInvalidHandle; }
int DspGetUserData(DSP* dsp, void** data) { return dsp != nullptr ? dsp->getUserData(data) : kErrInvalidHandle; }
}
