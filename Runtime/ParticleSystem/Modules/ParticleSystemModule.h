#pragma once
// The base of the particle system's sixteen modules: the "enabled" flag that starts every
// module's record (a bool, then alignment to 4 bytes).

#include <cstdint>

#include "Runtime/Serialize/TransferOptions.h"

class ParticleSystemModule
{
public:
    explicit ParticleSystemModule(bool enabledByDefault) : enabled(enabledByDefault) {}
    virtual ~ParticleSystemModule() = default;

    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(enabled, "enabled", kAlignBytesFlag);
    }

protected:
    bool enabled;
};

// The seed of a system's generators: randomSeed, or when it is 0 the next value of a
// process-wide counter (4920, 4921, ...).
uint32_t ParticleSeedFromSettings(uint32_t randomSeed);
