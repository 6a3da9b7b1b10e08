#pragma once
// ParticleSystemRenderer (class 199, renderer kind 7): draws the particles of the ParticleSystem
// on its game object together with those of every descendant's system that has no renderer of its
// own. It sorts them when asked, builds one view-space quad per particle into the device's shared
// dynamic vertex buffer (in chunks of at most 5333 particles), keeps its bounds in step with the
// particles and hands its visibility changes to the system's culling. Several small particle
// renderers share one chunk and one draw through DrawBatched. Main thread only.

#include <cstdint>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/ParticleSystem/ParticleGeometry.h"
#include "Runtime/Utilities/dynamic_array.h"

class Mesh;
class ParticleStorage;
class ParticleSystem;
struct BatchEntry;

class ParticleSystemRenderer : public Renderer
{
public:
    static constexpr int kClassID = ClassID_ParticleSystemRenderer;
    static constexpr int kMaxMeshes = 4;
    // The most particles one vertex chunk takes (4 vertices each, under 65536 vertices).
    static constexpr int kMaxParticlesPerChunk = 5333;

    enum SortMode
    {
        kSortNone = 0,
        kSortByDepth = 1,
        kSortYoungestFirst = 2,
        kSortOldestFirst = 3
    };

    ParticleSystemRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~ParticleSystemRenderer() override;

    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void BecameVisible() override;
    void BecameInvisible() override;
    void RecomputeLocalBounds() override;
    void UpdateSceneRegistration() override;
    void Render(int subMeshIndex, const VertexChannelBindings& channels) override;
    float GetSortDepthOffset() const override { return m_SortingFudge; }

    // Bounds: the box the particle system last handed over, and the same in world space.
    const AABB& GetParticleBounds() const { return m_ParticleBounds; }
    AABB GetWorldBounds();
    float GetSortingFudge() const { return m_SortingFudge; }
    // The box of this renderer's system and its renderer-less descendants, in this renderer's
    // space (the drawing transform's position and rotation).
    void ComputeBounds(MinMaxBox& box);
    void SetParticleBounds(const Vector3f& centre, const Vector3f& extent);

    // The particles this renderer draws: its system's and its renderer-less descendants'.
    static int CountParticles(ParticleSystem& system);
    // Draws count particles, or with a batch buffer writes their vertices there and draws nothing.
    // False when the device refused a vertex chunk (the rest of the draw is given up).
    bool Render(const VertexChannelBindings& channels, ParticleQuadVertex* batchBuffer, int count);
    // Draws several particle renderers through shared chunks (the draw batcher's particle runs).
    static void DrawBatched(const BatchEntry* entries, int count, const VertexChannelBindings& channels);
    // Orders the particles (and the render arrays given) by the sort mode's keys.
    static void SortParticles(const Matrix4x4f& matrix, ParticleStorage& particles, int mode, ColorRGBA32* colors,
                              float* sizes, float* sheet);

    int GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(int mode) { m_RenderMode = mode; }
    int GetSortMode() const { return m_SortMode; }
    void SetSortMode(int mode) { m_SortMode = mode; }
    float GetMaxParticleSize() const { return m_MaxParticleSize; }
    void SetMaxParticleSize(float size) { m_MaxParticleSize = size; }
    float GetNormalDirection() const { return m_NormalDirection; }
    void SetNormalDirection(float value) { m_NormalDirection = value; }
    float GetVelocityScale() const { return m_VelocityScale; }
    void SetVelocityScale(float scale) { m_VelocityScale = scale; }
    float GetLengthScale() const { return m_LengthScale; }
    void SetLengthScale(float scale) { m_LengthScale = scale; }
    float GetCameraVelocityScale() const { return m_CameraVelocityScale; }
    void SetMesh(int slot, PPtr<Mesh> mesh) { m_Meshes[slot] = mesh; }
    // The usable meshes of render mode 4, packed to the front.
    int GetCachedMeshCount() const { return m_CachedMeshCount; }
    Mesh* GetCachedMesh(int slot) const { return m_CachedMeshes[slot]; }

private:
    void BuildMeshCache();
    // Render mode 4: the particles' meshes in batches of one dynamic-buffer chunk each, drawn with
    // view matrix V and world matrix M; false when the device refused a chunk.
    bool RenderMeshes(const VertexChannelBindings& channels, const ParticleStorage& particles, const ColorRGBA32* colors,
                      const float* sizes, int count, const Matrix4x4f& view, const Matrix4x4f& particleMatrix);
    // Mesh particles need rotation axes on the system and its renderer-less descendants.
    static void EnableAxisOfRotation(ParticleSystem& system, bool isRoot);
    void FillQuadContext(ParticleQuadContext& context, const Matrix4x4f& view, const Matrix4x4f& particleMatrix);
    // Copies the system's particles (and, recursively, its renderer-less descendants') into the
    // target from offset, in world space, with their render values.
    static void Gather(ParticleSystem& system, ParticleStorage& target, size_t& offset, bool withAxis, ColorRGBA32* colors,
                       float* sizes, dynamic_array<float>& sheet, bool isRoot);

    int m_RenderMode;
    float m_MaxParticleSize;
    float m_CameraVelocityScale;
    float m_VelocityScale;
    float m_LengthScale;
    float m_SortingFudge;
    float m_NormalDirection;
    int m_SortMode;
    PPtr<Mesh> m_Meshes[kMaxMeshes];
    Mesh* m_CachedMeshes[kMaxMeshes];
    dynamic_array<uint16_t> m_MeshTriangles[kMaxMeshes];
    int m_CachedMeshCount;
    AABB m_ParticleBounds;
};

// The particle system and renderer of a game object (null when it has none).
ParticleSystem* FindParticleSystem(Tarnu::GameObject* gameObject);
ParticleSystemRenderer* FindParticleSystemRenderer(Tarnu::GameObject* gameObject);
