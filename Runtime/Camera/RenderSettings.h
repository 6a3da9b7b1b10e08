#pragma once
// RenderSettings: the scene-wide look of a level: fog, ambient light, the skybox material, the
// strengths of halos and flares, the halo falloff texture and the default spot cookie. Loading it
// publishes fog and the global light textures and refreshes every light's halo and flare. Its class
// hooks create the scene lights registry and, after graphics start-up, the built-in textures.

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Color.h"

class Texture2D;

class RenderSettings : public LevelGameManager
{
public:
    static constexpr int kClassID = ClassID_RenderSettings;

    RenderSettings(MemoryLabel label, ObjectCreationMode mode);

    // Publishes the attenuation ramp, fog and halo falloff, turns the fixed-function lights off
    // and, unless bit 0 of the mode is set, refreshes every light's halo and flare.
    void PostLoadAwake(int mode) override;
    // Fog density and halo strength clamped to 0..1.
    void CheckConsistency() override;
    // Colour, fog and strength fields; the references stay.
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // The scene fog mode (0 without fog) and the fog vectors; without fog start, end and density
    // are 10000, 20000 and 0.
    void ApplyFog();
    void ApplyHaloTexture();
    void RefreshAllLights();
    // The device's ambient colour: half the ambient light in the active colour space.
    void SetupAmbient() const;
    // 1 - exp(-(density * distance)^2) with fog on, whatever the fog mode; 0 without fog.
    float CalcFogFactor(float distance) const;
    // m_SpotCookie when it resolves, else the built-in "Soft.psd" (looked up once).
    Texture2D* GetSpotCookie();

    const ColorRGBAf& GetAmbientLight() const { return m_AmbientLight; }
    void SetAmbientLight(const ColorRGBAf& color) { m_AmbientLight = color; }
    float GetHaloStrength() const { return m_HaloStrength; }
    float GetFlareStrength() const { return m_FlareStrength; }
    bool GetUseFog() const { return m_Fog; }
    void SetUseFog(bool fog) { m_Fog = fog; }
    int GetFogMode() const { return m_FogMode; }
    void SetFogMode(int mode) { m_FogMode = mode; }
    void SetFogColor(const ColorRGBAf& color) { m_FogColor = color; }
    void SetLinearFogRange(float start, float end) { m_LinearFogStart = start; m_LinearFogEnd = end; }
    float GetFogDensity() const { return m_FogDensity; }
    void SetFogDensity(float density) { m_FogDensity = density; }
    int GetSkyboxMaterialInstanceID() const { return m_SkyboxMaterial; }
    void SetSkyboxMaterialInstanceID(int material) { m_SkyboxMaterial = material; }
    void SetSpotCookie(Texture2D* cookie);
    void SetHaloTexture(Texture2D* texture);

    // Class hooks.
    static void InitializeClass();
    static void PostInitializeClass();
    static void CleanupClass();

private:
    ColorRGBAf m_AmbientLight;
    float m_HaloStrength;
    float m_FlareStrength;
    bool m_Fog;
    int m_FogMode;
    ColorRGBAf m_FogColor;
    float m_LinearFogStart;
    float m_LinearFogEnd;
    float m_FogDensity;
    int32_t m_SpotCookie;
    int32_t m_HaloTexture;
    int32_t m_SkyboxMaterial;
};

// The manager in ManagerTable slot 18, or null.
RenderSettings* GetRenderSettings();
// The ambient light in the active colour space (converted from sRGB in linear space, alpha kept);
// black without render settings.
ColorRGBAf AmbientLightInActiveColorSpace();
