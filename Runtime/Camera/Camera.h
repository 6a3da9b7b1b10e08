#pragma once
// Camera: the component that looks at the scene. It owns the view and projection of one view
// point (derived from its transform and fields, or set by a script), the rectangle of the screen or
// render texture it fills, how that area is cleared, which layers it sees, its order among cameras
// and the render texture it draws into; it converts between world, viewport and screen points and
// registers with the render manager while enabled and active. A camera whose matrices cannot be
// inverted is not valid to render, and its conversions give the zero point. Main thread only.

#include <cstdint>
#include <string>

#include "Runtime/BaseClasses/LayerBitField.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/Behaviour.h"

class RenderTexture;
class Shader;
namespace Tarnu
{
class Material;
}
class RenderLoop;

class Camera : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_Camera;
    enum { kLayerCount = 32 };
    enum ClearFlags { kClearSkybox = 1, kClearSolidColor = 2, kClearDepthOnly = 3, kClearNothing = 4 };
    enum DepthTextureMode { kDepthTexture = 1, kDepthNormalsTexture = 2 };
    // Flags of Render and SetupRender: asked for by a script (renders even when disabled); bind the
    // target and viewport; prepare the image-filter textures; (StandaloneRender) leave the device
    // state as the render left it; draw into the image filters' last target.
    enum RenderFlags
    {
        kRenderFlagExplicit = 1,
        kRenderFlagSetTarget = 2,
        kRenderFlagPrepareImageFilters = 4,
        kRenderFlagDontRestoreState = 8,
        kRenderFlagLastFilterTarget = 0x10
    };

    Camera(MemoryLabel label, ObjectCreationMode mode);
    ~Camera() override;

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    // The rendering path clamped to -1..2; a perspective near plane at least 0.01; far at least
    // near + 0.01.
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    void AttachToManager() override;
    void DetachFromManager() override;

    // Class callbacks: the transform message handler and the "is ortho graphic" rename.
    static void InitializeClass();

    // ---- Fields ----
    float GetNear() const { return m_NearClip; }
    void SetNear(float value);
    float GetFar() const { return m_FarClip; }
    void SetFar(float value);
    float GetFov() const { return m_FieldOfView; }
    void SetFov(float degrees);
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    bool GetOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic);
    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    uint32_t GetCullingMask() const { return m_CullingMask.m_Bits; }
    void SetCullingMask(uint32_t mask) { m_CullingMask.m_Bits = mask; }
    uint32_t GetEventMask() const { return m_EventMask; }
    void SetEventMask(uint32_t mask) { m_EventMask = mask; }
    const ColorRGBAf& GetBackgroundColor() const { return m_BackGroundColor; }
    void SetBackgroundColor(const ColorRGBAf& color) { m_BackGroundColor = color; }
    int GetClearFlags() const { return static_cast<int>(m_ClearFlags); }
    void SetClearFlags(int flags) { m_ClearFlags = static_cast<uint32_t>(flags); }
    int GetRenderingPath() const { return m_RenderingPath; }
    void SetRenderingPath(int path) { m_RenderingPath = path; }
    bool GetHDR() const { return m_HDR; }
    void SetHDR(bool hdr) { m_HDR = hdr; }
    // Whether this render uses high-dynamic-range buffers (decided when the render is set up).
    bool IsHDRActive() const { return m_HDRActive; }
    const float* GetLayerCullDistances() const { return m_LayerCullDistances; }
    void SetLayerCullDistances(const float distances[kLayerCount]);
    bool GetLayerCullSpherical() const { return m_LayerCullSpherical; }
    void SetLayerCullSpherical(bool spherical) { m_LayerCullSpherical = spherical; }
    bool GetUseOcclusionCulling() const { return m_OcclusionCulling; }
    void SetUseOcclusionCulling(bool use) { m_OcclusionCulling = use; }
    int GetTransparencySortMode() const { return m_SortMode; }
    void SetTransparencySortMode(int mode) { m_SortMode = mode; }
    int GetDepthTextureMode() const { return m_DepthTextureMode; }
    void SetDepthTextureMode(int mode) { m_DepthTextureMode = mode; }
    int GetCubeFace() const { return m_CubeFace; }
    void SetCubeFace(int face) { m_CubeFace = face; }
    const Vector3f& GetVelocity() const { return m_Velocity; }
    PPtr<Shader> GetReplacementShader() const { return m_ReplacementShader; }
    const std::string& GetReplacementTag() const { return m_ReplacementTag; }
    void SetReplacementShader(PPtr<Shader> shader, const std::string& tag);

    // ---- Aspect and viewport ----
    float GetAspect() const { return m_Aspect; }
    // A script's aspect: kept until ResetAspect.
    void SetAspect(float aspect);
    // The aspect of the viewport (1 for a zero height), automatic again.
    void ResetAspect();
    const Rectf& GetNormalizedViewportRect() const { return m_NormalizedViewPortRect; }
    void SetNormalizedViewportRect(const Rectf& rect);
    // Pixels of the target (texture, target surface or window), clipped to it; with the flag the
    // window's origin is left out.
    Rectf GetScreenViewportRect(bool leaveOutWindowOrigin = true) const;
    void SetScreenViewportRect(const Rectf& pixels);
    // Pixel rectangle rounded for the device and the conversions.
    RectInt GetPixelViewport() const;
    // The area drawn into: the whole current render target when it is not the target texture (an
    // image-filter texture), else the viewport with the window origin.
    Rectf GetRenderRectangle() const;

    // ---- Matrices ----
    const Matrix4x4f& GetProjectionMatrix();
    const Matrix4x4f& GetWorldToCameraMatrix();
    const Matrix4x4f& GetWorldToClipMatrix();
    // The inverse of the world-to-camera matrix; the zero matrix when it cannot be inverted.
    Matrix4x4f GetCameraToWorldMatrix();
    // A script's projection: kept until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4f& matrix);
    void ResetProjectionMatrix();
    bool IsImplicitProjection() const { return m_ImplicitProjection; }
    // False while a script's view is in use.
    bool IsImplicitWorldToCamera() const { return m_ImplicitWorldToCamera; }
    // A script's view: kept until ResetWorldToCameraMatrix.
    void SetWorldToCameraMatrix(const Matrix4x4f& matrix);
    void ResetWorldToCameraMatrix();
    // The camera's own projection with other clip distances; the camera's state is untouched.
    void GetProjectionMatrixWithNear(float zNear, Matrix4x4f& out) const;
    void GetProjectionMatrixWithNearFar(float zNear, float zFar, Matrix4x4f& out) const;
    // The clip distances the projection really uses (those of an unskewed custom matrix).
    float GetProjectionNear();
    float GetProjectionFar();
    // Drawable: a viewport with area, and view and projection that can be inverted.
    bool IsValidToRender();

    // ---- Conversions (success flags false with the zero point) ----
    Vector3f WorldToScreenPoint(const Vector3f& point, bool* ok = nullptr);
    Vector3f ScreenToWorldPoint(const Vector3f& point, bool* ok = nullptr);
    Vector3f WorldToViewportPoint(const Vector3f& point);
    Vector3f ViewportToWorldPoint(const Vector3f& point);
    Vector3f ScreenToViewportPoint(const Vector3f& point) const;
    Vector3f ViewportToScreenPoint(const Vector3f& point) const;
    Ray ScreenPointToRay(const Vector2f& point);
    float GetViewportWorldWidthAtFarPlane();

    // ---- Targets ----
    PPtr<RenderTexture> GetTargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(RenderTexture* texture);
    void SetTargetBuffers(TextureID textureID, RenderSurfaceHandle color, RenderSurfaceHandle depth, RenderTexture* owner);
    RenderSurfaceHandle GetTargetColorSurface() const { return m_TargetColorSurface; }
    RenderSurfaceHandle GetTargetDepthSurface() const { return m_TargetDepthSurface; }
    RenderTexture* GetTargetBuffersTexture() const { return m_TargetBuffersTexture; }
    RenderTexture* GetCurrentTargetTexture() const { return m_CurrentTargetTexture; }
    void SetCurrentTargetTexture(RenderTexture* texture) { m_CurrentTargetTexture = texture; }

    // ---- Rendering ----
    // The frame's cull: the camera's own parameters, not standalone.
    void Cull();
    // Culls into this camera's visible nodes with the parameters of `parameters`, after sending
    // "OnPreCull". An inactive or disabled camera culls only when standalone.
    void CustomCull(Camera& parameters, bool standalone, bool useOcclusion);
    // Renders the visible nodes of the last cull with the replacement shader and tag (null: the
    // camera's own replacement, if any); a camera already rendering warns and returns.
    void Render(uint32_t flags, Shader* replacement = nullptr, const std::string& replacementTag = std::string());
    // A script's render of this camera now, outside the frame's camera passes: the scene is
    // prepared, the camera culled standalone and rendered with flags | 1; the device's viewport,
    // target, matrices and current camera are restored afterwards unless flags has 8.
    void StandaloneRender(uint32_t flags, Shader* replacement, const std::string& replacementTag);
    // Binds the current render target (flag 2), loads the matrices and the built-in camera values.
    void SetupRender(uint32_t flags);
    // Clear, the render loop (or customRender) and the messages around them, which are left out
    // when a replacement shader was passed in.
    typedef void (*CustomRenderFunction)(Camera& camera, RenderLoop& loop, const VisibleNodes& nodes, Shader* replacement,
                                         const std::string& replacementTag);
    void DoRender(CustomRenderFunction customRender, bool replacementPassed, Shader* replacement, const std::string& replacementTag);
    // HDR buffers for this render: asked for, supported by the device and no multisampling.
    bool CalculateUsingHDR() const;
    // The depth and depth-normals textures the depth texture mode asks for, published globally
    // until the render ends.
    void UpdateDepthTextures();

    bool IsCurrentlyRendering() const { return m_IsRendering; }
    // The path the render loop uses: vertex-lit (0) or forward (1); deferred lighting draws forward.
    int CalculateRenderingPath() const;
    // The material of an enabled Skybox component on the camera's game object, else the scene's
    // (RenderSettings); drawn only with clear flags 1.
    Tarnu::Material* GetSkyboxMaterial() const;
    void RenderSkybox();
    // The built-in camera, time and screen values of the shaders for this camera.
    void SetCameraShaderProps();
    RenderLoop& GetRenderLoop() { return *m_RenderLoop; }

    // ---- Image filters ----
    void AddImageFilter(const ImageFilter& filter);
    void RemoveImageFilter(Object* component, ImageFilterFunction function);
    // The opaque filter stage runs: the camera has opaque filters and no multisampled target.
    bool UsesOpaqueImageFilters() const;
    // Whether the camera draws straight into the back buffer, its filters then starting from a
    // copy: no opaque stage, target texture or target buffers, and multisampling or clear flags
    // other than skybox and solid colour.
    bool MustRenderToBackbuffer(bool opaqueStage) const;
    const VisibleNodes& GetVisibleNodes() const { return m_VisibleNodes; }
    bool IsImplicitAspect() const { return m_ImplicitAspect; }

    // ---- Temporary renderers drawn by this camera only ----
    IntermediateRendererList& GetIntermediateRenderers() { return m_IntermediateRenderers; }

    // The transform moved: the view and everything built on it are rebuilt on next use.
    void MarkViewDirty() { m_WorldToCameraDirty = m_WorldToClipDirty = true; }

private:
    void MarkProjectionDirty() { m_ProjectionDirty = m_WorldToClipDirty = true; }
    void BuildProjection(float zNear, float zFar, Matrix4x4f& out) const;
    // (0, 0, width, height) of the target, or the window rectangle.
    Rectf GetTargetRect(bool leaveOutWindowOrigin) const;
    // Both world-to-clip and its inverse, false when it cannot be inverted.
    bool GetClipToWorldMatrix(Matrix4x4f& out);
    void ReregisterWithManager();
    void StoreTargetBuffers(TextureID textureID, RenderSurfaceHandle color, RenderSurfaceHandle depth, RenderTexture* owner);
    void RenderDepthTexture(RenderTexture*& slot, int format, Shader* shader, const ColorRGBAf& clearColor, const char* name);
    void ReleaseDepthTextures();

    Matrix4x4f m_WorldToCamera;
    Matrix4x4f m_Projection;
    Matrix4x4f m_WorldToClip;
    // The culler empties the visible nodes when destroyed: it goes first.
    VisibleNodes m_VisibleNodes;
    Culler m_Culler;
    RenderLoop* m_RenderLoop;
    PPtr<RenderTexture> m_TargetTexture;
    RenderSurfaceHandle m_TargetColorSurface;
    RenderSurfaceHandle m_TargetDepthSurface;
    TextureID m_TargetTextureID;
    RenderTexture* m_TargetBuffersTexture;
    RenderTexture* m_DepthTexture;
    RenderTexture* m_DepthNormalsTexture;
    RenderTexture* m_CurrentTargetTexture;
    PPtr<Shader> m_ReplacementShader;
    std::string m_ReplacementTag;
    IntermediateRendererList m_IntermediateRenderers;
    uint32_t m_ClearFlags;
    ColorRGBAf m_BackGroundColor;
    Rectf m_NormalizedViewPortRect;
    LayerBitField m_CullingMask;
    uint32_t m_EventMask;
    float m_Depth;
    Vector3f m_Velocity;
    Vector3f m_LastPosition;
    float m_OrthographicSize;
    float m_FieldOfView;
    float m_NearClip;
    float m_FarClip;
    int m_RenderingPath;
    float m_LayerCullDistances[kLayerCount];
    float m_Aspect;
    int m_SortMode;
    int m_CubeFace;
    int m_DepthTextureMode;
    bool m_WorldToCameraDirty;
    bool m_ProjectionDirty;
    bool m_WorldToClipDirty;
    bool m_ImplicitWorldToCamera;
    bool m_ImplicitProjection;
    bool m_ImplicitAspect;
    bool m_Orthographic;
    bool m_OcclusionCulling;
    bool m_LayerCullSpherical;
    bool m_HDR;
    bool m_HDRActive;
    bool m_IsRendering;
};

// Clears the rectangle for the clear flags (1 skybox, 2 colour, 3 depth, 4 nothing) with the
// colour, depth 1 and stencil 0, through the scissor rectangle.
void CameraClear(int clearFlags, const Rectf& rect, const ColorRGBAf& color, bool skyboxPresent);
