/*
 * Ties a body component to an actor of the kit and keeps the two in step. PostLoadAwake puts the
 * actor in the main scene while the game object is active and in the spare scene otherwise; a
 * change of scene saves the body state, releases the old actor and creates a new one. The settings
 * live in the fields, and their setters pass them on when there is an actor, so they hold without
 * one too. Transform changes and animator motion arrive as messages and are turned into poses,
 * kinematic targets or velocities.
 */
#include "Runtime/Dynamics/Rigidbody.h"

#include <vector>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
constexpr float kMinimumMass = 1e-7f;
constexpr float kWakeUpCounter = 0.4f;
constexpr uint32_t kNewBodyFlags = 0x900;
// A transform change marked with this bit moves a kinematic body without setting its pose first.
constexpr int kMoveWithoutTeleport = 0x10;
// Supported-message bits of scripts handling the collision messages.
constexpr uint32_t kHandlesCollisionStay = 1;
constexpr uint32_t kHandlesCollisionEnterOrExit = 2;

void RigidbodyTransformChanged(Object* receiver, int, MessageData& data)
{
    static_cast<Rigidbody*>(receiver)->TransformChanged(data.GetInt());
}

void RigidbodyAnimatorMove(Object* receiver, int, MessageData& data)
{
    if (data.GetPointer() != nullptr)
        static_cast<Rigidbody*>(receiver)->AnimatorMove(*static_cast<AnimatorMoveData*>(data.GetPointer()));
}

NxMat34 WorldPose(Transform& transform)
{
    Vector3f position;
    Quaternionf rotation;
    transform.GetWorldPositionAndRotation(position, rotation);
    return NxMat34(position, rotation);
}
}

Rigidbody::Rigidbody(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode), m_Actor(nullptr), m_Mass(1.0f), m_Drag(0.0f), m_AngularDrag(0.05f), m_InMainScene(false),
      m_MassFromShapes(true), m_UseGravity(true), m_IsKinematic(false), m_Constraints(0), m_CollisionDetection(0),
      m_AppliedCollisionDetection(0), m_Interpolate(0), m_KinematicDriven(0), m_InterpolationNode(nullptr)
{
    m_DepthLink.owner = this;
}

// Destroying the body alone leaves its colliders in the scene: they move to an ancestor's body or
// become static. With the whole game object going they go too, so nothing is re-created.
Rigidbody::~Rigidbody()
{
    GameObject* gameObject = GetGameObject();
    RigidbodyReleaseActor(gameObject != nullptr && !gameObject->IsBeingDestroyed());
    m_DepthLink.Unlink();
}

template<class TransferFunction>
void Rigidbody::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    Component::Transfer(transfer);
    // Remapping stops after the base class: the fields below are plain numbers and flags and hold
    // no references.
    if constexpr (TransferFunction::IsRemapping())
        return;
    transfer.Transfer(m_Mass, "m_Mass", 0x800);
    transfer.Transfer(m_Drag, "m_Drag", 0x800);
    transfer.Transfer(m_AngularDrag, "m_AngularDrag", 0x800);
    transfer.Transfer(m_UseGravity, "m_UseGravity", 0x800);
    transfer.Transfer(m_IsKinematic, "m_IsKinematic");
    transfer.Transfer(m_Interpolate, "m_Interpolate");
    // Three one-byte fields come before this, so the stream is padded before the integers that
    // follow. The order of these calls is the serialized layout.
    transfer.Align();
    transfer.Transfer(m_Constraints, "m_Constraints", 0x400001);
    transfer.Transfer(m_CollisionDetection, "m_CollisionDetection");
}

void Rigidbody::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Rigidbody::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Rigidbody::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Rigidbody::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Rigidbody"); }

Transform* Rigidbody::GetTransform()
{
    GameObject* gameObject = GetGameObject();
    return gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
}

void Rigidbody::FillNewBodyDesc(NxBodyDesc& body) const
{
    // The actor is created without shapes, so there is nothing to derive an inertia from; the unit
    // inertia stands until UpdateMassFromShapes runs.
    body.massSpaceInertia = Vector3f::one;
    body.mass = m_Mass;
    body.linearDamping = m_Drag;
    body.angularDamping = m_AngularDrag;
    if (!m_UseGravity)
        body.flags |= NX_BF_DISABLE_GRAVITY;
    if (m_IsKinematic)
        body.flags |= NX_BF_KINEMATIC;
    // The constraint bits are used directly as the kit's body flags, here and in SetConstraints.
    body.flags |= static_cast<uint32_t>(m_Constraints & kConstraintMask);
}

// Does nothing without a scene or when the actor is already in the wanted one, so repeated calls
// are harmless. The new actor has no shapes; colliders have to be re-created to join it.
void Rigidbody::RigidbodyCreateActor(bool inMainScene)
{
    NxScene* scene = inMainScene ? GetDynamicsScene() : GetDynamicsSpareScene();
    if (scene == nullptr || (m_Actor != nullptr && &m_Actor->getScene() == scene))
        return;
    NxBodyDesc body;
    body.angularDamping = 0.05f;
    body.maxAngularVelocity = -1.0f;
    body.flags = kNewBodyFlags;
    const PhysicsManager* manager = PhysicsManagerInstance();
    body.solverIterationCount = static_cast<uint32_t>(manager != nullptr ? manager->GetSolverIterationCount() : 6);
    if (m_Actor != nullptr)
    {
        // Between scenes the body keeps its state.
        m_Actor->saveBodyToDesc(body);
        // Has to come after the save, since it releases the actor the state is read from. The
        // colliders leave this body here and do not come back by themselves.
        RigidbodyReleaseActor(true);
    }
    else
        FillNewBodyDesc(body);
    NxActorDesc desc;
    desc.body = &body;
    desc.userData = this;
    // The pose is taken from the Transform even when the body state came from the old actor.
    if (Transform* transform = GetTransform())
        desc.globalPose = WorldPose(*transform);
    m_Actor = scene->createActor(desc);
    if (m_Actor != nullptr)
        m_Actor->wakeUp();
    // Set even when createActor gave null, which is why code that reads this flag tests m_Actor as
    // well.
    m_InMainScene = inMainScene;
    if (inMainScene && m_Actor != nullptr)
    {
        // The group belongs to the actor, so a new actor needs it worked out again from the
        // scripts' messages.
        if (GameObject* gameObject = GetGameObject())
            SupportedMessagesChanged(gameObject->GetSupportedMessages());
    }
    UpdateInterpolationNode();
}

// Detaches the colliders, releases the actor and, with recreate, lets the colliders build their
// shapes again without this body. It also drops the interpolation node and leaves the depth
// bucket.
void Rigidbody::RigidbodyReleaseActor(bool recreate)
{
    if (m_Actor != nullptr)
    {
        // Collected up front, because Cleanup can remove shapes from the array that would
        // otherwise be walked.
        std::vector<Collider*> colliders;
        colliders.reserve(m_Actor->getNbShapes());
        for (uint32_t i = 0; i < m_Actor->getNbShapes(); ++i)
        {
            if (Collider* collider = static_cast<Collider*>(m_Actor->getShapes()[i]->userData))
                colliders.push_back(collider);
        }
        // Colliders let go of their shapes while the actor still exists; after releaseActor those
        // pointers would dangle.
        for (Collider* collider : colliders)
            collider->Cleanup();
        m_Actor->getScene().releaseActor(*m_Actor);
        m_Actor = nullptr;
        if (recreate)
        {
            for (Collider* collider : colliders)
            {
                GameObject* gameObject = collider->GetGameObject();
                // Inactive or disabled colliders have no place in the scene and stay without a
                // shape.
                if (gameObject != nullptr && gameObject->IsActiveInHierarchy() && collider->GetEnabled())
                    collider->Create(this);
            }
        }
        UpdateInterpolationNode();
        m_AppliedCollisionDetection = m_CollisionDetection;
    }
    m_DepthLink.Unlink();
}

// Runs each stored value through its own setter, so that an existing actor catches up with fields
// that were written directly, as ReadSerialized does.
void Rigidbody::ApplySettingsToActor()
{
    SetIsKinematic(m_IsKinematic);
    SetMass(m_Mass);
    SetDrag(m_Drag);
    SetAngularDrag(m_AngularDrag);
    SetUseGravity(m_UseGravity);
    SetCollisionDetectionMode(m_CollisionDetection);
    SetConstraints(m_Constraints);
}

// The order matters: the actor has to exist before settings, pose and colliders can be applied to
// it, and the depth bucket comes last because releasing an actor unlinks the body.
void Rigidbody::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    GameObject* gameObject = GetGameObject();
    const bool active = gameObject != nullptr && gameObject->IsActiveInHierarchy();
    RigidbodyCreateActor(active);
    // After a load from disk this is skipped: a first actor has just taken its values from the
    // fields through FillNewBodyDesc.
    if ((mode & kDidLoadFromDisk) == 0)
        ApplySettingsToActor();
    UpdateInterpolationNode();
    if (active)
        SyncActorPoseFromTransform();
    if (m_Actor != nullptr && !m_Actor->readBodyFlag(NX_BF_KINEMATIC))
        m_KinematicDriven = 0;
    Transform* transform = GetTransform();
    if ((mode & kActivateAwakeFromLoad) != 0 && transform != nullptr)
    {
        MessageData none;
        // The actor may be new and without shapes, so on activation the colliders on this
        // transform and below are told to build themselves again.
        transform->SendMessageToHierarchy(kForceRecreateCollider, none);
    }
    PhysicsManager* manager = PhysicsManagerInstance();
    // Only a body simulated in the main scene belongs in a bucket. A root goes in at depth 0 and
    // its child at 1, which lets poses be written back parents first.
    if (m_InMainScene && m_Actor != nullptr && manager != nullptr && transform != nullptr)
        manager->InsertIntoDepthBucket(*this, transform->GetDepth());
    else
        m_DepthLink.Unlink();
}

void Rigidbody::CheckConsistency()
{
    Component::CheckConsistency();
    // The negated test also catches NaN, for which every comparison is false. A mass of 0, -5 or
    // NaN becomes 1e-7.
    if (!(m_Mass > kMinimumMass))
        m_Mass = kMinimumMass;
}

void Rigidbody::ResetToDefaults()
{
    // With an actor the setters carry the defaults over to it; without one the fields are enough,
    // as the next actor is filled from them.
    if (m_Actor != nullptr)
    {
        SetMass(1.0f);
        SetAngularDrag(0.05f);
        SetDrag(0.0f);
        SetConstraints(0);
        SetIsKinematic(false);
        SetUseGravity(true);
        SetCollisionDetectionMode(0);
    }
    else
    {
        m_Mass = 1.0f;
        m_AngularDrag = 0.05f;
        m_Drag = 0.0f;
        m_Constraints = 0;
        m_IsKinematic = false;
        m_UseGravity = true;
        m_CollisionDetection = m_AppliedCollisionDetection = 0;
    }
    m_Interpolate = 0;
}

void Rigidbody::SetMass(float mass)
{
    m_Mass = mass;
    if (m_MassFromShapes)
        UpdateMassFromShapes();
    else if (m_Actor != nullptr)
        m_Actor->setMass(mass);
}

// Has to run again when the mass or the set of shapes changes, as the inertia depends on both.
void Rigidbody::UpdateMassFromShapes()
{
    if (!m_MassFromShapes || m_Actor == nullptr)
        return;
    for (uint32_t i = 0; i < m_Actor->getNbShapes(); ++i)
    {
        if (!m_Actor->getShapes()[i]->IsTrigger())
        {
            // With density 0 the kit takes the given total mass and works out the inertia from the
            // shapes. One solid shape is enough: a trigger followed by a box gets here at i = 1.
            m_Actor->updateMassFromShapes(0.0f, m_Mass);
            return;
        }
    }
    // Only triggers: they carry no mass, so the body gets its mass with a unit inertia.
    m_Actor->setMass(m_Mass);
    m_Actor->setMassSpaceInertiaTensor(Vector3f::one);
}

void Rigidbody::SetDrag(float drag)
{
    m_Drag = drag;
    if (m_Actor != nullptr)
        m_Actor->setLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag)
{
    m_AngularDrag = drag;
    if (m_Actor != nullptr)
        m_Actor->setAngularDamping(drag);
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    if (m_Actor != nullptr)
    {
        if (kinematic)
            m_Actor->raiseBodyFlag(NX_BF_KINEMATIC);
        else
            m_Actor->clearBodyFlag(NX_BF_KINEMATIC);
    }
    m_IsKinematic = kinematic;
    // The calls below follow the new state: the node is checked again, and a drive left over from
    // the Transform no longer counts.
    UpdateInterpolationNode();
    m_KinematicDriven = 0;
}

void Rigidbody::SetUseGravity(bool useGravity)
{
    if (m_Actor != nullptr)
    {
        if (useGravity)
        {
            m_Actor->clearBodyFlag(NX_BF_DISABLE_GRAVITY);
            // A sleeping body would go on hanging in place, although gravity now acts on it.
            // Switching gravity off needs no wake-up.
            m_Actor->wakeUp();
        }
        else
            m_Actor->raiseBodyFlag(NX_BF_DISABLE_GRAVITY);
    }
    m_UseGravity = useGravity;
}

void Rigidbody::SetConstraints(int constraints)
{
    m_Constraints = constraints & kConstraintMask;
    if (m_Actor == nullptr)
        return;
    // raiseBodyFlag only adds bits, so all constraint bits are cleared first; otherwise going from
    // two locked axes to one would leave both locked.
    m_Actor->clearBodyFlag(kConstraintMask);
    m_Actor->raiseBodyFlag(static_cast<uint32_t>(m_Constraints));
}

void Rigidbody::SetCollisionDetectionMode(int mode)
{
    // Compared with the applied mode, not the stored one: if a read has put 2 in
    // m_CollisionDetection while 0 is applied, ApplySettingsToActor passes 2 and still gets
    // through to the shapes.
    if (mode == m_AppliedCollisionDetection)
        return;
    m_CollisionDetection = m_AppliedCollisionDetection = mode;
    if (m_Actor == nullptr)
        return;
    std::vector<Collider*> colliders;
    for (uint32_t i = 0; i < m_Actor->getNbShapes(); ++i)
    {
        if (Collider* collider = static_cast<Collider*>(m_Actor->getShapes()[i]->userData))
            colliders.push_back(collider);
    }
    // Recreate replaces shapes on this actor, so it works from the copied list and not from the
    // live array.
    for (Collider* collider : colliders)
        collider->Recreate();
}

void Rigidbody::SetInterpolation(int interpolate)
{
    m_Interpolate = static_cast<uint8_t>(interpolate);
    UpdateInterpolationNode();
}

// The node exists only while interpolation is on and the actor is in the main scene. Calling this
// again with nothing changed has no effect, so it can follow any change to those conditions.
void Rigidbody::UpdateInterpolationNode()
{
    PhysicsManager* manager = PhysicsManagerInstance();
    if (m_Interpolate != 0 && m_Actor != nullptr && m_InMainScene && manager != nullptr)
    {
        if (m_InterpolationNode == nullptr)
        {
            m_InterpolationNode = new InterpolationNode();
            m_InterpolationNode->body = this;
            m_InterpolationNode->link.owner = m_InterpolationNode;
            manager->AddInterpolationNode(*m_InterpolationNode);
        }
        return;
    }
    if (m_InterpolationNode != nullptr)
    {
        // The body owns the node and the manager's list only links it, so it has to leave the list
        // before it is deleted.
        m_InterpolationNode->link.Unlink();
        delete m_InterpolationNode;
        m_InterpolationNode = nullptr;
    }
}

void Rigidbody::SetInterpolationSkip()
{
    if (m_InterpolationNode != nullptr)
        m_InterpolationNode->skip = 1;
}

void Rigidbody::SyncActorPoseFromTransform()
{
    Transform* transform = GetTransform();
    if (m_Actor == nullptr || transform == nullptr)
        return;
    const NxMat34 pose = WorldPose(*transform);
    m_Actor->setGlobalPose(pose);
    if (m_IsKinematic)
    {
        // The target is set to the same pose, so that an earlier target can't pull the body away
        // in the next step.
        m_Actor->moveGlobalPose(pose);
        // 1 records that the Transform gave the latest target; MovePosition, MoveRotation and
        // SetIsKinematic put it back to 0.
        m_KinematicDriven = 1;
    }
}

void Rigidbody::SupportedMessagesChanged(uint32_t messages)
{
    if (m_Actor == nullptr)
        return;
    uint16_t group = 0;
    // Stay outranks enter and exit: messages 3 gives group 2, messages 2 gives group 1, and
    // neither bit gives 0.
    if (messages & kHandlesCollisionStay)
        group = 2;
    else if (messages & kHandlesCollisionEnterOrExit)
        group = 1;
    m_Actor->setGroup(group);
}

void Rigidbody::HandleDeactivation(int mode)
{
    // Mode 3 leaves the actor where it is. The unlink below is needed for that case, as no release
    // has done it.
    if (mode != 3)
        RigidbodyCreateActor(false);
    m_DepthLink.Unlink();
}

void Rigidbody::TransformChanged(int changeMask)
{
    Transform* transform = GetTransform();
    if (m_Actor == nullptr || transform == nullptr)
        return;
    const PhysicsManager* manager = PhysicsManagerInstance();
    // While the fixed step writes poses back, an awake body ignores its own write.
    if (manager != nullptr && !manager->GetColliderTransformMessages() && !m_IsKinematic && !m_Actor->isSleeping())
        return;
    // A dynamic body is always placed directly. A kinematic one is placed and given a target,
    // unless the change carries bit 0x10: then it gets the target alone and travels there during
    // the step.
    const bool setFirst = !m_IsKinematic || (changeMask & kMoveWithoutTeleport) == 0;
    const bool positionAndRotation = (changeMask & Tarnu::kPositionAndRotationChanged) == Tarnu::kPositionAndRotationChanged;
    // A change of scale takes the full-pose path, even if neither position nor rotation is marked.
    if (positionAndRotation || (changeMask & Tarnu::kScaleChanged) != 0)
    {
        const NxMat34 pose = WorldPose(*transform);
        if (setFirst)
            m_Actor->setGlobalPose(pose);
        if (m_IsKinematic)
            m_Actor->moveGlobalPose(pose);
    }
    else if (changeMask & Tarnu::kRotationChanged)
    {
        const Quaternionf rotation = transform->GetWorldRotation();
        if (setFirst)
            m_Actor->setGlobalOrientationQuat(rotation);
        if (m_IsKinematic)
            m_Actor->moveGlobalOrientationQuat(rotation);
    }
    else if (changeMask & Tarnu::kPositionChanged)
    {
        const Vector3f position = transform->GetWorldPosition();
        if (setFirst)
            m_Actor->setGlobalPosition(position);
        if (m_IsKinematic)
            m_Actor->moveGlobalPosition(position);
    }
    else
        return;
    // A kinematic body is now driven by its Transform; a dynamic one has jumped, which its
    // interpolation node is told.
    if (m_IsKinematic)
        m_KinematicDriven = 1;
    else
        SetInterpolationSkip();
}

void Rigidbody::MovePosition(const Vector3f& position)
{
    if (m_Actor == nullptr)
        return;
    if (m_IsKinematic)
    {
        // Position and target are set together, so the body is there at once and the next step has
        // no distance left to cover.
        m_Actor->setGlobalPosition(position);
        m_Actor->moveGlobalPosition(position);
        m_KinematicDriven = 0;
        return;
    }
    SetInterpolationSkip();
    m_Actor->setGlobalPosition(position);
}

void Rigidbody::MoveRotation(const Quaternionf& rotation)
{
    if (m_Actor == nullptr)
        return;
    if (m_IsKinematic)
    {
        m_Actor->setGlobalOrientationQuat(rotation);
        m_Actor->moveGlobalOrientationQuat(rotation);
        m_KinematicDriven = 0;
        return;
    }
    SetInterpolationSkip();
    m_Actor->setGlobalOrientationQuat(rotation);
}

void Rigidbody::SetRotationMatrix(const Quaternionf& rotation)
{
    if (m_Actor == nullptr)
        return;
    if (m_IsKinematic)
    {
        // Unlike MoveRotation, this gives a kinematic body only a target and doesn't flag the
        // interpolation node of a dynamic one.
        m_Actor->moveGlobalOrientationQuat(rotation);
        m_KinematicDriven = 0;
    }
    else
        m_Actor->setGlobalOrientationQuat(rotation);
}

void Rigidbody::AddForceIfDynamic(const Vector3f& force, int mode)
{
    if (m_Actor != nullptr && !m_IsKinematic)
        m_Actor->addForce(force, mode);
}

void Rigidbody::AnimatorMove(AnimatorMoveData& data)
{
    // Without an actor the data stays unconsumed, so another receiver can still use it.
    if (m_Actor == nullptr || data.consumed)
        return;
    if (m_IsKinematic)
    {
        MovePosition(m_Actor->getGlobalPosition() + data.deltaPosition);
        MoveRotation(data.targetRotation);
    }
    else
    {
        Matrix3x3f rotation;
        QuaternionToMatrix3x3(m_Actor->getGlobalOrientationQuat(), rotation);
        Matrix3x3f inverse = rotation;
        // For a pure rotation the transpose is the inverse, so this takes world vectors into the
        // body's own frame.
        inverse.Transpose();
        const float weight = data.gravityWeight;
        const float inverseDelta = TimeManagerInstance() != nullptr ? GetTimeManager().GetInvDeltaTime() : 0.0f;
        // Turns the frame's displacement into a velocity: 0.1 in 0.02 s is multiplied by 50 and
        // gives 5. Without a time manager the factor is 0 and the animation adds no speed.
        const Vector3f animated = inverse.MultiplyVector3(data.deltaPosition * inverseDelta);
        const Vector3f own = inverse.MultiplyVector3(m_Actor->getLinearVelocity());
        // Sideways motion comes from the animation alone; the weight blends only the body's local
        // y. With weight 0.25, own y -4 and animated y 2, the result is -1 + 1.5 = 0.5.
        const Vector3f local(animated.x, weight * own.y + (1.0f - weight) * animated.y, animated.z);
        if (!m_Actor->readBodyFlag(NX_BF_DISABLE_GRAVITY))
        {
            const PhysicsManager* manager = PhysicsManagerInstance();
            const Vector3f gravity = manager != nullptr ? manager->GetGravity() : Vector3f::zero;
            // The factor shrinks as the weight grows: 0.25 gives 0.75 of the gravity vector
            // reversed, and 1 gives no force.
            AddForceIfDynamic(gravity * -(1.0f - weight), 0);
        }
        // Uses the orientation read at the start, the same one the local velocity was worked out
        // in, so it comes before the new rotation is set.
        m_Actor->setLinearVelocity(rotation.MultiplyVector3(local));
        SetRotationMatrix(data.targetRotation);
    }
    data.consumed = true;
}

void Rigidbody::InitializeClass()
{
    // The parameter types registered here have to match what the two handlers read: an int change
    // mask and a pointer to AnimatorMoveData.
    AddMessageHandlerForClass(ClassID_Rigidbody, kOnTransformChanged, RigidbodyTransformChanged, kIntMessageParameter);
    AddMessageHandlerForClass(ClassID_Rigidbody, kOnAnimatorMoveBuiltin, RigidbodyAnimatorMove, kAnimatorMoveBuiltinMessageParameter);
}
