#pragma once
// BaseRenderer: what culling, the render loops, shadows and batching see of anything drawable:
// the per-frame transform block (copied whole into each visible node), the lightmap index and
// scale-offset, the shadow flags, the visible flag and an optional block of per-renderer shader
// property overrides. Renderer (the component) and IntermediateRenderer (one frame or one camera)
// derive from it. Main thread only.

#include <cstdint>
#include <memory>

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace Tarnu { class Material; }
class VertexChannelBindings;

enum RendererType : uint8_t
{
    kRendererUnknown = 0,
    kRendererMesh = 1,
    kRendererSkinnedMesh = 2,
    kRendererParticle = 4,
    kRendererParticleSystem = 7,
};

// The block culling copies unchanged, in this order, to the front of each visible node.
struct TransformInfo
{
    Matrix4x4f worldMatrix;
    AABB worldAABB;
    AABB localAABB;
    float invScale;
    int transformType; // the transform-type bits: 0 rotation-translation, bit 2 non-uniform scale
};

// Per-renderer property overrides applied to a material before a draw.
struct CustomPropertyBlock
{
    enum Kind : uint8_t { kNumeric = 1, kMatrix = 4 };
    struct Entry
    {
        int32_t nameID;     // a FastPropertyName index
        uint8_t kind;       // Kind
        uint8_t columns;    // 1 float, 4 vector or matrix row
        uint32_t offset;    // into values
    };
    dynamic_array<Entry> entries;
    dynamic_array<float> values;

    void AddFloat(int nameID, float value);
    void AddVector(int nameID, const Vector4f& value);
    void AddMatrix(int nameID, const Matrix4x4f& value);
};

class BaseRenderer
{
public:
    explicit BaseRenderer(RendererType type);
    virtual ~BaseRenderer();
    BaseRenderer(const BaseRenderer&) = delete;
    BaseRenderer& operator=(const BaseRenderer&) = delete;

    // Draws one sub-mesh with the given channel assignment.
    virtual void Render(int subMeshIndex, const VertexChannelBindings& channels) = 0;
    // Brings the transform block up to date with the dirty flags (which the caller clears).
    virtual void RefreshTransformBlock() = 0;
    virtual void BecameVisible() { m_IsVisible = true; }
    virtual void BecameInvisible() { m_IsVisible = false; }
    virtual int GetLayer() = 0;
    virtual float GetSortDepthOffset() const { return 0.0f; }
    virtual int GetMaterialCount() const = 0;
    virtual Tarnu::Material* GetMaterial(int index) const = 0;
    virtual int GetSubsetIndex(int index) const { return index; }
    virtual int GetStaticBatchIndex() const { return 0; }

    RendererType GetRendererType() const { return m_RendererType; }

    // The world bounds, refreshing the transform block first when either flag is set.
    void GetWorldAABB(AABB& out);
    // The transform block as last refreshed.
    const TransformInfo& GetTransformInfo() const { return m_TransformInfo; }
    // Refreshes the transform block when dirty and clears both flags (culling and shadows).
    const TransformInfo& UpdateTransformInfo();
    bool IsTransformDirty() const { return m_TransformDirty; }
    bool IsBoundsDirty() const { return m_BoundsDirty; }

    // 255 (none) reads as -1.
    int GetLightmapIndex() const { return m_LightmapIndex == 255 ? -1 : m_LightmapIndex; }
    // -1 stores none; 0-255 store the value; anything else stores none and logs an error.
    void SetLightmapIndex(int index);
    bool IsLightmapped() const { return m_LightmapIndex < 254; }
    bool HasLightmapIndex() const { return m_LightmapIndex != 255; }
    const Vector4f& GetLightmapST() const { return m_LightmapST; }
    void SetLightmapST(const Vector4f& scaleOffset) { m_LightmapST = scaleOffset; }

    bool GetCastShadows() const { return m_CastShadows; }
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    bool GetReceiveShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
    bool IsVisibleInScene() const { return m_IsVisible; }

    const CustomPropertyBlock* GetCustomProperties() const { return m_CustomProperties.get(); }
    // Takes ownership; null removes the block.
    void SetCustomProperties(std::unique_ptr<CustomPropertyBlock> block) { m_CustomProperties = std::move(block); }

protected:
    Vector4f m_LightmapST;
    RendererType m_RendererType;
    uint8_t m_LightmapIndex;
    bool m_CastShadows;
    bool m_ReceiveShadows;
    bool m_IsVisible;
    bool m_TransformDirty;
    bool m_BoundsDirty;
    TransformInfo m_TransformInfo;
    std::unique_ptr<CustomPropertyBlock> m_CustomProperties;
};
