/*
 * Gathers the renderers that can throw a shadow of one light into the camera's shadow range.
 * CullShadowCasters stores the light's data in the context, builds the caster planes and runs the
 * scene cull with a callback for the light type. The callback applies the common candidate test
 * and a test for the light's shape, then AddShadowCaster appends the material parts and the
 * caster. The context is the state all these steps share, so its light fields must be filled
 * before the cull starts.
 */
#include "Runtime/Camera/ShadowCasterCulling.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraCulling.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/ProjectionPlanes.h"
#include "Runtime/Camera/ReplacementRenderLoop.h"
#include "Runtime/Camera/SceneCulling.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Math/Sphere.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Transform/Transform.h"

namespace
{
ShadowCasterCullContext& ContextOf(void* userData)
{
    return *static_cast<ShadowCasterCullContext*>(userData);
}
}

bool IsShadowCasterCandidate(const ShadowCasterCullContext& context, const SceneNode& node, const AABB& bounds)
{
    const BaseRenderer* renderer = node.renderer;
    if (renderer == nullptr || !renderer->GetCastShadows())
        return false;
    if (context.excludeLightmapped && renderer->HasLightmapIndex())
        return false;
    // The range test comes first because the layer is used as a shift count here and as an array
    // index below.
    if (node.layer < 0 || node.layer >= ShadowCullData::kLayerCount || (context.layerMask & (1u << node.layer)) == 0)
        return false;
    const ShadowCullData& data = *context.cullData;
    const float distance = data.layerCullDistances[node.layer];
    // A distance of zero means the layer has no limit of its own.
    if (distance == 0.0f)
        return true;
    // The spherical mode measures to the box centre alone: with a distance of 50, a box centred 51
    // away is rejected whatever its size.
    if (data.layerCullSpherical)
        return SqrMagnitude(data.cameraPosition - bounds.GetCenter()) <= distance * distance;
    // The shadow far plane's normal is reused with the layer's distance in place of the shadow
    // distance. The depth offset is needed because plane distances count from the world origin,
    // not from the camera.
    const Plane layerFar(data.shadowPlanes[kPlaneFar].normal, distance + data.cameraDepthOffset);
    return AABBInsidePlanes(bounds, &layerFar, 1);
}

// Needs a node with a renderer, which IsShadowCasterCandidate has checked for the callbacks. The
// caster stores the addresses of node and bounds, so both must outlive the caster list.
void AddShadowCaster(SceneNode& node, const AABB& bounds, ShadowCasterCullContext& context, bool grow)
{
    BaseRenderer& renderer = *node.renderer;
    ShadowCasterParts& parts = *context.parts;
    const int32_t first = static_cast<int32_t>(parts.size());
    Shader* replacement = context.replacement.shader;
    for (int i = 0; i < renderer.GetMaterialCount(); ++i)
    {
        Tarnu::Material* material = renderer.GetMaterial(i);
        if (material == nullptr)
            continue;
        Shader* shader = material->ShaderOrFallback();
        int subShader = 0;
        if (replacement == nullptr)
            subShader = shader->ActiveSubShaderIndex();
        else
        {
            // Under a replacement shader the material's own shader serves to find the matching
            // subshader. A negative index means no match and drops this material; otherwise the
            // shadow pass test and the part use the replacement, still paired with the original
            // material.
            subShader = ReplacementSubShaderIndex(*shader, *replacement, context.replacement.tagID, context.replacement.tagSet);
            if (subShader < 0)
                continue;
            shader = replacement;
        }
        if (shader->CanCastShadows(subShader))
            parts.push_back(ShadowCasterPart{renderer.GetSubsetIndex(i), subShader, shader, material});
    }
    // The parts of one caster lie next to each other, so two indices describe them. When no
    // material qualified, nothing was appended and the node is not listed.
    const int32_t end = static_cast<int32_t>(parts.size());
    if (end == first)
        return;
    context.casters->push_back(ShadowCaster{&node, &bounds, first, end, 1u});
    if (grow)
    {
        // Two opposite corners are enough to take in the whole box.
        context.casterBounds.Encapsulate(bounds.GetMin());
        context.casterBounds.Encapsulate(bounds.GetMax());
    }
}

bool CullPointLightCaster(void* userData, SceneNode& node, const AABB& bounds)
{
    ShadowCasterCullContext& context = ContextOf(userData);
    if (!IsShadowCasterCandidate(context, node, bounds) ||
        !SphereIntersectsAABB(bounds, Sphere(context.lightPosition, context.lightRange)))
        return false;
    AddShadowCaster(node, bounds, context, true);
    return true;
}

bool CullSpotLightCaster(void* userData, SceneNode& node, const AABB& bounds)
{
    ShadowCasterCullContext& context = ContextOf(userData);
    if (!IsShadowCasterCandidate(context, node, bounds) || !AABBInsideFrustumPlanes(bounds, context.spotPlanes))
        return false;
    // The finer test in the renderer's own space: a rotated box's world bounds overstate it.
    BaseRenderer& renderer = *node.renderer;
    // A dirty transform is updated first, since the test below reads both the world matrix and the
    // local box.
    const TransformInfo& info = renderer.IsTransformDirty() ? renderer.UpdateTransformInfo() : renderer.GetTransformInfo();
    Plane local[6];
    // With the world matrix multiplied in, the planes come out in the renderer's local space,
    // where its own box is aligned to the axes.
    ExtractProjectionPlanes(context.spotProjection * context.spotWorldToLocal * info.worldMatrix, local);
    if (!AABBInsideFrustumPlanes(info.localAABB, local))
        return false;
    AddShadowCaster(node, bounds, context, node.noOnWillRenderObject == 0);
    return true;
}

bool CullDirectionalLightCaster(void* userData, SceneNode& node, const AABB& bounds)
{
    ShadowCasterCullContext& context = ContextOf(userData);
    if (!IsShadowCasterCandidate(context, node, bounds))
        return false;
    // A caster outside the camera's view is still added, as its shadow may fall into view, but it
    // does not widen the caster bounds.
    AddShadowCaster(node, bounds, context, AABBInsideFrustumPlanes(bounds, context.cullData->cameraPlanes));
    return true;
}

void CullShadowCasters(const Light& light, const ShadowCullData& data, ShadowCasterCullContext& context)
{
    Tarnu::GameObject* gameObject = const_cast<Light&>(light).GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    // Leaving here, or for an unhandled light type below, keeps the lists and bounds as the caller
    // passed them.
    if (data.camera == nullptr || !data.castsShadows || transform == nullptr)
        return;
    SceneCullCallback callback = nullptr;
    switch (light.GetType())
    {
    case kLightPoint:
        context.lightPosition = transform->GetWorldPosition();
        context.lightRange = light.GetRange();
        callback = CullPointLightCaster;
        break;
    case kLightSpot:
    {
        context.spotWorldToLocal = transform->GetWorldToLocalMatrixNoScale();
        Matrix4x4f perspective, flip;
        perspective.MakePerspectiveCotangent(light.GetSpotCotangent(), 0.0001f, light.GetRange());
        // The spot light shines along its local +z while the projection looks down -z, so z is
        // negated first: a point 5 in front of the light goes in as -5.
        flip.MakeScale(Vector3f(1.0f, 1.0f, -1.0f));
        context.spotProjection = perspective * flip;
        ExtractProjectionPlanes(context.spotProjection * context.spotWorldToLocal, context.spotPlanes);
        callback = CullSpotLightCaster;
        break;
    }
    case kLightDirectional: callback = CullDirectionalLightCaster; break;
    default: return;
    }
    context.cullData = &data;

    Plane planes[kMaxCasterCullPlanes];
    // The scale of 1 leaves the near corners in place, and farPlaneScale pulls the far corners in
    // to the shadow distance: 100 of a far plane at 1000 gives 0.1.
    const int count = SetupCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, data.farPlaneScale,
                                            light.GetType(), transform->GetLocalToWorldMatrixNoScale(), planes);
    // Casters hidden from the camera still throw visible shadows: no occlusion culling.
    CullingParameters parameters;
    FillCullingParameters(*data.camera, parameters, false, planes, count);
    // Set after FillCullingParameters so that the cull uses the shadow record's matrix, which can
    // differ from the camera's own when the record fell back to the plain projection.
    parameters.worldToClip = data.worldToClip;
    CullRenderScene(GetRenderScene(), parameters, callback, &context, &data.camera->GetIntermediateRenderers());
}
