#pragma once
// What render targets ask of the cameras: the back buffer's viewport is the pixel viewport of the
// camera last set up (none before a camera set one up), and a temporary texture of size -1 takes the current camera's pixel size.
// Installed with the camera class.

#include "Runtime/Graphics/RenderTexture.h"

class CameraRenderTargetHooks : public RenderTargetHooks
{
public:
    bool GetCurrentPixelViewport(int viewport[4]) override;
    bool GetCurrentCameraPixelSize(float& width, float& height) override;
};

CameraRenderTargetHooks& GetCameraRenderTargetHooks();
