#pragma once
// Light: one spot, directional or point light. Besides its serialized settings it keeps what the
// render loops need precomputed: world-to-light matrix and position, the colour times intensity
// in the active colour space, the light texture (cookie or attenuation ramp) and how it is
// projected, the light-kind keyword, the spot-cone constants and the record of the fixed-function
// path. While enabled and active it is in the scene lights' ring and keeps its halo and flare.

#include <cstdint>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/BehaviourListNode.h"

class GfxDevice;
class Texture;

enum LightType { kLightSpot = 0, kLightDirectional = 1, kLightPoint = 2, kLightArea = 3 };
enum LightRenderMode { kLightRenderModeAuto = 0, kLightRenderModeImportant = 1, kLightRenderModeNotImportant = 2 };
enum LightShadows { kLightShadowsNone = 0, kLightShadowsHard = 1, kLightShadowsSoft = 2 };
// How the light texture is projected.
enum LightTextureMode { kLightTextureSpot = 0, kLightTexturePoint = 1, kLightTextureDirectionalCookie = 2, kLightTextureNone = 3 };

struct ShadowSettings
{
    int m_Type = kLightShadowsNone;
    int m_Resolution = -1;  // -1: the quality level's, else 0 lowest to 3 highest
    float m_Strength = 1.0f;
    float m_Bias = 0.05f;
    float m_Softness = 4.0f;
    float m_SoftnessFade = 1.0f;

    static const char* GetTypeString() { return "ShadowSettings"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class Light : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_Light;

    Light(MemoryLabel label, ObjectCreationMode mode);
    ~Light() override;

    void PostLoadAwake(int mode) override;
    // Wrong cookie kinds dropped, ranges clamped.
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // In and out of the scene lights' ring, with the halo and the flare (Light::AddToManager,
    // Light::RemoveFromManager).
    void AttachToManager() override;
    void DetachFromManager() override;

    // Recomputes the derived fields and refreshes halo and flare.
    void Precalc();
    void SetColor(const ColorRGBAf& color);
    void UpdateHalo();
    void UpdateFlare();
    // "_LightColor0" = fade times the final colour; the global "_LightTexture0" = the light texture.
    void SetupLightColorAndTexture(float fade);
    // Bits 0 to 4 of the current keywords cleared, the light kind's set.
    void SetLightKeyword();
    // The world-to-light matrix composed with the projection of the light texture mode.
    void ComputeLightMatrix(const Matrix4x4f& worldToLight, Matrix4x4f& out) const;
    // Hands the fixed-function record to the device as light index, rebuilding it when stale.
    void ApplyDeviceLight(int index);
    const DeviceLightRecord& GetDeviceLight();
    int GetShadowResolution() const;
    bool HasArea() const;
    // Message "OnTransformChanged".
    void TransformChanged();

    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    const ColorRGBAf& GetColor() const { return m_Color; }
    const ColorRGBAf& GetFinalColor() const { return m_FinalColor; }
    float GetIntensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    float GetRange() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    float GetSpotAngle() const { return m_SpotAngle; }
    void SetSpotAngle(float angle) { m_SpotAngle = angle; }
    float GetCookieSize() const { return m_CookieSize; }
    void SetCookieSize(float size) { m_CookieSize = size; }
    float GetSpotCotangent() const { return m_SpotCotangent; }
    float GetSpotInverseCosine() const { return m_SpotInverseCosine; }
    int GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(int mode) { m_RenderMode = mode; }
    int GetLightmapping() const { return m_Lightmapping; }
    bool IsActuallyLightmapped() const { return m_ActuallyLightmapped; }
    void SetActuallyLightmapped(bool lightmapped, int lightmapping) { m_ActuallyLightmapped = lightmapped; m_Lightmapping = lightmapping; }
    // Baked only: lightmapped with lightmapping mode 2.
    bool IsBakedOnly() const { return m_ActuallyLightmapped && m_Lightmapping == 2; }
    uint32_t GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    const ShadowSettings& GetShadows() const { return m_Shadows; }
    ShadowSettings& GetWritableShadows() { return m_Shadows; }
    int GetCookieInstanceID() const { return m_Cookie; }
    void SetCookie(Texture* cookie);
    void SetFlareInstanceID(int flare) { m_Flare = flare; }
    bool GetDrawHalo() const { return m_DrawHalo; }
    void SetDrawHalo(bool draw) { m_DrawHalo = draw; }
    int GetLightTextureInstanceID() const { return m_LightTexture; }
    int GetLightTextureMode() const { return m_LightTextureMode; }
    int GetLightKeyword() const { return m_LightKeyword; }
    int GetHaloHandle() const { return m_HaloHandle; }
    int GetFlareHandle() const { return m_FlareHandle; }
    const Matrix4x4f& GetWorldToLightMatrix() const { return m_WorldToLight; }
    const Vector3f& GetWorldPosition() const { return m_WorldPosition; }
    // Normalized viewport rectangle of the light for the current camera (x, y, width, height).
    float* GetScreenRect() { return m_ScreenRect; }
    BehaviourListNode& GetLightListNode() { return m_LightListNode; }

    static void InitializeClass();

private:
    void RecomputeMatrixAndPosition();
    Vector3f GetForward();
    void BuildDeviceLight();

    BehaviourListNode m_LightListNode;
    Matrix4x4f m_WorldToLight;
    Vector3f m_WorldPosition;
    ShadowSettings m_Shadows;
    ColorRGBAf m_Color;
    ColorRGBAf m_FinalColor;
    int32_t m_Flare;
    int32_t m_Cookie;
    uint32_t m_CullingMask;
    float m_Intensity;
    float m_Range;
    float m_SpotAngle;
    float m_CookieSize;
    float m_SpotCotangent;
    float m_SpotInverseCosine;
    int m_RenderMode;
    int m_Lightmapping;
    int m_Type;
    bool m_DrawHalo;
    bool m_ActuallyLightmapped;
    int32_t m_LightTexture;
    int m_LightTextureMode;
    int m_LightKeyword;
    int m_HaloHandle;
    int m_FlareHandle;
    DeviceLightRecord m_DeviceLight;
    bool m_DeviceLightValid;
    float m_ScreenRect[4];
};

// The render loops' scissor for additive passes: the light's normalized rectangle scaled to the
// viewport (offset by the viewport's origin unless relative), rounded, flipped to the device's
// vertical orientation and applied; and its undoing.
void ApplyLightScissorRect(const Rectf& rect, const RectInt& viewport, bool relative, GfxDevice& device);
void RestoreScissorState(bool enabled, const RectInt& rect, GfxDevice& device);
