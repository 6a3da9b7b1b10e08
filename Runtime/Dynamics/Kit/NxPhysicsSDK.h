#pragma once
// The kit's root: numbered float parameters, scenes, CCD skeletons and meshes. One SDK exists at a
// time; it reports its errors to the output stream it was created with. Main thread only.

#include <cstdint>

#include "Runtime/Dynamics/Kit/NxDescriptions.h"

class NxScene;
class NxControllerManager;

// The kit version the SDK answers to.
constexpr uint32_t NX_PHYSICS_SDK_VERSION = 0x02080300;
constexpr int kNxParameterCount = 128;

// Numbered parameters the kit reads itself; the others are only stored.
enum NxParameter
{
    NX_SKIN_WIDTH = 1,
    NX_DEFAULT_SLEEP_LIN_VEL_SQUARED = 2,
    NX_DEFAULT_SLEEP_ANG_VEL_SQUARED = 3,
    NX_BOUNCE_THRESHOLD = 4,
    NX_MAX_ANGULAR_VELOCITY = 7,
};

// A point-and-triangle skeleton for continuous collision detection (copied from its description).
class NxCCDSkeleton
{
public:
    uint32_t getNbPoints() const { return m_PointCount; }
    uint32_t getNbTriangles() const { return m_TriangleCount; }
    const Vector3f* getPoints() const { return m_Points; }
    const uint32_t* getTriangles() const { return m_Triangles; }

private:
    friend class NxPhysicsSDK;
    uint32_t m_PointCount = 0;
    uint32_t m_TriangleCount = 0;
    Vector3f* m_Points = nullptr;
    uint32_t* m_Triangles = nullptr;  // three indices each
};

class NxTriangleMesh;
class NxConvexMesh;

class NxPhysicsSDK
{
public:
    void setParameter(int parameter, float value);
    // 0 for a parameter outside the table.
    float getParameter(int parameter) const;

    NxScene* createScene(const NxSceneDesc& desc);
    void releaseScene(NxScene& scene);

    NxCCDSkeleton* createCCDSkeleton(const NxSimpleTriangleMesh& mesh);
    void releaseCCDSkeleton(NxCCDSkeleton& skeleton);

    // Null for a stream that does not hold a cooked mesh of that kind.
    NxTriangleMesh* createTriangleMesh(const NxStream& stream);
    void releaseTriangleMesh(NxTriangleMesh& mesh);
    NxConvexMesh* createConvexMesh(const NxStream& stream);
    void releaseConvexMesh(NxConvexMesh& mesh);

    // The SDK itself; its scenes, skeletons and meshes are released first.
    void release();

    NxUserOutputStream* getOutputStream() const { return m_Output; }
    // Word 0 of the SDK description: the most actors one scene holds.
    uint32_t GetMaxActorsPerScene() const { return m_Desc.words[0]; }
    int getNbScenes() const { return m_SceneCount; }

    // Made by NxCreatePhysicsSDK.
    NxPhysicsSDK(NxUserAllocator* allocator, NxUserOutputStream* output, const NxPhysicsSDKDesc& desc);

private:

    NxUserAllocator* m_Allocator;
    NxUserOutputStream* m_Output;
    NxPhysicsSDKDesc m_Desc;
    float m_Parameters[kNxParameterCount];
    int m_SceneCount = 0;
};

// Null when the version is not the kit's, an SDK already exists, or memory runs out.
NxPhysicsSDK* NxCreatePhysicsSDK(uint32_t version, NxUserAllocator* allocator, NxUserOutputStream* output, const NxPhysicsSDKDesc& desc);
// The live SDK, or null.
NxPhysicsSDK* NxGetPhysicsSDK();
// Reports to the live SDK's output stream (nothing without one).
void NxReportError(int code, const char* message, const char* file, int line);

// Cooking writes a mesh into a stream in the kit's own format.
bool NxInitCooking(NxUserOutputStream* output);
void NxCloseCooking();
bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream);
bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream);

// The character-controller manager draws its memory from its own allocator.
class NxControllerManager
{
public:
    explicit NxControllerManager(NxUserAllocator* allocator) : m_Allocator(allocator) {}
    NxUserAllocator* getAllocator() const { return m_Allocator; }

private:
    NxUserAllocator* m_Allocator;
};
NxControllerManager* NxCreateControllerManager(NxUserAllocator* allocator);
void NxReleaseControllerManager(NxControllerManager* manager);
