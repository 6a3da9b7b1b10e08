#pragma once
// EllipsoidParticleEmitter (class 15): the legacy emitter that starts its particles at random
// points inside an ellipsoid (or a shell of it) turned with the emitter, spread along the path the
// emitter moved this frame, with random, tangential and radial start velocities.

#include "Runtime/ParticleSystem/Legacy/ParticleEmitter.h"

class EllipsoidParticleEmitter : public ParticleEmitter
{
public:
    static constexpr int kClassID = ClassID_EllipsoidParticleEmitter;

    EllipsoidParticleEmitter(MemoryLabel label, ObjectCreationMode mode) : ParticleEmitter(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void SetupParticles(ParticleArray& particles, const Vector3f& velocity, const Matrix3x3f& rotation, uint32_t first) override;
    void SetupParticle(Particle& particle, const Vector3f& velocity, const Matrix3x3f& rotation, float dt);
    // The generator of the spawn points and start values (seeded 3 at start-up), shared by all.
    static XorShiftRandom& GetRandom();

    Vector3f m_Ellipsoid = Vector3f(1.0f, 1.0f, 1.0f);
    float m_MinEmitterRange = 0.0f;
};
