#pragma once
// ParticleEmitter (class 88, abstract): the legacy emitter component that owns its particles,
// creates new ones at a rate or in one-shot bursts and drives the frame of the animator, world
// collider and renderer on its game object. Every emitter whose game object is active is in one
// process-wide list that the player loop walks once a frame. The concrete emitters supply where
// and how new particles start (SetupParticles). Main thread only.

#include <cstdint>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/ParticleSystem/Legacy/Particle.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"

class ParticleEmitter;

// A node of the emitter list.
struct EmitterListNode
{
    EmitterListNode* prev = nullptr;
    EmitterListNode* next = nullptr;
    ParticleEmitter* owner = nullptr;
    bool IsLinked() const { return prev != nullptr; }
};

class ParticleEmitter : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_ParticleEmitter;

    ParticleEmitter(MemoryLabel label, ObjectCreationMode mode);
    ~ParticleEmitter() override;

    void PostLoadAwake(int mode) override;
    void HandleDeactivation(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // The player-loop step: every listed emitter's frame with the frame's delta time; nothing at
    // all for a frame shorter than 0.0001 s.
    static void UpdateAllEmitters();
    static void UpdateAllEmitters(float dt);
    // One emitter's frame: emission, the animator, the world collider, the renderer's queueing.
    void UpdateParticles(float dt);
    // The count to create this frame (reserving the capacity first); moves the emitter positions.
    void EmitForFrame(float dt);
    void EmitParticles(uint32_t count, float invDt);
    void ComputeBaseVelocity(Vector3f& velocity, Matrix3x3f& rotation, float invDt);
    void InitParticleEnergy(XorShiftRandom& random, Particle& particle, float dt) const;
    // Initialises particles [first, size) and widens the frame bounds with their positions.
    virtual void SetupParticles(ParticleArray& particles, const Vector3f& velocity, const Matrix3x3f& rotation, uint32_t first) = 0;
    void ResetEmitterPosition();
    void ClearParticles();
    void SetInEmitterList(bool inList);
    bool IsInEmitterList() const { return m_ListNode.IsLinked(); }

    ParticleArray& GetParticles() { return m_Particles; }
    ParticleFrameInfo& GetFrameInfo() { return m_FrameInfo; }
    const Vector3f& GetCurrentPosition() const { return m_CurrentPosition; }
    const Vector3f& GetPreviousPosition() const { return m_PreviousPosition; }
    // The generator of the emission rate (seeded 5 at start-up).
    static XorShiftRandom& GetRandom();
    // The emitters in list order (tests and the level's first frame).
    static size_t CountListedEmitters();

    bool m_Enabled = true;
    bool m_Emit = true;
    float minSize = 0.1f, maxSize = 0.1f;
    float minEnergy = 3.0f, maxEnergy = 3.0f;
    float minEmission = 50.0f, maxEmission = 50.0f;
    Vector3f worldVelocity = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f localVelocity = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f rndVelocity = Vector3f(0.0f, 0.0f, 0.0f);
    float emitterVelocityScale = 0.05f;
    Vector3f tangentVelocity = Vector3f(0.0f, 0.0f, 0.0f);
    float angularVelocity = 0.0f;
    float rndAngularVelocity = 0.0f;
    bool rndRotation = false;
    bool simulateInWorldSpace = true;
    bool m_OneShot = false;

protected:
    Vector3f m_CurrentPosition = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f m_PreviousPosition = Vector3f(0.0f, 0.0f, 0.0f);
    ParticleArray m_Particles;
    ParticleFrameInfo m_FrameInfo;

private:
    float m_EmissionRemainder = 0.0f;
    bool m_FirstFrame = true;
    EmitterListNode m_ListNode;
};

// The first component of the game object derived from the class, cast (null when none).
template<class T> T* FindLegacyComponent(Tarnu::GameObject& gameObject, int classID)
{
    return static_cast<T*>(gameObject.FindComponentDerived(classID));
}
