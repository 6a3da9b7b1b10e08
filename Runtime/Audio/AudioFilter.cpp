/*
 * Creates a built-in effect's kit unit when it is first asked for and keeps its bypass opposite to
 * the component's enabled state. Get stores the unit in the filter, SetEnabled updates an existing
 * one, and the destructor releases it.
 */
#include "Runtime/Audio/AudioFilter.h"

#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Kit/KitResult.h"
#include "Runtime/Utilities/Log.h"

using namespace AudioKit;

AudioFilter::AudioFilter(MemoryLabel label, ObjectCreationMode mode) : AudioBehaviour(label, mode) {}

AudioFilter::~AudioFilter()
{
    AudioFilterUnit::Release(*this);
}

void AudioFilter::SetEnabled(bool enabled)
{
    AudioBehaviour::SetEnabled(enabled);
    if (m_DSP != nullptr)
        m_DSP->setBypass(!GetEnabled());
}

namespace AudioFilterUnit
{
DSP* Get(AudioFilter& filter)
{
    // A reference to the member, so the kit writes the new unit straight into the filter; that is
    // why a failure has to reset it.
    DSP*& unit = filter.m_DSP;
    if (unit != nullptr || filter.GetDSPType() == AudioFilter::kNoDSPType)
        return unit;
    AudioManager* manager = AudioManagerInstance();
    System* system = manager != nullptr ? manager->GetSystem() : nullptr;
    if (system == nullptr)
        return nullptr;
    if (const int result = system->createDSPByType(filter.GetDSPType(), &unit); result != kOK)
    {
        LogErrorString(ResultText(result));
        unit = nullptr;
        return nullptr;
    }
    unit->setBypass(!filter.GetEnabled());
    return unit;
}

void Release(AudioFilter& filter)
{
    if (filter.m_DSP != nullptr)
        filter.m_DSP->release();
    filter.m_DSP = nullptr;
}
}

AudioLowPassFilter::AudioLowPassFilter(MemoryLabel label, ObjectCreationMode mode) : AudioFilter(label, mode)
{
    m_DSPType = kDSPTypeLowPass;
}

void AudioLowPassFilter::Update()
{
    // Asking through Get creates a missing unit here, and a failed creation is tried again at the
    // next update.
    if (DSP* unit = AudioFilterUnit::Get(*this))
        unit->setParameter(kLowPassCutoff, m_CutoffFrequency);
}
