#pragma once
// ParticleAnimator (class 12): ages and moves the particles of the legacy emitter on its game
// object once a frame (called by the emitter's frame): removes the dead, animates the colour
// through five keys over the life, applies damping, force, a random force and a rotation of the
// velocity, grows the sizes and recomputes the particle box. With autodestruct it destroys its
// game object once the emitter has emitted and every particle is gone. Main thread only.

#include <algorithm>
#include <cstdint>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/ParticleSystem/Legacy/Particle.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"

class ParticleAnimator : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_ParticleAnimator;
    static constexpr int kColorKeys = 5;

    ParticleAnimator(MemoryLabel label, ObjectCreationMode mode);

    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void UpdateAnimator(ParticleArray& particles, ParticleFrameInfo& info, float dt);
    bool ShouldAutodestruct(const ParticleFrameInfo& info) const;
    void SimulateParticles(ParticleArray& particles, ParticleFrameInfo& info, float dt);
    // 0 off, 1 on, 2 on and particles have been seen since.
    int GetAutodestructState() const { return m_AutodestructState; }
    void SetAutodestruct(bool on) { m_AutodestructState = on ? std::max(m_AutodestructState, 1) : 0; }
    // The generator of the random force (seeded 2 at start-up), shared by all animators.
    static XorShiftRandom& GetRandom();

    bool doesAnimateColor = true;
    ColorRGBA32 colorAnimation[kColorKeys];
    Vector3f worldRotationAxis = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f localRotationAxis = Vector3f(0.0f, 0.0f, 0.0f);
    float sizeGrow = 0.0f;
    Vector3f rndForce = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f force = Vector3f(0.0f, 0.0f, 0.0f);
    float damping = 1.0f;
    bool stopSimulation = false;

private:
    int m_AutodestructState = 0;
};
