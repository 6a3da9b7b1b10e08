#pragma once
// Built-in filter components (class 181 and the classes derived from it): each names a kit effect
// type and holds the kit unit made for it on first use, which runs on its listener's whole mix or
// on its source's wet group like a script filter. The low-pass filter (class 169) sets its cutoff
// from its source's distance to the listener. These classes are not registered in this build.
// Main thread only.

#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Audio/Kit/DSP.h"

class AudioFilter;

namespace AudioFilterUnit
{
// The filter's unit, made on first use (bypassed while the filter is disabled); null without a
// DSP type or a running kit.
AudioKit::DSP* Get(AudioFilter& filter);
// Releases the unit and forgets it.
void Release(AudioFilter& filter);
}

class AudioFilter : public AudioBehaviour
{
public:
    static constexpr int kClassID = ClassID_AudioFilter;
    // The DSP type of a filter without a kit effect.
    static constexpr int kNoDSPType = 0x10000;

    AudioFilter(MemoryLabel label, ObjectCreationMode mode);
    // Releases the unit.
    ~AudioFilter() override;
    int QueryClassID() const override { return kClassID; }
    // A disabled filter's unit is bypassed.
    void SetEnabled(bool enabled) override;

    int GetDSPType() const { return m_DSPType; }
    AudioKit::DSP* GetUnit() const { return m_DSP; }

protected:
    friend AudioKit::DSP* AudioFilterUnit::Get(AudioFilter& filter);
    friend void AudioFilterUnit::Release(AudioFilter& filter);
    int m_DSPType = kNoDSPType;
    AudioKit::DSP* m_DSP = nullptr;
};

class AudioLowPassFilter : public AudioFilter
{
public:
    static constexpr int kClassID = ClassID_AudioLowPassFilter;

    AudioLowPassFilter(MemoryLabel label, ObjectCreationMode mode);
    int QueryClassID() const override { return kClassID; }

    // Hands the cutoff frequency to the unit.
    void Update() override;

    // The cutoff over the source's distance to the listener (0 to MaxDistance): a value v gives
    // 22000 - 21990 v Hz.
    AnimationCurve& GetRolloffCurve() { return m_RolloffCurve; }
    float GetCutoffFrequency() const { return m_CutoffFrequency; }
    void SetCutoffFrequency(float frequency) { m_CutoffFrequency = frequency; }

private:
    AnimationCurve m_RolloffCurve;
    float m_CutoffFrequency = 5000.0f;
};
