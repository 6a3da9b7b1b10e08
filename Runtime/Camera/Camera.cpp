/*
 * Turns a camera's fields, transform and target into matrices, pixel rectangles and converted
 * points. View, projection and their product are cached: field setters and the transform message
 * raise dirty flags, and the getters rebuild on the next read, so matrices are read through the
 * getters and not from the members. A script's matrix or aspect clears the matching implicit flag,
 * which stops the rebuild until the reset call. Rectangles start from the target's size, are
 * scaled by the normalized viewport and feed both the automatic aspect and the point conversions.
 * A change of target also registers the camera again with the render manager.
 */
#include "Runtime/Camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Camera/BuiltinRenderLoops.h"
#include "Runtime/Camera/CameraRenderTargetHooks.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/ProjectionPlanes.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::Behaviour;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
constexpr float kMinimumNear = 0.01f;
constexpr int kForwardRenderingPath = 1;
const char kHDRWithMultisampling[] =
    "HDR and MultisampleAntiAliasing (in Forward Rendering Path) is not supported. This camera will render without HDR "
    "buffers. Disable Antialiasing in the Quality settings if you want to use HDR.";
const char kHDRUnsupported[] = "HDR RenderTexture format is not supported on this platform. This camera will render without HDR buffers.";

// The unchecked cast relies on InitializeClass registering this handler for ClassID_Camera.
void CameraTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<Camera*>(receiver)->MarkViewDirty();
}

// Null when the camera has no game object, so callers need a fallback. The const_cast serves a
// lookup and changes nothing here.
Transform* TransformOf(const Camera& camera)
{
    GameObject* gameObject = const_cast<Camera&>(camera).GetGameObject();
    return gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
}

bool IsFiniteMatrix(const Matrix4x4f& m)
{
    for (int i = 0; i < 16; ++i)
    {
        if (!std::isfinite(m[i]))
            return false;
    }
    return true;
}

// The inverse; false (out zero) when the matrix is singular or not finite.
bool InvertChecked(const Matrix4x4f& in, Matrix4x4f& out)
{
    // The result is tested as well as the input, because inverting a nearly singular finite matrix
    // can overflow to infinity.
    if (IsFiniteMatrix(in) && InvertMatrixGeneral(in, out) && IsFiniteMatrix(out))
        return true;
    out.MakeZero();
    return false;
}

// Signed distance of the plane ax + by + cz + d = 0 from the origin, for a normal of any length:
// (0, 0, -3, -3) gives -3 / 3 = -1. A zero normal gives 0 instead of a division by zero.
float PlaneDistance(float a, float b, float c, float d)
{
    float length = std::sqrt(a * a + b * b + c * c);
    return length > 0.0f ? d / length : 0.0f;
}
}

Camera::Camera(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_RenderLoop(nullptr), m_TargetBuffersTexture(nullptr), m_DepthTexture(nullptr),
      m_DepthNormalsTexture(nullptr), m_CurrentTargetTexture(nullptr), m_IntermediateRenderers(kMemDynamicArray),
      m_EventMask(0xffffffffu), m_Velocity(Vector3f::zero), m_LastPosition(Vector3f::zero), m_Aspect(1.0f), m_SortMode(0),
      m_CubeFace(-1), m_DepthTextureMode(0), m_ImplicitWorldToCamera(true), m_ImplicitProjection(true), m_ImplicitAspect(true),
      m_OcclusionCulling(true), m_LayerCullSpherical(false), m_HDRActive(false), m_IsRendering(false)
{
    m_WorldToCamera.MakeIdentity();
    m_Projection.MakeIdentity();
    m_WorldToClip.MakeIdentity();
    std::fill(m_LayerCullDistances, m_LayerCullDistances + kLayerCount, 0.0f);
    // Fills the fields that the initializer list leaves out, among them the clip distances and the
    // dirty flags, so the identity matrices above are replaced on first read. Inside a constructor
    // the virtual call runs Camera's own version.
    ResetToDefaults();
    // Made last, so that the loop receives a camera whose fields are all set.
    m_RenderLoop = new RenderLoop(*this);
}

Camera::~Camera()
{
    delete m_RenderLoop;
    ClearIntermediateRenderers(m_IntermediateRenderers);
}

void Camera::InitializeClass()
{
    RegisterClassFieldRenameRules("Camera");
    SetRenderLoopFactory(&BuiltinRenderLoopFactory());
    SetRenderTargetHooks(&GetCameraRenderTargetHooks());
    // Without this handler a moved transform would leave the cached view at the old pose.
    AddMessageHandlerForClass(ClassID_Camera, kOnTransformChanged, CameraTransformChanged, kIntMessageParameter);
}

// Leaves the aspect, the implicit flags, the targets and the layer cull distances as they are; the
// constructor sets up those that need a starting value.
void Camera::ResetToDefaults()
{
    Behaviour::ResetToDefaults();
    m_ClearFlags = kClearSkybox;
    m_BackGroundColor = ColorRGBAf(49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f);
    m_NormalizedViewPortRect = Rectf(0.0f, 0.0f, 1.0f, 1.0f);
    m_CullingMask.m_Bits = 0xffffffffu;
    m_NearClip = 0.3f;
    m_FarClip = 1000.0f;
    m_FieldOfView = 60.0f;
    m_Orthographic = false;
    m_OrthographicSize = 100.0f;
    m_Depth = 0.0f;
    m_RenderingPath = -1;
    m_HDR = false;
    m_SortMode = 0;
    m_HDRActive = false;
    m_WorldToCameraDirty = m_ProjectionDirty = m_WorldToClipDirty = true;
}

void Camera::CheckConsistency()
{
    Behaviour::CheckConsistency();
    m_RenderingPath = std::clamp(m_RenderingPath, -1, 2);
    // An orthographic near plane is not limited and may be zero or negative; a perspective
    // projection needs a positive one.
    if (!m_Orthographic && m_NearClip < kMinimumNear)
        m_NearClip = kMinimumNear;
    // Runs after the near plane is corrected, since it builds on it: near 0.3 with far 0.1 gives
    // far 0.31.
    m_FarClip = std::max(m_FarClip, m_NearClip + kMinimumNear);
}

void Camera::PostLoadAwake(int mode)
{
    Behaviour::PostLoadAwake(mode);
    if (!(mode & 1) && IsAttached())
        ReregisterWithManager();
    // Loading writes the fields directly, past the setters that would have raised these flags.
    m_WorldToCameraDirty = m_ProjectionDirty = m_WorldToClipDirty = true;
    if (m_ImplicitAspect)
        ResetAspect();
    if (!m_HDR)
        return;
    // The checks from here on only log; m_HDR keeps its loaded value.
    QualitySettings* quality = QualitySettingsInstance();
    // A path of -1 defers to the player settings, or to forward (1) when there are none.
    int path = m_RenderingPath != -1 ? m_RenderingPath : (PlayerSettingsInstance() != nullptr ? GetPlayerSettings().m_RenderingPath : 1);
    if (quality != nullptr && quality->GetCurrentLevel().antiAliasing > 0 && path == kForwardRenderingPath)
        LogWarningString(kHDRWithMultisampling, __LINE__, GetInstanceID());
    if (HasCurrentGfxDevice())
    {
        int format = CurrentGfxDevice().ResolveDefaultHDRFormat();
        if (format < 0 || format >= kRenderTextureFormatCount || !gGraphicsCaps.supportedRenderTextureFormats[format])
            LogWarningString(kHDRUnsupported, __LINE__, GetInstanceID());
    }
}

// ---- Registration ----

void Camera::AttachToManager()
{
    if (RenderManager* manager = RenderManagerInstance())
        manager->AddCamera(*this);
    if (m_ImplicitAspect)
        ResetAspect();
    Transform* transform = TransformOf(*this);
    // Velocity tracking starts from the present position, so a position kept from an earlier
    // attachment does not count as movement.
    m_LastPosition = transform != nullptr ? transform->GetWorldPosition() : Vector3f::zero;
    m_Velocity = Vector3f::zero;
}

void Camera::DetachFromManager()
{
    if (RenderManager* manager = RenderManagerInstance())
        manager->RemoveCamera(*this);
}

void Camera::ReregisterWithManager()
{
    if (RenderManager* manager = RenderManagerInstance())
    {
        manager->RemoveCamera(*this);
        manager->AddCamera(*this);
    }
}

void Camera::SetTargetBuffers(TextureID textureID, RenderSurfaceHandle color, RenderSurfaceHandle depth, RenderTexture* owner)
{
    // A valid id is enough to identify the target. When both ids are invalid the surfaces decide,
    // so two different pairs of surfaces without a texture id are still told apart.
    if (textureID == m_TargetTextureID &&
        (textureID.IsValid() || (color == m_TargetColorSurface && depth == m_TargetDepthSurface)))
        return;
    StoreTargetBuffers(textureID, color, depth, owner);
}

void Camera::StoreTargetBuffers(TextureID textureID, RenderSurfaceHandle color, RenderSurfaceHandle depth, RenderTexture* owner)
{
    // Read before the assignments below, which overwrite the id and the owner it tests.
    bool hadTarget = m_TargetTextureID.IsValid() || m_TargetBuffersTexture != nullptr || m_TargetTexture.Resolve() != nullptr;
    m_TargetTextureID = textureID;
    m_TargetColorSurface = color;
    m_TargetDepthSurface = depth;
    m_TargetBuffersTexture = owner;
    if (!IsAttached())
        return;
    // Sampled before the camera is taken out of the manager and added back; the current camera is
    // set again only if there is still a target.
    bool wasCurrent = GetCurrentCamera() == this;
    ReregisterWithManager();
    if (wasCurrent && hadTarget && (m_TargetTexture.Resolve() != nullptr || m_TargetBuffersTexture != nullptr))
        GetRenderManager().SetCurrentCamera(this);
}

void Camera::SetTargetTexture(RenderTexture* texture)
{
    PPtr<RenderTexture> target(texture);
    TextureID id = texture != nullptr ? texture->GetTextureID() : TextureID();
    if (target == m_TargetTexture)
    {
        // The same texture may have gained its id since the last call. If nothing changed,
        // SetTargetBuffers returns at once.
        SetTargetBuffers(id, RenderSurfaceHandle(), RenderSurfaceHandle(), nullptr);
        return;
    }
    // A new texture moves the camera between the lists even before the texture has its GPU side
    // (and its id): the lists go by the texture reference.
    m_TargetTexture = target;
    // Calls the storing step directly, because SetTargetBuffers would return early when the old
    // and new ids are both invalid and no surfaces are set, and the camera would stay in its old
    // list.
    StoreTargetBuffers(id, RenderSurfaceHandle(), RenderSurfaceHandle(), nullptr);
}

// ---- Fields ----

void Camera::SetNear(float value) { m_NearClip = value; MarkProjectionDirty(); }
// The field setters store the value as given; the limits in CheckConsistency are not applied here.
void Camera::SetFar(float value) { m_FarClip = value; MarkProjectionDirty(); }
void Camera::SetFov(float degrees) { m_FieldOfView = degrees; MarkProjectionDirty(); }
void Camera::SetOrthographicSize(float size) { m_OrthographicSize = size; MarkProjectionDirty(); }
void Camera::SetOrthographic(bool orthographic) { m_Orthographic = orthographic; MarkProjectionDirty(); }

void Camera::SetLayerCullDistances(const float distances[kLayerCount])
{
    std::copy(distances, distances + kLayerCount, m_LayerCullDistances);
}

void Camera::SetReplacementShader(PPtr<Shader> shader, const std::string& tag)
{
    m_ReplacementShader = shader;
    m_ReplacementTag = tag;
}

// ---- Aspect and viewport ----

void Camera::SetAspect(float aspect)
{
    m_Aspect = aspect;
    MarkProjectionDirty();
    m_ImplicitAspect = false;
}

// Divides the clipped pixel viewport: a full 1920 x 1080 target gives about 1.78, its left half
// 960 / 1080, about 0.89. The flag is set again so that later viewport changes keep updating the
// aspect.
void Camera::ResetAspect()
{
    Rectf viewport = GetScreenViewportRect(true);
    m_Aspect = viewport.height != 0.0f ? viewport.width / viewport.height : 1.0f;
    MarkProjectionDirty();
    m_ImplicitAspect = true;
}

void Camera::SetNormalizedViewportRect(const Rectf& rect)
{
    m_NormalizedViewPortRect = rect;
    if (m_ImplicitAspect)
        ResetAspect();
}

// The target texture wins over a target surface, and that over the window. Only the window can
// have an origin other than zero.
Rectf Camera::GetTargetRect(bool leaveOutWindowOrigin) const
{
    if (RenderTexture* texture = m_TargetTexture.Resolve())
        return Rectf(0.0f, 0.0f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    if (m_TargetColorSurface.IsValid() && HasCurrentGfxDevice())
    {
        int width = 0, height = 0;
        CurrentGfxDevice().GetRenderSurfaceSize(m_TargetColorSurface, width, height);
        return Rectf(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    }
    Rectf window = GetRenderWindowRect();
    if (leaveOutWindowOrigin)
        window.x = window.y = 0.0f;
    return window;
}

Rectf Camera::GetScreenViewportRect(bool leaveOutWindowOrigin) const
{
    Rectf target = GetTargetRect(leaveOutWindowOrigin);
    const Rectf& n = m_NormalizedViewPortRect;
    // With a normalized rectangle (0.5, 0, 1, 1) on an 800 x 600 target this gives (400, 0, 800,
    // 600), which the clipping cuts to a width of 400.
    Rectf rect(target.x + n.x * target.width, target.y + n.y * target.height, n.width * target.width, n.height * target.height);
    rect.Intersect(target);
    return rect;
}

void Camera::SetScreenViewportRect(const Rectf& pixels)
{
    Rectf target = GetTargetRect(true);
    // On an 800 x 600 target, pixels (200, 150, 400, 300) become (0.25, 0.25, 0.5, 0.5). A target
    // without area would mean dividing by zero, so the viewport becomes empty and IsValidToRender
    // then fails.
    if (target.width > 0.0f && target.height > 0.0f)
        m_NormalizedViewPortRect = Rectf(pixels.x / target.width, pixels.y / target.height, pixels.width / target.width,
                                         pixels.height / target.height);
    else
        m_NormalizedViewPortRect = Rectf(0.0f, 0.0f, 0.0f, 0.0f);
    if (m_ImplicitAspect)
        ResetAspect();
}

Rectf Camera::GetRenderRectangle() const
{
    if (m_CurrentTargetTexture != nullptr && m_CurrentTargetTexture != m_TargetTexture.Resolve())
        return Rectf(0.0f, 0.0f, static_cast<float>(m_CurrentTargetTexture->GetWidth()),
                     static_cast<float>(m_CurrentTargetTexture->GetHeight()));
    return GetScreenViewportRect(false);
}

RectInt Camera::GetPixelViewport() const
{
    return RoundRectToInt(GetScreenViewportRect(true));
}

// ---- Matrices ----

void Camera::BuildProjection(float zNear, float zFar, Matrix4x4f& out) const
{
    if (m_Orthographic)
    {
        // The orthographic size is half the height of the view: size 5 with aspect 2 spans -10 to
        // 10 across and -5 to 5 up.
        float s = m_OrthographicSize;
        out.MakeOrtho(-s * m_Aspect, s * m_Aspect, -s, s, zNear, zFar);
    }
    else
        out.MakePerspective(m_FieldOfView, m_Aspect, zNear, zFar);
}

const Matrix4x4f& Camera::GetProjectionMatrix()
{
    // Under a script's matrix the dirty flag may stay raised without effect; ResetProjectionMatrix
    // then lets the rebuild happen.
    if (m_ProjectionDirty && m_ImplicitProjection)
    {
        BuildProjection(m_NearClip, m_FarClip, m_Projection);
        m_ProjectionDirty = false;
    }
    return m_Projection;
}

// Built from the fields even while a script's projection is in use, and not cached.
void Camera::GetProjectionMatrixWithNear(float zNear, Matrix4x4f& out) const
{
    BuildProjection(zNear, m_FarClip, out);
}

void Camera::GetProjectionMatrixWithNearFar(float zNear, float zFar, Matrix4x4f& out) const
{
    BuildProjection(zNear, zFar, out);
}

const Matrix4x4f& Camera::GetWorldToCameraMatrix()
{
    if (m_WorldToCameraDirty && m_ImplicitWorldToCamera)
    {
        // The transform looks along +z but view space looks along -z, so z is negated after the
        // move into local space: a point 5 units ahead gets view z = -5. Scale is left out so that
        // a scaled object does not distort the view.
        Matrix4x4f flip;
        flip.MakeScale(Vector3f(1.0f, 1.0f, -1.0f));
        Transform* transform = TransformOf(*this);
        m_WorldToCamera = transform != nullptr ? flip * transform->GetWorldToLocalMatrixNoScale() : flip;
        m_WorldToCameraDirty = false;
    }
    return m_WorldToCamera;
}

const Matrix4x4f& Camera::GetWorldToClipMatrix()
{
    if (m_WorldToClipDirty)
    {
        // The view is applied first, then the projection. A change to either factor must raise
        // m_WorldToClipDirty, or this product goes stale.
        m_WorldToClip = GetProjectionMatrix() * GetWorldToCameraMatrix();
        m_WorldToClipDirty = false;
    }
    return m_WorldToClip;
}

Matrix4x4f Camera::GetCameraToWorldMatrix()
{
    Matrix4x4f out;
    InvertChecked(GetWorldToCameraMatrix(), out);
    return out;
}

bool Camera::GetClipToWorldMatrix(Matrix4x4f& out)
{
    return InvertChecked(GetWorldToClipMatrix(), out);
}

void Camera::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_Projection = matrix;
    m_ImplicitProjection = false;
    // The product still holds the former projection, so it must be rebuilt although m_Projection
    // itself is now fixed.
    m_WorldToClipDirty = true;
}

void Camera::ResetProjectionMatrix()
{
    m_ImplicitProjection = true;
    MarkProjectionDirty();
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4f& matrix)
{
    m_WorldToCamera = matrix;
    m_ImplicitWorldToCamera = false;
    m_WorldToClipDirty = true;
}

void Camera::ResetWorldToCameraMatrix()
{
    m_ImplicitWorldToCamera = true;
    MarkViewDirty();
}

float Camera::GetProjectionNear()
{
    const Matrix4x4f& m = GetProjectionMatrix();
    bool skewed = m.Get(0, 1) != 0.0f || m.Get(0, 2) != 0.0f || m.Get(1, 0) != 0.0f || m.Get(1, 2) != 0.0f ||
                  m.Get(2, 0) != 0.0f || m.Get(2, 1) != 0.0f;
    // The plane formula is used only for a script's matrix without skew terms; an off-centre one,
    // with (0, 2) or (1, 2) set, falls back to the field.
    if (m_ImplicitProjection || skewed)
        return m_NearClip;
    // The near plane is row 2 plus row 3, for clip depth from -w to w. With rows (0, 0, -2, -3)
    // and (0, 0, -1, 0) the sum is (0, 0, -3, -3), whose distance -1 is negated to a near of 1.
    return -PlaneDistance(m.Get(2, 0) + m.Get(3, 0), m.Get(2, 1) + m.Get(3, 1), m.Get(2, 2) + m.Get(3, 2), m.Get(2, 3) + m.Get(3, 3));
}

float Camera::GetProjectionFar()
{
    const Matrix4x4f& m = GetProjectionMatrix();
    bool skewed = m.Get(0, 1) != 0.0f || m.Get(0, 2) != 0.0f || m.Get(1, 0) != 0.0f || m.Get(1, 2) != 0.0f ||
                  m.Get(2, 0) != 0.0f || m.Get(2, 1) != 0.0f;
    if (m_ImplicitProjection || skewed)
        return m_FarClip;
    // The far plane is row 3 minus row 2: the same two rows give (0, 0, 1, 3), a far distance of
    // 3.
    return PlaneDistance(m.Get(3, 0) - m.Get(2, 0), m.Get(3, 1) - m.Get(2, 1), m.Get(3, 2) - m.Get(2, 2), m.Get(3, 3) - m.Get(2, 3));
}

bool Camera::IsValidToRender()
{
    Rectf viewport = GetScreenViewportRect(true);
    if (viewport.width <= 0.0f || viewport.height <= 0.0f)
        return false;
    Matrix4x4f inverse;
    // The matrix is mere scratch space here; what counts is that both inversions succeed.
    return InvertChecked(GetWorldToCameraMatrix(), inverse) && GetClipToWorldMatrix(inverse);
}

// ---- Conversions ----

Vector3f Camera::WorldToScreenPoint(const Vector3f& point, bool* ok)
{
    Vector3f out(0.0f, 0.0f, 0.0f);
    Matrix4x4f cameraToWorld;
    // Projecting forward needs a finite world-to-clip matrix but not its inverse, unlike
    // ScreenToWorldPoint.
    bool success = InvertChecked(GetWorldToCameraMatrix(), cameraToWorld) && IsFiniteMatrix(GetWorldToClipMatrix()) &&
                   ProjectPoint(point, cameraToWorld, GetWorldToClipMatrix(), GetPixelViewport(), out);
    if (!success)
        out = Vector3f(0.0f, 0.0f, 0.0f);
    if (ok != nullptr)
        *ok = success;
    return out;
}

Vector3f Camera::ScreenToWorldPoint(const Vector3f& point, bool* ok)
{
    Vector3f out(0.0f, 0.0f, 0.0f);
    Matrix4x4f cameraToWorld, clipToWorld;
    RectInt viewport = GetPixelViewport();
    // The viewport test comes first, as a viewport that rounds to zero pixels cannot be mapped
    // back.
    bool success = viewport.width > 0 && viewport.height > 0 && InvertChecked(GetWorldToCameraMatrix(), cameraToWorld) &&
                   GetClipToWorldMatrix(clipToWorld) && UnprojectPoint(point, cameraToWorld, clipToWorld, viewport, out);
    if (!success)
        out = Vector3f(0.0f, 0.0f, 0.0f);
    if (ok != nullptr)
        *ok = success;
    return out;
}

Vector3f Camera::ScreenToViewportPoint(const Vector3f& point) const
{
    RectInt viewport = GetPixelViewport();
    if (viewport.width == 0 || viewport.height == 0)
        return Vector3f(0.0f, 0.0f, 0.0f);
    // For a viewport (100, 0, 400, 300), the screen point (300, 150) becomes (0.5, 0.5); z passes
    // through unchanged.
    return Vector3f((point.x - viewport.x) / viewport.width, (point.y - viewport.y) / viewport.height, point.z);
}

Vector3f Camera::ViewportToScreenPoint(const Vector3f& point) const
{
    RectInt viewport = GetPixelViewport();
    return Vector3f(viewport.x + point.x * viewport.width, viewport.y + point.y * viewport.height, point.z);
}

Vector3f Camera::WorldToViewportPoint(const Vector3f& point)
{
    // A failed projection is not reported here: its zero point is converted like any other.
    return ScreenToViewportPoint(WorldToScreenPoint(point));
}

Vector3f Camera::ViewportToWorldPoint(const Vector3f& point)
{
    return ScreenToWorldPoint(ViewportToScreenPoint(point));
}

Ray Camera::ScreenPointToRay(const Vector2f& point)
{
    // Two points under the same pixel, one unit of depth apart, give the direction, which works
    // for perspective and orthographic views alike. The ray starts at the near distance, not at
    // the camera.
    bool nearOK = false, farOK = false;
    Vector3f p1 = ScreenToWorldPoint(Vector3f(point.x, point.y, m_NearClip), &nearOK);
    Vector3f p2 = ScreenToWorldPoint(Vector3f(point.x, point.y, m_NearClip + 1.0f), &farOK);
    if (nearOK && farOK)
        return Ray(p1, Normalize(p2 - p1));
    Transform* transform = TransformOf(*this);
    // If either point fails, the ray starts at the camera's position and runs along world z.
    return Ray(transform != nullptr ? transform->GetWorldPosition() : Vector3f::zero, Vector3f(0.0f, 0.0f, 1.0f));
}

float Camera::GetViewportWorldWidthAtFarPlane()
{
    RectInt viewport = GetPixelViewport();
    // Measures between two corners on the same viewport edge at the far distance: a 60 degree
    // field of view with aspect 1 and far 1000 gives about 1155. If both conversions fail, both
    // points are zero and so is the width.
    Vector3f left = ScreenToWorldPoint(Vector3f(static_cast<float>(viewport.x), static_cast<float>(viewport.y), m_FarClip));
    Vector3f right = ScreenToWorldPoint(Vector3f(static_cast<float>(viewport.x + viewport.width), static_cast<float>(viewport.y), m_FarClip));
    return Magnitude(right - left);
}
