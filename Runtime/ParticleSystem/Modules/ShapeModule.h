#pragma once
// Where and in which direction new particles start. Its record and generator are kept here; the
// placement itself (sphere, cone, box, mesh kinds) is not built yet, so new particles start at the
// emitter's origin along its forward axis.

#include <cstdint>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"

struct ParticleSystemSettings;

// The class of a mesh reference, whose code has not landed.
struct MeshReferenceClass
{
    static constexpr int kClassID = ClassID_Mesh;
};

class ShapeModule : public ParticleSystemModule
{
public:
    ShapeModule() : ParticleSystemModule(true) {}

    // Reseeds the generator like the initial module (the next automatic seed when randomSeed is 0).
    void ResetSeed(const ParticleSystemSettings& settings);
    const XorShiftRandom& GetRandom() const { return m_Random; }

    static const char* GetTypeString() { return "ShapeModule"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(type, "type");
        transfer.Transfer(radius, "radius");
        transfer.Transfer(angle, "angle");
        transfer.Transfer(length, "length");
        transfer.Transfer(boxX, "boxX");
        transfer.Transfer(boxY, "boxY");
        transfer.Transfer(boxZ, "boxZ");
        transfer.Transfer(placementMode, "placementMode");
        transfer.Transfer(m_Mesh, "m_Mesh");
        transfer.Transfer(randomDirection, "randomDirection", kAlignBytesFlag);
    }

    int32_t type = 4;
    float radius = 1.0f;
    float angle = 25.0f;
    float length = 5.0f;
    float boxX = 1.0f, boxY = 1.0f, boxZ = 1.0f;
    int32_t placementMode = 0;
    PPtr<MeshReferenceClass> m_Mesh;
    bool randomDirection = false;

private:
    XorShiftRandom m_Random;
};
