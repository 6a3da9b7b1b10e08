// The light component: defaults and precalculation, cookie checks and clamps, colour space,
// device records, attenuation, the halo and flare registries, the main light and its stored form.

#include <cmath>
#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightAttenuation.h"
#include "Runtime/Camera/LightDecorations.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

namespace
{
class LightTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        light = NewComponent<Light>("light");
    }
    // The colour space is global state. It is put back here, not at the end of a test, so that a
    // failed assertion cannot leave it linear for later tests.
    void TearDown() override
    {
        DestroyWithGameObject(light);
        SetActiveColorSpace(kGammaColorSpace);
        RenderTest::TearDown();
    }

    Light* light = nullptr;
};

TEST_F(LightTest, AResetLightIsAPointLightWithTheAttenuationRamp)
{
    light->ResetToDefaults();
    // Derived values such as the cotangent, keyword and texture are read only after Precalc has
    // worked them out from the defaults.
    light->Precalc();
    EXPECT_EQ(kLightPoint, light->GetType());
    EXPECT_EQ(10.0f, light->GetRange());
    EXPECT_EQ(30.0f, light->GetSpotAngle());
    // Both values use half the spot angle: cot(15°) = 3.7320508, and below 1 / cos(15°) =
    // 1.0352762.
    EXPECT_NEAR(3.7320508f, light->GetSpotCotangent(), 1e-6f);
    EXPECT_NEAR(1.0352762f, light->GetSpotInverseCosine(), 1e-6f);
    EXPECT_EQ(ShaderKeywords::kKeywordPoint, light->GetLightKeyword());
    EXPECT_EQ(kLightTexturePoint, light->GetLightTextureMode());
    ASSERT_NE(nullptr, BuiltinAttenuationTexture());
    // Without a cookie the light's texture is the shared attenuation ramp.
    EXPECT_EQ(BuiltinAttenuationTexture()->GetInstanceID(), light->GetLightTextureInstanceID());

    // The keyword goes into the global keyword set, where the light types exclude each other.
    light->SetLightKeyword();
    EXPECT_TRUE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordPoint));
    EXPECT_FALSE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordSpot));
}

TEST_F(LightTest, SpotCookiesMustBeSquareAndPointCookiesCubeMaps)
{
    const char* const kNotSquare = "Spotlight cookies must be square (width and height must be equal)";
    Texture2D* wide = NewTestTexture2D(64, 32);
    Texture2D* square = NewTestTexture2D(64, 64);
    light->SetType(kLightSpot);
    {
        // The capture lives only in this block, so its count covers the rejected cookie and
        // nothing after it.
        LogCapture log;
        light->SetCookie(wide);
        // The setter accepts the cookie; this check is what drops it, leaving instance ID 0 and
        // exactly one message.
        light->CheckConsistency();
        EXPECT_EQ(0, light->GetCookieInstanceID());
        EXPECT_EQ(1, log.Count(kNotSquare));
    }
    light->SetCookie(square);
    light->CheckConsistency();
    // Runs after the check because the light's texture and mode are derived from whichever cookie
    // has survived it.
    light->Precalc();
    EXPECT_EQ(square->GetInstanceID(), light->GetCookieInstanceID());
    EXPECT_EQ(square->GetInstanceID(), light->GetLightTextureInstanceID());
    EXPECT_EQ(kLightTextureSpot, light->GetLightTextureMode());
    EXPECT_EQ(ShaderKeywords::kKeywordSpot, light->GetLightKeyword());

    // A point light drops a 2D cookie silently.
    light->SetType(kLightPoint);
    LogCapture log;
    light->CheckConsistency();
    EXPECT_EQ(0, light->GetCookieInstanceID());
    EXPECT_EQ(0u, log.Count());
    DestroyObjectWithChecks(wide, true);
    DestroyObjectWithChecks(square, true);
}

TEST_F(LightTest, ConsistencyClampsTheRanges)
{
    // The first five fields are the values set, the last five what must be left after the check.
    struct Case { float spotAngle, bias, softness, fade, range; float angleOut, biasOut, softnessOut, fadeOut, rangeOut; };
    // The first two rows go past opposite limits: angle 1 to 179, bias 0 to 10, softness 1 to 8,
    // fade 0.1 to 5, range at least 0. The last row lies inside them and must come back unchanged.
    const Case cases[] = {
        {200, -1, 9, 0.05f, -3, 179, 0, 8, 0.1f, 0},
        {0, 11, 0.5f, 6, 5, 1, 10, 1, 5, 5},
        {45, 0.5f, 4, 1, 2, 45, 0.5f, 4, 1, 2},
    };
    for (const Case& c : cases)
    {
        light->SetSpotAngle(c.spotAngle);
        light->SetRange(c.range);
        // This is a reference to the light's own settings, so the clamped values can be read back
        // through it.
        ShadowSettings& shadows = light->GetWritableShadows();
        shadows.m_Bias = c.bias;
        shadows.m_Softness = c.softness;
        shadows.m_SoftnessFade = c.fade;
        shadows.m_Strength = 7.0f;
        light->CheckConsistency();
        EXPECT_EQ(c.angleOut, light->GetSpotAngle());
        EXPECT_EQ(c.rangeOut, light->GetRange());
        EXPECT_EQ(c.biasOut, shadows.m_Bias);
        EXPECT_EQ(c.softnessOut, shadows.m_Softness);
        EXPECT_FLOAT_EQ(c.fadeOut, shadows.m_SoftnessFade);
        EXPECT_EQ(7.0f, shadows.m_Strength) << "strength is not clamped";
    }
}

TEST_F(LightTest, LinearColourSpaceConvertsBeforeTheIntensity)
{
    // The colour space is switched before the colour is set, here and below, so that the final
    // colour is worked out in the active space.
    SetActiveColorSpace(kLinearColorSpace);
    light->SetIntensity(2.0f);
    light->SetColor(ColorRGBAf(0.5f, 2.0f, 0.01f, 0.5f));
    const ColorRGBAf& c = light->GetFinalColor();
    // 0.5 converts to 0.214 and is then doubled to 0.428. Multiplying first would give 0.5 x 2 =
    // 1, which converts to 1, so this catches a swapped order.
    EXPECT_NEAR(2.0f * 0.214f, c.r, 2e-3f);
    // Above 1 a plain power of 2.4 applies instead of the sRGB curve: 2^2.4 is about 5.278,
    // doubled to 10.556.
    EXPECT_NEAR(2.0f * std::pow(2.0f, 2.4f), c.g, 1e-4f);
    // 0.01 lies on the straight piece of the sRGB curve near black, where conversion is a division
    // by 12.92.
    EXPECT_NEAR(2.0f * 0.01f / 12.92f, c.b, 1e-6f);
    // Alpha still takes the intensity: 0.5 x 2 = 1.
    EXPECT_EQ(1.0f, c.a) << "alpha is not converted";

    SetActiveColorSpace(kGammaColorSpace);
    light->SetColor(ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(1.0f, light->GetFinalColor().r);
}

// Each section changes the light, calls TransformChanged to refresh the device record and then
// copies the record, so later sections cannot alter what was read.
TEST_F(LightTest, DeviceRecordsByType)
{
    GetTransformOf(*light->GetGameObject())->SetLocalPosition(Vector3f(1, 2, 3));
    light->TransformChanged();

    light->SetType(kLightDirectional);
    light->Precalc();
    light->TransformChanged();
    const DeviceLightRecord directional = light->GetDeviceLight();
    // A w of 0 marks a direction, so the position field holds an axis here; point lights use w = 1
    // and a real position.
    EXPECT_EQ(0.0f, directional.position.w);
    EXPECT_EQ(1.0f, directional.position.z) << "the forward direction";
    // -1 stands for a light without a cone; only the spot light below reports its angle.
    EXPECT_EQ(-1.0f, directional.spotAngle);
    EXPECT_EQ(0.0f, directional.quadAtten);

    light->SetType(kLightPoint);
    light->SetRange(2.0f);
    light->TransformChanged();
    const DeviceLightRecord point = light->GetDeviceLight();
    EXPECT_EQ(1.0f, point.position.w);
    EXPECT_EQ(2.0f, point.position.y);
    // The factor is 25 / range^2, so range 2 gives 25 / 4 = 6.25.
    EXPECT_EQ(6.25f, point.quadAtten);
    EXPECT_EQ(-1.0f, point.spotAngle);
    EXPECT_EQ(2.0f, point.range);

    light->SetType(kLightSpot);
    light->TransformChanged();
    const DeviceLightRecord spot = light->GetDeviceLight();
    EXPECT_EQ(30.0f, spot.spotAngle);
    EXPECT_EQ(1.0f, spot.spotDirection.z);

    // Clears earlier calls so that the count belongs to this one ApplyDeviceLight.
    device.ClearCalls();
    light->ApplyDeviceLight(2);
    EXPECT_EQ(1, device.CountOf("ApplyLight"));
}

TEST(LightAttenuationTest, FalloffReachesZeroAtTheRange)
{
    EXPECT_EQ(1.0f, LightAttenuationFalloff(0.0f));
    // The curve is 1 / (1 + 25x), and 25 x 0.64 = 16 gives 1/17. At x = 1 that formula would still
    // leave 1/26, but the result must be exactly 0 from there on, so no light is left at the edge
    // of the range.
    EXPECT_NEAR(1.0f / 17.0f, LightAttenuationFalloff(0.64f), 1e-6f);
    EXPECT_EQ(0.0f, LightAttenuationFalloff(1.0f));
    EXPECT_EQ(0.0f, LightAttenuationFalloff(2.0f));
}

// Stands in for the halo registry and records its calls. Handles start at 1 because a light
// reports 0 when it has no halo.
class RecordingHalos : public HaloRegistry
{
public:
    int AddHalo() override { ++added; return next++; }
    void UpdateHalo(int handle, const Vector3f&, const ColorRGBA32& c, float s, uint32_t) override { lastHandle = handle; color = c; size = s; }
    void DeleteHalo(int) override { ++deleted; }
    int next = 1, added = 0, deleted = 0, lastHandle = 0;
    ColorRGBA32 color;
    float size = 0.0f;
};

TEST_F(LightTest, AHaloIsKeptOnlyWhileTheLightIsEnabled)
{
    // The registry is a local variable, so it has to be unhooked before the test returns.
    RecordingHalos halos;
    SetHaloRegistry(&halos);
    // The halo's strength comes from the render settings, so they must exist before a halo is
    // updated.
    RenderSettings* settings = static_cast<RenderSettings*>(NewLevelManager(ClassID_RenderSettings, ManagerContext_RenderSettings));
    light->SetDrawHalo(true);
    light->SetEnabled(false);
    // Even an explicit update must not add a halo while the light is disabled.
    light->UpdateHalo();
    EXPECT_EQ(0, light->GetHaloHandle());
    EXPECT_EQ(0, halos.added);

    // Enabling is enough to add the halo; no UpdateHalo call is needed.
    light->SetEnabled(true);
    EXPECT_EQ(1, light->GetHaloHandle());
    // Halo strength 0.5, intensity 1, alpha 1: half white; size 0.5 x range 10.
    EXPECT_EQ(ColorRGBA32(128, 128, 128, 128), halos.color);
    EXPECT_EQ(5.0f, halos.size);

    light->SetEnabled(false);
    EXPECT_EQ(0, light->GetHaloHandle());
    EXPECT_EQ(1, halos.deleted);
    SetHaloRegistry(nullptr);
    // The table entry is cleared before the settings are destroyed, so it never points at a dead
    // object.
    ManagerTable::Instance().Set(ManagerContext_RenderSettings, nullptr);
    DestroyObjectWithChecks(settings, true);
}

TEST_F(LightTest, TheBrightestDirectionalLightIsTheMainLight)
{
    SceneLights& lights = *GetSceneLights();
    light->SetType(kLightDirectional);
    // The light is switched off and on after its type is set so that it registers as a directional
    // light.
    light->SetEnabled(false);
    light->SetEnabled(true);
    Light* brighter = NewComponent<Light>("brighter");
    brighter->SetType(kLightDirectional);
    brighter->SetIntensity(2.0f);
    brighter->SetEnabled(false);
    brighter->SetEnabled(true);
    EXPECT_EQ(brighter, lights.GetMainLight());
    EXPECT_NEAR(2.0f, lights.GetMainLightWeight(), 1e-5f);

    // Baked only, not important or dimmer: the other one is chosen again.
    brighter->SetActuallyLightmapped(true, 2);
    // Changes made through these setters are followed by an explicit update, which compares the
    // lights again.
    lights.UpdateMainLight(*brighter);
    EXPECT_EQ(light, lights.GetMainLight());
    brighter->SetActuallyLightmapped(false, 1);
    brighter->GetWritableShadows().m_Type = kLightShadowsHard;
    lights.UpdateMainLight(*brighter);
    // Intensity 2 x 16 for shadows = 32.
    EXPECT_NEAR(32.0f, lights.GetMainLightWeight(), 1e-4f) << "shadows weigh 16 times";
    // Destroying the main light must make the remaining one take over without a call to
    // UpdateMainLight.
    DestroyWithGameObject(brighter);
    EXPECT_EQ(light, lights.GetMainLight());
}

TEST_F(LightTest, WriteReadWriteIsByteIdentical)
{
    Texture2D* cookie = NewTestTexture2D(16, 16);
    light->SetType(kLightSpot);
    light->SetColor(ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f));
    light->SetRange(7.5f);
    light->SetCookie(cookie);
    light->SetCullingMask(0x00F0u);
    light->GetWritableShadows().m_Type = kLightShadowsSoft;
    light->SetDrawHalo(true);
    dynamic_array<uint8_t> first = WriteObjectBytes(*light);

    Light* copy = NewComponent<Light>("copy");
    // Reading replaces the copy's game object with the one named in the bytes, so its real owner
    // is remembered for clean-up.
    Tarnu::GameObject* copyOwner = copy->GetGameObject();
    ASSERT_TRUE(ReadObjectBytes(*copy, first));
    EXPECT_EQ(kLightSpot, copy->GetType());
    EXPECT_EQ(0x00F0u, copy->GetCullingMask());
    EXPECT_EQ(cookie->GetInstanceID(), copy->GetCookieInstanceID());
    EXPECT_EQ(kLightShadowsSoft, copy->GetShadows().m_Type);
    const dynamic_array<uint8_t> second = WriteObjectBytes(*copy);
    // Sizes must match before the comparison, since std::equal reads as many bytes from the second
    // buffer as the first one holds.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));

    // A truncated stream fails cleanly.
    dynamic_array<uint8_t> truncated = first;
    truncated.resize_uninitialized(first.size() / 2);
    EXPECT_FALSE(ReadObjectBytes(*copy, truncated));
    // The bytes name the light's game object: the copy goes with its own, the light stays for TearDown.
    copy->SetGameObject(copyOwner);
    DestroyWithGameObject(copy);
    DestroyObjectWithChecks(cookie, true);
}
} // namespace
