#pragma once
// Where and in which direction new particles start: in or on a sphere or hemisphere, on the base
// or in the volume of a cone, in a box, or on the vertices, edges or triangles of a mesh. Also the
// box the particles of the shape can reach.

#include <cstdint>

#include "Runtime/BaseClasses/DependentList.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"
#include "Runtime/Utilities/dynamic_array.h"

class Mesh;
class ParticleStorage;
class ParticleSystem;
struct ParticleSystemSettings;
struct ParticleSystemRuntimeState;

enum ShapeKind
{
    kShapeSphere = 0,
    kShapeSphereShell = 1,
    kShapeHemisphere = 2,
    kShapeHemisphereShell = 3,
    kShapeCone = 4,
    kShapeBox = 5,
    kShapeMesh = 6,
    kShapeConeRim = 7,
    kShapeConeVolume = 8,
    kShapeConeVolumeRim = 9
};

struct ShapeMeshVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
};

struct ShapeMeshTriangle
{
    float area;
    uint16_t index[3];
};

class ShapeModule : public ParticleSystemModule
{
public:
    ShapeModule() : ParticleSystemModule(true), m_ResolvedMesh(nullptr), m_TotalArea(0.0f) {}

    // Places particles [first, size) emitted by emitMatrix (after the initial module).
    void Emit(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
              const Matrix4x4f& emitMatrix, size_t first, float time);
    // After loading or a change: the owner recorded, the mesh resolved and followed, the caches
    // rebuilt and the generator reseeded.
    void AwakeFromLoad(ParticleSystem& system, const ParticleSystemSettings& settings);
    void BuildMeshCache();
    // The mesh went away: only the pointer is forgotten.
    void OnMeshGone() { m_ResolvedMesh = nullptr; }
    // The box the particles can reach (near and far are distances along the start direction); other
    // kinds keep the box given.
    void GetBounds(MinMaxBox& box, const Vector3f& scale, float nearDistance, float farDistance) const;
    // Kind and placement to their ranges, angle to [0, 90], radius above 0.01, sizes not negative.
    void CheckConsistency();
    // Reseeds the generator like the initial module (the next automatic seed when randomSeed is 0).
    void ResetSeed(const ParticleSystemSettings& settings);
    const XorShiftRandom& GetRandom() const { return m_Random; }
    const dynamic_array<ShapeMeshVertex>& GetVertexCache() const { return m_Vertices; }
    const dynamic_array<ShapeMeshTriangle>& GetTriangleCache() const { return m_Triangles; }

    static const char* GetTypeString() { return "ShapeModule"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(type, "type");
        transfer.Transfer(radius, "radius");
        transfer.Transfer(angle, "angle");
        transfer.Transfer(length, "length");
        transfer.Transfer(boxX, "boxX");
        transfer.Transfer(boxY, "boxY");
        transfer.Transfer(boxZ, "boxZ");
        transfer.Transfer(placementMode, "placementMode");
        transfer.Transfer(m_Mesh, "m_Mesh");
        transfer.Transfer(randomDirection, "randomDirection", kAlignBytesFlag);
    }

    int32_t type = 4;
    float radius = 1.0f;
    float angle = 25.0f;
    float length = 5.0f;
    float boxX = 1.0f, boxY = 1.0f, boxZ = 1.0f;
    int32_t placementMode = 0;
    PPtr<Mesh> m_Mesh;
    bool randomDirection = false;

private:
    // The start offset and direction of one particle, and its mesh colour (white off meshes).
    bool PlaceOnMesh(Vector3f& p, Vector3f& d, ColorRGBA32& color);

    XorShiftRandom m_Random;
    Mesh* m_ResolvedMesh;
    DependentListNode m_MeshNode;
    dynamic_array<ShapeMeshVertex> m_Vertices;
    dynamic_array<ShapeMeshTriangle> m_Triangles;
    float m_TotalArea;
};
