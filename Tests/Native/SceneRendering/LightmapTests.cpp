// Lightmap settings (entries, the append limit, dual lightmaps in forward) and the per-object
// lightmap set-up (keywords, bound textures, scale-offset) on the recording device.

#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/LightmapSetup.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

namespace
{
class LightmapTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The new settings also become the current entry in the manager table, which TearDown has
        // to undo.
        settings = static_cast<LightmapSettings*>(NewLevelManager(ClassID_LightmapSettings, ManagerContext_LightmapSettings));
    }
    void TearDown() override
    {
        // Empties the table slot first so that it does not keep a pointer to the destroyed
        // settings.
        ManagerTable::Instance().Set(ManagerContext_LightmapSettings, nullptr);
        DestroyObjectWithChecks(settings, true);
        RenderTest::TearDown();
    }

    // Builds entries that share one texture as their main lightmap, or have none; the other
    // lightmaps stay at their defaults.
    static std::vector<LightmapData> Entries(int count, Texture2D* lightmap = nullptr)
    {
        std::vector<LightmapData> entries(count);
        for (LightmapData& entry : entries)
            entry.m_Lightmap = lightmap;
        return entries;
    }

    // Reads back the texture ID stored in the device's built-in parameters, so tests check what
    // was really bound and not what was asked for.
    static int BoundTexture(const char* name)
    {
        int index = -1;
        LookupBuiltinTextureParam(name, index);
        return CurrentGfxDevice().GetBuiltinParamValues().GetTexEnvParam(index).GetBoundTextureId().m_ID;
    }

    LightmapSettings* settings = nullptr;
};

TEST_F(LightmapTest, AppendingPastTheLimitKeepsTheEntriesThatFit)
{
    struct Case { int existing, appended, expectedTotal, reportedFit; bool logs; };
    // 250 + 10 leaves room for 4, and a full list of 254 fits none but must still log. For 10 + 5
    // everything fits, so the reported number only completes a message that must not appear.
    const Case cases[] = {
        {250, 10, 254, 4, true},
        {254, 3, 254, 0, true},
        {10, 5, 15, 0, false},
    };
    for (const Case& c : cases)
    {
        // Replaces the whole list, so each case starts from its own count.
        settings->SetLightmaps(Entries(c.existing));
        const std::vector<LightmapData> appended = Entries(c.appended);
        // Opened after the existing entries are set, so only messages from the append are counted.
        LogCapture log;
        settings->AppendLightmaps(appended.data(), c.appended);
        EXPECT_EQ(c.expectedTotal, int(settings->GetLightmaps().size())) << c.existing << " + " << c.appended;
        // The texture IDs are kept in a list of their own, which has to grow in step with the
        // entries.
        EXPECT_EQ(c.expectedTotal, settings->GetTextureIdEntryCount());
        const std::string message = "Can't append " + std::to_string(c.appended) +
            " lightmaps, since that would exceed the 254 lightmaps limit. Appending only " + std::to_string(c.reportedFit) +
            " lightmaps. Objects that use lightmaps past that limit won't get proper lightmaps.";
        EXPECT_EQ(c.logs ? 1 : 0, log.Count(message)) << c.existing << " + " << c.appended;
    }
}

TEST_F(LightmapTest, LevelIntegrationAppendsThroughTheHooks)
{
    Texture2D* lightmap = NewTestTexture2D(4, 4);
    settings->SetLightmaps(Entries(2));
    LightmapSettings* loaded = static_cast<LightmapSettings*>(NewLevelManager(ClassID_LightmapSettings, ManagerContext_LightmapSettings));
    // Creating the second settings object made it the current one; this puts the fixture's
    // settings back, as TearDown expects.
    ManagerTable::Instance().Set(ManagerContext_LightmapSettings, settings);
    loaded->SetLightmaps(Entries(3, lightmap));
    loaded->SetLightmapsMode(2);

    SubsystemHooks& hooks = GetSubsystemHooks();
    EXPECT_EQ(3, hooks.GetLightmapCount(*loaded));
    EXPECT_EQ(2, hooks.GetLightmapsMode(*loaded));
    // Adds the loaded entries behind the existing ones: 2 + 3 = 5.
    hooks.AppendLightmaps(*settings, *loaded);
    ASSERT_EQ(5, settings->GetTextureIdEntryCount());
    // Each entry takes three IDs in a flat array, so entry 1 starts at index 3 and the first
    // appended entry at 6. An entry without a texture gives 0.
    EXPECT_EQ(0, settings->GetTextureIds()[3 * 1]);
    EXPECT_EQ(lightmap->GetTextureID().m_ID, settings->GetTextureIds()[3 * 2]);
    EXPECT_EQ(0, settings->GetTextureIds()[3 * 2 + 2]) << "the third lightmap of a copied entry";
    DestroyObjectWithChecks(loaded, true);
    DestroyObjectWithChecks(lightmap, true);
}

TEST_F(LightmapTest, DualLightmapsInForwardNeedsModeOneAndTheFlag)
{
    struct Case { int mode; bool flag; bool expected; };
    // The flag is also tried with mode 2, where it must have no effect.
    for (const Case& c : {Case{1, false, false}, Case{1, true, true}, Case{2, true, false}})
    {
        settings->SetLightmapsMode(c.mode);
        settings->SetUseDualLightmapsInForward(c.flag);
        EXPECT_EQ(c.expected, settings->DualLightmapsInForward()) << c.mode << " " << c.flag;
    }
}

TEST_F(LightmapTest, SetupBindsTheEntryOrSwitchesTheOffKeywords)
{
    Texture2D* lightmap = NewTestTexture2D(4, 4);
    Texture2D* indirect = NewTestTexture2D(4, 4);
    std::vector<LightmapData> entries = Entries(2, lightmap);
    // Only entry 1 gets an indirect lightmap, so the two entries show the black fallback and a
    // real texture in the same slot.
    entries[1].m_IndirectLightmap = indirect;
    settings->SetLightmaps(entries);
    settings->SetLightmapsMode(2);

    // Entry 0 has no indirect lightmap: black is bound there and in the third slot.
    EXPECT_TRUE(SetupLightmapsForObject(*settings, 0, Vector4f(0.5f, 0.25f, 0.1f, 0.2f), true));
    EXPECT_TRUE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordLightmapOn));
    EXPECT_FALSE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordLightmapOff));
    EXPECT_TRUE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordDirLightmapOn));
    EXPECT_FALSE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordDirLightmapOff));
    EXPECT_EQ(lightmap->GetTextureID().m_ID, BoundTexture("tarnu_Lightmap"));
    EXPECT_EQ(BuiltinBlackTextureId(), BoundTexture("tarnu_LightmapInd"));
    EXPECT_EQ(BuiltinBlackTextureId(), BoundTexture("tarnu_LightmapThird"));
    int st = -1, matrixIndex = -1;
    LookupBuiltinVectorParam("tarnu_LightmapST", st);
    LookupBuiltinMatrixParam("tarnu_LightmapMatrix", matrixIndex);
    const BuiltinShaderParamValues& values = CurrentGfxDevice().GetBuiltinParamValues();
    EXPECT_FLOAT_EQ(0.25f, values.GetVectorParam(st).y);
    const Matrix4x4f& matrix = values.GetMatrixParam(matrixIndex);
    EXPECT_FLOAT_EQ(0.5f, matrix.Get(0, 0));
    EXPECT_FLOAT_EQ(0.25f, matrix.Get(1, 1));
    EXPECT_FLOAT_EQ(0.1f, matrix.Get(0, 3));
    EXPECT_FLOAT_EQ(0.2f, matrix.Get(1, 3));

    // Mode 1 turns the directional keyword off, yet the indirect lightmap is still bound.
    settings->SetLightmapsMode(1);
    EXPECT_TRUE(SetupLightmapsForObject(*settings, 1, Vector4f(1, 1, 0, 0), false));
    EXPECT_TRUE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordDirLightmapOff));
    EXPECT_EQ(indirect->GetTextureID().m_ID, BoundTexture("tarnu_LightmapInd"));

    // None (255) and past the list: OFF keywords, the textures of entry 1 stay bound.
    for (int index : {255, 2, -1})
    {
        EXPECT_FALSE(SetupLightmapsForObject(*settings, index, Vector4f(1, 1, 0, 0), false));
        EXPECT_TRUE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordLightmapOff));
        EXPECT_FALSE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordLightmapOn));
        EXPECT_TRUE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordDirLightmapOff));
        EXPECT_FALSE(CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordDirLightmapOn));
        EXPECT_EQ(indirect->GetTextureID().m_ID, BoundTexture("tarnu_LightmapInd"));
    }
    DestroyObjectWithChecks(lightmap, true);
    DestroyObjectWithChecks(indirect, true);
}

TEST_F(LightmapTest, SoftVegetationPassesNeedTheQualityOption)
{
    QualitySettings* quality = static_cast<QualitySettings*>(NewLevelManager(ClassID_QualitySettings, ManagerContext_QualitySettings));
    // The upper 16 bits hold the pass's light mode and the low bits the options it needs. Bit 0
    // here asks for soft vegetation.
    const uint32_t softVegetationPass = (4u << 16) | 1u;
    quality->m_QualitySettings[quality->m_CurrentQuality].softVegetation = false;
    EXPECT_EQ(0u, EnabledPassOptions());
    EXPECT_FALSE(PassLightModeOptionsSatisfied(softVegetationPass));
    // A pass that asks for no options is accepted even when none are enabled.
    EXPECT_TRUE(PassLightModeOptionsSatisfied(4u << 16));
    // The options follow the current quality level, so editing its entry takes effect on the next
    // query.
    quality->m_QualitySettings[quality->m_CurrentQuality].softVegetation = true;
    EXPECT_TRUE(PassLightModeOptionsSatisfied(softVegetationPass));
    ManagerTable::Instance().Set(ManagerContext_QualitySettings, nullptr);
    DestroyObjectWithChecks(quality, true);
}
} // namespace
