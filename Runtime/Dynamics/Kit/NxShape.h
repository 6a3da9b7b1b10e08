#pragma once
// A shape of an actor: a box, sphere, capsule, convex or triangle mesh with a local pose on its
// actor, a group (0-31, the layer), flags, a material index and user data (its collider).

#include "Runtime/Dynamics/Kit/NxDescriptions.h"

class NxActor;
class btCollisionShape;

class NxShape
{
public:
    NxShapeType getType() const { return m_Type; }
    NxActor& getActor() const { return m_Actor; }

    void setGroup(uint16_t group) { m_Group = group; }
    uint16_t getGroup() const { return m_Group; }
    void setFlag(uint32_t flag, bool value) { m_Flags = value ? (m_Flags | flag) : (m_Flags & ~flag); }
    bool getFlag(uint32_t flag) const { return (m_Flags & flag) == flag; }
    uint32_t getFlags() const { return m_Flags; }
    bool IsTrigger() const { return (m_Flags & NX_TRIGGER_ENABLE) != 0; }

    void setLocalPose(const NxMat34& pose);
    NxMat34 getLocalPose() const;
    // Moves the shape on its actor so that it lands at this world pose.
    void setGlobalPose(const NxMat34& pose);
    NxMat34 getGlobalPose() const;

    void setMaterial(uint16_t index) { m_MaterialIndex = index; }
    uint16_t getMaterial() const { return m_MaterialIndex; }
    void setCCDSkeleton(NxCCDSkeleton* skeleton) { m_CCDSkeleton = skeleton; }
    NxCCDSkeleton* getCCDSkeleton() const { return m_CCDSkeleton; }

    void getWorldBounds(NxBounds3& bounds) const;
    // This shape alone; the ray's direction is a unit vector. Raycasting flags are not consulted.
    bool raycast(const NxRay& worldRay, float maxDistance, NxRaycastHit& hit) const;
    // Whether the shape meets an oriented box (exact for boxes, by the world bounds otherwise).
    bool overlapsBox(const NxBox& box) const;

    // Box: half extents.
    void setDimensions(const Vector3f& dimensions);
    Vector3f getDimensions() const { return m_Dimensions; }
    // Sphere and capsule.
    void setRadius(float radius);
    float getRadius() const { return m_Radius; }
    // Capsule: the distance between its sphere centres.
    void setHeight(float height);
    float getHeight() const { return m_Height; }

    void* userData = nullptr;

    // Kit internals.
    NxShape(NxActor& actor, const NxShapeDesc& desc);
    ~NxShape();
    bool IsValid() const { return m_Shape != nullptr; }
    btCollisionShape* GetLibraryShape() const { return m_Shape; }

private:
    void RebuildLibraryShape();

    NxActor& m_Actor;
    NxShapeType m_Type;
    uint16_t m_Group;
    uint16_t m_MaterialIndex;
    uint32_t m_Flags;
    NxCCDSkeleton* m_CCDSkeleton;
    Vector3f m_Dimensions = Vector3f::zero;
    float m_Radius = 0.0f;
    float m_Height = 0.0f;
    NxTriangleMesh* m_TriangleMesh = nullptr;
    NxConvexMesh* m_ConvexMesh = nullptr;
    btCollisionShape* m_Shape = nullptr;
};
