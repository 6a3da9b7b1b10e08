#pragma once
// The record of the collision module, whose type and quality decide how the frame update shares
// the raycast budget. The collision response itself is not built yet.

#include <cstdint>

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/BaseClasses/LayerBitField.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Transform/Transform.h"

class CollisionModule : public ParticleSystemModule
{
public:
    static constexpr int kPlaneCount = 6;
    enum Type { kPlaneCollision = 0, kWorldCollision = 1 };

    CollisionModule() : ParticleSystemModule(false) {}
    static const char* GetTypeString() { return "CollisionModule"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        static const char* const planeNames[kPlaneCount] = { "plane0", "plane1", "plane2", "plane3", "plane4", "plane5" };
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(type, "type");
        for (int i = 0; i < kPlaneCount; ++i)
            transfer.Transfer(planes[i], planeNames[i]);
        transfer.Transfer(dampen, "dampen");
        transfer.Transfer(bounce, "bounce");
        transfer.Transfer(energyLossOnCollision, "energyLossOnCollision");
        transfer.Transfer(minKillSpeed, "minKillSpeed");
        transfer.Transfer(particleRadius, "particleRadius", kAlignBytesFlag);
        transfer.Transfer(collidesWith, "collidesWith");
        transfer.Transfer(quality, "quality", kAlignBytesFlag);
        transfer.Transfer(voxelSize, "voxelSize");
    }

    int32_t type = kPlaneCollision;
    PPtr<Tarnu::Transform> planes[kPlaneCount];
    float dampen = 0.0f;
    float bounce = 1.0f;
    float energyLossOnCollision = 0.0f;
    float minKillSpeed = 0.0f;
    float particleRadius = 0.01f;
    LayerBitField collidesWith;
    int32_t quality = 0;
    float voxelSize = 0.5f;
};
