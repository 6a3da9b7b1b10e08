#pragma once
// The sub-emitter module: up to two other particle systems per kind (birth, collision, death)
// that emit where this system's particles are born, collide or die. Birth emission runs here each
// step; collisions and deaths trigger through the collision module and the system's kills.

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

class ParticleStorage;

class SubModule : public ParticleSystemModule
{
public:
    static constexpr int kPerKind = 2;

    SubModule() : ParticleSystemModule(false) {}

    // The resolved sub-emitters of a kind (null for empty or dangling slots) and their count; one
    // call by kind for GetBirthEmitters, GetCollisionEmitters and GetDeathEmitters.
    void GetSubEmitters(int kind, ParticleSystem* out[kPerKind]) const;
    int CountSubEmitters(int kind) const;
    // Birth emission from particles [first, end) over the step that just ended: each birth record
    // emits from a particle while its age less the sub-system's delay lies within the sub-system's
    // length, carrying the fraction in the particle's accumulator.
    static void Update(ParticleSystem& system, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                       size_t first, size_t end, float dt);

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
