/*
 * Holds a light's stored settings and derives from them what rendering needs: final colour,
 * texture, keyword, spot factors, world-to-light matrix and a cached device record.
 * CheckConsistency bounds the settings, RecomputeMatrixAndPosition takes the pose from the
 * transform, and Precalc derives the rest and refreshes the halo and flare. The pose has to be
 * current before Precalc, because halo and flare are placed with it. AttachToManager and
 * DetachFromManager tie the light to the scene's light list and to the halo and flare registries.
 * The device record is rebuilt on demand after a change has marked it invalid.
 */
#include "Runtime/Camera/Light.h"

#include <algorithm>
#include <cmath>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Camera/LightDecorations.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/ColorSpaceConversion.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
constexpr TransferMetaFlags kSettingFlag = static_cast<TransferMetaFlags>(0x800);
// Layers 1 and 2 do not occlude flares.
constexpr uint32_t kFlareIgnoreLayers = 6;

// The culling mask as stored: a "BitField" of version 2.
struct LightCullingMask
{
    // A reference to the light's own field, so reading through this temporary wrapper fills the
    // light directly.
    uint32_t& m_Bits;
    static const char* GetTypeString() { return "BitField"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_Bits, "m_Bits", static_cast<TransferMetaFlags>(0x400001));
    }
};

Texture* ResolveTexture(int instanceID)
{
    return PPtr<Texture>(instanceID).Resolve();
}

// Classes derived from the cubemap class count as well, not just the exact class.
bool IsCubemap(const Texture& texture)
{
    return ClassRegistry::IsDerivedFrom(texture.GetClassID(), ClassID_Cubemap);
}

// The cast relies on InitializeClass registering this handler for the light class.
void LightTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<Light*>(receiver)->TransformChanged();
}

bool IsActiveAndEnabled(Light& light)
{
    GameObject* gameObject = light.GetGameObject();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy() && light.GetEnabled();
}

// Layer 8 gives 256. The & 31 keeps the shift within 32 bits, and a light without a game object
// counts as layer 0.
uint32_t LayerMaskOf(Light& light)
{
    GameObject* gameObject = light.GetGameObject();
    return gameObject != nullptr ? 1u << (gameObject->GetLayer() & 31) : 1u;
}
}

// The order and the names of these calls define the stored layout, so reading and writing share
// this one function.
template<class TransferFunction>
void ShadowSettings::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Type, "m_Type", kSettingFlag);
    transfer.Transfer(m_Resolution, "m_Resolution");
    transfer.Transfer(m_Strength, "m_Strength");
    transfer.Transfer(m_Bias, "m_Bias");
    transfer.Transfer(m_Softness, "m_Softness");
    transfer.Transfer(m_SoftnessFade, "m_SoftnessFade");
}

// The spot factors match the default 30 degree angle: cot(15) = 3.732 and 1 / cos(15) = 1.035.
// Texture mode and keyword are placeholders that do not fit a point light; Precalc replaces them.
// The empty handles differ: 0 for the halo, -1 for the flare.
Light::Light(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_LightListNode(this)
    , m_Color(1.0f, 1.0f, 1.0f, 1.0f)
    , m_FinalColor(1.0f, 1.0f, 1.0f, 1.0f)
    , m_Flare(0)
    , m_Cookie(0)
    , m_CullingMask(0xFFFFFFFFu)
    , m_Intensity(1.0f)
    , m_Range(10.0f)
    , m_SpotAngle(30.0f)
    , m_CookieSize(10.0f)
    , m_SpotCotangent(3.7320508f)
    , m_SpotInverseCosine(1.0352762f)
    , m_RenderMode(kLightRenderModeAuto)
    , m_Lightmapping(1)
    , m_Type(kLightPoint)
    , m_DrawHalo(false)
    , m_ActuallyLightmapped(false)
    , m_LightTexture(0)
    , m_LightTextureMode(kLightTextureSpot)
    , m_LightKeyword(ShaderKeywords::kKeywordDirectional)
    , m_HaloHandle(0)
    , m_FlareHandle(-1)
    , m_DeviceLightValid(false)
    , m_ScreenRect{0.0f, 0.0f, 0.0f, 0.0f}
{
}

Light::~Light()
{
    // A light still in the list at this point must leave it, or the list would keep a node inside
    // freed memory.
    if (m_LightListNode.IsInList())
    {
        if (SceneLights* lights = GetSceneLights())
            lights->RemoveLight(*this);
        m_LightListNode.Unlink();
    }
}

// Resets settings only. Final colour, light texture, keyword and spot factors keep their old
// values until Precalc runs.
void Light::ResetToDefaults()
{
    m_Shadows = ShadowSettings();
    m_Color = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    m_Flare = 0;
    m_Cookie = 0;
    m_CullingMask = 0xFFFFFFFFu;
    m_Intensity = 1.0f;
    m_Range = 10.0f;
    m_SpotAngle = 30.0f;
    m_CookieSize = 10.0f;
    m_RenderMode = kLightRenderModeAuto;
    m_Lightmapping = 1;
    m_Type = kLightPoint;
    m_DrawHalo = false;
}

// Bounds values that may come from stored data or setters, so that the derived values can be
// computed from them.
void Light::CheckConsistency()
{
    if (Texture* cookie = ResolveTexture(m_Cookie))
    {
        // Point lights need a cubemap and the other types must not have one, so either mismatch
        // drops the cookie. A reference that does not resolve is kept as it is.
        if ((m_Type == kLightPoint) != IsCubemap(*cookie))
            m_Cookie = 0;
        else if (m_Type == kLightSpot && cookie->GetImageWidth() != cookie->GetImageHeight())
        {
            LogErrorString("Spotlight cookies must be square (width and height must be equal)", __LINE__, GetInstanceID());
            m_Cookie = 0;
        }
    }
    m_Range = std::max(0.0f, m_Range);
    // The limits keep half the angle between 0.5 and 89.5 degrees, so neither the sine nor the
    // cosine that Precalc divides by reaches zero.
    m_SpotAngle = std::min(std::max(m_SpotAngle, 1.0f), 179.0f);
    m_CookieSize = std::max(0.0f, m_CookieSize);
    m_Shadows.m_Bias = std::min(std::max(m_Shadows.m_Bias, 0.0f), 10.0f);
    m_Shadows.m_Softness = std::min(std::max(m_Shadows.m_Softness, 1.0f), 8.0f);
    m_Shadows.m_SoftnessFade = std::min(std::max(m_Shadows.m_SoftnessFade, 0.1f), 5.0f);
}

// Stores the id only; the light texture and the keyword follow at the next Precalc.
void Light::SetCookie(Texture* cookie)
{
    m_Cookie = cookie != nullptr ? cookie->GetInstanceID() : 0;
}

// Has to run after a change to type, colour, intensity, spot angle or cookie, since the values
// derived here are not computed on access.
void Light::Precalc()
{
    Texture* cookie = ResolveTexture(m_Cookie);
    switch (m_Type)
    {
    case kLightPoint:
    {
        Texture* ramp = BuiltinAttenuationTexture();
        // The cookie takes the slot of the attenuation ramp, and the keyword below tells the
        // shader which of the two it gets. With neither available the id is 0.
        m_LightTexture = cookie != nullptr ? cookie->GetInstanceID() : (ramp != nullptr ? ramp->GetInstanceID() : 0);
        m_LightTextureMode = kLightTexturePoint;
        m_LightKeyword = cookie != nullptr ? ShaderKeywords::kKeywordPointCookie : ShaderKeywords::kKeywordPoint;
        break;
    }
    case kLightDirectional:
        m_LightTexture = cookie != nullptr ? cookie->GetInstanceID() : 0;
        m_LightTextureMode = cookie != nullptr ? kLightTextureDirectionalCookie : kLightTextureNone;
        m_LightKeyword = cookie != nullptr ? ShaderKeywords::kKeywordDirectionalCookie : ShaderKeywords::kKeywordDirectional;
        break;
    case kLightSpot:
    {
        // A spot light without its own cookie borrows the one from the render settings, so its
        // keyword is the same either way.
        if (cookie == nullptr)
        {
            RenderSettings* settings = GetRenderSettings();
            cookie = settings != nullptr ? settings->GetSpotCookie() : nullptr;
        }
        m_LightTexture = cookie != nullptr ? cookie->GetInstanceID() : 0;
        m_LightTextureMode = kLightTextureSpot;
        m_LightKeyword = ShaderKeywords::kKeywordSpot;
        break;
    }
    // Other types, such as area lights, keep the texture, mode and keyword they had before.
    default:
        break;
    }

    // The conversion comes before the multiplication, so in linear colour space the intensity
    // scales linear light and is not bent by the gamma curve.
    const ColorRGBAf color = ActiveColorSpace() == kLinearColorSpace ? GammaToLinearSpace(m_Color) : m_Color;
    m_FinalColor = color * m_Intensity;

    const float halfAngle = m_SpotAngle * 0.5f / 360.0f * 2.0f * float(M_PI);
    // For an angle of 90 degrees the half angle is 45, giving a cotangent of 1 and an inverse
    // cosine of 1.414.
    m_SpotCotangent = std::cos(halfAngle) / std::sin(halfAngle);
    m_SpotInverseCosine = 1.0f / std::cos(halfAngle);

    // Both come last, because the flare is drawn with the final colour computed above.
    UpdateHalo();
    UpdateFlare();
}

// The main light is updated after Precalc, so that the scene sees the new final colour.
void Light::SetColor(const ColorRGBAf& color)
{
    m_Color = color;
    m_DeviceLightValid = false;
    Precalc();
    if (IsAttached())
    {
        if (SceneLights* lights = GetSceneLights())
            lights->UpdateMainLight(*this);
    }
}

// Brings the registry in line with the current state: creates the halo when first needed, updates
// it while the light is active, and deletes it otherwise. It can therefore be called after any
// change.
void Light::UpdateHalo()
{
    HaloRegistry* halos = GetHaloRegistry();
    RenderSettings* settings = GetRenderSettings();
    if (m_DrawHalo && halos != nullptr && settings != nullptr && IsActiveAndEnabled(*this))
    {
        // Strength 0.5, intensity 2 and alpha 1 give a factor of 1. The halo starts from the plain
        // colour, not the final one, so no colour space conversion is applied; intensity enters
        // through this factor.
        const float k = settings->GetHaloStrength() * m_Intensity * m_Color.a;
        if (m_HaloHandle == 0)
            m_HaloHandle = halos->AddHalo();
        // The registry may refuse a new halo; the handle then stays 0 and the next call tries
        // again.
        if (m_HaloHandle == 0)
            return;
        const ColorRGBA32 color(ColorRGBAf(m_Color.r * k, m_Color.g * k, m_Color.b * k, m_Color.a * k));
        halos->UpdateHalo(m_HaloHandle, m_WorldPosition, color, settings->GetHaloStrength() * m_Range, LayerMaskOf(*this));
        return;
    }
    if (m_HaloHandle != 0)
    {
        if (halos != nullptr)
            halos->DeleteHalo(m_HaloHandle);
        // Cleared even when the registry is already gone, so a stale handle is never used with a
        // later registry.
        m_HaloHandle = 0;
    }
}

// Follows the same create, update or delete pattern as UpdateHalo, with -1 as the empty handle.
void Light::UpdateFlare()
{
    FlareRegistry* flares = GetFlareRegistry();
    if (flares != nullptr && ResolveInstanceID(m_Flare) != nullptr && IsActiveAndEnabled(*this))
    {
        const bool directional = m_Type == kLightDirectional;
        // A directional light has no meaningful place, so the flare gets its direction instead,
        // and the flag passed along says which of the two it is.
        const Vector3f position = directional ? GetForward() : m_WorldPosition;
        if (m_FlareHandle == -1)
            m_FlareHandle = flares->AddFlare();
        if (m_FlareHandle == -1)
            return;
        RenderSettings* settings = GetRenderSettings();
        const float brightness = settings != nullptr ? settings->GetFlareStrength() : 1.0f;
        flares->UpdateFlare(m_FlareHandle, m_Flare, position, directional, brightness, m_FinalColor, LayerMaskOf(*this), kFlareIgnoreLayers);
        return;
    }
    if (m_FlareHandle != -1)
    {
        if (flares != nullptr)
            flares->DeleteFlare(m_FlareHandle);
        m_FlareHandle = -1;
    }
}

void Light::SetupLightColorAndTexture(float fade)
{
    int index = -1;
    // The colour is written only when the parameter name is known; the texture below is set
    // regardless of that.
    if (LookupBuiltinVectorParam("_LightColor0", index))
    {
        const ColorRGBAf c = m_FinalColor * fade;
        CurrentGfxDevice().GetBuiltinParamValues().SetVectorParam(index, Vector4f(c.r, c.g, c.b, c.a));
    }
    const FastPropertyName kLightTexture0("_LightTexture0");
    Texture* texture = ResolveTexture(m_LightTexture);
    Vorsel::PropertySheet* sheet = GlobalPropertySheet();
    // A light without a texture leaves the previous entry in the sheet, as a directional light
    // without a cookie does.
    if (texture != nullptr && sheet != nullptr)
        sheet->SetTextureValue(kLightTexture0, texture);
}

void Light::SetLightKeyword()
{
    // Clears the whole range first, so the keyword of the previously drawn light does not stay on
    // beside this one. The loop depends on the order of the keyword values: a new light keyword
    // must lie between these two.
    for (int keyword = ShaderKeywords::kKeywordSpot; keyword <= ShaderKeywords::kKeywordPointCookie; ++keyword)
        CurrentShaderKeywords.Disable(keyword);
    CurrentShaderKeywords.Enable(m_LightKeyword);
}

// Builds the matrix that takes world positions to light texture coordinates, in the form chosen by
// Precalc. The factors apply from right to left: first into light space, then scaling, then
// projection or offset.
void Light::ComputeLightMatrix(const Matrix4x4f& worldToLight, Matrix4x4f& out) const
{
    const float inverseRange = 1.0f / m_Range;
    Matrix4x4f scale;
    switch (m_LightTextureMode)
    {
    case kLightTextureSpot:
    {
        Matrix4x4f projection;
        // Makes w grow with depth by twice the tangent of the half angle, so that after the
        // division the cone's edge lies at 0.5 from the centre. For 90 degrees the entry is 2: a
        // point at depth 1 and offset 1 gives 1 / 2. Only two entries are written; the others stay
        // as the constructor left them.
        projection.Get(3, 2) = 2.0f / m_SpotCotangent;
        projection.Get(3, 3) = 0.0f;
        scale.MakeScale(Vector3f(inverseRange, inverseRange, inverseRange));
        out = projection * scale * worldToLight;
        break;
    }
    case kLightTexturePoint:
        // Dividing by the range puts points at the range's edge at length 1.
        scale.MakeScale(Vector3f(inverseRange, inverseRange, inverseRange));
        out = scale * worldToLight;
        break;
    case kLightTextureDirectionalCookie:
    {
        const float inverseSize = 1.0f / m_CookieSize;
        Matrix4x4f translation;
        // Moves the cookie's centre onto the light's axis. With a size of 10, offsets of -5 and 5
        // map to 0 and 1. Depth is scaled to 0, as the cookie does not change along the light.
        translation.MakeTranslation(Vector3f(0.5f, 0.5f, 0.0f));
        scale.MakeScale(Vector3f(inverseSize, inverseSize, 0.0f));
        out = translation * scale * worldToLight;
        break;
    }
    // Without a light texture the output is not written, so the caller's matrix keeps its
    // contents.
    default:
        break;
    }
}

Vector3f Light::GetForward()
{
    GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? GetTransformOf(*gameObject) : nullptr;
    return transform != nullptr ? transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)) : Vector3f(0.0f, 0.0f, 1.0f);
}

void Light::BuildDeviceLight()
{
    DeviceLightRecord& record = m_DeviceLight;
    record.type = m_Type;
    // A range of 10 gives 0.25, and doubling the range quarters the value.
    const float attenuation = 25.0f / (m_Range * m_Range);
    switch (m_Type)
    {
    case kLightSpot:
    {
        const Vector3f forward = GetForward();
        record.position = Vector4f(m_WorldPosition.x, m_WorldPosition.y, m_WorldPosition.z, 1.0f);
        record.spotDirection = Vector4f(forward.x, forward.y, forward.z, 0.0f);
        record.spotAngle = m_SpotAngle;
        record.quadAtten = attenuation;
        break;
    }
    case kLightDirectional:
    {
        const Vector3f forward = GetForward();
        // The fourth component tells the kinds apart: 0 marks a direction, 1 a position. The spot
        // angle of -1 below marks a light without a cone.
        record.position = Vector4f(forward.x, forward.y, forward.z, 0.0f);
        record.spotDirection = Vector4f(1.0f, 0.0f, 0.0f, 0.0f);
        record.quadAtten = 0.0f;
        record.spotAngle = -1.0f;
        break;
    }
    case kLightPoint:
        record.position = Vector4f(m_WorldPosition.x, m_WorldPosition.y, m_WorldPosition.z, 1.0f);
        record.spotDirection = Vector4f(1.0f, 0.0f, 0.0f, 0.0f);
        record.spotAngle = -1.0f;
        record.quadAtten = attenuation;
        break;
    // Area lights set just type, colour and range; the other fields keep what the record held
    // before.
    case kLightArea:
        break;
    default:
        LogErrorString("Unsupported light type", __LINE__, GetInstanceID());
        break;
    }
    record.color = m_FinalColor;
    record.range = m_Range;
}

// Code that changes a value used by BuildDeviceLight must clear the valid flag, or the device
// keeps getting the old record.
const DeviceLightRecord& Light::GetDeviceLight()
{
    if (!m_DeviceLightValid)
    {
        BuildDeviceLight();
        m_DeviceLightValid = true;
    }
    return m_DeviceLight;
}

void Light::ApplyDeviceLight(int index)
{
    CurrentGfxDevice().ApplyLight(index, GetDeviceLight());
}

int Light::GetShadowResolution() const
{
    // A resolution of -1 defers to the current quality level; without quality settings the result
    // is 0.
    if (m_Shadows.m_Resolution != -1)
        return m_Shadows.m_Resolution;
    const QualitySettings* quality = QualitySettingsInstance();
    return quality != nullptr && !quality->m_QualitySettings.empty() ? quality->GetCurrentLevel().shadowResolution : 0;
}

// Tells whether the light can reach anything at all. Types other than point and spot pass without
// a test of the range.
bool Light::HasArea() const
{
    if (m_Type == kLightPoint)
        return m_Range >= 1e-8f;
    if (m_Type == kLightSpot)
        return m_Range >= 0.001f && m_SpotAngle >= 0.001f;
    return true;
}

void Light::RecomputeMatrixAndPosition()
{
    GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? GetTransformOf(*gameObject) : nullptr;
    // Without a transform the last matrix and position are kept.
    if (transform == nullptr)
        return;
    // The matrix leaves out the transform's scale, so scaling the object does not stretch the
    // light; its reach comes from the range alone.
    m_WorldToLight = transform->GetWorldToLocalMatrixNoScale();
    m_WorldPosition = transform->GetWorldPosition();
}

void Light::TransformChanged()
{
    if (IsAttached())
    {
        // The pose comes first: the scene is told about the move and Precalc places halo and
        // flare, both after the new position is known.
        RecomputeMatrixAndPosition();
        if (SceneLights* lights = GetSceneLights())
            lights->LightTransformChanged(*this);
        Precalc();
    }
    // Also cleared for a detached light, whose pose is not refreshed here but in AttachToManager.
    m_DeviceLightValid = false;
}

void Light::AttachToManager()
{
    // Catches up on moves made while detached, before the scene and the registries get to see the
    // light.
    RecomputeMatrixAndPosition();
    if (SceneLights* lights = GetSceneLights())
        lights->AddLight(*this);
    UpdateHalo();
    UpdateFlare();
}

void Light::DetachFromManager()
{
    if (m_LightListNode.IsInList())
    {
        if (SceneLights* lights = GetSceneLights())
            lights->RemoveLight(*this);
        m_LightListNode.Unlink();
    }
    // The handles are released directly, because UpdateHalo and UpdateFlare would keep them for a
    // light that still reads as active and enabled.
    if (m_HaloHandle != 0)
    {
        if (HaloRegistry* halos = GetHaloRegistry())
            halos->DeleteHalo(m_HaloHandle);
        m_HaloHandle = 0;
    }
    if (m_FlareHandle != -1)
    {
        if (FlareRegistry* flares = GetFlareRegistry())
            flares->DeleteFlare(m_FlareHandle);
        m_FlareHandle = -1;
    }
}

void Light::PostLoadAwake(int mode)
{
    Behaviour::PostLoadAwake(mode);
    if ((mode & 1) == 0 && IsActiveAndEnabled(*this))
    {
        RecomputeMatrixAndPosition();
        if (SceneLights* lights = GetSceneLights())
        {
            lights->LightTransformChanged(*this);
            lights->UpdateMainLight(*this);
        }
        UpdateHalo();
        UpdateFlare();
    }
    m_DeviceLightValid = false;
    // Runs for inactive lights too, so their derived values match the loaded settings, and
    // refreshes halo and flare again with the new final colour.
    Precalc();
}

template<class TransferFunction>
void Light::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(3);
    Behaviour::Transfer(transfer);
    // A remapping pass needs just the references, so the plain values are left out. Otherwise the
    // order of the calls is the stored layout and must stay the same for reading and writing.
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_Type, "m_Type", kSettingFlag);
        transfer.Transfer(m_Color, "m_Color", kSettingFlag);
        transfer.Transfer(m_Intensity, "m_Intensity");
        transfer.Transfer(m_Range, "m_Range", kSettingFlag);
        transfer.Transfer(m_SpotAngle, "m_SpotAngle", kSettingFlag);
        transfer.Transfer(m_CookieSize, "m_CookieSize");
        transfer.Transfer(m_Shadows, "m_Shadows");
    }
    TransferInstanceIDReference(m_Cookie, "m_Cookie", PPtrTypeString(ClassID_Texture), transfer);
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_DrawHalo, "m_DrawHalo", kSettingFlag);
        transfer.Transfer(m_ActuallyLightmapped, "m_ActuallyLightmapped");
        // Pads after the two flags, so that the reference that follows starts aligned.
        transfer.Align();
    }
    TransferInstanceIDReference(m_Flare, "m_Flare", "PPtr<Flare>", transfer);
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_RenderMode, "m_RenderMode");
        LightCullingMask mask{m_CullingMask};
        transfer.Transfer(mask, "m_CullingMask");
        transfer.Transfer(m_Lightmapping, "m_Lightmapping");
    }
}

void Light::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Light::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Light::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Light::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Light"); }

// The template's body is in this source file, so the versions other files link against are
// instantiated here.
template void Light::Transfer(WriteStreamTransfer&);
template void Light::Transfer(ReadStreamTransfer&);
template void Light::Transfer(ReferenceRemapTransfer&);
template void Light::Transfer(TypeTreeBuildTransfer&);

void Light::InitializeClass()
{
    AddMessageHandlerForClass(ClassID_Light, kOnTransformChanged, LightTransformChanged, kIntMessageParameter);
}

// Scales a rectangle given in fractions of the viewport. For a viewport of 800 by 600 at (100,
// 50), the fractions 0.25, 0.5, 0.5, 0.25 give (200, 300) sized 400 by 150, and (300, 350) when
// not relative.
void ApplyLightScissorRect(const Rectf& rect, const RectInt& viewport, bool relative, GfxDevice& device)
{
    float x = rect.x * viewport.width, y = rect.y * viewport.height;
    const float width = rect.width * viewport.width, height = rect.height * viewport.height;
    if (!relative)
    {
        x += viewport.x;
        y += viewport.y;
    }
    // Rounds to whole pixels first and then flips, so the flip works on the integers the device
    // receives.
    const RectInt scissor = FlipViewportForDevice(device, RoundRectToInt(Rectf(x, y, width, height)));
    device.ApplyScissorRect(scissor.x, scissor.y, scissor.width, scissor.height);
}

// Puts back a state the caller saved earlier; the rectangle is ignored when the scissor test was
// off.
void RestoreScissorState(bool enabled, const RectInt& rect, GfxDevice& device)
{
    if (enabled)
        device.ApplyScissorRect(rect.x, rect.y, rect.width, rect.height);
    else
        device.DisableScissorRect();
}
