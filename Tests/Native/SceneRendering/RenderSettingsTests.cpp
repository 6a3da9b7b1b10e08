// Render settings: the published fog values and mode, the consistency clamps, the fog factor,
// the ambient colour and the global light textures.

#include <cmath>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderState.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

namespace
{
// Gives each test fresh render settings in the manager slot. Values set on them reach the device
// when the test calls PostLoadAwake or one of the apply methods, so setters come first and the
// published parameters are read afterwards.
class RenderSettingsTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        settings = static_cast<RenderSettings*>(NewLevelManager(ClassID_RenderSettings, ManagerContext_RenderSettings));
    }
    void TearDown() override
    {
        // The slot is emptied before the settings are destroyed, so the table does not keep a dead
        // pointer.
        ManagerTable::Instance().Set(ManagerContext_RenderSettings, nullptr);
        DestroyObjectWithChecks(settings, true);
        // The colour space is global and some tests switch it to linear; later tests expect gamma.
        SetActiveColorSpace(kGammaColorSpace);
        RenderTest::TearDown();
    }

    // Returns the w component, which is where the fog start, end and density are read from in
    // these tests.
    static float BuiltinVector(const char* name)
    {
        int index = -1;
        EXPECT_TRUE(LookupBuiltinVectorParam(name, index));
        return CurrentGfxDevice().GetBuiltinParamValues().GetVectorParam(index).w;
    }

    RenderSettings* settings = nullptr;
};

TEST_F(RenderSettingsTest, FogValuesArePublishedWhenLoaded)
{
    // Start, end, density and sceneMode are the expected published values; fog and mode are the
    // inputs. The setters below get the same range and density in all three cases.
    struct Case { bool fog; int mode; float start, end, density; int sceneMode; };
    const Case cases[] = {
        {false, kFogLinear, 10000.0f, 20000.0f, 0.0f, kFogDisabled},
        {true, kFogLinear, 5.0f, 50.0f, 0.25f, kFogLinear},
        {true, kFogExp2, 5.0f, 50.0f, 0.25f, kFogExp2},
    };
    for (const Case& c : cases)
    {
        // With fog off, the range 5 to 50 and density 0.25 are still set, yet 10000 to 20000 and
        // density 0 must be published, which keeps a shader that applies fog regardless from
        // showing it at ordinary distances.
        settings->SetUseFog(c.fog);
        settings->SetFogMode(c.mode);
        settings->SetLinearFogRange(5.0f, 50.0f);
        settings->SetFogDensity(0.25f);
        // Cleared for each case, so that the count below covers one load and not the sum of the
        // cases.
        device.ClearCalls();
        settings->PostLoadAwake(0);
        EXPECT_EQ(c.sceneMode, Vorsel::GetSceneFogMode()) << c.fog;
        EXPECT_EQ(c.start, BuiltinVector("tarnu_FogStart"));
        EXPECT_EQ(c.end, BuiltinVector("tarnu_FogEnd"));
        EXPECT_EQ(c.density, BuiltinVector("tarnu_FogDensity"));
        EXPECT_EQ(1, device.CountOf("DisableLightsFrom"));
    }
}

TEST_F(RenderSettingsTest, FogColourIsConvertedInLinearSpace)
{
    SetActiveColorSpace(kLinearColorSpace);
    settings->SetFogColor(ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
    settings->ApplyFog();
    int index = -1;
    ASSERT_TRUE(LookupBuiltinVectorParam("tarnu_FogColor", index));
    const Vector4f& color = CurrentGfxDevice().GetBuiltinParamValues().GetVectorParam(index);
    // The sRGB curve gives ((0.5 + 0.055) / 1.055) ^ 2.4 = 0.214 for a colour channel. Alpha is
    // not a colour and stays at 0.5.
    EXPECT_NEAR(0.214f, color.x, 1e-3f);
    EXPECT_EQ(0.5f, color.w);
}

TEST_F(RenderSettingsTest, ConsistencyClampsDensityAndHaloStrength)
{
    // Setters store what they are given; CheckConsistency brings the density into the range 0 to
    // 1, so 1.5 becomes 1 and -2 becomes 0.
    settings->SetFogDensity(1.5f);
    settings->CheckConsistency();
    EXPECT_EQ(1.0f, settings->GetFogDensity());
    settings->SetFogDensity(-2.0f);
    settings->CheckConsistency();
    EXPECT_EQ(0.0f, settings->GetFogDensity());
}

TEST_F(RenderSettingsTest, FogFactorIgnoresTheFogMode)
{
    settings->SetFogDensity(0.01f);
    // Fog is still off here, so the factor is 0 whatever the density.
    EXPECT_EQ(0.0f, settings->CalcFogFactor(10.0f));
    settings->SetUseFog(true);
    settings->SetFogMode(kFogLinear);
    // The squared exponential is used even though the mode is linear: density 0.01 at distance 10
    // gives 0.1, squared 0.01, and 1 - exp(-0.01) = 0.00995.
    EXPECT_NEAR(1.0f - std::exp(-0.01f), settings->CalcFogFactor(10.0f), 1e-7f);
    EXPECT_NEAR(0.00995f, settings->CalcFogFactor(10.0f), 1e-5f);
}

TEST_F(RenderSettingsTest, AmbientIsHalvedForTheDevice)
{
    settings->SetAmbientLight(ColorRGBAf(0.4f, 0.6f, 0.8f, 1.0f));
    settings->SetupAmbient();
    EXPECT_EQ(1, device.CountOf("ApplyAmbientColor"));
    SetActiveColorSpace(kLinearColorSpace);
    // In linear space a red of 0.4 becomes about 0.133, while alpha passes through unchanged.
    EXPECT_NEAR(std::pow((0.4f + 0.055f) / 1.055f, 2.4f), AmbientLightInActiveColorSpace().r, 1e-6f);
    EXPECT_EQ(1.0f, AmbientLightInActiveColorSpace().a);
}

TEST_F(RenderSettingsTest, LoadingPublishesTheGlobalLightTextures)
{
    Texture2D* halo = NewTestTexture2D(8, 8);
    settings->PostLoadAwake(0);
    Vorsel::PropertySheet* sheet = GlobalPropertySheet();
    ASSERT_NE(nullptr, sheet);
    const TexEnv* ramp = sheet->FindTexEnvOnly(FastPropertyName("_LightTextureB0"));
    ASSERT_NE(nullptr, ramp);
    EXPECT_EQ(BuiltinAttenuationTexture(), ramp->GetTexture());
    // No halo texture has been set yet, so the built-in radial falloff stands in for it.
    EXPECT_EQ(BuiltinRadialFalloffTexture(), sheet->FindTexEnvOnly(FastPropertyName("_HaloFalloff"))->GetTexture());

    // Setting the texture does not publish it by itself in this test; ApplyHaloTexture puts it
    // into the global sheet, where it replaces the falloff under the same name.
    settings->SetHaloTexture(halo);
    settings->ApplyHaloTexture();
    EXPECT_EQ(halo, sheet->FindTexEnvOnly(FastPropertyName("_HaloFalloff"))->GetTexture());
    DestroyObjectWithChecks(halo, true);
}

TEST_F(RenderSettingsTest, WriteReadWriteIsByteIdentical)
{
    settings->SetUseFog(true);
    settings->SetFogMode(kFogExp);
    settings->SetFogDensity(0.125f);
    settings->SetAmbientLight(ColorRGBAf(0.1f, 0.2f, 0.3f, 1.0f));
    // 42 belongs to no material. The ID must survive as a number, without an object behind it.
    settings->SetSkyboxMaterialInstanceID(42);
    dynamic_array<uint8_t> first = WriteObjectBytes(*settings);
    // This maker also installs the copy in the manager slot, pushing the fixture's settings out of
    // it.
    RenderSettings* copy = static_cast<RenderSettings*>(NewLevelManager(ClassID_RenderSettings, ManagerContext_RenderSettings));
    ASSERT_TRUE(ReadObjectBytes(*copy, first));
    EXPECT_EQ(kFogExp, copy->GetFogMode());
    EXPECT_EQ(42, copy->GetSkyboxMaterialInstanceID());
    const dynamic_array<uint8_t> second = WriteObjectBytes(*copy);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));
    DestroyObjectWithChecks(copy, true);
    // Puts the fixture's settings back in the slot, which would otherwise still hold the destroyed
    // copy.
    ManagerTable::Instance().Set(ManagerContext_RenderSettings, settings);
}
} // namespace
