#pragma once
// An actor of a scene: a static or dynamic body whose shapes are the children of one compound.
// User data: its rigid body, or null for a static actor made by a collider.

#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxDescriptions.h"

class NxScene;
class NxShape;
class btCompoundShape;
class btRigidBody;
class btTransform;
class btCollisionShape;
struct btDefaultMotionState;

// How addForce applies its vector.
enum NxForceMode
{
    NX_FORCE = 0,
    NX_IMPULSE = 1,
    NX_VELOCITY_CHANGE = 2,
    NX_SMOOTH_IMPULSE = 3,
    NX_SMOOTH_VELOCITY_CHANGE = 4,
    NX_ACCELERATION = 5,
};

class NxActor
{
public:
    NxScene& getScene() const { return m_Scene; }

    void setGlobalPose(const NxMat34& pose);
    void setGlobalPosition(const Vector3f& position);
    void setGlobalOrientationQuat(const Quaternionf& rotation);
    // Kinematic actors: the pose reached by the next step (through the body's motion state); the
    // step gives the actor the velocity of the move.
    void moveGlobalPose(const NxMat34& pose);
    void moveGlobalPosition(const Vector3f& position);
    void moveGlobalOrientationQuat(const Quaternionf& rotation);
    NxMat34 getGlobalPose() const;
    Vector3f getGlobalPosition() const;
    Quaternionf getGlobalOrientationQuat() const;

    // Null when the description is invalid.
    NxShape* createShape(const NxShapeDesc& desc);
    void releaseShape(NxShape& shape);
    uint32_t getNbShapes() const { return static_cast<uint32_t>(m_Shapes.size()); }
    NxShape* const* getShapes() const { return m_Shapes.data(); }

    // Group 0-2: the contact report group of the actor.
    void setGroup(uint16_t group) { m_Group = group; }
    uint16_t getGroup() const { return m_Group; }

    bool isDynamic() const { return m_Dynamic; }
    bool isSleeping() const;
    void wakeUp();

    void setMass(float mass);
    float getMass() const { return m_Mass; }
    Vector3f getMassSpaceInertiaTensor() const;
    void setMassSpaceInertiaTensor(const Vector3f& inertia);
    NxMat34 getCMassLocalPose() const { return NxMat34(); }
    // With density 0 the total mass is spread over the shapes.
    bool updateMassFromShapes(float density, float totalMass);

    void setLinearDamping(float damping);
    float getLinearDamping() const;
    void setAngularDamping(float damping);
    float getAngularDamping() const;
    void setLinearVelocity(const Vector3f& velocity);
    Vector3f getLinearVelocity() const;
    void setAngularVelocity(const Vector3f& velocity);
    Vector3f getAngularVelocity() const;
    void addForce(const Vector3f& force, int mode);

    void raiseBodyFlag(uint32_t flag);
    void clearBodyFlag(uint32_t flag);
    bool readBodyFlag(uint32_t flag) const { return (m_BodyFlags & flag) != 0; }
    // False for a static actor.
    bool saveBodyToDesc(NxBodyDesc& desc) const;

    void* userData = nullptr;

    // Kit internals.
    NxActor(NxScene& scene, const NxActorDesc& desc);
    ~NxActor();
    bool IsValid() const { return m_Body != nullptr && (m_Dynamic || !m_Shapes.empty()); }
    btRigidBody* GetLibraryBody() const { return m_Body; }
    const btTransform& GetLibraryPose() const;
    const btTransform& GetShapeLocalPose(const NxShape& shape) const;
    void SetShapeLocalPose(const NxShape& shape, const btTransform& pose);
    void ReplaceLibraryShape(const NxShape& shape, btCollisionShape* old);
    // The actor's own maximum angular velocity, or the SDK's when it has none.
    void ClampAngularVelocity(float sdkMaximum);

private:
    int IndexOf(const NxShape& shape) const;
    void ApplyBodyFlags();
    void ShapesChanged();

    NxScene& m_Scene;
    btCompoundShape* m_Compound = nullptr;
    btRigidBody* m_Body = nullptr;
    btDefaultMotionState* m_MotionState = nullptr;  // dynamic actors: the kinematic target
    KitVector<NxShape*> m_Shapes;  // in the compound's child order
    uint16_t m_Group;
    bool m_Dynamic;
    uint32_t m_BodyFlags = 0;
    float m_Mass = 0.0f;
    float m_MaxAngularVelocity = -1.0f;
    uint32_t m_SolverIterationCount = 4;
};
