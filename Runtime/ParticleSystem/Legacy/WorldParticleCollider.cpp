/*
 * Collides particles with the physics scene by casting a ray over the step each one has just
 * taken, and edits the particle array in place. Particles simulated in local space are taken to
 * world space for the cast and the bounce, then written back in local space. Survivors of a hit
 * widen the frame's bounds, while spent ones are overwritten by the last live particle. Hits are
 * queued as instance IDs during the pass and sent after it, so no handler runs while the array is
 * being walked.
 */
#include "Runtime/ParticleSystem/Legacy/WorldParticleCollider.h"

#include <cmath>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// Steps shorter than this are skipped, which also keeps the division by the step length away from
// zero.
constexpr float kShortestStep = 0.00001f;
// A fraction of the particle size, slightly over the half size added to the ray: size 2 is set
// 1.02 off the surface.
constexpr float kSurfaceOffset = 0.51f;

void SendCollision(int receiverID, int otherID)
{
    Tarnu::GameObject* receiver = dynamic_cast<Tarnu::GameObject*>(FindObjectWithInstanceID(receiverID));
    Tarnu::GameObject* other = dynamic_cast<Tarnu::GameObject*>(FindObjectWithInstanceID(otherID));
    if (receiver == nullptr || other == nullptr)
        return;
    MessageData data = MessageData::FromPointer(ClassID_GameObject, other);
    receiver->SendMessageToComponents(kOnParticleCollision, data);
}
}

template<class TransferFunction>
void WorldParticleCollider::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    // Remapping visits only the base class's data, as these fields hold no object references.
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(bounceScale, "bounceScale");
        transfer.Transfer(energyLossPerHit, "energyLossPerHit");
        transfer.Transfer(minSurvivalSpeed, "minSurvivalSpeed");
        transfer.Transfer(hitLayerMask, "hitLayerMask");
        transfer.Transfer(sendHitMessage, "sendHitMessage", kAlignBytesFlag);
    }
}
template void WorldParticleCollider::Transfer(WriteStreamTransfer&);
template void WorldParticleCollider::Transfer(ReadStreamTransfer&);
template void WorldParticleCollider::Transfer(ReferenceRemapTransfer&);
template void WorldParticleCollider::Transfer(TypeTreeBuildTransfer&);

void WorldParticleCollider::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void WorldParticleCollider::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void WorldParticleCollider::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void WorldParticleCollider::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "WorldParticleCollider"); }

void WorldParticleCollider::UpdateCollider(ParticleArray& particles, ParticleFrameInfo& info, float dt)
{
    PhysicsManager* physics = PhysicsManagerInstance();
    Tarnu::GameObject* gameObject = GetGameObject();
    if (physics == nullptr || gameObject == nullptr)
        return;
    const bool local = !info.simulateInWorldSpace;
    Tarnu::Transform* transform = Tarnu::GetTransformOf(*gameObject);
    Matrix4x4f toWorld, toLocal;
    if (local && transform != nullptr)
    {
        toWorld = transform->GetLocalToWorldMatrixNoScale();
        toLocal = transform->GetWorldToLocalMatrixNoScale();
    }
    const float minSpeedSquared = minSurvivalSpeed * minSurvivalSpeed;
    // The game objects hit, one per hit in order; sent once the particle array is no longer used.
    std::vector<int> hitObjects;

    size_t count = particles.size();
    for (size_t i = 0; i < count;)
    {
        Particle& p = particles[i];
        Vector3f position = p.position;
        Vector3f velocity = p.velocity;
        if (local)
        {
            position = toWorld.MultiplyPoint3(position);
            velocity = toWorld.MultiplyVector3(velocity);
        }
        const Vector3f step = velocity * dt;
        const float dist = Magnitude(step);
        if (dist < kShortestStep)
        {
            ++i;
            continue;
        }
        RaycastHit hit;
        // The position already includes this frame's motion, so the ray starts one step back and
        // runs half the particle size past it. With a step of 3 and size 1 it is 3.5 long.
        if (!physics->Raycast(Ray(position - step, step / dist), dist + 0.5f * p.size, hit, static_cast<int>(hitLayerMask.m_Bits)))
        {
            ++i;
            continue;
        }
        const Vector3f& n = hit.normal;
        // Mirrors the velocity about the surface and scales the whole of it, tangential part
        // included: (1, -4, 0) on normal (0, 1, 0) with bounceScale 0.5 becomes (0.5, 2, 0).
        velocity = bounceScale * (velocity - 2.0f * Dot(n, velocity) * n);
        position = hit.point + n * (kSurfaceOffset * p.size);
        if (sendHitMessage && hit.collider != nullptr)
            hitObjects.push_back(hit.collider->GetGameObjectInstanceID());
        p.position = local ? toLocal.MultiplyPoint3(position) : position;
        p.velocity = local ? toLocal.MultiplyVector3(velocity) : velocity;
        p.energy -= energyLossPerHit;
        // Negated so that a NaN energy counts as spent too. The speed tested is the one left after
        // the bounce.
        if (!(p.energy > 0.0f) || SqrMagnitude(velocity) < minSpeedSquared)
        {
            // The last live particle fills the gap and i stays put, so that particle is tested
            // next; the order of the array isn't kept.
            p = particles[count - 1];
            --count;
            continue;
        }
        info.Encapsulate(p.position);
        ++i;
    }
    particles.resize_uninitialized(count);

    // Each hit: first this game object with the other as argument, then the other with this one.
    // A handler may destroy either (or this component): each send looks both up again.
    const int self = gameObject->GetInstanceID();
    for (int other : hitObjects)
    {
        SendCollision(self, other);
        SendCollision(other, self);
    }
}
