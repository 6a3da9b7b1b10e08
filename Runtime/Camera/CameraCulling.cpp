/*
 * Turns a camera's matrices and settings into the block of values that a cull reads.
 * CalculateCullingParameters gets six planes and farBase from CalculateFrustumPlanes, hands the
 * planes to FillCullingParameters and then turns the layer distances into their final form. The
 * order matters: FillCullingParameters resets layerCullMode to none, so the layer mode has to be
 * written after it.
 */
#include "Runtime/Camera/CameraCulling.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ProjectionPlanes.h"
#include "Runtime/Transform/Transform.h"

namespace
{
Vector3f CameraPosition(Camera& camera)
{
    Tarnu::GameObject* gameObject = camera.GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? GetTransformOf(*gameObject) : nullptr;
    return transform != nullptr ? transform->GetWorldPosition() : Vector3f(0, 0, 0);
}
}

void CalculateFrustumPlanes(Camera& camera, Plane planes[6], const Matrix4x4f& worldToClip, float farDistance, float& farBase,
                            bool rebuildNearFar)
{
    ExtractProjectionPlanes(worldToClip, planes);
    if (!camera.IsImplicitWorldToCamera() && !rebuildNearFar)
    {
        // In both branches farBase + farDistance gives the far plane's distance term, so a caller
        // can put another distance in its place.
        farBase = planes[kPlaneFar].distance - farDistance;
        return;
    }
    const Matrix4x4f cameraToWorld = camera.GetCameraToWorldMatrix();
    Vector3f axis = cameraToWorld.GetAxisZ();
    const float length = Magnitude(axis);
    axis = length > 1e-5f ? axis / length : Vector3f(0, 0, 0);
    const Vector3f position = cameraToWorld.GetPosition();
    // With the camera at z = 10, backward axis (0, 0, 1), near 1 and far 100, the near plane gets
    // distance 9, farBase is -10 and the far plane gets 90, which keeps z from -90 to 9.
    planes[kPlaneNear] = Plane(axis * -1.0f, Dot(axis, position) - camera.GetNear());
    farBase = -Dot(axis, position);
    planes[kPlaneFar] = Plane(axis, farBase + farDistance);
}

void FillCullingParameters(Camera& camera, CullingParameters& parameters, bool useOcclusion, const Plane* planes, int planeCount)
{
    parameters.lodPosition = CameraPosition(camera);
    parameters.lodFieldOfView = camera.GetFov();
    parameters.lodOrthoSize = camera.GetOrthographicSize();
    parameters.lodViewportHeight = camera.GetScreenViewportRect(false).height;
    // Planes beyond the array's capacity are dropped.
    parameters.planeCount = planeCount < CullingParameters::kMaxPlanes ? planeCount : int(CullingParameters::kMaxPlanes);
    for (int i = 0; i < parameters.planeCount; ++i)
        parameters.planes[i] = planes[i];
    parameters.layerCullMode = kLayerCullNone;
    parameters.lodOrthographic = camera.GetOrthographic();
    parameters.cullingMask = camera.GetCullingMask();
    parameters.useOcclusion = useOcclusion;
    parameters.lodMasks = nullptr;
    parameters.occlusionBuffer = nullptr;
}

void CalculateCullingParameters(Camera& camera, CullingParameters& parameters, bool useOcclusion)
{
    parameters.worldToClip = camera.GetWorldToClipMatrix();
    parameters.layerCullOrigin = CameraPosition(camera);
    Plane planes[6];
    float farBase = 0.0f;
    CalculateFrustumPlanes(camera, planes, parameters.worldToClip, camera.GetFar(), farBase, false);
    FillCullingParameters(camera, parameters, useOcclusion, planes, 6);

    const float* distances = camera.GetLayerCullDistances();
    if (camera.GetLayerCullSpherical())
    {
        for (int layer = 0; layer < CullingParameters::kLayerCount; ++layer)
            parameters.layerCullDistances[layer] = distances[layer];
        parameters.layerCullMode = kLayerCullSpherical;
        return;
    }
    // Planar distances are stored as plane terms. With farBase -10, a layer distance of 50 becomes
    // 40; a distance of 0 means the camera's far distance.
    for (int layer = 0; layer < CullingParameters::kLayerCount; ++layer)
        parameters.layerCullDistances[layer] = farBase + (distances[layer] != 0.0f ? distances[layer] : camera.GetFar());
    parameters.layerCullMode = kLayerCullPlanar;
}
