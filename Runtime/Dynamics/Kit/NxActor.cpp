/*
 * Builds a Bullet rigid body around one compound shape and turns the kit's calls on an actor into
 * calls on that body. The shape list and the compound's children share one index, so whatever
 * adds, removes or swaps an entry in one does the same in the other. Shape and pose changes end by
 * asking the scene to update the actor's bounds. Teleports write the body directly, while
 * kinematic moves only write the motion state, which the next step reads. Mass, velocity, force
 * and flag changes act on dynamic actors only.
 */
#include "Runtime/Dynamics/Kit/NxActor.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

#include <cmath>

#include "Runtime/Dynamics/Kit/KitConversions.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxSceneEvents.h"
#include "Runtime/Dynamics/Kit/NxShape.h"

namespace
{
constexpr float kPi = 3.14159265358979f;

// Volume used to turn density into mass. A box's dimensions are half extents, hence the factor 8:
// (1, 0.5, 2) gives 8. A capsule is one full sphere plus a cylinder, because its height runs
// between the two sphere centres.
float ShapeVolume(const NxShape& shape)
{
    switch (shape.getType())
    {
        case NX_SHAPE_BOX: { const Vector3f d = shape.getDimensions(); return 8.0f * d.x * d.y * d.z; }
        case NX_SHAPE_SPHERE: return 4.0f / 3.0f * kPi * std::pow(shape.getRadius(), 3.0f);
        case NX_SHAPE_CAPSULE:
        {
            const float r = shape.getRadius();
            return 4.0f / 3.0f * kPi * r * r * r + kPi * r * r * shape.getHeight();
        }
        // Convex and triangle meshes count as their whole world-aligned box, which overestimates
        // any shape that does not fill it.
        default:
        {
            NxBounds3 bounds;
            shape.getWorldBounds(bounds);
            const Vector3f size = bounds.max - bounds.min;
            return size.x * size.y * size.z;
        }
    }
}

constexpr uint32_t kFrozenPositionFlags = NX_BF_FROZEN_POS_X | NX_BF_FROZEN_POS_Y | NX_BF_FROZEN_POS_Z;
constexpr uint32_t kFrozenRotationFlags = NX_BF_FROZEN_ROT_X | NX_BF_FROZEN_ROT_Y | NX_BF_FROZEN_ROT_Z;
}

// Failure shows only through IsValid: if the compound or the body cannot be allocated, the
// constructor returns early with m_Body null. The shapes are constructed before the body exists.
NxActor::NxActor(NxScene& scene, const NxActorDesc& desc) : m_Scene(scene), m_Group(desc.group), m_Dynamic(desc.body != nullptr)
{
    userData = desc.userData;
    m_Compound = KitNew<btCompoundShape>(true, static_cast<int>(desc.shapes.size()));
    if (m_Compound == nullptr)
        return;
    for (const NxShapeDesc* shapeDesc : desc.shapes)
    {
        NxShape* shape = KitNew<NxShape>(*this, *shapeDesc);
        // A shape that fails is dropped and the actor goes on without it; a static actor left with
        // no shapes is then invalid.
        if (shape == nullptr || !shape->IsValid())
        {
            KitDelete(shape);
            continue;
        }
        m_Shapes.push_back(shape);
        m_Compound->addChildShape(ToBt(shapeDesc->localPose), shape->GetLibraryShape());
    }
    // Zero mass makes the body static in Bullet; a dynamic actor gets its mass further down
    // through setMass.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, m_Compound);
    info.m_startWorldTransform = ToBt(desc.globalPose);
    m_Body = KitNew<btRigidBody>(info);
    if (m_Body == nullptr)
        return;
    m_Body->setUserPointer(this);
    if (m_Dynamic)
    {
        const NxBodyDesc& body = *desc.body;
        m_MotionState = KitNew<btDefaultMotionState>(info.m_startWorldTransform);
        m_Body->setMotionState(m_MotionState);
        m_BodyFlags = body.flags;
        m_MaxAngularVelocity = body.maxAngularVelocity;
        m_SolverIterationCount = body.solverIterationCount;
        if (body.mass > 0.0f)
            setMass(body.mass);
        else
            updateMassFromShapes(desc.density, 0.0f);
        // Must come after the mass: setMass computes its own inertia and would overwrite this one,
        // and the tensor is set together with m_Mass. All three components must be positive,
        // otherwise the computed inertia stays.
        if (body.massSpaceInertia.x > 0.0f && body.massSpaceInertia.y > 0.0f && body.massSpaceInertia.z > 0.0f)
            setMassSpaceInertiaTensor(body.massSpaceInertia);
        m_Body->setLinearVelocity(ToBt(body.linearVelocity));
        m_Body->setAngularVelocity(ToBt(body.angularVelocity));
        m_Body->setDamping(body.linearDamping, body.angularDamping);
        const NxPhysicsSDK& sdk = scene.getPhysicsSDK();
        // The SDK parameters are squared speeds while Bullet takes plain ones: 0.0225 becomes
        // 0.15.
        m_Body->setSleepingThresholds(std::sqrt(sdk.getParameter(NX_DEFAULT_SLEEP_LIN_VEL_SQUARED)),
                                      std::sqrt(sdk.getParameter(NX_DEFAULT_SLEEP_ANG_VEL_SQUARED)));
        ApplyBodyFlags();
    }
}

NxActor::~NxActor()
{
    // The body points at the motion state and the compound, and the compound at the shapes'
    // library shapes, so users go before what they use.
    KitDelete(m_Body);
    KitDelete(m_MotionState);
    for (NxShape* shape : m_Shapes)
        KitDelete(shape);
    KitDelete(m_Compound);
}

int NxActor::IndexOf(const NxShape& shape) const
{
    for (size_t i = 0; i < m_Shapes.size(); ++i)
    {
        if (m_Shapes[i] == &shape)
            return static_cast<int>(i);
    }
    return -1;
}

const btTransform& NxActor::GetLibraryPose() const { return m_Body->getWorldTransform(); }

// The shape must belong to this actor. The reference points into the compound's child array, so
// adding or removing a shape can invalidate it.
const btTransform& NxActor::GetShapeLocalPose(const NxShape& shape) const
{
    return m_Compound->getChildTransform(IndexOf(shape));
}

void NxActor::SetShapeLocalPose(const NxShape& shape, const btTransform& pose)
{
    // The last argument makes the compound recompute its local bounds, which the scene's update
    // then relies on.
    m_Compound->updateChildTransform(IndexOf(shape), pose, true);
    ShapesChanged();
}

void NxActor::ReplaceLibraryShape(const NxShape& shape, btCollisionShape* old)
{
    const int index = IndexOf(shape);
    if (index < 0)
        return;
    const btTransform pose = m_Compound->getChildTransform(index);
    // Removing a child moves the last one into its place; the shape list follows.
    m_Compound->removeChildShapeByIndex(index);
    (void)old;
    // The new child is appended, so the shape has to end up last in the list too. With A, B, C,
    // replacing A leaves the compound as C, B, A, and the swap below gives the list the same
    // order.
    m_Compound->addChildShape(pose, shape.GetLibraryShape());
    NxShape* moved = m_Shapes[index];
    m_Shapes[index] = m_Shapes.back();
    m_Shapes.back() = moved;
    ShapesChanged();
}

// The broadphase bounds follow at once, so queries see the change before the next step.
void NxActor::ShapesChanged()
{
    m_Scene.UpdateBounds(*this);
}

// Teleports the actor. The interpolation transform is set as well because Bullet derives a
// kinematic body's velocity from the distance between the two, and the motion state because a
// kinematic body would otherwise return to its old target on the next step.
void NxActor::setGlobalPose(const NxMat34& pose)
{
    m_Body->setWorldTransform(ToBt(pose));
    m_Body->setInterpolationWorldTransform(m_Body->getWorldTransform());
    if (m_MotionState != nullptr)
        m_MotionState->setWorldTransform(m_Body->getWorldTransform());
    m_Scene.UpdateBounds(*this);
}

void NxActor::setGlobalPosition(const Vector3f& position) { setGlobalPose(NxMat34(getGlobalPose().M, position)); }
void NxActor::setGlobalOrientationQuat(const Quaternionf& rotation) { setGlobalPose(NxMat34(getGlobalPosition(), rotation)); }

void NxActor::moveGlobalPose(const NxMat34& pose)
{
    if (!readBodyFlag(NX_BF_KINEMATIC) || m_MotionState == nullptr)
        return;
    m_MotionState->setWorldTransform(ToBt(pose));
}

// Takes the rotation from the pending target, not from the body, so a position move and a rotation
// move made before the same step combine instead of the later one undoing the earlier.
void NxActor::moveGlobalPosition(const Vector3f& position)
{
    if (m_MotionState != nullptr)
        moveGlobalPose(NxMat34(ToNx(m_MotionState->m_graphicsWorldTrans.getBasis()), position));
}

void NxActor::moveGlobalOrientationQuat(const Quaternionf& rotation)
{
    if (m_MotionState != nullptr)
        moveGlobalPose(NxMat34(ToNx(m_MotionState->m_graphicsWorldTrans.getOrigin()), rotation));
}

// A negative own maximum falls back to the SDK's; if that is negative too, there is no limit. The
// direction is kept: with a maximum of 7, a speed of 14 is scaled by 0.5. A zero maximum stops the
// spin, and a body at rest never reaches the division.
void NxActor::ClampAngularVelocity(float sdkMaximum)
{
    const float maximum = m_MaxAngularVelocity >= 0.0f ? m_MaxAngularVelocity : sdkMaximum;
    if (!m_Dynamic || !(maximum >= 0.0f))
        return;
    const btVector3 velocity = m_Body->getAngularVelocity();
    const float length = velocity.length();
    if (length > maximum)
        m_Body->setAngularVelocity(velocity * (maximum / length));
}

NxMat34 NxActor::getGlobalPose() const { return ToNx(GetLibraryPose()); }
Vector3f NxActor::getGlobalPosition() const { return ToNx(GetLibraryPose().getOrigin()); }

Quaternionf NxActor::getGlobalOrientationQuat() const
{
    const btQuaternion q = GetLibraryPose().getRotation();
    return Quaternionf(q.x(), q.y(), q.z(), q.w());
}

NxShape* NxActor::createShape(const NxShapeDesc& desc)
{
    if (!desc.isValid())
    {
        NxReportError(NXE_INVALID_PARAMETER, "createShape: invalid shape description", __FILE__, __LINE__);
        return nullptr;
    }
    NxShape* shape = KitNew<NxShape>(*this, desc);
    if (shape == nullptr || !shape->IsValid())
    {
        KitDelete(shape);
        return nullptr;
    }
    m_Shapes.push_back(shape);
    m_Compound->addChildShape(ToBt(desc.localPose), shape->GetLibraryShape());
    ShapesChanged();
    return shape;
}

// A shape of another actor is ignored. The events drop the shape while it still exists, and it is
// deleted only after the compound has let go of it. The last entry fills the gap as it does in the
// compound: releasing B from A, B, C, D leaves A, D, C.
void NxActor::releaseShape(NxShape& shape)
{
    const int index = IndexOf(shape);
    if (index < 0)
        return;
    m_Scene.GetEvents().ForgetShape(shape);
    m_Compound->removeChildShapeByIndex(index);
    m_Shapes[index] = m_Shapes.back();
    m_Shapes.pop_back();
    KitDelete(&shape);
    ShapesChanged();
}

bool NxActor::isSleeping() const { return m_Dynamic && !m_Body->isActive(); }

void NxActor::wakeUp()
{
    if (m_Dynamic)
        m_Body->activate(true);
}

// Replaces any inertia set earlier with one computed from the compound. Zero, negative and NaN
// masses are ignored.
void NxActor::setMass(float mass)
{
    if (!m_Dynamic || !(mass > 0.0f))
        return;
    m_Mass = mass;
    btVector3 inertia(0, 0, 0);
    // An empty compound has inverted, huge bounds, so its inertia is left at zero, which Bullet
    // treats as no rotation from torques.
    if (m_Compound->getNumChildShapes() > 0)
        m_Compound->calculateLocalInertia(mass, inertia);
    m_Body->setMassProps(mass, inertia);
    m_Body->updateInertiaTensor();
}

// Bullet stores inverses, so 0.25 reads back as 4. A zero inverse, an axis that cannot be turned,
// is reported as 0.
Vector3f NxActor::getMassSpaceInertiaTensor() const
{
    const btVector3 inverse = m_Body->getInvInertiaDiagLocal();
    return Vector3f(inverse.x() != 0 ? 1.0f / inverse.x() : 0.0f, inverse.y() != 0 ? 1.0f / inverse.y() : 0.0f,
                    inverse.z() != 0 ? 1.0f / inverse.z() : 0.0f);
}

void NxActor::setMassSpaceInertiaTensor(const Vector3f& inertia)
{
    if (!m_Dynamic)
        return;
    m_Body->setMassProps(m_Mass, ToBt(inertia));
    m_Body->updateInertiaTensor();
}

bool NxActor::updateMassFromShapes(float density, float totalMass)
{
    if (!m_Dynamic)
        return false;
    float mass = totalMass;
    if (density > 0.0f)
    {
        mass = 0.0f;
        for (const NxShape* shape : m_Shapes)
            mass += density * ShapeVolume(*shape);
    }
    if (!(mass > 0.0f))
        return false;
    setMass(mass);
    return true;
}

// Bullet sets both dampings in one call, so the other one is read back and passed unchanged.
void NxActor::setLinearDamping(float damping) { m_Body->setDamping(damping, m_Body->getAngularDamping()); }
float NxActor::getLinearDamping() const { return m_Body->getLinearDamping(); }
void NxActor::setAngularDamping(float damping) { m_Body->setDamping(m_Body->getLinearDamping(), damping); }
float NxActor::getAngularDamping() const { return m_Body->getAngularDamping(); }

// Unlike addForce, this does not wake a sleeping body.
void NxActor::setLinearVelocity(const Vector3f& velocity)
{
    if (m_Dynamic)
        m_Body->setLinearVelocity(ToBt(velocity));
}

Vector3f NxActor::getLinearVelocity() const { return ToNx(m_Body->getLinearVelocity()); }

void NxActor::setAngularVelocity(const Vector3f& velocity)
{
    if (m_Dynamic)
        m_Body->setAngularVelocity(ToBt(velocity));
}

Vector3f NxActor::getAngularVelocity() const { return ToNx(m_Body->getAngularVelocity()); }

void NxActor::addForce(const Vector3f& force, int mode)
{
    if (!m_Dynamic || readBodyFlag(NX_BF_KINEMATIC))
        return;
    const btVector3 f = ToBt(force);
    switch (mode)
    {
        case NX_IMPULSE:
        case NX_SMOOTH_IMPULSE: m_Body->applyCentralImpulse(f); break;
        case NX_VELOCITY_CHANGE:
        // Bullet applies the linear factor to forces and impulses but not to a velocity set
        // directly, so it is multiplied in here to keep frozen axes still.
        case NX_SMOOTH_VELOCITY_CHANGE: m_Body->setLinearVelocity(m_Body->getLinearVelocity() + f * m_Body->getLinearFactor()); break;
        // Multiplying by the mass cancels Bullet's division by it: an acceleration of 5 on mass 2
        // becomes a force of 10.
        case NX_ACCELERATION: m_Body->applyCentralForce(f * m_Mass); break;
        default: m_Body->applyCentralForce(f); break;
    }
    m_Body->activate(true);
}

void NxActor::raiseBodyFlag(uint32_t flag)
{
    m_BodyFlags |= flag;
    ApplyBodyFlags();
}

void NxActor::clearBodyFlag(uint32_t flag)
{
    m_BodyFlags &= ~flag;
    ApplyBodyFlags();
}

// Writes the whole of m_BodyFlags to the body, so callers change the flags first. A static actor
// stores its flags without applying them.
void NxActor::ApplyBodyFlags()
{
    if (!m_Dynamic)
        return;
    const bool kinematic = readBodyFlag(NX_BF_KINEMATIC);
    // Read before the collision flags change, so that the last step can tell whether the kinematic
    // state flipped.
    const bool wasKinematic = m_Body->isKinematicObject();
    int collisionFlags = m_Body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic)
        collisionFlags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    m_Body->setCollisionFlags(collisionFlags);
    m_Body->setActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // The flag keeps the world from giving the body its gravity again later; the gravity the body
    // already holds is set separately below.
    m_Body->setFlags(readBodyFlag(NX_BF_DISABLE_GRAVITY) ? BT_DISABLE_WORLD_GRAVITY : 0);
    m_Body->setGravity(readBodyFlag(NX_BF_DISABLE_GRAVITY) ? btVector3(0, 0, 0) : ToBt(m_Scene.getGravity()));
    m_Body->setLinearFactor(btVector3(readBodyFlag(NX_BF_FROZEN_POS_X) ? 0 : 1, readBodyFlag(NX_BF_FROZEN_POS_Y) ? 0 : 1, readBodyFlag(NX_BF_FROZEN_POS_Z) ? 0 : 1));
    m_Body->setAngularFactor(btVector3(readBodyFlag(NX_BF_FROZEN_ROT_X) ? 0 : 1, readBodyFlag(NX_BF_FROZEN_ROT_Y) ? 0 : 1, readBodyFlag(NX_BF_FROZEN_ROT_Z) ? 0 : 1));
    // Bullet sorts bodies into static, kinematic and dynamic handling when they are added, so only
    // a flip of this flag needs the scene to reinsert the body.
    if (kinematic != wasKinematic)
        m_Scene.ReinsertBody(*this);
}

bool NxActor::saveBodyToDesc(NxBodyDesc& desc) const
{
    if (!m_Dynamic)
        return false;
    // Starts from the defaults so nothing the caller left in the description survives, such as its
    // massLocalPose, which is not filled here.
    desc = NxBodyDesc();
    desc.mass = m_Mass;
    desc.massSpaceInertia = getMassSpaceInertiaTensor();
    desc.linearVelocity = getLinearVelocity();
    desc.angularVelocity = getAngularVelocity();
    desc.linearDamping = getLinearDamping();
    desc.angularDamping = getAngularDamping();
    desc.maxAngularVelocity = m_MaxAngularVelocity;
    desc.flags = m_BodyFlags;
    desc.solverIterationCount = m_SolverIterationCount;
    return true;
}
