// The camera half of the screenshot hooks: the render manager's window and cameras, whose
// viewports and projections a super-size capture shifts for each pass and restores afterwards.

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Misc/Player/Screenshot.h"

namespace
{
// The ID is looked up again on every call and no Camera pointer is kept between calls, so a camera
// destroyed during a capture shows up as null, which each method below tests for.
Camera* FindCamera(int instanceID)
{
    return PPtr<Camera>(instanceID).Resolve();
}

ScreenshotRect ToScreenshotRect(const Rectf& rect)
{
    return ScreenshotRect{rect.x, rect.y, rect.width, rect.height};
}
}

ScreenshotRect ScreenshotHooks::GetWindowRect()
{
    return ToScreenshotRect(GetRenderWindowRect());
}

std::vector<int> ScreenshotHooks::GetCameraIDs()
{
    RenderManager* manager = RenderManagerInstance();
    if (manager == nullptr)
        return {};
    // This makes a copy, so appending the offscreen cameras leaves the manager's own list
    // unchanged. Onscreen IDs come first, and nothing removes an ID that is in both lists.
    std::vector<int> ids = manager->GetOnscreenCameras();
    ids.insert(ids.end(), manager->GetOffscreenCameras().begin(), manager->GetOffscreenCameras().end());
    return ids;
}

bool ScreenshotHooks::CameraExists(int camera)
{
    return FindCamera(camera) != nullptr;
}

ScreenshotRect ScreenshotHooks::GetNormalizedViewportRect(int camera)
{
    Camera* found = FindCamera(camera);
    // A missing camera reports the full normalized viewport, which a real camera can also have;
    // CameraExists tells the two apart.
    return found != nullptr ? ToScreenshotRect(found->GetNormalizedViewportRect()) : ScreenshotRect{0, 0, 1, 1};
}

void ScreenshotHooks::SetNormalizedViewportRect(int camera, const ScreenshotRect& rect)
{
    if (Camera* found = FindCamera(camera))
        found->SetNormalizedViewportRect(Rectf(rect.x, rect.y, rect.width, rect.height));
}

void ScreenshotHooks::ResetProjectionMatrix(int camera)
{
    if (Camera* found = FindCamera(camera))
        found->ResetProjectionMatrix();
}

ScreenshotRect ScreenshotHooks::GetScreenViewportRect(int camera)
{
    Camera* found = FindCamera(camera);
    // Here the fallback is an empty rectangle, so code that divides by the width or height has to
    // rule out a missing camera first.
    return found != nullptr ? ToScreenshotRect(found->GetScreenViewportRect()) : ScreenshotRect{0, 0, 0, 0};
}

bool ScreenshotHooks::IsOrthographic(int camera)
{
    Camera* found = FindCamera(camera);
    return found != nullptr && found->GetOrthographic();
}

void ScreenshotHooks::GetProjectionMatrix(int camera, float matrix[16])
{
    Camera* found = FindCamera(camera);
    // A missing camera yields sixteen zeros rather than an identity matrix, so the result is no
    // usable projection in that case.
    for (int i = 0; i < 16; ++i)
        matrix[i] = found != nullptr ? found->GetProjectionMatrix()[i] : 0.0f;
}

void ScreenshotHooks::SetProjectionMatrix(int camera, const float matrix[16])
{
    Camera* found = FindCamera(camera);
    if (found == nullptr)
        return;
    Matrix4x4f projection;
    // The flat index is kept in both directions, so a matrix read with GetProjectionMatrix and
    // passed back here lands element for element: index 8, which is column 2, row 0, stays index
    // 8.
    for (int i = 0; i < 16; ++i)
        projection[i] = matrix[i];
    found->SetProjectionMatrix(projection);
}
