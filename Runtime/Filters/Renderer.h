#pragma once
// Renderer: the abstract component (class 25) from which the mesh, skinned-mesh and particle
// renderers derive. It owns the material list and the static-batching data, keeps its node in the
// RenderScene in step with its enabled, content and active state (additions wait in
// RendererSceneQueue until the next drain before culling; removals happen at once), recomputes its
// bounds lazily when its transform moves and tells its game object when it becomes visible or
// invisible. Main thread only.

#include <cstdint>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/SceneNode.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Utilities/dynamic_array.h"

class LODGroup;
namespace Tarnu { class Transform; }

class Renderer;

// Membership of RendererSceneQueue: a circular list whose head has no owner.
struct RendererQueueLink
{
    RendererQueueLink* prev = nullptr;
    RendererQueueLink* next = nullptr;
    Renderer* owner = nullptr;

    bool IsLinked() const { return next != nullptr; }
};

class Renderer : public Tarnu::Component, public BaseRenderer
{
public:
    static constexpr int kClassID = ClassID_Renderer;
    typedef dynamic_array<PPtr<Tarnu::Material>> MaterialArray;
    typedef dynamic_array<uint32_t> IndexArray;

    Renderer(RendererType type, MemoryLabel label, ObjectCreationMode mode);
    ~Renderer() override;

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    // One material slot.
    void ContextualReset() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    void SupportedMessagesChanged(uint32_t messages) override;
    // The component is being deactivated: leaves the scene.
    void HandleDeactivation(int mode) override;

    // BaseRenderer operations.
    void RefreshTransformBlock() override;
    void BecameVisible() override;
    void BecameInvisible() override;
    int GetLayer() override;
    int GetMaterialCount() const override { return static_cast<int>(m_Materials.size()); }
    // GetMaterialAt and GetSubMeshIndexFor.
    Tarnu::Material* GetMaterial(int index) const override;
    int GetSubsetIndex(int index) const override;

    // Renderer operations.
    // The local bounds of what is drawn; nothing here (the mesh renderers compute them).
    virtual void RecomputeLocalBounds() {}
    virtual void UpdateSceneRegistration();

    // Enabled and content state.
    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool GetContentVisible() const { return m_HasContent; }
    void SetContentVisible(bool visible);
    bool ShouldBeInScene();
    bool IsCurrentlyVisible() const { return IsVisibleInScene(); }

    // Materials.
    const MaterialArray& GetMaterials() const { return m_Materials; }
    PPtr<Tarnu::Material> GetMaterialReference(int index) const { return m_Materials[index]; }
    // The same count touches nothing.
    void SetMaterialCount(int count);
    // The caller has sized the array.
    void StoreMaterialAt(PPtr<Tarnu::Material> material, int index);
    // A material of this renderer's own for the slot (copied on first use); null when the slot
    // holds nothing and there is no default material.
    Tarnu::Material* MaterialInstanceAt(int index, bool quiet);

    // Static batching.
    const IndexArray& GetSubsetIndices() const { return m_SubsetIndices; }
    void SetSubsetIndices(const IndexArray& indices);
    void ClearSubsetIndices();
    PPtr<Tarnu::Transform> GetStaticBatchRoot() const { return m_StaticBatchRoot; }
    void SetStaticBatchRoot(PPtr<Tarnu::Transform> root) { m_StaticBatchRoot = root; }
    // The own transform; for statically batched geometry the batch root's or the shared identity.
    Tarnu::Transform* GetDrawingTransform();

    // Transform and bounds.
    void MarkTransformDirty();
    void MarkBoundsDirty();

    // Scene registration.
    SceneHandle GetSceneHandle() const { return m_SceneHandle; }
    // The RenderScene tells its new handle when it adds, moves or removes the node.
    void SetSceneHandle(SceneHandle handle) { m_SceneHandle = handle; }
    bool IsInScene() const { return m_SceneHandle != kInvalidSceneHandle; }
    bool IsQueuedForSceneUpdate() const { return m_QueueLink.IsLinked(); }
    void SetQueuedForSceneUpdate(bool queued);
    void RemoveFromScene();
    void RefreshSceneLayer();
    // Level loading shifts the lightmap indexes.
    void SetLightmapIndexInt(int index) { SetLightmapIndex(index); }

    // Level of detail and light probes.
    LODGroup* GetLODGroup() const { return m_LODGroup; }
    void SetLODGroup(LODGroup* group) { m_LODGroup = group; }
    bool GetUseLightProbes() const { return m_UseLightProbes; }
    void SetUseLightProbes(bool use) { m_UseLightProbes = use; }
    PPtr<Tarnu::Transform> GetLightProbeAnchor() const { return m_LightProbeAnchor; }
    void SetLightProbeAnchor(PPtr<Tarnu::Transform> anchor) { m_LightProbeAnchor = anchor; }
    int GetLightProbeSearchHint() const { return m_LightProbeSearchHint; }
    void SetLightProbeSearchHint(int hint) { m_LightProbeSearchHint = hint; }

    // Class callbacks: the transform and layer message handlers; the cleanup forgets the shared
    // identity transform of statically batched renderers without a batch root.
    static void InitializeClass();
    static void CleanupClass();

protected:
    // Fills the node with the bounds, receiver bit, layer and LOD information.
    void RefreshSceneNode();
    // The node's LOD group index and mask (0 without a group); set by the LOD groups.
    virtual void RefreshLODGroupInfo(SceneNode& node);
    void FixSubsetIndices();

private:
    friend void UpdateQueuedRenderers();

    SceneHandle m_SceneHandle;
    RendererQueueLink m_QueueLink;
    MaterialArray m_Materials;
    IndexArray m_SubsetIndices;
    PPtr<Tarnu::Transform> m_StaticBatchRoot;
    LODGroup* m_LODGroup;
    bool m_Enabled;
    bool m_HasContent;
    bool m_UseLightProbes;
    PPtr<Tarnu::Transform> m_LightProbeAnchor;
    int m_LightProbeSearchHint;
};

// Where light probes are sampled for the renderer: its anchor's position, else the centre of its
// world bounds (from a visible node's copied transform block when given), (0, 0, 0) when those
// bounds are not finite.
Vector3f GetLightProbeInterpolationPosition(Renderer& renderer, const TransformInfo* visibleNode = nullptr);

// Registers or refreshes every queued renderer, front first, each unlinked before its update; the
// queue is empty afterwards.
void UpdateQueuedRenderers();
// Whether any renderer waits in the queue.
bool HasQueuedRenderers();
// Process exit: the head is reset and every remaining link cleared.
void ClearRendererSceneQueue();
