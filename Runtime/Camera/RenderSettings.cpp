/*
 * Holds a level's fog, ambient, halo and cookie settings and publishes them to the graphics device
 * and the global shader properties. Loading runs Transfer to fill the fields, and PostLoadAwake
 * then pushes them out through ApplyFog and ApplyHaloTexture. The setters change fields only, so a
 * later fog or halo change shows after the matching Apply call. Textures and the skybox material
 * are kept as instance ids and resolved when needed. Colours are stored as authored and converted
 * to the active colour space on the way out.
 */
#include "Runtime/Camera/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderState.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/ColorSpaceConversion.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
constexpr TransferMetaFlags kSettingFlag = static_cast<TransferMetaFlags>(2048);
// Instance id of the built-in "Soft.psd", once looked up.
int gSoftCookieInstanceID = 0;

ColorRGBAf InActiveColorSpace(const ColorRGBAf& color)
{
    return ActiveColorSpace() == kLinearColorSpace ? GammaToLinearSpace(color) : color;
}

void SetBuiltinVector(const char* name, float value)
{
    // The value fills all four components, so a shader can read it from whichever it likes.
    // Without a device, or with a name the lookup does not know, nothing is set.
    int index = -1;
    if (HasCurrentGfxDevice() && LookupBuiltinVectorParam(name, index))
        CurrentGfxDevice().GetBuiltinParamValues().SetVectorParam(index, Vector4f(value, value, value, value));
}

void SetGlobalTexture(const char* name, Texture* texture)
{
    // Without a global property sheet the texture is dropped, and a later call has to publish it
    // again.
    if (Vorsel::PropertySheet* sheet = GlobalPropertySheet())
        sheet->SetTextureValue(FastPropertyName(name), texture);
}
}

// The values match those in ResetToDefaults, so change both together; only here are the three
// references set to 0 as well.
RenderSettings::RenderSettings(MemoryLabel label, ObjectCreationMode mode)
    : LevelGameManager(label, mode)
    , m_AmbientLight(0.2f, 0.2f, 0.2f, 1.0f)
    , m_HaloStrength(0.5f)
    , m_FlareStrength(1.0f)
    , m_Fog(false)
    , m_FogMode(kFogExp2)
    , m_FogColor(0.5f, 0.5f, 0.5f, 1.0f)
    , m_LinearFogStart(0.0f)
    , m_LinearFogEnd(300.0f)
    , m_FogDensity(0.01f)
    , m_SpotCookie(0)
    , m_HaloTexture(0)
    , m_SkyboxMaterial(0)
{
}

void RenderSettings::ResetToDefaults()
{
    m_AmbientLight = ColorRGBAf(0.2f, 0.2f, 0.2f, 1.0f);
    m_HaloStrength = 0.5f;
    m_FlareStrength = 1.0f;
    m_Fog = false;
    m_FogMode = kFogExp2;
    m_FogColor = ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f);
    m_LinearFogStart = 0.0f;
    m_LinearFogEnd = 300.0f;
    m_FogDensity = 0.01f;
}

void RenderSettings::CheckConsistency()
{
    // A density of -0.2 becomes 0 and one of 1.5 becomes 1. Flare strength and the linear fog
    // range are not limited.
    m_FogDensity = std::min(std::max(m_FogDensity, 0.0f), 1.0f);
    m_HaloStrength = std::min(std::max(m_HaloStrength, 0.0f), 1.0f);
}

void RenderSettings::PostLoadAwake(int mode)
{
    LevelGameManager::PostLoadAwake(mode);
    SetGlobalTexture("_LightTextureB0", BuiltinAttenuationTexture());
    ApplyFog();
    ApplyHaloTexture();
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().DisableLightsFrom(0);
    // Comes last, so the lights refresh their halos and flares after the fog and the halo falloff
    // texture are published.
    if ((mode & 1) == 0)
        RefreshAllLights();
}

void RenderSettings::ApplyFog()
{
    // With fog off, the vectors are still written, so values from an earlier level do not linger:
    // density 0 gives no exponential fog, and the linear range starts far away.
    Vorsel::SetSceneFogMode(m_Fog ? m_FogMode : kFogDisabled);
    SetBuiltinVector("tarnu_FogStart", m_Fog ? m_LinearFogStart : 10000.0f);
    SetBuiltinVector("tarnu_FogEnd", m_Fog ? m_LinearFogEnd : 20000.0f);
    SetBuiltinVector("tarnu_FogDensity", m_Fog ? m_FogDensity : 0.0f);
    int index = -1;
    if (HasCurrentGfxDevice() && LookupBuiltinVectorParam("tarnu_FogColor", index))
    {
        // The colour is published whether or not fog is on.
        const ColorRGBAf color = InActiveColorSpace(m_FogColor);
        CurrentGfxDevice().GetBuiltinParamValues().SetVectorParam(index, Vector4f(color.r, color.g, color.b, color.a));
    }
}

void RenderSettings::ApplyHaloTexture()
{
    // A reference that does not resolve falls back to the built-in falloff, so a texture is bound
    // in either case.
    Texture2D* halo = PPtr<Texture2D>(m_HaloTexture).Resolve();
    SetGlobalTexture("_HaloFalloff", halo != nullptr ? halo : BuiltinRadialFalloffTexture());
}

void RenderSettings::RefreshAllLights()
{
    dynamic_array<Object*> lights;
    Object::FindAllDerivedObjectPointers(ClassID_Light, &lights, 0);
    for (Object* object : lights)
    {
        // The cast relies on the search returning only objects of the Light class or derived from
        // it.
        Light& light = static_cast<Light&>(*object);
        light.UpdateHalo();
        light.UpdateFlare();
    }
}

void RenderSettings::SetupAmbient() const
{
    // Converted before it is halved; the conversion is not linear, so the other order would give
    // another colour. In gamma space the default 0.2 reaches the device as 0.1. A current graphics
    // device is required.
    const ColorRGBAf ambient = InActiveColorSpace(m_AmbientLight);
    CurrentGfxDevice().ApplyAmbientColor(ambient * 0.5f);
}

float RenderSettings::CalcFogFactor(float distance) const
{
    if (!m_Fog)
        return 0.0f;
    // With the default density 0.01, a distance of 100 gives d = 1 and a factor of about 0.63, and
    // 200 gives d = 2 and about 0.98. The linear start and end play no part.
    const float d = m_FogDensity * distance;
    return 1.0f - std::exp(-(d * d));
}

Texture2D* RenderSettings::GetSpotCookie()
{
    if (Texture2D* cookie = PPtr<Texture2D>(m_SpotCookie).Resolve())
        return cookie;
    if (gSoftCookieInstanceID == 0)
    {
        DefaultResources* resources = GetDefaultResources();
        Object* soft = resources != nullptr ? resources->Find(ClassID_Texture2D, "Soft.psd") : nullptr;
        // A failed lookup is not remembered, so the next call tries again.
        if (soft == nullptr)
            return nullptr;
        // The id is kept instead of the pointer, so each call resolves the texture afresh and no
        // stale pointer is held.
        gSoftCookieInstanceID = soft->GetInstanceID();
    }
    return PPtr<Texture2D>(gSoftCookieInstanceID).Resolve();
}

void RenderSettings::SetSpotCookie(Texture2D* cookie)
{
    // Null stores 0, which brings GetSpotCookie back to the built-in cookie.
    m_SpotCookie = cookie != nullptr ? cookie->GetInstanceID() : 0;
}

void RenderSettings::SetHaloTexture(Texture2D* texture)
{
    // Only the reference changes; ApplyHaloTexture must run before shaders see the new texture.
    m_HaloTexture = texture != nullptr ? texture->GetInstanceID() : 0;
}

// Writing, reading, remapping and the type tree all go through this one function, so they agree on
// field order. Moving, adding or removing a call changes the serialized layout for all of them.
template<class TransferFunction>
void RenderSettings::Transfer(TransferFunction& transfer)
{
    LevelGameManager::Transfer(transfer);
    // Remapping concerns references only, so plain values are left out at compile time. They form
    // two blocks because the skybox reference sits between them in the layout.
    if constexpr (!TransferFunction::IsRemapping())
    {
        // The align flag pads after the one-byte bool, so the colour that follows starts on an
        // aligned offset.
        transfer.Transfer(m_Fog, "m_Fog", static_cast<TransferMetaFlags>(kSettingFlag | kAlignBytesFlag));
        transfer.Transfer(m_FogColor, "m_FogColor", kSettingFlag);
        transfer.Transfer(m_FogMode, "m_FogMode", kSettingFlag);
        transfer.Transfer(m_FogDensity, "m_FogDensity", kSettingFlag);
        transfer.Transfer(m_LinearFogStart, "m_LinearFogStart", kSettingFlag);
        transfer.Transfer(m_LinearFogEnd, "m_LinearFogEnd", kSettingFlag);
        transfer.Transfer(m_AmbientLight, "m_AmbientLight", kSettingFlag);
    }
    TransferInstanceIDReference(m_SkyboxMaterial, "m_SkyboxMaterial", PPtrTypeString(ClassID_Material), transfer, kSettingFlag);
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_HaloStrength, "m_HaloStrength");
        transfer.Transfer(m_FlareStrength, "m_FlareStrength");
    }
    TransferInstanceIDReference(m_HaloTexture, "m_HaloTexture", PPtrTypeString(ClassID_Texture2D), transfer);
    TransferInstanceIDReference(m_SpotCookie, "m_SpotCookie", PPtrTypeString(ClassID_Texture2D), transfer);
}

void RenderSettings::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void RenderSettings::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void RenderSettings::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void RenderSettings::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "RenderSettings"); }

// The template body is visible only in this source file, so other code can link against just these
// four instantiations; a new transfer type needs its own line here.
template void RenderSettings::Transfer(WriteStreamTransfer&);
template void RenderSettings::Transfer(ReadStreamTransfer&);
template void RenderSettings::Transfer(ReferenceRemapTransfer&);
template void RenderSettings::Transfer(TypeTreeBuildTransfer&);

void RenderSettings::InitializeClass()
{
    RegisterClassFieldRenameRules("RenderSettings");
    // Paired with DestroySceneLights in CleanupClass.
    CreateSceneLights();
}

// Without a graphics device (batch mode) there is nothing to make them on.
void RenderSettings::PostInitializeClass()
{
    if (HasCurrentGfxDevice())
        CreateBuiltinTextures();
}

void RenderSettings::CleanupClass()
{
    DestroySceneLights();
    // Forgotten so that a later initialization looks the cookie up again and does not use an id
    // from the previous run.
    gSoftCookieInstanceID = 0;
}

RenderSettings* GetRenderSettings()
{
    // The cast is unchecked and relies on this slot holding nothing but RenderSettings; a null
    // manager stays null.
    return static_cast<RenderSettings*>(FindGameManager(ManagerContext_RenderSettings));
}

ColorRGBAf AmbientLightInActiveColorSpace()
{
    const RenderSettings* settings = GetRenderSettings();
    // The fallback has alpha 0 as well.
    if (settings == nullptr)
        return ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
    // This is the full ambient colour, not the halved one SetupAmbient gives the device.
    return InActiveColorSpace(settings->GetAmbientLight());
}
