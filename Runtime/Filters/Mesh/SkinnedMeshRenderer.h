#pragma once
// SkinnedMeshRenderer (class 137): draws a mesh deformed by bones. Each frame the vertices of its
// mesh are skinned on the CPU (SkinMeshJob) into a vertex buffer of its own, then drawn sub-mesh
// by sub-mesh. It holds its mesh, the bone transforms, an optional root bone, the skinning quality
// (bones per vertex), a stored box in the root's space and one weight per blend shape of the mesh.
// Only renderers that are visible, enabled and in an active game object sit in the skin list that
// the per-frame passes skin. Main thread only; the jobs of a pass run on the job scheduler.

#include <cstdint>

#include "Runtime/BaseClasses/DependentList.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Geometry/SkinMeshJob.h"

class VBO;
class SkinnedMeshRenderer;

// Membership of the global skin list: a circular list whose head has no owner.
struct SkinListLink
{
    SkinListLink* prev = nullptr;
    SkinListLink* next = nullptr;
    SkinnedMeshRenderer* owner = nullptr;

    bool IsLinked() const { return next != nullptr; }
};

// Options of SkinnedMeshRenderer::PrepareSkinJob.
enum SkinJobOptions
{
    kSkinNoVertexBuffer = 1,  // baking: no skin vertex buffer is made, refilled or used
    kSkinToMemory = 2,        // the job writes the skinned vertex copy
    kSkinWorldOffset = 4,     // world orientation around the root's world position (cloth)
    kSkinFramePass = 8        // the player loop's pass; no step tests it
};

// What the skinned cloth of the physics integration is told; it sets and clears the renderer's
// attached-cloth pointer itself.
class SkinnedClothLink
{
public:
    virtual ~SkinnedClothLink() = default;
    virtual int GetInvisibleCount() const = 0;
    // delta 0 lowers the invisible count by one, 1 raises it.
    virtual void AdjustInvisibleCount(int delta) = 0;
    // The skinned vertices of a memory-output job (normals or tangents null when absent).
    virtual void SetClothSkinnedVertices(const void* positions, const void* normals, const void* tangents, int stride) = 0;
};

class SkinnedMeshRenderer : public Renderer
{
public:
    static constexpr int kClassID = ClassID_SkinnedMeshRenderer;
    typedef dynamic_array<PPtr<Tarnu::Transform>> BoneArray;

    SkinnedMeshRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~SkinnedMeshRenderer() override;

    // ---- Object operations ----
    void ResetToDefaults() override;
    void PostLoadAwake(int mode) override;
    void HandleDeactivation(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // ---- Mesh, bones and settings ----
    Mesh* GetMesh() const;
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    void SetSharedMesh(Mesh* mesh);
    void UpdateCachedMesh();
    const BoneArray& GetBones() const { return m_Bones; }
    void SetBones(const int32_t* instanceIDs, int count);
    PPtr<Tarnu::Transform> GetRootBone() const { return m_RootBone; }
    void SetRootBone(PPtr<Tarnu::Transform> root) { m_RootBone = root; }
    int GetQuality() const { return m_Quality; }
    // Bones per vertex: 0 (the quality level's), 1, 2 or 4; other values are clamped to the
    // nearest of those.
    void SetQuality(int value);
    // m_Quality, or the current quality level's blend weights when it is 0.
    int GetBonesPerVertex() const;
    bool GetUpdateWhenOffscreen() const { return m_UpdateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool value);
    AABB GetLocalBounds();
    void SetLocalBounds(const AABB& box);
    bool IsLocalBoundsDirty() const { return m_DirtyAABB; }
    const dynamic_array<float>& GetBlendShapeWeights() const { return m_BlendShapeWeights; }
    void SetBlendShapeWeight(int index, float weight);
    // Writes the current pose, in the drawing transform's space without its scale, into target.
    void BakeMesh(Mesh& target);

    // ---- Visibility and the skin list ----
    virtual void HandleBecameVisible();
    virtual void HandleBecameInvisible();
    void UpdateSkinListMembership(bool active);
    bool IsInSkinList() const { return m_SkinListLink.IsLinked(); }
    bool IsSkinVisible() const { return m_Visible; }
    void UpdateSceneRegistration() override;
    void SetAttachedCloth(SkinnedClothLink* cloth) { m_Cloth = cloth; }
    SkinnedClothLink* GetAttachedCloth() const { return m_Cloth; }

    // ---- Drawing and bounds ----
    void Render(int subMeshIndex, const VertexChannelBindings& channels) override;
    void RefreshTransformBlock() override;
    VBO* GetSkinVertexBuffer() const { return m_SkinVBO; }
    const dynamic_array<uint8_t>& GetSkinnedVertexCopy() const { return m_SkinnedCopy; }

    // ---- Skinning (per frame, on demand, baking) ----
    // The frame pass (true) skins every listed renderer without a cloth (all of them while the game
    // is not playing) into its vertex buffer; the cloth pass (false) skins those with a cloth into
    // memory and hands the vertices to the cloths. One job group per pass.
    static void SkinAllMeshes(bool framePass);
    // Copies the skinned vertex copies of the last pass's renderers into their vertex buffers.
    static void UploadSkinnedCopies();
    bool SkinNow(uint32_t channelMask);
    // Fills a zeroed job; false (nothing allocated) when there is nothing to skin.
    bool PrepareSkinJob(SkinMeshJob& job, uint32_t channelMask, int options);
    void QueueSkinJob(SkinMeshJob& job, uint32_t fence, int options);
    void HandOffToCloth(const SkinMeshJob& job);

    Tarnu::Transform* GetRootBoneTransform();
    bool GetBoneWorldMatrices(Matrix4x4f* out, int count);
    bool ComputeSkinMatrices(const Matrix4x4f& root, Matrix4x4f* out, int count);
    bool GetBoneMatricesRelativeTo(const Matrix4x4f& root, Matrix4x4f* out, int count);
    bool CalculateBoneBounds(const Matrix4x4f* boneMatrices, MinMaxBox& out);
    bool ComputeRootSpaceBounds(MinMaxBox& out);
    void AddBlendShapeBounds(MinMaxBox& box);

    static void InitializeClass();
    // Empties the skin list and the per-pass array.
    static void CleanupClass();

private:
    friend void SkinnedMeshRendererMeshDeleted(Object*, int, MessageData&);
    friend void SkinnedMeshRendererMeshChanged(Object*, int, MessageData&);
    friend void SkinnedMeshRendererBlendShapeCountChanged(Object*, int, MessageData&);

    bool IsActive();
    bool HasBlendShapeWeights() const { return !m_BlendShapeWeights.empty(); }
    bool NeedsRefreshEachFrame() const;
    void ResizeBlendShapeWeights();
    void ReleaseSkinVertexBuffer();

    PPtr<Mesh> m_Mesh;
    Mesh* m_CachedMesh;
    BoneArray m_Bones;
    PPtr<Tarnu::Transform> m_RootBone;
    dynamic_array<float> m_BlendShapeWeights;
    AABB m_AABB;
    int32_t m_Quality;
    bool m_UpdateWhenOffscreen;
    bool m_DirtyAABB;
    bool m_Visible;
    VBO* m_SkinVBO;
    dynamic_array<uint8_t> m_SkinnedCopy;
    uint32_t m_SkinChannels;
    bool m_MeshChanged;
    bool m_NeedsSkin;
    SkinnedClothLink* m_Cloth;
    DependentListNode m_MeshNode;
    SkinListLink m_SkinListLink;
};
