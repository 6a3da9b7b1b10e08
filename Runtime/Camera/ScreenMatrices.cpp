/*
 * Converts float rectangles into device viewports and loads the projections for drawing in pixels
 * or in a unit square. The viewport path rounds first and then flips for the device; the
 * projection path builds an orthographic matrix, shifts it by half a texel where needed and loads
 * it. Both depend on which render texture is active, so the target has to be set before these
 * functions are called. SavedDeviceMatrices brackets such drawing, and restoring also publishes
 * the camera clip planes again.
 */
#include "Runtime/Camera/ScreenMatrices.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ProjectionPlanes.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/ScreenManager.h"

// For example x = 10.5 gives 11 and x = -0.6 gives -1, while a width of 99.6 gives 100. A negative
// size becomes 0 through the max, which also keeps a negative float out of the unsigned
// conversion, where the result would be undefined.
RectInt RoundRectToInt(const Rectf& rect)
{
    return RectInt{static_cast<int>(std::floor(rect.x + 0.5f)), static_cast<int>(std::floor(rect.y + 0.5f)),
                   static_cast<int>(static_cast<unsigned>(std::max(0.0f, rect.width + 0.5f))),
                   static_cast<int>(static_cast<unsigned>(std::max(0.0f, rect.height + 0.5f)))};
}

bool UsesOpenGLConventions(const GfxDevice& device)
{
    return device.GetRenderer() == kGfxRendererOpenGLES || device.GetRenderer() == kGfxRendererOpenGLES20;
}

bool NeedsHalfTexelOffset(const GfxDevice& device)
{
    return !UsesOpenGLConventions(device);
}

RectInt FlipViewportForDevice(GfxDevice& device, const RectInt& rect)
{
    if (device.GetActiveRenderTexture() != nullptr)
        return rect;
    if (UsesOpenGLConventions(device) && !device.GetOffscreenProjectionFlip())
        return rect;
    ScreenManager* screen = ScreenManagerPointer();
    // With a screen height of 600, y = 50 and height 100 give above = 550, so the result spans 450
    // to 550. With y = 550 the span would be -50 to 50; it is cut to start at 0 and the height
    // shrinks to 50.
    int above = (screen != nullptr ? screen->GetHeight() : 0) - rect.y;
    int low = std::min(above - rect.height, above);
    int high = std::max(above - rect.height, above);
    int y = std::max(0, low);
    return RectInt{rect.x, y, rect.width, high - y};
}

void SetViewportFromRect(const Rectf& rect)
{
    GfxDevice& device = CurrentGfxDevice();
    RectInt viewport = FlipViewportForDevice(device, RoundRectToInt(rect));
    device.ApplyViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

// Width and height are divisors and must not be zero. For a rectangle at 0, 0 of 640 x 480, x = 0
// maps to -1 and x = 640 to 1. In depth, z = 1 maps to -1 and z = -100 to 1.
Matrix4x4f MakeOrthoForRect(const Rectf& rect)
{
    Matrix4x4f m;
    m.MakeZero();
    m.Get(0, 0) = 2.0f / rect.width;
    m.Get(1, 1) = 2.0f / rect.height;
    m.Get(2, 2) = -2.0f / 101.0f;
    m.Get(0, 3) = -(2.0f * rect.x + rect.width) / rect.width;
    m.Get(1, 3) = -(2.0f * rect.y + rect.height) / rect.height;
    m.Get(2, 3) = -99.0f / 101.0f;
    m.Get(3, 3) = 1.0f;
    return m;
}

void OffsetByHalfTexel(bool invert, bool renderTextureActive, Matrix4x4f& matrix)
{
    float vertical = renderTextureActive ? 0.5f : -0.5f;
    // In a matrix from MakeOrthoForRect the diagonal is 2 / size, so half of it is half a pixel in
    // clip units: 1 / 640 for a width of 640. The vertical shift goes down for a render texture
    // and up for the back buffer; invert swaps the two.
    matrix.Get(0, 3) -= 0.5f * matrix.Get(0, 0);
    matrix.Get(1, 3) -= (invert ? -vertical : vertical) * matrix.Get(1, 1);
}

void ApplyHalfTexelOffset(bool invert, Matrix4x4f& matrix)
{
    GfxDevice& device = CurrentGfxDevice();
    if (NeedsHalfTexelOffset(device))
        OffsetByHalfTexel(invert, device.GetActiveRenderTexture() != nullptr, matrix);
}

// device should be the current device, because ApplyHalfTexelOffset takes its rules from
// CurrentGfxDevice. Without setIdentityView the view matrix already loaded stays in force.
void LoadPixelMatrix(const Rectf& rect, GfxDevice& device, bool setIdentityView, bool invert)
{
    Matrix4x4f projection = MakeOrthoForRect(rect);
    ApplyHalfTexelOffset(invert, projection);
    device.LoadProjectionMatrix(projection);
    if (setIdentityView)
    {
        Matrix4x4f identity;
        device.LoadViewMatrix(identity.MakeIdentity());
    }
}

void LoadOrthoUnitMatrix(float zNear, float zFar, bool noOffset)
{
    GfxDevice& device = CurrentGfxDevice();
    float dx = 0.0f, dy = 0.0f;
    if (NeedsHalfTexelOffset(device) && !noOffset)
    {
        // The half pixel is measured from the viewport in force, so that must be set first. An 800
        // x 600 viewport gives dx = 0.000625 and dy of about 0.000833. A zero size gives no offset
        // on that axis instead of a division by zero.
        int viewport[4] = {};
        device.ReadViewport(viewport);
        dx = viewport[2] != 0 ? 0.5f / viewport[2] : 0.0f;
        dy = viewport[3] != 0 ? 0.5f / viewport[3] : 0.0f;
        if (device.GetActiveRenderTexture() == nullptr)
            dy = -dy;
    }
    Matrix4x4f projection;
    // Moving the window right by dx moves the image left, the same direction as in
    // OffsetByHalfTexel.
    projection.MakeOrtho(dx, dx + 1.0f, dy, dy + 1.0f, zNear, zFar);
    device.LoadProjectionMatrix(projection);
    Matrix4x4f identity;
    device.LoadViewMatrix(identity.MakeIdentity());
}

void LoadFullWindowPixelMatrix()
{
    GfxDevice& device = CurrentGfxDevice();
    Rectf window = GetRenderWindowRect();
    RectInt viewport = FlipViewportForDevice(device, RoundRectToInt(window));
    device.ApplyViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    LoadPixelMatrix(window, device, true, false);
}

SavedDeviceMatrices::SavedDeviceMatrices()
{
    GfxDevice& device = CurrentGfxDevice();
    m_World = device.ReadWorldMatrix();
    m_View = device.ReadViewMatrix();
    m_Projection = device.ReadProjectionMatrix();
}

SavedDeviceMatrices::~SavedDeviceMatrices()
{
    GfxDevice& device = CurrentGfxDevice();
    device.LoadViewMatrix(m_View);
    device.LoadWorldMatrix(m_World);
    device.LoadProjectionMatrix(m_Projection);
    // Comes last because it reads the view and projection back from the device.
    UpdateCameraWorldClipPlanes();
}

void UpdateCameraWorldClipPlanes()
{
    // The parameter index is kept between calls; while it is negative the lookup is repeated and
    // nothing is published. The six planes take consecutive indices from it.
    static int firstPlane = -1;
    if (firstPlane < 0 && !LookupBuiltinVectorParam("tarnu_CameraWorldClipPlanes0", firstPlane))
        return;
    GfxDevice& device = CurrentGfxDevice();
    // The product takes world points to clip space, so the planes extracted from it are in world
    // space.
    Matrix4x4f viewProjection = device.ReadDeviceProjectionMatrix() * device.ReadViewMatrix();
    Plane planes[kFrustumPlaneCount];
    ExtractProjectionPlanes(viewProjection, planes);
    BuiltinShaderParamValues& values = device.GetBuiltinParamValues();
    for (int i = 0; i < kFrustumPlaneCount; ++i)
        values.SetVectorParam(firstPlane + i, Vector4f(planes[i].normal, planes[i].distance));
}
