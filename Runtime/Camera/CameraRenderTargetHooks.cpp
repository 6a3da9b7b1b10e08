/*
 * Answers size questions of the render targets from the render manager's viewport and the current
 * camera, returning false when there is no camera to ask.
 */
#include "Runtime/Camera/CameraRenderTargetHooks.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"

bool CameraRenderTargetHooks::GetCurrentPixelViewport(int viewport[4])
{
    RenderManager* manager = RenderManagerInstance();
    if (manager == nullptr || manager->GetCurrentCamera() == nullptr)
        return false;
    const RectInt& current = manager->GetCurrentViewport();
    // An empty viewport counts as none; the caller's array is written only once both checks have
    // passed.
    if (current.width <= 0 || current.height <= 0)
        return false;
    viewport[0] = current.x;
    viewport[1] = current.y;
    viewport[2] = current.width;
    viewport[3] = current.height;
    return true;
}

bool CameraRenderTargetHooks::GetCurrentCameraPixelSize(float& width, float& height)
{
    Camera* camera = GetCurrentCamera();
    if (camera == nullptr)
        return false;
    const Rectf pixels = camera->GetScreenViewportRect();
    width = pixels.width;
    height = pixels.height;
    return true;
}

CameraRenderTargetHooks& GetCameraRenderTargetHooks()
{
    // Built on the first call; each caller gets the same object.
    static CameraRenderTargetHooks hooks;
    return hooks;
}
