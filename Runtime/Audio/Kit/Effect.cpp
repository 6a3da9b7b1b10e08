/*
 * Maps an effect type to a new effect owned by the caller, or to null.
 */
#include "Runtime/Audio/Kit/Effect.h"

#include "Runtime/Audio/Kit/LowPassFilter.h"

namespace AudioKit
{
std::unique_ptr<Effect> CreateEffect(int type, int sampleRate)
{
    if (type == kDSPTypeLowPass)
        return std::make_unique<LowPassFilter>(sampleRate);
    return nullptr;
}
}
