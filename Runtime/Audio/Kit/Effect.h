#pragma once
// A built-in DSP effect of the kit (made by System::createDSPByType): it processes whole stereo
// blocks on the mixer thread and keeps numbered parameters, set under the system's lock.

#include <memory>

namespace AudioKit
{
enum DSPType
{
    kDSPTypeLowPass = 4,
};

// The low-pass filter's parameters.
enum LowPassParameter
{
    kLowPassCutoff = 0,     // Hz, 10 to 22000 (default 5000)
    kLowPassResonance = 1,  // Q, 1 to 10 (default 1)
};

class Effect
{
public:
    virtual ~Effect() = default;
    virtual void process(const float* in, float* out, unsigned length, int channels) = 0;
    // False for an unknown index; values are clamped into the parameter's range.
    virtual bool setParameter(int index, float value) = 0;
    virtual bool getParameter(int index, float* value) const = 0;
};

// Null for a type the kit does not have.
std::unique_ptr<Effect> CreateEffect(int type, int sampleRate);
}
