#pragma once
// How a camera fills the culling parameters: its world-to-clip matrix, frustum planes (near and
// far rebuilt from its axis for precision), layers, per-layer cull distances and the values that
// level-of-detail selection reads.

#include "Runtime/Camera/CullingParameters.h"

class Camera;

void CalculateCullingParameters(Camera& camera, CullingParameters& parameters, bool useOcclusion);
// Also used with planes of its own (shadow casters): layer cull mode none.
void FillCullingParameters(Camera& camera, CullingParameters& parameters, bool useOcclusion, const Plane* planes, int planeCount);
// The six normalized planes of worldToClip (left, right, bottom, top, near, far). Near and far are
// rebuilt from the camera's backward axis and near clip distance, unless the view is a script's
// and rebuildNearFar is off; farBase receives the far plane's distance term without farDistance.
void CalculateFrustumPlanes(Camera& camera, Plane planes[6], const Matrix4x4f& worldToClip, float farDistance, float& farBase,
                            bool rebuildNearFar);
