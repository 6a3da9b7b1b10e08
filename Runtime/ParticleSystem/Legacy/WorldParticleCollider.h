#pragma once
// WorldParticleCollider (class 76): bounces the particles of the legacy emitter on its game
// object off the physics world. Once a frame, after the animator, each particle's motion of the
// frame is cast as a ray; a particle that hit is set back just off the surface with its velocity
// reflected and scaled, loses energy and may be removed, and the two game objects involved can
// be told with "OnParticleCollision". The messages go out after the pass over the particles, so a
// handler may destroy or change the emitter. Main thread only.

#include <cstdint>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/LayerBitField.h"
#include "Runtime/ParticleSystem/Legacy/Particle.h"

class WorldParticleCollider : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_WorldParticleCollider;

    WorldParticleCollider(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void UpdateCollider(ParticleArray& particles, ParticleFrameInfo& info, float dt);

    float minSurvivalSpeed = 0.0f;
    float bounceScale = 0.5f;
    float energyLossPerHit = 0.5f;
    LayerBitField hitLayerMask;
    bool sendHitMessage = false;
};
