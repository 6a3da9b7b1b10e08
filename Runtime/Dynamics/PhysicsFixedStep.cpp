// The per-frame work of the physics manager that the player loop calls around the fixed steps:
// the step itself with the pose write-back and the message delivery, and the interpolation or
// extrapolation of the displayed poses between steps.
#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/PhysicsMessages.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// Supported-message bit of components that want "OnDidVelocityChange".
constexpr uint32_t kWantsVelocityChange = 0x20;

// A body without an actor counts as asleep, so callers may use the actor without a null check once
// this returns true.
bool IsAwake(const Rigidbody& body) { return body.GetActor() != nullptr && !body.GetActor()->isSleeping(); }

void SetRigidbodyTransformMessages(bool enabled)
{
    if (HasMessageRegistry())
        GetMessageRegistry().SetMessageCallback(ClassID_Rigidbody, kOnTransformChanged.messageID, enabled);
}

// The rotation change of angular velocity w over dt seconds.
Quaternionf AngularStep(const Vector3f& w, float dt)
{
    // For w = (0, 2, 0) and dt 0.5 the half angle is 2 * 0.5 * 0.5 = 0.5, which gives (0, 0.479,
    // 0, 0.878), a turn of 1 radian about y. Below 1e-5 the axis cannot be divided out reliably,
    // so no turn is returned.
    const float length = Magnitude(w);
    if (length <= 1e-5f)
        return Quaternionf::identity();
    const float half = length * dt * 0.5f;
    const Vector3f axis = w / length * std::sin(half);
    const Quaternionf change(axis.x, axis.y, axis.z, std::cos(half));
    const float magnitude = Magnitude(change);
    return magnitude < 1e-5f ? Quaternionf::identity() : change / magnitude;
}
}

// Switches the transform-changed callback for every collider class at once. The flag is recorded
// even when no message registry exists.
void PhysicsManager::SetColliderTransformMessages(bool enabled)
{
    if (HasMessageRegistry())
    {
        for (int classID : m_ColliderClassIDs)
            GetMessageRegistry().SetMessageCallback(classID, kOnTransformChanged.messageID, enabled);
    }
    m_ColliderTransformMessages = enabled;
}

// Files a body by its depth in the hierarchy for WriteBackPoses, which walks the buckets from 0
// upwards. The last bucket also takes all greater depths, so nested bodies that share it have no
// assured order. A negative depth goes to bucket 0.
void PhysicsManager::InsertIntoDepthBucket(Rigidbody& body, int depth)
{
    if (depth >= kDepthBucketCount - 1)
    {
        // A body awoken again in the deepest bucket was reported already.
        if (!m_DepthBuckets[kDepthBucketCount - 1].Contains(body.GetDepthLink()))
            LogErrorString("Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange", __LINE__, body.GetInstanceID());
        depth = kDepthBucketCount - 1;
    }
    m_DepthBuckets[std::max(depth, 0)].PushFront(body.GetDepthLink());
}

// The simulated pose replaces the displayed (interpolated) one before the steps run.
void PhysicsManager::BeforeFixedSteps()
{
    // Sleeping bodies are left as they are; only awake ones get the actor's pose.
    if (PhysicsSdkInstance() == nullptr)
        return;
    m_InterpolationNodes.ForEach([](InterpolationNode& node) {
        Transform* transform = node.body->GetTransform();
        if (IsAwake(*node.body) && transform != nullptr)
            transform->SetWorldPositionAndRotationSilently(node.body->GetActor()->getGlobalPosition(), node.body->GetActor()->getGlobalOrientationQuat());
    });
}

void PhysicsManager::FixedStepUpdate()
{
    NxScene* scene = GetDynamicsScene();
    if (PhysicsSdkInstance() == nullptr || scene == nullptr)
        return;
    // Must run before simulate: for mode 1 it keeps the pose from before the step, where the blend
    // in InterpolatePoses starts. Clearing skip lets a body that was held back be interpolated
    // again.
    m_InterpolationNodes.ForEach([](InterpolationNode& node) {
        node.skip = 0;
        if (node.body->GetInterpolation() == 1 && node.body->GetActor() != nullptr)
        {
            node.position = node.body->GetActor()->getGlobalPosition();
            node.rotation = node.body->GetActor()->getGlobalOrientationQuat();
        }
    });
    if (NxScene* spare = GetDynamicsSpareScene())
        spare->flushCaches();
    // The results are fetched, with waiting, before any pose is read, so WriteBackPoses sees the
    // finished step.
    scene->simulate(GetTimeManager().GetFixedDeltaTime());
    scene->flushStream();
    scene->fetchResults(true);
    // Poses that come from the simulation are not announced to the colliders as moved transforms.
    // The callbacks are on again before Deliver, so a transform moved by a message receiver does
    // reach them.
    SetColliderTransformMessages(false);
    WriteBackPoses();
    SetColliderTransformMessages(true);
    m_Messages->Deliver();
}

// Parents before children, so that a child's world pose is not moved by its parent's later write.
void PhysicsManager::WriteBackPoses()
{
    for (LinkedList<Rigidbody>& bucket : m_DepthBuckets)
    {
        bucket.ForEach([](Rigidbody& body) {
            Transform* transform = body.GetTransform();
            // Kinematic bodies are skipped because their transform drives the actor and not the
            // other way round.
            if (!IsAwake(body) || body.IsKinematicDriven() || transform == nullptr)
                return;
            NxActor& actor = *body.GetActor();
            transform->SetWorldPositionAndRotationNormalized(actor.getGlobalPosition(), actor.getGlobalOrientationQuat());
            GameObject* gameObject = body.GetGameObject();
            if (gameObject != nullptr && (gameObject->GetSupportedMessages() & kWantsVelocityChange) != 0)
            {
                // The message carries a pointer to this local, so a receiver must copy the
                // velocity and not keep the pointer.
                Vector3f velocity = actor.getLinearVelocity();
                MessageData data = MessageData::FromPointer(kVelocityMessageParameter, &velocity);
                gameObject->SendMessageToComponents(kOnDidVelocityChange, data);
            }
        });
    }
}

void PhysicsManager::AfterFixedSteps()
{
    if (PhysicsSdkInstance() == nullptr)
        return;
    // Both callbacks are off while the displayed poses are set, since these are in-between poses
    // that the actors do not hold.
    SetColliderTransformMessages(false);
    SetRigidbodyTransformMessages(false);
    InterpolatePoses();
    SetColliderTransformMessages(true);
    SetRigidbodyTransformMessages(true);
}

void PhysicsManager::InterpolatePoses()
{
    const TimeManager& time = GetTimeManager();
    // Subtracted in double: after hours of play the times no longer fit a float's precision.
    const float dt = static_cast<float>(time.GetFrameClock().currentTime - time.GetFixedClock().currentTime);
    const float fixedDelta = time.GetFixedDeltaTime();
    const float ratio = fixedDelta > 0.0f ? dt / fixedDelta : 1.0f;
    // With a fixed step of 0.02 and a frame 0.015 past the last step, t is 0.75: a quarter of the
    // old pose and three quarters of the new one. A fixed step of 0 gives t = 1, the actor's own
    // pose.
    const float t = ratio < 0.0f ? 0.0f : std::min(ratio, 1.0f);
    m_InterpolationNodes.ForEach([dt, t](InterpolationNode& node) {
        Rigidbody& body = *node.body;
        Transform* transform = body.GetTransform();
        // A node with skip set keeps its transform until the next FixedStepUpdate clears it.
        if (node.skip != 0 || !IsAwake(body) || transform == nullptr)
            return;
        NxActor& actor = *body.GetActor();
        Vector3f position;
        Quaternionf rotation;
        if (body.GetInterpolation() == 1)
        {
            position = node.position * (1.0f - t) + actor.getGlobalPosition() * t;
            rotation = QuaternionSlerp(node.rotation, actor.getGlobalOrientationQuat(), t);
        }
        else if (body.GetInterpolation() == 2)
        {
            // Mode 2 carries the pose on from the last step by the current velocities. It uses dt
            // itself and not the clamped t, so it can run further ahead than one step.
            position = actor.getGlobalPosition() + actor.getLinearVelocity() * dt;
            rotation = AngularStep(actor.getAngularVelocity(), dt) * actor.getGlobalOrientationQuat();
        }
        else
            return;
        transform->SetWorldPositionAndRotationNormalized(position, rotation);
    });
}

// A step of zero length lets the kit take in changes while time stands still. No poses are written
// back and no messages delivered here.
void PhysicsManager::ZeroTimeScaleUpdate()
{
    NxScene* scene = GetDynamicsScene();
    if (PhysicsSdkInstance() == nullptr || scene == nullptr)
        return;
    scene->simulate(0.0f);
    scene->flushCaches();
    scene->flushStream();
    scene->fetchResults(true);
}
