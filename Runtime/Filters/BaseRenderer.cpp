/*
 * Holds the state common to renderers and packs per-renderer shader overrides. The bounds getter
 * goes through the transform refresh, and both dirty flags start set, so the first read fills the
 * block. Property values of each kind share one float array.
 */
#include "Runtime/Filters/BaseRenderer.h"

#include "Runtime/Utilities/Log.h"

BaseRenderer::BaseRenderer(RendererType type)
    : m_LightmapST(1.0f, 1.0f, 0.0f, 0.0f), m_RendererType(type), m_LightmapIndex(255), m_CastShadows(true),
      m_ReceiveShadows(true), m_IsVisible(false), m_TransformDirty(true), m_BoundsDirty(true)
{
    m_TransformInfo.worldMatrix.MakeIdentity();
    m_TransformInfo.worldAABB = ZeroAABB;
    m_TransformInfo.localAABB = ZeroAABB;
    m_TransformInfo.invScale = 1.0f;
    m_TransformInfo.transformType = 0;
}

BaseRenderer::~BaseRenderer() = default;

void BaseRenderer::GetWorldAABB(AABB& out)
{
    out = UpdateTransformInfo().worldAABB;
}

const TransformInfo& BaseRenderer::UpdateTransformInfo()
{
    if (m_TransformDirty || m_BoundsDirty)
    {
        // The flags are cleared only after the call, so the override can still see which one was
        // set.
        RefreshTransformBlock();
        m_TransformDirty = m_BoundsDirty = false;
    }
    return m_TransformInfo;
}

void BaseRenderer::SetLightmapIndex(int index)
{
    // Storing none first means the early return leaves 255 behind: 300 ends as none, not as the
    // previous index.
    m_LightmapIndex = 255;
    ERROR_RETURN_VOID_IF(index < -1 || index > 255, "Lightmap index must be less than 256");
    if (index >= 0)
        m_LightmapIndex = static_cast<uint8_t>(index);
}

void CustomPropertyBlock::AddFloat(int nameID, float value)
{
    // The entry goes in before its values, while values.size() is still its first index: a float,
    // a vector and another float get offsets 0, 1 and 5.
    entries.push_back(Entry{nameID, kNumeric, 1, static_cast<uint32_t>(values.size())});
    values.push_back(value);
}

void CustomPropertyBlock::AddVector(int nameID, const Vector4f& value)
{
    entries.push_back(Entry{nameID, kNumeric, 4, static_cast<uint32_t>(values.size())});
    for (float component : {value.x, value.y, value.z, value.w})
        values.push_back(component);
}

void CustomPropertyBlock::AddMatrix(int nameID, const Matrix4x4f& value)
{
    entries.push_back(Entry{nameID, kMatrix, 4, static_cast<uint32_t>(values.size())});
    for (int i = 0; i < 16; ++i)
        values.push_back(value[i]);
}
