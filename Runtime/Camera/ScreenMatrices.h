#pragma once
// The matrix and viewport routines every screen-space drawing path uses: float rectangles to
// device viewports, orthographic pixel and unit-square projections with the device's half-texel
// and vertical-flip rules, saving and restoring the device matrices, and the camera's world clip
// planes published to shaders.

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"

class GfxDevice;

// x and y floor(v + 0.5); width and height the truncation of v + 0.5.
RectInt RoundRectToInt(const Rectf& rect);
// Whether the device addresses its surfaces the OpenGL way (bottom-left origin).
bool UsesOpenGLConventions(const GfxDevice& device);
// Whether pixel-exact projections need the half-texel offset (devices without OpenGL conventions).
bool NeedsHalfTexelOffset(const GfxDevice& device);
// Turns the rectangle upside down within the screen height when the device draws the back buffer
// flipped; unchanged while a render texture is active or for an OpenGL device without the
// off-screen projection flip. A rectangle reaching above the screen is clipped there.
RectInt FlipViewportForDevice(GfxDevice& device, const RectInt& rect);
void SetViewportFromRect(const Rectf& rect);

// Orthographic matrix for left x, right x + width, bottom y, top y + height, near -1, far 100.
Matrix4x4f MakeOrthoForRect(const Rectf& rect);
// The device's half-texel offset, when it needs one.
void ApplyHalfTexelOffset(bool invert, Matrix4x4f& matrix);
// The half-texel shift itself: half a pixel left, and up or down by the target kind and invert.
void OffsetByHalfTexel(bool invert, bool renderTextureActive, Matrix4x4f& matrix);
void LoadPixelMatrix(const Rectf& rect, GfxDevice& device, bool setIdentityView, bool invert);
void LoadOrthoUnitMatrix(float zNear, float zFar, bool noOffset);
// The viewport and a pixel projection over the whole window, identity view.
void LoadFullWindowPixelMatrix();

// The device's world, view and projection matrices, loaded back when the scope ends.
class SavedDeviceMatrices
{
public:
    SavedDeviceMatrices();
    ~SavedDeviceMatrices();
    SavedDeviceMatrices(const SavedDeviceMatrices&) = delete;
    SavedDeviceMatrices& operator=(const SavedDeviceMatrices&) = delete;

private:
    Matrix4x4f m_World;
    Matrix4x4f m_View;
    Matrix4x4f m_Projection;
};

// Publishes the six world-space planes of the device's projection x view as
// "tarnu_CameraWorldClipPlanes0" to 5 (left, right, bottom, top, near, far).
void UpdateCameraWorldClipPlanes();
