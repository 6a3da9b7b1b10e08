#pragma once
// The sub-emitter module: up to two other particle systems per kind (birth, collision, death)
// that emit where this system's particles are born, collide or die. The per-step birth emission
// is not built yet; deaths trigger through the system's integrator.

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

class SubModule : public ParticleSystemModule
{
public:
    static constexpr int kPerKind = 2;

    SubModule() : ParticleSystemModule(false) {}

    // The resolved sub-emitters of a kind (null for empty or dangling slots) and their count.
    void GetSubEmitters(int kind, ParticleSystem* out[kPerKind]) const;
    int CountSubEmitters(int kind) const;

    static const char* GetTypeString() { return "SubModule"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(subEmitters[kSubEmitterBirth][0], "subEmitterBirth");
        transfer.Transfer(subEmitters[kSubEmitterBirth][1], "subEmitterBirth1");
        transfer.Transfer(subEmitters[kSubEmitterCollision][0], "subEmitterCollision");
        transfer.Transfer(subEmitters[kSubEmitterCollision][1], "subEmitterCollision1");
        transfer.Transfer(subEmitters[kSubEmitterDeath][0], "subEmitterDeath");
        transfer.Transfer(subEmitters[kSubEmitterDeath][1], "subEmitterDeath1");
    }

    PPtr<ParticleSystem> subEmitters[kSubEmitterKindCount][kPerKind];
};
