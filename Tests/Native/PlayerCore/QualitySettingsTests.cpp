// QualitySettings: the clamp table, the level chosen from the preference, what applying a level
// hands to the texture, LOD and screen hooks, and the serialized layout.
#include <map>
#include <string>
#include <vector>

#include "PlayerCoreTestSupport.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/SettingsHooks.h"

namespace
{
std::vector<std::string> gHookCalls;
std::map<std::string, int> gPrefs;

void RecordAnisotropy(int mode) { gHookCalls.push_back("aniso:" + std::to_string(mode)); }
void RecordMipSkip(int skip, bool reload) { gHookCalls.push_back("mip:" + std::to_string(skip) + (reload ? ":reload" : "")); }
void RecordLODBias(float bias) { gHookCalls.push_back("lodbias:" + std::to_string(bias)); }
void RecordMaximumLOD(int level) { gHookCalls.push_back("maxlod:" + std::to_string(level)); }
bool ScreenState(ScreenResolutionState& state)
{
    state = { -1, 600, 1024, 768, true, 60 };
    return true;
}
void RecordResolution(int width, int height, bool fullScreen, int refresh)
{
    gHookCalls.push_back("resolution:" + std::to_string(width) + "x" + std::to_string(height) + (fullScreen ? ":full:" : ":window:") + std::to_string(refresh));
}
int PrefInt(const char* key, int defaultValue)
{
    auto found = gPrefs.find(key);
    return found != gPrefs.end() ? found->second : defaultValue;
}

class QualitySettingsTest : public PlayerCoreTest
{
protected:
    void SetUp() override
    {
        PlayerCoreTest::SetUp();
        gHookCalls.clear();
        gPrefs.clear();
        settings = InstallManager<QualitySettings>(ManagerContext_QualitySettings);
        SettingsHooks& hooks = GetSettingsHooks();
        hooks.applyAnisotropicFilteringSetting = RecordAnisotropy;
        hooks.setTextureMipSkip = RecordMipSkip;
        hooks.setLODBias = RecordLODBias;
        hooks.setMaximumLODLevel = RecordMaximumLOD;
        hooks.getScreenResolution = ScreenState;
        hooks.queueResolutionChange = RecordResolution;
        hooks.getPlayerPrefInt = PrefInt;
    }
    void TearDown() override
    {
        GetSettingsHooks() = SettingsHooks();
        PlayerCoreTest::TearDown();
    }
    QualitySettings* settings = nullptr;
};

TEST_F(QualitySettingsTest, ClampTable)
{
    struct Row { int QualitySetting::*field; int stored; int repaired; };
    const Row rows[] = {
        { &QualitySetting::pixelLightCount, -2, 0 },
        { &QualitySetting::shadows, 3, 2 },
        { &QualitySetting::shadowResolution, -1, 0 },
        { &QualitySetting::shadowResolution, 4, 3 },
        { &QualitySetting::shadowProjection, 2, 1 },
        { &QualitySetting::shadowCascades, 3, 2 },
        { &QualitySetting::shadowCascades, 9, 4 },
        { &QualitySetting::shadowCascades, 0, 1 },
        { &QualitySetting::blendWeights, 0, 1 },
        { &QualitySetting::blendWeights, 3, 2 },
        { &QualitySetting::textureQuality, 11, 10 },
        { &QualitySetting::anisotropicTextures, 4, 3 },
        { &QualitySetting::antiAliasing, 1, 0 },
        { &QualitySetting::antiAliasing, 3, 2 },
        { &QualitySetting::antiAliasing, 6, 4 },
        { &QualitySetting::antiAliasing, 16, 8 },
        { &QualitySetting::vSyncCount, 3, 2 },
        { &QualitySetting::maximumLODLevel, 8, 7 },
        { &QualitySetting::particleRaycastBudget, -5, -5 },
    };
    for (const Row& row : rows)
    {
        QualitySetting level;
        level.*row.field = row.stored;
        level.Clamp();
        EXPECT_EQ(row.repaired, level.*row.field) << row.stored;
    }
    struct FloatRow { float QualitySetting::*field; float stored; float repaired; };
    const FloatRow floatRows[] = {
        { &QualitySetting::lodBias, -1.0f, 0.0f },
        { &QualitySetting::lodBias, 0.0f, 0.0f },
        { &QualitySetting::lodBias, 0.01f, 0.01f },
        { &QualitySetting::shadowDistance, -3.0f, 0.0f },
    };
    for (const FloatRow& row : floatRows)
    {
        QualitySetting level;
        level.*row.field = row.stored;
        level.Clamp();
        EXPECT_EQ(row.repaired, level.*row.field) << row.stored;
    }
}

TEST_F(QualitySettingsTest, ThePreferenceChoosesTheLevelWithinTheList)
{
    struct Row { bool hasPref; int pref; int stored; int chosen; };
    for (const Row& row : { Row{ true, 7, 0, 2 }, Row{ true, -4, 1, 0 }, Row{ false, 0, 1, 1 }, Row{ false, 0, 9, 2 } })
    {
        gPrefs.clear();
        if (row.hasPref)
            gPrefs["TarnuGraphicsQuality"] = row.pref;
        const std::vector<QualitySetting>& defaults = QualitySettings::DefaultLevels();
        settings->m_QualitySettings.assign(defaults.begin(), defaults.begin() + 3);
        settings->m_CurrentQuality = row.stored;
        settings->PostLoadAwake(kDidLoadFromDisk);
        EXPECT_EQ(row.chosen, settings->GetCurrentIndex()) << row.pref;
    }
}

TEST_F(QualitySettingsTest, ApplyingALevelFeedsTheTextureAndLODHooks)
{
    settings->ResetToDefaults();
    ASSERT_EQ(6u, settings->m_QualitySettings.size());
    EXPECT_EQ("Good", settings->GetCurrentLevel().name);
    EXPECT_EQ(40.0f, settings->CurrentShadowDistance());

    settings->m_QualitySettings[3].maximumLODLevel = 2;
    settings->m_StrippedMaximumLODLevel = 3;
    settings->ApplyCurrentLevel(-1, false);
    EXPECT_EQ((std::vector<std::string>{ "aniso:1", "mip:0:reload", "lodbias:1.000000", "maxlod:3" }), gHookCalls)
        << "while playing the stripped LOD level is the floor";

    gHookCalls.clear();
    settings->m_StrippedMaximumLODLevel = 1;
    settings->ApplyCurrentLevel(-1, false);
    EXPECT_EQ("maxlod:2", gHookCalls.back());

    GetSettingsHooks().setLODBias = nullptr;
    GetSettingsHooks().setMaximumLODLevel = nullptr;
    gHookCalls.clear();
    settings->ApplyCurrentLevel(-1, false);
    EXPECT_EQ((std::vector<std::string>{ "aniso:1", "mip:0:reload" }), gHookCalls) << "no LOD group manager";
}

TEST_F(QualitySettingsTest, AResolutionChangeIsQueuedWhenAntiAliasingOrVSyncChange)
{
    settings->ResetToDefaults();
    struct Row { int previous; int current; bool compare; bool queued; };
    const Row rows[] = {
        { 3, 4, true, true },    // Good -> Beautiful: anti-aliasing 0 -> 2
        { 4, 5, true, false },   // Beautiful -> Fantastic: same anti-aliasing and vSync
        { 2, 3, true, true },    // Simple -> Good: vSync 0 -> 1
        { 2, 3, false, false },  // no comparison
    };
    for (const Row& row : rows)
    {
        gHookCalls.clear();
        settings->m_CurrentQuality = row.current;
        settings->ApplyCurrentLevel(row.previous, row.compare);
        EXPECT_EQ(row.queued, gHookCalls.back() == "resolution:1024x600:full:60") << row.previous << "->" << row.current;
    }
}

TEST_F(QualitySettingsTest, AnEmptyListGetsTheGoodLevel)
{
    settings->m_CurrentQuality = 4;
    settings->CheckConsistency();
    ASSERT_EQ(1u, settings->m_QualitySettings.size());
    EXPECT_EQ("Good", settings->m_QualitySettings[0].name);
    EXPECT_EQ(0, settings->GetCurrentIndex());
}

TEST_F(QualitySettingsTest, RoundTripAndTypeTree)
{
    settings->ResetToDefaults();
    settings->m_StrippedMaximumLODLevel = 2;
    dynamic_array<uint8_t> bytes = WriteToBytes(*settings);
    QualitySettings* loaded = InstallManager<QualitySettings>(ManagerContext_AnimationManager);
    ReadFromBytes(*loaded, bytes);
    ASSERT_EQ(6u, loaded->m_QualitySettings.size());
    EXPECT_EQ(3, loaded->m_CurrentQuality);
    EXPECT_EQ(2, loaded->m_StrippedMaximumLODLevel);
    for (size_t i = 0; i < 6; ++i)
    {
        const QualitySetting& a = settings->m_QualitySettings[i];
        const QualitySetting& b = loaded->m_QualitySettings[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.particleRaycastBudget, b.particleRaycastBudget);
        EXPECT_EQ(a.lodBias, b.lodBias);
        EXPECT_EQ(a.softVegetation, b.softVegetation);
        EXPECT_EQ(a.vSyncCount, b.vSyncCount);
        EXPECT_EQ(a.shadowCascades, b.shadowCascades);
    }

    EXPECT_EQ("QualitySettings Base -1 0x8000 v5\n"
              "  int m_CurrentQuality 4 0x800\n"
              "  vector m_QualitySettings -1 0x8800\n"
              "    Array Array -1 0x8800\n"
              "      SInt32 size 4 0x800\n"
              "      QualitySetting data -1 0x8800 v2\n"
              "        string name -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        int pixelLightCount 4 0x800\n"
              "        int shadows 4 0x800\n"
              "        int shadowResolution 4 0x800\n"
              "        int shadowProjection 4 0x800\n"
              "        int shadowCascades 4 0x800\n"
              "        float shadowDistance 4 0x800\n"
              "        int blendWeights 4 0x800\n"
              "        int textureQuality 4 0x800\n"
              "        int anisotropicTextures 4 0x800\n"
              "        int antiAliasing 4 0x800\n"
              "        bool softParticles 1 0x800\n"
              "        bool softVegetation 1 0x4801\n"
              "        int vSyncCount 4 0x800\n"
              "        float lodBias 4 0x800\n"
              "        int maximumLODLevel 4 0x800\n"
              "        int particleRaycastBudget 4 0x4800\n"
              "  int m_StrippedMaximumLODLevel 4 0x0\n",
              DumpTypeTree(*settings));
}
}
