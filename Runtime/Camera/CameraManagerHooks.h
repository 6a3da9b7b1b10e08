#pragma once
// What cameras and the screen-space matrix routines ask of the render manager, which installs
// these hooks when it lands: the window rectangle on-screen cameras fill and the camera lists.
// Without it the window is the whole screen (the ScreenManager's size, or 0 x 0 without one) and
// cameras are listed nowhere. Main thread only.

#include "Runtime/Math/Rect.h"

class Camera;

class CameraManagerHooks
{
public:
    virtual ~CameraManagerHooks() = default;

    virtual Rectf GetWindowRect();
    virtual void AddCamera(Camera& camera) { (void)camera; }
    virtual void RemoveCamera(Camera& camera) { (void)camera; }
    virtual Camera* GetCurrentCamera() { return nullptr; }
    virtual void SetCurrentCamera(Camera* camera) { (void)camera; }
};

// Installs the hooks (not owned); null restores the empty ones.
void SetCameraManagerHooks(CameraManagerHooks* hooks);
CameraManagerHooks& GetCameraManagerHooks();
