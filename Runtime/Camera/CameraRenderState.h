#pragma once
// The device state a script's render of one camera puts back when it is done: the viewport, the
// active render texture, the render manager's current camera and the world, view and projection
// matrices.

#include "Runtime/Math/Matrix4x4.h"

struct CameraRenderState
{
    int viewport[4] = {};
    // Instance ids; 0 for the back buffer and for no camera.
    int activeRenderTexture = 0;
    int currentCamera = 0;
    Matrix4x4f world, view, projection;
};

void SaveCameraRenderState(CameraRenderState& state);
// The saved camera becomes current again and is set up (flags 0); then the texture, the viewport
// and the matrices, and the clip-plane values that follow from them.
void RestoreCameraRenderState(const CameraRenderState& state);
