#pragma once
// The collision module: particles bounce off up to six planes given by transforms, or off the
// physics world through the batched ray-cast service, optionally helped by a cache of earlier hits
// and a per-frame ray budget. A colliding particle is put back at the contact, its velocity is
// reflected with dampening and bounce, it loses lifetime, the collision sub-emitters fire and it
// dies when too slow or out of life. Update runs in the system's job; the planes are built and
// freed on the main thread.

#include <cstdint>

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/BaseClasses/LayerBitField.h"
#include "Runtime/ParticleSystem/CollisionCache.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Transform/Transform.h"

class ParticleStorage;
class ParticleSystem;
struct ParticleSystemSettings;
struct ParticleSystemRuntimeState;

class CollisionModule : public ParticleSystemModule
{
public:
    static constexpr int kPlaneCount = 6;
    enum Type { kPlaneCollision = 0, kWorldCollision = 1 };

    CollisionModule() : ParticleSystemModule(false) {}

    // The frame's planes (state.collisionPlanes) from the resolving plane transforms, in order, in
    // simulation space and normalized.
    void PreparePlanes(const ParticleSystemSettings& settings, ParticleSystemRuntimeState& state) const;
    static void ReleasePlanes(ParticleSystemRuntimeState& state);
    // Detection and response for particles [first, size); the storage is trimmed to the survivors.
    // Kills and collision sub-emissions go through the system.
    void Update(ParticleSystem& system, const ParticleSystemSettings& settings, ParticleSystemRuntimeState& state,
                ParticleStorage& particles, size_t first, float dt);
    // dampen and energyLossOnCollision to [0, 1], bounce to [0, 2], particleRadius at least 0.01.
    void CheckConsistency();
    bool IsWorldCollision() const { return type != kPlaneCollision; }
    const CollisionCache& GetCache() const { return m_Cache; }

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

private:
    // One particle's contact of a step: the plane n . x + d = 0 (d the largest float for none),
    // exact when it came from a ray cast of this very step's segment.
    struct Contact
    {
        Vector3f normal;
        float distance;
        uint32_t exact;
    };
    void DetectPlanes(const ParticleSystemRuntimeState& state, const ParticleStorage& particles, size_t first, Contact* contacts) const;
    void DetectWorld(const ParticleSystemSettings& settings, ParticleSystemRuntimeState& state, const ParticleStorage& particles,
                     size_t first, float dt, Contact* contacts);

    CollisionCache m_Cache;
};
