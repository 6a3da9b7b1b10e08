#pragma once
// What is drawn over a camera's picture once its scene is done: the lens flares of a camera whose
// game object has an enabled flare layer, and the camera's GUI layer. The subsystems that draw
// them install the overlays; until one is installed a camera draws neither.

class Camera;

class CameraOverlays
{
public:
    virtual ~CameraOverlays() = default;
    virtual void RenderLensFlares(Camera& camera) = 0;
    virtual void RenderGUILayer(Camera& camera) = 0;
};

// Installs the overlays (not owned); null for none.
void SetCameraOverlays(CameraOverlays* overlays);
CameraOverlays* GetCameraOverlays();
