/*
 * Snapshots the device and the current camera into a plain struct and replays them later, keeping
 * objects as instance ids that are looked up again instead of pointers that could go stale.
 */
#include "Runtime/Camera/CameraRenderState.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"

void SaveCameraRenderState(CameraRenderState& state)
{
    GfxDevice& device = CurrentGfxDevice();
    device.ReadViewport(state.viewport);
    RenderTexture* texture = device.GetActiveRenderTexture();
    state.activeRenderTexture = texture != nullptr ? texture->GetInstanceID() : 0;
    Camera* camera = GetCurrentCamera();
    state.currentCamera = camera != nullptr ? camera->GetInstanceID() : 0;
    state.world = device.ReadWorldMatrix();
    state.view = device.ReadViewMatrix();
    state.projection = device.ReadProjectionMatrix();
}

void RestoreCameraRenderState(const CameraRenderState& state)
{
    // Null when the saved id was 0 or no longer names a camera; the manager is then given null and
    // no setup runs.
    Camera* camera = PPtr<Camera>(state.currentCamera).Resolve();
    if (RenderManager* manager = RenderManagerInstance())
        manager->SetCurrentCamera(camera);
    if (camera != nullptr)
        camera->SetupRender(0);
    ActivateRenderTexture(PPtr<RenderTexture>(state.activeRenderTexture).Resolve(), 0, 0);
    GfxDevice& device = CurrentGfxDevice();
    // Applied after the camera setup and the texture switch, so the saved values win over whatever
    // those two left on the device.
    device.ApplyViewport(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
    device.LoadViewMatrix(state.view);
    device.LoadWorldMatrix(state.world);
    device.LoadProjectionMatrix(state.projection);
    UpdateCameraWorldClipPlanes();
}
