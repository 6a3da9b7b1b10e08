#pragma once
// The scene cull: the registry's nodes tested against the culling parameters (occlusion query or
// frustum planes, layer mask, level of detail, per-layer distances), then the temporary renderers;
// each node kept is handed to the callback, which decides whether it stays.

#include "Runtime/Camera/CullingParameters.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Math/AABB.h"

// The user data, the node and its world bounds; true keeps the node.
typedef bool (*SceneCullCallback)(void* userData, SceneNode& node, const AABB& bounds);

// Rebuilds a dirty registry first; marks the nodes kept as visible this frame and ends with the
// became-visible notifications.
void CullRenderScene(RenderScene& scene, CullingParameters& parameters, SceneCullCallback callback, void* userData,
                     IntermediateRendererList* intermediates);

// The occlusion buffer's box test when the cull has one, else the planes.
bool NodeInsideParameters(const CullingParameters& parameters, const AABB& bounds);
// Layer, renderer, LOD level and layer distance.
bool NodePassesFilter(const SceneNode& node, const AABB& bounds, const CullingParameters& parameters);
bool LayerDistanceCulled(int layer, const AABB& bounds, const CullingParameters& parameters);
