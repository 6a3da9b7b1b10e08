#pragma once
// Descriptions from which the kit creates its objects. Each starts with the kit's defaults;
// isValid tells whether the kit accepts it.

#include <vector>

#include "Runtime/Dynamics/Kit/NxFoundation.h"

class NxCCDSkeleton;
class NxConvexMesh;
class NxTriangleMesh;

enum NxShapeType
{
    NX_SHAPE_SPHERE = 1,
    NX_SHAPE_BOX = 2,
    NX_SHAPE_CAPSULE = 3,
    NX_SHAPE_CONVEX = 4,
    NX_SHAPE_MESH = 5,
};

struct NxShapeDesc
{
    explicit NxShapeDesc(NxShapeType shapeType) : type(shapeType) {}
    virtual ~NxShapeDesc() = default;
    virtual bool isValid() const;

    NxShapeType type;
    NxMat34 localPose;
    uint32_t shapeFlags = NX_SF_VISUALIZATION | NX_SF_CLOTH_TWOWAY | NX_SF_SOFTBODY_TWOWAY;  // 0x120008
    uint16_t group = 0;
    uint16_t materialIndex = 0;
    NxCCDSkeleton* ccdSkeleton = nullptr;
    float density = 1.0f;
    float mass = -1.0f;
    float skinWidth = -1.0f;
    void* userData = nullptr;
};

struct NxBoxShapeDesc : NxShapeDesc
{
    NxBoxShapeDesc() : NxShapeDesc(NX_SHAPE_BOX) {}
    bool isValid() const override;
    Vector3f dimensions = Vector3f::zero;  // half extents
};

struct NxSphereShapeDesc : NxShapeDesc
{
    NxSphereShapeDesc() : NxShapeDesc(NX_SHAPE_SPHERE) {}
    bool isValid() const override;
    float radius = 1.0f;
};

// Along the local y axis: height between the two sphere centres.
struct NxCapsuleShapeDesc : NxShapeDesc
{
    NxCapsuleShapeDesc() : NxShapeDesc(NX_SHAPE_CAPSULE) {}
    bool isValid() const override;
    float radius = 1.0f;
    float height = 1.0f;
};

struct NxTriangleMeshShapeDesc : NxShapeDesc
{
    NxTriangleMeshShapeDesc() : NxShapeDesc(NX_SHAPE_MESH) {}
    bool isValid() const override;
    NxTriangleMesh* meshData = nullptr;
};

struct NxConvexShapeDesc : NxShapeDesc
{
    NxConvexShapeDesc() : NxShapeDesc(NX_SHAPE_CONVEX) {}
    bool isValid() const override;
    NxConvexMesh* meshData = nullptr;
};

struct NxBodyDesc
{
    bool isValid() const;

    NxMat34 massLocalPose;
    Vector3f massSpaceInertia = Vector3f::zero;  // zero: computed from the shapes
    float mass = 0.0f;                           // zero: computed from the shapes' density
    Vector3f linearVelocity = Vector3f::zero;
    Vector3f angularVelocity = Vector3f::zero;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    float maxAngularVelocity = -1.0f;            // negative: the SDK's parameter
    uint32_t flags = 0;
    uint32_t solverIterationCount = 4;
};

struct NxActorDesc
{
    bool isValid() const;

    std::vector<NxShapeDesc*> shapes;      // not owned
    const NxBodyDesc* body = nullptr;      // null: a static actor
    float density = 0.0f;
    NxMat34 globalPose;
    uint16_t group = 0;
    void* userData = nullptr;
};

enum NxCombineMode
{
    NX_CM_AVERAGE = 0,
    NX_CM_MIN = 1,
    NX_CM_MULTIPLY = 2,
    NX_CM_MAX = 3,
};

struct NxMaterialDesc
{
    bool isValid() const;

    float dynamicFriction = 0.0f;
    float staticFriction = 0.0f;
    float restitution = 0.0f;
    float dynamicFrictionV = 0.0f;
    float staticFrictionV = 0.0f;
    Vector3f dirOfAnisotropy = Vector3f::xAxis;
    uint32_t flags = 0;
    int frictionCombineMode = NX_CM_AVERAGE;
    int restitutionCombineMode = NX_CM_AVERAGE;
};

struct NxSceneDesc
{
    Vector3f gravity = Vector3f::zero;
    float maxTimestep = 1.0f / 60.0f;
    uint32_t maxIter = 8;
    int timeStepMethod = 0;  // 0 fixed, 1 variable
};

struct NxPhysicsSDKDesc
{
    uint32_t words[7] = { 65536, 256, 2048, 0, 0x80000000u, 128, 0xFFFFFFFFu };
};

// A mesh given by points and triangles with byte strides (the CCD skeleton and the cooking input).
struct NxSimpleTriangleMesh
{
    bool isValid() const;

    uint32_t numVertices = 0;
    uint32_t numTriangles = 0;
    uint32_t pointStrideBytes = 12;
    uint32_t triangleStrideBytes = 12;
    const void* points = nullptr;      // floats
    const void* triangles = nullptr;   // 32-bit indices
    uint32_t flags = 0;
};

typedef NxSimpleTriangleMesh NxTriangleMeshDesc;
typedef NxSimpleTriangleMesh NxConvexMeshDesc;
