#pragma once
// The objects that can throw a shadow of one light into a camera's visible shadow range: the scene
// registry culled with the light's caster planes, each node filtered by a callback for the light's
// kind and turned into a ShadowCaster with one ShadowCasterPart per material that has a
// shadow-caster pass. The shadow pass owns the lists for one call. Main thread only.

#include <cstdint>

#include "Runtime/Camera/SceneNode.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Utilities/dynamic_array.h"

class Light;
class Shader;
namespace Tarnu
{
class Material;
}

struct ShadowCaster
{
    SceneNode* node;
    const AABB* worldAABB;
    // Parts [beginPart, endPart) of the part list.
    int32_t beginPart;
    int32_t endPart;
    // 1 when added; the shadow pass rewrites it per cascade or cube face.
    uint32_t cascadeMask;
};

struct ShadowCasterPart
{
    int32_t subMeshIndex;
    int32_t subShaderIndex;
    Shader* shader;
    Tarnu::Material* material;
};

typedef dynamic_array<ShadowCaster> ShadowCasters;
typedef dynamic_array<ShadowCasterPart> ShadowCasterParts;

// The replacement shader the camera draws with (none: the materials' own shaders).
struct ShadowCasterReplacement
{
    Shader* shader = nullptr;
    int tagID = 0;
    bool tagSet = false;
};

// The user data of the caster callbacks.
struct ShadowCasterCullContext
{
    const ShadowCullData* cullData = nullptr;
    ShadowCasters* casters = nullptr;
    ShadowCasterParts* parts = nullptr;
    // Grown by the casters that can shadow what the camera sees.
    MinMaxBox casterBounds;
    bool excludeLightmapped = false;
    uint32_t layerMask = 0;
    ShadowCasterReplacement replacement;
    // Point light: its position and range.
    Vector3f lightPosition;
    float lightRange = 0.0f;
    // Spot light: world-to-local without scale, its projection (after the z flip) and the six
    // planes of their product.
    Matrix4x4f spotWorldToLocal;
    Matrix4x4f spotProjection;
    Plane spotPlanes[6];
};

// Casts shadows, not lightmapped when those are excluded, in the layer mask and within the
// camera's cull distance of its layer.
bool IsShadowCasterCandidate(const ShadowCasterCullContext& context, const SceneNode& node, const AABB& bounds);
// Appends the node's parts that have a shadow-caster pass, and the caster when there are any;
// grow extends the caster bounds by the node's.
void AddShadowCaster(SceneNode& node, const AABB& bounds, ShadowCasterCullContext& context, bool grow);

// Scene cull callbacks (user data: ShadowCasterCullContext); a rejected node is not kept.
bool CullPointLightCaster(void* context, SceneNode& node, const AABB& bounds);
bool CullSpotLightCaster(void* context, SceneNode& node, const AABB& bounds);
bool CullDirectionalLightCaster(void* context, SceneNode& node, const AABB& bounds);

// The caster cull of the shadow pass for the light and the camera's record: fills the context's
// lists and caster bounds. An area light, or a camera without shadows, culls nothing.
void CullShadowCasters(const Light& light, const ShadowCullData& cullData, ShadowCasterCullContext& context);
