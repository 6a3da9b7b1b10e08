/*
 * Creates, moves and releases the single physics shape behind a collider; a null m_Shape means it
 * has none in the scene. Loading, enabling and the re-creation message lead to the virtual Create,
 * where the subclass fills a descriptor and passes it to CreateColliderShape. That joins the shape
 * to a rigid body's actor or makes a static one, and Cleanup later tells the two apart by the
 * actor's user data. When the owning body changes, the shape is released and built again instead
 * of being moved between actors.
 */
#include "Runtime/Dynamics/Collider.h"

#include <cmath>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
const char kIllegalParameters[] = "This collider has some illegal parameters. Choose 'Reset' in the component popup menu to fix it.";
const char kCouldNotCreateActor[] = "Could not create actor. Maybe you are using too many colliders or rigidbodies in your scene?";

// Supported-message bits of scripts handling the collision messages.
constexpr uint32_t kHandlesCollisionStay = 1;
constexpr uint32_t kHandlesCollisionEnterOrExit = 2;

// Without a physics manager the answer is true, so triggers then stay visible to raycasts.
bool RaycastsHitTriggers()
{
    const PhysicsManager* manager = PhysicsManagerInstance();
    return manager == nullptr || manager->GetRaycastsHitTriggers();
}

// Yields null for an inactive game object or the ignored body, which lets FindAttachedRigidbody go
// on to the next ancestor.
Component* ActiveRigidbodyOf(GameObject& gameObject, const Component* ignored)
{
    Component* body = gameObject.FindComponentExact(ClassID_Rigidbody);
    return body != nullptr && body != ignored && gameObject.IsActiveInHierarchy() ? body : nullptr;
}

// A collider without a shape needs no update, because CreateColliderShape reads the layer when it
// builds one.
void OnLayersChanged(Object* receiver, int, MessageData&)
{
    Collider& collider = *static_cast<Collider*>(receiver);
    if (NxShape* shape = collider.GetShape())
        shape->setGroup(static_cast<uint16_t>(collider.GetGameObject()->GetLayer()));
}

// Unlike Recreate, this also builds a shape for an active, enabled collider that has none, for
// instance after an earlier creation failed.
void OnForceRecreateCollider(Object* receiver, int, MessageData&)
{
    Collider& collider = *static_cast<Collider*>(receiver);
    GameObject* gameObject = collider.GetGameObject();
    if (gameObject != nullptr && gameObject->IsActiveInHierarchy() && collider.GetEnabled())
        collider.Create(nullptr);
}

// The call is virtual, so a BoxCollider runs its own TransformChanged and reaches the base version
// from there.
void OnTransformChanged(Object* receiver, int, MessageData& data)
{
    static_cast<Collider*>(receiver)->TransformChanged(data.GetInt());
}
}

Collider::Collider(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode), m_Shape(nullptr), m_IsTrigger(false), m_Enabled(true)
{
}

// The subclass part is already destroyed here, so the call runs Collider's Cleanup even if a
// subclass overrides it.
Collider::~Collider() { Cleanup(); }

template<class TransferFunction>
void Collider::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    transfer.TransferWithTypeString(m_Material, "m_Material", "PPtr<PhysicMaterial>", 0x800);
    // The material is the one reference among these fields, so it must be transferred before the
    // remapping pass leaves.
    if constexpr (TransferFunction::IsRemapping())
        return;
    transfer.Transfer(m_IsTrigger, "m_IsTrigger", 0x800);
    transfer.Transfer(m_Enabled, "m_Enabled", 0x101);
    // Follows the two bools, ahead of the fields a subclass adds, such as BoxCollider's m_Size.
    // Reading and writing share this function, so the order here is the stored layout.
    transfer.Align();
}

// The template's body is in this source file, while subclasses call it from theirs. These
// instantiations give the linker the four versions; a further transfer type needs its own line.
template void Collider::Transfer(WriteStreamTransfer&);
template void Collider::Transfer(ReadStreamTransfer&);
template void Collider::Transfer(ReferenceRemapTransfer&);
template void Collider::Transfer(TypeTreeBuildTransfer&);

void Collider::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Collider::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Collider::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Collider::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Collider"); }

bool Collider::IsActiveAndEnabled()
{
    GameObject* gameObject = GetGameObject();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy() && m_Enabled;
}

Transform* Collider::GetTransform()
{
    GameObject* gameObject = GetGameObject();
    return gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
}

// False without a shape too, so a true result also guarantees that m_Shape can be used.
bool Collider::IsOnStaticActor() const { return m_Shape != nullptr && m_Shape->getActor().userData == nullptr; }

void Collider::CreateIfNeeded()
{
    if (m_Shape == nullptr && IsActiveAndEnabled())
        Create(nullptr);
}

// An existing shape is kept and receives the loaded material and trigger state; CreateIfNeeded
// then does nothing. An inactive or disabled collider loses its shape.
void Collider::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    if (IsActiveAndEnabled())
    {
        if (m_Shape != nullptr)
        {
            SetMaterial(m_Material);
            SetIsTrigger(m_IsTrigger);
        }
        CreateIfNeeded();
    }
    else
        Cleanup();
}

void Collider::HandleDeactivation(int) { Cleanup(); }

// Works for both directions: after disabling, CreateIfNeeded finds m_Enabled false and leaves the
// collider without a shape. The field must therefore be stored before the two calls.
void Collider::SetEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    Cleanup();
    CreateIfNeeded();
}

// Under a rigid body the shape joins the body's actor at its pose relative to the body; otherwise
// the collider makes a static actor of its own.
void Collider::CreateColliderShape(NxShapeDesc& desc, bool useMaterial, const Component* ignored)
{
    if (m_IsTrigger)
    {
        desc.shapeFlags |= NX_TRIGGER_ENABLE;
        if (!RaycastsHitTriggers())
            desc.shapeFlags |= NX_SF_DISABLE_RAYCASTING;
    }
    GameObject& gameObject = *GetGameObject();
    Rigidbody* body = static_cast<Rigidbody*>(FindAttachedRigidbody(ignored));
    // Stored as a Collider pointer, the type ControllerHitReport casts it back to. Storing a
    // pointer of another type would make that cast invalid.
    desc.userData = this;
    if (useMaterial)
        desc.materialIndex = 0;  // no PhysicMaterial resolves in this build
    desc.group = static_cast<uint16_t>(gameObject.GetLayer());
    // Checked once the descriptor is filled and before any actor is touched, so a rejected shape
    // leaves the body alone and m_Shape null.
    if (!desc.isValid())
    {
        LogErrorString(kIllegalParameters, __LINE__, GetInstanceID());
        return;
    }
    if (body != nullptr)
    {
        AttachToRigidbody(desc, *body);
        return;
    }
    NxScene* scene = GetDynamicsScene();
    if (scene == nullptr)
        return;
    NxActorDesc actorDesc;
    actorDesc.shapes.push_back(&desc);
    NxActor* actor = scene->createActor(actorDesc);
    if (actor == nullptr)
    {
        LogErrorString(kCouldNotCreateActor, __LINE__, GetInstanceID());
        return;
    }
    // The actor was described with exactly one shape, so index 0 is this collider's. The next two
    // calls depend on m_Shape: both do nothing while it is null.
    m_Shape = actor->getShapes()[0];
    FetchPoseFromTransform();
    SupportedMessagesChanged(gameObject.GetSupportedMessages());
}

// Puts the shape on the body's actor. The skeleton and local pose go into the descriptor before
// createShape reads it; if the pose is not finite, no shape is made and m_Shape stays null.
void Collider::AttachToRigidbody(NxShapeDesc& desc, Rigidbody& body)
{
    if (body.GetCollisionDetectionMode() != 0)
    {
        if (body.GetCollisionDetectionMode() == 2)
            desc.shapeFlags |= NX_SF_DYNAMIC_DYNAMIC_CCD;
        // Half scale keeps the skeleton inside the shape: a box of size 1 has half extents 0.5 and
        // skeleton corners at 0.25. The base version returns null, which means no skeleton.
        desc.ccdSkeleton = CreateCCDSkeleton(0.5f);
    }
    // Must come before GetActor, whose result is used for the new shape.
    body.RigidbodyCreateActor(true);
    NxActor* actor = body.GetActor();
    if (actor == nullptr || !body.IsInMainScene())
    {
        LogErrorString(kCouldNotCreateActor, __LINE__, GetInstanceID());
        return;
    }
    Transform* own = GetTransform();
    Transform* bodyTransform = body.GetTransform();
    NxMat34 pose;
    if (own != nullptr && bodyTransform != nullptr && ComputeLocalPose(*own, *bodyTransform, pose))
    {
        desc.localPose = pose;
        m_Shape = actor->createShape(desc);
    }
    // Triggers leave the body's mass properties alone. For other shapes the actor's present mass
    // is passed back in.
    if (!m_IsTrigger)
        actor->updateMassFromShapes(0.0f, actor->getMass());
}

// Safe to repeat, as a null m_Shape returns at once. A rigid body's actor loses just this shape,
// since it may carry others; a static actor exists for this shape alone and is released whole.
void Collider::Cleanup()
{
    if (m_Shape == nullptr)
        return;
    // Skeleton and actor are fetched first because the shape may not be used after its release.
    // The skeleton goes last, when the shape that refers to it is gone.
    NxCCDSkeleton* skeleton = m_Shape->getCCDSkeleton();
    NxActor& actor = m_Shape->getActor();
    if (actor.userData != nullptr)
        actor.releaseShape(*m_Shape);
    else
        actor.getScene().releaseActor(actor);
    if (skeleton != nullptr)
    {
        if (NxPhysicsSDK* sdk = PhysicsSdkInstance())
            sdk->releaseCCDSkeleton(*skeleton);
    }
    m_Shape = nullptr;
}

// Does nothing without a shape, so it cannot bring a disabled collider into the scene.
void Collider::Recreate()
{
    if (m_Shape == nullptr)
        return;
    Cleanup();
    Create(nullptr);
}

void Collider::SetMaterial(PPtr<Object> material)
{
    m_Material = material;
    if (m_Shape != nullptr)
        m_Shape->setMaterial(0);  // no PhysicMaterial resolves in this build
}

// The flag is stored even without a shape, for CreateColliderShape to apply later. With one, both
// shape flags are set in either direction, so turning the trigger off also restores raycasts.
void Collider::SetIsTrigger(bool trigger)
{
    m_IsTrigger = trigger;
    if (m_Shape == nullptr)
        return;
    m_Shape->setFlag(NX_TRIGGER_ENABLE, trigger);
    m_Shape->setFlag(NX_SF_DISABLE_RAYCASTING, trigger && !RaycastsHitTriggers());
    UpdateRigidbodyMass();
}

// Does nothing for a static actor or a missing shape, so callers need not check.
void Collider::UpdateRigidbodyMass()
{
    if (Rigidbody* body = static_cast<Rigidbody*>(GetAttachedRigidbody()))
        body->UpdateMassFromShapes();
}

Component* Collider::GetAttachedRigidbody() const
{
    return m_Shape != nullptr ? static_cast<Component*>(m_Shape->getActor().userData) : nullptr;
}

// The game object's own body wins over any ancestor's. The climb starts at the parent and is
// bounded by kMaximumHierarchyDepth.
Component* Collider::FindAttachedRigidbody(const Component* ignored)
{
    GameObject* gameObject = GetGameObject();
    if (gameObject == nullptr)
        return nullptr;
    if (Component* body = ActiveRigidbodyOf(*gameObject, ignored))
        return body;
    Transform* transform = GetTransform();
    Transform* ancestor = transform != nullptr ? transform->GetParent() : nullptr;
    for (int depth = 0; ancestor != nullptr && depth < Tarnu::kMaximumHierarchyDepth; ++depth, ancestor = ancestor->GetParent())
    {
        if (GameObject* owner = ancestor->GetGameObject())
        {
            if (Component* body = ActiveRigidbodyOf(*owner, ignored))
                return body;
        }
    }
    return nullptr;
}

// On the body's own transform the shape has no offset, so the default pose serves without matrix
// work.
bool Collider::ComputeLocalPose(Transform& colliderTransform, Transform& bodyTransform, NxMat34& pose)
{
    if (&colliderTransform == &bodyTransform)
    {
        pose = NxMat34();
        return true;
    }
    return ComputePoseRelativeTo(colliderTransform.GetWorldPosition(), colliderTransform, bodyTransform, pose);
}

// Multiplies the body's inverse, taken without scale, by the collider's world pose, so offsets
// stay in world units. With an unrotated body at (10,0,0) and position (12,0,0) the translation is
// (2,0,0). On failure pose is left unchanged.
bool Collider::ComputePoseRelativeTo(const Vector3f& position, Transform& colliderTransform, Transform& bodyTransform, NxMat34& pose)
{
    Matrix4x4f world;
    world.MakeTranslationRotation(position, colliderTransform.GetWorldRotation());
    const Matrix4x4f local = bodyTransform.GetWorldToLocalMatrixNoScale() * world;
    for (int i = 0; i < 16; ++i)
    {
        if (!std::isfinite(local[i]))
        {
            LogErrorString("Invalid parameter because it was infinity or nan.", __LINE__, GetInstanceID());
            return false;
        }
    }
    pose = NxMat34(Matrix3x3f(local), local.GetPosition());
    return true;
}

// A new parent matters only if it leads to a different body; otherwise the shape stays and the
// subclass just updates its pose.
void Collider::TransformChanged(int changeMask)
{
    if (m_Shape != nullptr && (changeMask & Tarnu::kParentChanged) != 0 && GetAttachedRigidbody() != FindAttachedRigidbody(nullptr))
        Recreate();
}

void Collider::FetchPoseFromTransform()
{
    Transform* transform = GetTransform();
    if (m_Shape != nullptr && transform != nullptr)
        m_Shape->setGlobalPose(NxMat34(transform->GetWorldPosition(), transform->GetWorldRotation()));
}

NxCCDSkeleton* Collider::CreateCCDSkeleton(float) { return nullptr; }

void Collider::SupportedMessagesChanged(uint32_t messages)
{
    if (!IsOnStaticActor())
        return;
    // Stay is tested first and so wins: messages 3, with both bits set, gives group 2, messages 2
    // gives group 1, and neither bit gives 0.
    uint16_t group = 0;
    if (messages & kHandlesCollisionStay)
        group = 2;
    else if (messages & kHandlesCollisionEnterOrExit)
        group = 1;
    m_Shape->getActor().setGroup(group);
}

void Collider::GetWorldBounds(AABB& bounds)
{
    if (m_Shape != nullptr)
    {
        NxBounds3 world;
        m_Shape->getWorldBounds(world);
        // Turns corners into centre and half size: min (0,0,0) and max (4,2,2) become centre
        // (2,1,1) and extent (2,1,1).
        bounds = AABB((world.min + world.max) * 0.5f, (world.max - world.min) * 0.5f);
        return;
    }
    Transform* transform = GetTransform();
    bounds = AABB(transform != nullptr ? transform->GetWorldPosition() : Vector3f::zero, Vector3f::zero);
}

void Collider::InitializeClass()
{
    AddMessageHandlerForClass(ClassID_Collider, kOnLayersChanged, OnLayersChanged);
    AddMessageHandlerForClass(ClassID_Collider, kForceRecreateCollider, OnForceRecreateCollider);
    // Registered with an int parameter because OnTransformChanged reads the change mask through
    // GetInt.
    AddMessageHandlerForClass(ClassID_Collider, kOnTransformChanged, OnTransformChanged, kIntMessageParameter);
}
