/*
 * Creates particles and runs the frame of a legacy emitter. Active emitters link their own node
 * into a circular process-wide list; UpdateAllEmitters copies its instance ids and calls
 * UpdateParticles on those still listed. That method fills the shared frame information, emits,
 * then passes the particle array to the animator and the collider and finally queues the renderer.
 * Emission runs from EmitForFrame, which decides the count, through EmitParticles, which grows the
 * array, to the subclass's SetupParticles.
 */
#include "Runtime/ParticleSystem/Legacy/ParticleEmitter.h"

#include <algorithm>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/ParticleSystem/Legacy/ParticleAnimator.h"
#include "Runtime/ParticleSystem/Legacy/WorldParticleCollider.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

namespace
{
constexpr float kMinimumFrameDelta = 0.0001f;
constexpr float kMaxParticleEnergy = 1e20f;
// Added before truncating to an integer, this rounds up: 150.2 becomes 151, while 150 stays 150.
constexpr float kLargestFloatBelowOne = 0.99999994f;

// The process-wide emitter list: a circular list around a head without owner, emptied (every
// node unlinked) at exit.
struct EmitterList
{
    // An empty list is the head pointing at itself, so linking and unlinking need no null checks.
    EmitterList() { head.prev = head.next = &head; }
    ~EmitterList()
    {
        // Clearing the nodes lets an emitter that outlives the list see itself as unlinked, so its
        // destructor does not write to the dead head. The next pointer is read before it is
        // cleared.
        for (EmitterListNode* node = head.next; node != &head;)
        {
            EmitterListNode* next = node->next;
            node->prev = node->next = nullptr;
            node = next;
        }
        head.prev = head.next = &head;
    }
    // Has no owner, so a walk must stop here before it uses owner.
    EmitterListNode head;
};

EmitterList& GetEmitterList()
{
    static EmitterList list;
    return list;
}

XorShiftRandom gEmissionRandom(5);

// Limits a lifetime to 0 through kMaxParticleEnergy; used both for new particles and for the
// maximum lifetime that the size bound relies on.
float ClampEnergy(float e) { return e < 0.0f ? 0.0f : std::min(e, kMaxParticleEnergy); }

Tarnu::Transform* TransformOf(Tarnu::Component& component)
{
    Tarnu::GameObject* gameObject = component.GetGameObject();
    return gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
}
}

XorShiftRandom& ParticleEmitter::GetRandom() { return gEmissionRandom; }

ParticleEmitter::ParticleEmitter(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode), m_Particles(kMemParticles)
{
    m_ListNode.owner = this;
}

ParticleEmitter::~ParticleEmitter()
{
    // The node is a member of this object, so its neighbours must stop pointing at it before the
    // memory goes.
    SetInEmitterList(false);
}

template<class TransferFunction>
void ParticleEmitter::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    if constexpr (TransferFunction::IsRemapping())
        return;
    else
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_Enabled, "m_Enabled");
        transfer.Transfer(m_Emit, "m_Emit", kAlignBytesFlag);
        transfer.Transfer(minSize, "minSize");
        transfer.Transfer(maxSize, "maxSize");
        transfer.Transfer(minEnergy, "minEnergy");
        transfer.Transfer(maxEnergy, "maxEnergy");
        transfer.Transfer(minEmission, "minEmission");
        transfer.Transfer(maxEmission, "maxEmission");
        transfer.Transfer(worldVelocity, "worldVelocity");
        transfer.Transfer(localVelocity, "localVelocity");
        transfer.Transfer(rndVelocity, "rndVelocity");
        transfer.Transfer(emitterVelocityScale, "emitterVelocityScale");
        transfer.Transfer(tangentVelocity, "tangentVelocity");
        transfer.Transfer(angularVelocity, "angularVelocity");
        transfer.Transfer(rndAngularVelocity, "rndAngularVelocity");
        transfer.Transfer(rndRotation, "rndRotation");
        transfer.Transfer(simulateInWorldSpace, "Simulate in Worldspace?");
        transfer.Transfer(m_OneShot, "m_OneShot");
    }
}
template void ParticleEmitter::Transfer(WriteStreamTransfer&);
template void ParticleEmitter::Transfer(ReadStreamTransfer&);
template void ParticleEmitter::Transfer(ReferenceRemapTransfer&);
template void ParticleEmitter::Transfer(TypeTreeBuildTransfer&);

void ParticleEmitter::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ParticleEmitter::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ParticleEmitter::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ParticleEmitter::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ParticleEmitter"); }

void ParticleEmitter::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    Tarnu::GameObject* gameObject = GetGameObject();
    const bool active = gameObject != nullptr && gameObject->IsActiveInHierarchy();
    // Both positions start at the transform's present place, so the move to it does not count as
    // emitter velocity.
    if (active)
        ResetEmitterPosition();
    // A one-shot emitter bursts only when it holds no particles, so leftovers would block the new
    // burst.
    if (m_OneShot)
        ClearParticles();
    SetInEmitterList(active);
}

void ParticleEmitter::HandleDeactivation(int mode)
{
    Component::HandleDeactivation(mode);
    // After reactivation, an animator that has not yet seen particles waits for a new emission
    // before it may autodestruct.
    m_FrameInfo.hasEmitted = false;
    SetInEmitterList(false);
}

void ParticleEmitter::SetInEmitterList(bool inList)
{
    // Makes repeated calls harmless and keeps the unlinking branch from following null pointers.
    if (inList == m_ListNode.IsLinked())
        return;
    if (inList)
    {
        // Inserting before the head appends at the tail, so emitters are updated in the order in
        // which they were linked.
        EmitterListNode& head = GetEmitterList().head;
        m_ListNode.prev = head.prev;
        m_ListNode.next = &head;
        head.prev->next = &m_ListNode;
        head.prev = &m_ListNode;
    }
    else
    {
        m_ListNode.prev->next = m_ListNode.next;
        m_ListNode.next->prev = m_ListNode.prev;
        m_ListNode.prev = m_ListNode.next = nullptr;
    }
}

size_t ParticleEmitter::CountListedEmitters()
{
    size_t count = 0;
    const EmitterListNode& head = GetEmitterList().head;
    for (const EmitterListNode* node = head.next; node != &head; node = node->next)
        ++count;
    return count;
}

void ParticleEmitter::ClearParticles()
{
    m_Particles.resize_uninitialized(0);
    Tarnu::GameObject* gameObject = GetGameObject();
    SetInEmitterList(gameObject != nullptr && gameObject->IsActiveInHierarchy());
}

// Equal current and previous positions mean no inherited velocity. Particles simulated in local
// space always start from the origin.
void ParticleEmitter::ResetEmitterPosition()
{
    Tarnu::Transform* transform = TransformOf(*this);
    const Vector3f position = simulateInWorldSpace && transform != nullptr ? transform->GetWorldPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    m_CurrentPosition = m_PreviousPosition = position;
}

void ParticleEmitter::UpdateAllEmitters()
{
    TimeManager* time = TimeManagerInstance();
    UpdateAllEmitters(time != nullptr ? time->GetDeltaTime() : 0.0f);
}

void ParticleEmitter::UpdateAllEmitters(float dt)
{
    if (dt < kMinimumFrameDelta)
        return;
    // The walk runs over the instance ids of the listed emitters: a collision message handler may
    // destroy any emitter, the next one included, during the walk.
    std::vector<int> emitters;
    // Emitters linked during the updates are not in this copy and first run in the next frame.
    const EmitterListNode& head = GetEmitterList().head;
    for (const EmitterListNode* node = head.next; node != &head; node = node->next)
        emitters.push_back(node->owner->GetInstanceID());
    for (int id : emitters)
    {
        ParticleEmitter* emitter = dynamic_cast<ParticleEmitter*>(FindObjectWithInstanceID(id));
        // The id may no longer resolve, or an earlier update may have deactivated this emitter;
        // the list check covers the second case.
        if (emitter != nullptr && emitter->IsInEmitterList())
            emitter->UpdateParticles(dt);
    }
}

void ParticleEmitter::UpdateParticles(float dt)
{
    Tarnu::GameObject* gameObject = GetGameObject();
    // A disabled emitter skips the animator too, so its particles freeze instead of ageing.
    if (gameObject == nullptr || !gameObject->IsActiveInHierarchy() || !m_Enabled)
        return;
    // Filled in before the animator runs, because it computes grownMaxSize from these values.
    // Without an animator, or with a stopped one, grownMaxSize stays at maxSize.
    m_FrameInfo.emitterMaxSize = m_FrameInfo.grownMaxSize = maxSize;
    m_FrameInfo.maxLifetime = ClampEnergy(maxEnergy);
    m_FrameInfo.simulateInWorldSpace = simulateInWorldSpace;
    if (m_Emit)
        m_FrameInfo.hasEmitted = true;
    m_FrameInfo.isEmitting = m_Emit;

    ParticleAnimator* animator = FindLegacyComponent<ParticleAnimator>(*gameObject, ClassID_ParticleAnimator);
    if (m_Emit)
    {
        // While m_Emit is on, ShouldAutodestruct can hold only in state 2. A one-shot emitter
        // whose burst has died out therefore does not fire again, and the empty array makes the
        // animator destroy the game object below.
        const bool autodestructs = animator != nullptr && m_OneShot && m_Particles.empty() && animator->ShouldAutodestruct(m_FrameInfo);
        if (!autodestructs)
            EmitForFrame(dt);
    }
    // Runs after emission, so new particles are aged in the frame that creates them;
    // InitParticleEnergy allows for that.
    if (animator != nullptr)
        animator->UpdateAnimator(m_Particles, m_FrameInfo, dt);

    // The animator may have destroyed the game object (autodestruct runs delayed, but a delay of
    // -100 can fall due at once in a level load's frame).
    const int self = GetInstanceID();
    if (FindObjectWithInstanceID(self) != this)
        return;
    if (WorldParticleCollider* collider = FindLegacyComponent<WorldParticleCollider>(*gameObject, ClassID_WorldParticleCollider))
    {
        collider->UpdateCollider(m_Particles, m_FrameInfo, dt);
        // The collision messages may have destroyed this emitter or its game object.
        if (FindObjectWithInstanceID(self) != this || GetGameObject() == nullptr)
            return;
    }
    // Comes last so that the renderer is queued once the particles have reached their final state
    // for this frame.
    if (Renderer* renderer = FindLegacyComponent<Renderer>(*gameObject, ClassID_ParticleRenderer))
        renderer->SetQueuedForSceneUpdate(true);
}

void ParticleEmitter::EmitForFrame(float dt)
{
    // The sum in double: in float, 150 + 0.99999994 rounds to 151, one particle past the ceiling.
    double capacity;
    // A one-shot emitter needs room for one burst, rounded to nearest. A continuous one needs rate
    // times longest life: 50 per second living 3 seconds is 150.
    if (m_OneShot)
        capacity = static_cast<double>(std::min(maxEmission, static_cast<float>(kMaxLegacyParticles))) + 0.5;
    else
        capacity = static_cast<double>(std::min(maxEmission * maxEnergy, static_cast<float>(kMaxLegacyParticles))) + kLargestFloatBelowOne;
    // Negative and not-a-number capacities give none.
    const uint32_t reserved = capacity > 0.0 ? static_cast<uint32_t>(capacity) : 0u;
    // The capacity doubles as the population limit further down. It is never reduced here, so
    // lowering the emission settings does not lower an already larger limit.
    if (m_Particles.capacity() < reserved)
        m_Particles.reserve(reserved);

    // A draw of 0 gives maxEmission and a draw of 1 gives minEmission.
    const float r = gEmissionRandom.GetFloat();
    float rate = r * minEmission + (1.0f - r) * maxEmission;
    if (static_cast<float>(reserved) < rate)
        rate = static_cast<float>(reserved);

    int64_t n = 0;
    if (!m_OneShot)
    {
        // The fraction carries over to the next frame, or low rates would never emit: 50 per
        // second at 0.016 s gives 0.8, so none, then 1.6, so one with 0.6 left.
        const float a = rate * dt + m_EmissionRemainder;
        const uint32_t whole = a > 0.0f ? static_cast<uint32_t>(a) : 0u;
        m_EmissionRemainder = a - static_cast<float>(whole);
        n = whole;
    }
    else if (m_Particles.empty())
    {
        // A burst ignores dt; the rate is the particle count itself, rounded to nearest.
        const float a = rate + 0.5f;
        n = a > 0.0f ? static_cast<uint32_t>(a) : 0u;
    }
    // Particles cut off by the capacity are dropped, not postponed, since the remainder was
    // computed before this.
    n = std::min<int64_t>(n, static_cast<int64_t>(m_Particles.capacity()) - static_cast<int64_t>(m_Particles.size()));

    // The positions advance even when nothing is emitted, so a later emission sees one frame's
    // motion and not the whole distance since the last one.
    if (simulateInWorldSpace)
    {
        m_PreviousPosition = m_CurrentPosition;
        Tarnu::Transform* transform = TransformOf(*this);
        if (transform != nullptr)
            m_CurrentPosition = transform->GetWorldPosition();
    }
    else
    {
        m_PreviousPosition = m_CurrentPosition = Vector3f(0.0f, 0.0f, 0.0f);
    }
    if (n >= 1)
        EmitParticles(static_cast<uint32_t>(n), dt > 0.00001f ? 1.0f / dt : 1.0f);
}

void ParticleEmitter::EmitParticles(uint32_t count, float invDt)
{
    if (count == 0)
        return;
    // On the very first emission the previous position may be stale, and the jump from it would be
    // added to the particles' velocity.
    if (m_FirstFrame)
    {
        ResetEmitterPosition();
        m_FirstFrame = false;
    }
    const size_t old = m_Particles.size();
    // Enforces the hard maximum for callers that come here directly, past the limit in
    // EmitForFrame.
    const size_t size = std::min<size_t>(old + count, kMaxLegacyParticles);
    if (size == old)
        return;
    m_Particles.resize_uninitialized(size);
    // Zeroes the new records, which the resize leaves undefined, so fields that SetupParticles
    // does not set have a known value.
    std::fill(m_Particles.begin() + old, m_Particles.end(), Particle{});
    Vector3f velocity;
    Matrix3x3f rotation;
    ComputeBaseVelocity(velocity, rotation, invDt);
    SetupParticles(m_Particles, velocity, rotation, static_cast<uint32_t>(old));
}

void ParticleEmitter::ComputeBaseVelocity(Vector3f& velocity, Matrix3x3f& rotation, float invDt)
{
    Tarnu::Transform* transform = TransformOf(*this);
    const Quaternionf worldRotation = transform != nullptr ? transform->GetWorldRotation() : Quaternionf::identity();
    if (simulateInWorldSpace)
    {
        // Read again so that a direct call to EmitParticles uses the present place, not that of
        // the last frame.
        if (transform != nullptr)
            m_CurrentPosition = transform->GetWorldPosition();
        QuaternionToMatrix3x3(worldRotation, rotation);
        // The last term is inherited motion: moving 0.1 units in 0.02 s is 5 per second, of which
        // a scale of 0.05 passes on 0.25.
        velocity = rotation.MultiplyVector3(localVelocity) + worldVelocity + (m_CurrentPosition - m_PreviousPosition) * invDt * emitterVelocityScale;
    }
    else
    {
        // Local particles stay in the emitter's space: the world velocity is turned into it, and
        // the emitter's own motion adds nothing.
        rotation.MakeIdentity();
        velocity = localVelocity + RotateVectorByQuat(Inverse(worldRotation), worldVelocity);
    }
}

void ParticleEmitter::InitParticleEnergy(XorShiftRandom& random, Particle& particle, float dt) const
{
    const float r = random.GetFloat();
    const float e = ClampEnergy(r * minEnergy + (1.0f - r) * maxEnergy);
    // The animator subtracts dt in this same frame. Adding it here, plus a small margin, lets even
    // a particle with a lifetime of 0 survive its first step, provided the caller passes that
    // frame's dt.
    particle.energy = e + 0.001f + dt;
    // Kept without the extra, so energy / startEnergy begins slightly above 1 and the animator has
    // to clamp it.
    particle.startEnergy = e;
}
