/*
 * Holds the quality levels, keeps them in range and pushes the current one to the engine through
 * optional settings hooks. PostLoadAwake makes sure there is at least one level, lets a player
 * preference choose the index, clamps it and calls ApplyCurrentLevel. The index and the list
 * depend on each other: GetCurrentLevel indexes without a check, so ClampCurrentIndex has to run
 * after either changes, and the list must not be empty.
 */
#include "Runtime/Misc/QualitySettings.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/SettingsHooks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
const TransferMetaFlags kSettingFlag = 0x800;
// An index into DefaultLevels, where entry 3 is "Good"; reordering those rows means changing this
// too.
const int kGoodLevel = 3;

int ClampInt(int value, int low, int high) { return std::min(std::max(value, low), high); }

// 1, 2 or 4.
int ClampPowerOfTwoUpTo4(int value)
{
    // Clamping first leaves only 1 to 4, so 3 is the one value left to round, and it goes down: 0
    // gives 1, 3 gives 2, 9 gives 4.
    value = ClampInt(value, 1, 4);
    return value == 3 ? 2 : value;
}

// The arguments follow the struct's field order, less shadowProjection and maximumLODLevel, which
// are 1 and 0 for every level built here. Many neighbours are plain ints, so two swapped arguments
// would still compile.
QualitySetting MakeLevel(const char* name, int pixelLights, int shadows, int shadowResolution, int cascades, float shadowDistance,
                         int blendWeights, int textureQuality, int anisotropic, int antiAliasing, int vSync, bool softParticles,
                         bool softVegetation, float lodBias, int raycastBudget)
{
    QualitySetting level;
    level.name = name;
    level.pixelLightCount = pixelLights;
    level.shadows = shadows;
    level.shadowResolution = shadowResolution;
    level.shadowProjection = 1;
    level.shadowCascades = cascades;
    level.shadowDistance = shadowDistance;
    level.blendWeights = blendWeights;
    level.textureQuality = textureQuality;
    level.anisotropicTextures = anisotropic;
    level.antiAliasing = antiAliasing;
    level.vSyncCount = vSync;
    level.softParticles = softParticles;
    level.softVegetation = softVegetation;
    level.lodBias = lodBias;
    level.maximumLODLevel = 0;
    level.particleRaycastBudget = raycastBudget;
    return level;
}
}

void QualitySetting::Clamp()
{
    pixelLightCount = std::max(pixelLightCount, 0);
    shadows = ClampInt(shadows, 0, 2);
    shadowResolution = ClampInt(shadowResolution, 0, 3);
    shadowProjection = ClampInt(shadowProjection, 0, 1);
    shadowCascades = ClampPowerOfTwoUpTo4(shadowCascades);
    // Written as a negated test so that NaN, which fails >=, becomes 0 along with negative
    // distances; lodBias is treated the same way below.
    if (!(shadowDistance >= 0.0f))
        shadowDistance = 0.0f;
    blendWeights = ClampPowerOfTwoUpTo4(blendWeights);
    textureQuality = ClampInt(textureQuality, 0, 10);
    anisotropicTextures = ClampInt(anisotropicTextures, 0, 3);
    // Rounds down to 0, 2, 4 or 8: 1 gives 0, 3 gives 2, 6 gives 4 and 16 gives 8.
    antiAliasing = antiAliasing <= 1 ? 0 : antiAliasing < 4 ? 2 : antiAliasing < 8 ? 4 : 8;
    vSyncCount = ClampInt(vSyncCount, 0, 2);
    if (!(lodBias > 0.0f))
        lodBias = 0.0f;
    maximumLODLevel = ClampInt(maximumLODLevel, 0, 7);
}

template<class TransferFunction>
void QualitySetting::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    transfer.Transfer(name, "name", kSettingFlag | kAlignBytesFlag);
    transfer.Transfer(pixelLightCount, "pixelLightCount", kSettingFlag);
    transfer.Transfer(shadows, "shadows", kSettingFlag);
    transfer.Transfer(shadowResolution, "shadowResolution", kSettingFlag);
    transfer.Transfer(shadowProjection, "shadowProjection", kSettingFlag);
    transfer.Transfer(shadowCascades, "shadowCascades", kSettingFlag);
    transfer.Transfer(shadowDistance, "shadowDistance", kSettingFlag);
    transfer.Transfer(blendWeights, "blendWeights", kSettingFlag);
    transfer.Transfer(textureQuality, "textureQuality", kSettingFlag);
    transfer.Transfer(anisotropicTextures, "anisotropicTextures", kSettingFlag);
    transfer.Transfer(antiAliasing, "antiAliasing", kSettingFlag);
    transfer.Transfer(softParticles, "softParticles", kSettingFlag);
    transfer.Transfer(softVegetation, "softVegetation", 0x801);
    // Pads after the two bools so that vSyncCount starts aligned. The struct declares vSyncCount
    // before them, but the stored order is the one set by these calls.
    transfer.Align();
    transfer.Transfer(vSyncCount, "vSyncCount", kSettingFlag);
    transfer.Transfer(lodBias, "lodBias", kSettingFlag);
    transfer.Transfer(maximumLODLevel, "maximumLODLevel", kSettingFlag);
    transfer.Transfer(particleRaycastBudget, "particleRaycastBudget", kSettingFlag);
    transfer.Align();
}

QualitySettings::QualitySettings(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_StrippedMaximumLODLevel(0), m_CurrentQuality(0)
{
}

const std::vector<QualitySetting>& QualitySettings::DefaultLevels()
{
    // Built once, on the first call, and shared by later ones; ResetToDefaults takes a copy of it.
    static const std::vector<QualitySetting> kLevels = {
        MakeLevel("Fastest", 0, 0, 0, 1, 15.0f, 1, 1, 0, 0, 0, false, false, 0.3f, 4),
        MakeLevel("Fast", 0, 0, 0, 1, 20.0f, 2, 0, 0, 0, 0, false, false, 0.4f, 16),
        MakeLevel("Simple", 1, 1, 0, 1, 20.0f, 2, 0, 1, 0, 0, false, false, 0.7f, 64),
        MakeLevel("Good", 2, 2, 1, 2, 40.0f, 2, 0, 1, 0, 1, false, true, 1.0f, 256),
        MakeLevel("Beautiful", 3, 2, 2, 2, 70.0f, 4, 0, 2, 2, 1, true, true, 1.5f, 1024),
        MakeLevel("Fantastic", 4, 2, 2, 4, 150.0f, 4, 0, 2, 2, 1, true, true, 2.0f, 4096),
    };
    return kLevels;
}

void QualitySettings::ApplyCurrentLevel(int previousIndex, bool compare)
{
    if (m_QualitySettings.empty())
        return;
    // Must come before the lookup, because m_CurrentQuality is a public field and may hold any
    // number.
    ClampCurrentIndex();
    const QualitySetting& level = GetCurrentLevel();
    SettingsHooks& hooks = GetSettingsHooks();
    if (hooks.applyAnisotropicFilteringSetting != nullptr)
        hooks.applyAnisotropicFilteringSetting(level.anisotropicTextures);
    if (hooks.setTextureMipSkip != nullptr)
        hooks.setTextureMipSkip(level.textureQuality, true);
    if (hooks.setLODBias != nullptr)
        hooks.setLODBias(level.lodBias);
    int maximumLOD = level.maximumLODLevel;
    // While the game is playing the limit cannot go below m_StrippedMaximumLODLevel: a level
    // asking for 0 with a stripped value of 2 applies 2.
    if (IsGamePlaying())
        maximumLOD = std::max(maximumLOD, m_StrippedMaximumLODLevel);
    if (hooks.setMaximumLODLevel != nullptr)
        hooks.setMaximumLODLevel(maximumLOD);

    if (!compare)
        return;
    // An index outside the list, such as -1, leaves nothing to compare with, so the code goes on
    // to queue the change as if the two levels differed.
    if (previousIndex >= 0 && previousIndex < static_cast<int>(m_QualitySettings.size()))
    {
        const QualitySetting& previous = m_QualitySettings[previousIndex];
        if (previous.antiAliasing == level.antiAliasing && previous.vSyncCount == level.vSyncCount)
            return;
    }
    ScreenResolutionState screen;
    if (hooks.getScreenResolution == nullptr || hooks.queueResolutionChange == nullptr || !hooks.getScreenResolution(screen))
        return;
    // Width and height fall back separately: with -1 by 720 requested and 1024 by 768 current, the
    // queued size is 1024 by 720.
    const int width = screen.requestedWidth != -1 ? screen.requestedWidth : screen.currentWidth;
    const int height = screen.requestedHeight != -1 ? screen.requestedHeight : screen.currentHeight;
    hooks.queueResolutionChange(width, height, screen.fullScreen, screen.refreshRate);
}

void QualitySettings::ClampCurrentIndex()
{
    // For an empty list last is -1, and the outer maximum then brings the index to 0. With six
    // levels an index of 9 becomes 5.
    const int last = static_cast<int>(m_QualitySettings.size()) - 1;
    m_CurrentQuality = std::max(0, std::min(m_CurrentQuality, last));
}

void QualitySettings::PostLoadAwake(int)
{
    if (m_QualitySettings.empty())
        CheckConsistency();
    int (*getPref)(const char*, int) = GetSettingsHooks().getPlayerPrefInt;
    // The loaded index is passed as the second argument. The number that comes back may not fit
    // this list, hence the clamp that follows.
    if (getPref != nullptr)
        m_CurrentQuality = getPref("TarnuGraphicsQuality", m_CurrentQuality);
    ClampCurrentIndex();
    // With compare false no resolution change is queued, and -1 names no previous level.
    ApplyCurrentLevel(-1, false);
}

void QualitySettings::CheckConsistency()
{
    if (m_QualitySettings.empty())
        m_QualitySettings.push_back(DefaultLevels()[kGoodLevel]);
    for (QualitySetting& level : m_QualitySettings)
        level.Clamp();
    ClampCurrentIndex();
}

void QualitySettings::ResetToDefaults()
{
    m_QualitySettings = DefaultLevels();
    m_CurrentQuality = kGoodLevel;
}

template<class TransferFunction>
void QualitySettings::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(5);
    if constexpr (TransferFunction::IsRemapping())
        return; // the levels hold no references
    transfer.Transfer(m_CurrentQuality, "m_CurrentQuality", kSettingFlag);
    transfer.Transfer(m_QualitySettings, "m_QualitySettings", kSettingFlag);
    transfer.Transfer(m_StrippedMaximumLODLevel, "m_StrippedMaximumLODLevel");
}

void QualitySettings::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void QualitySettings::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void QualitySettings::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void QualitySettings::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "QualitySettings"); }

QualitySettings* QualitySettingsInstance()
{
    return static_cast<QualitySettings*>(GetGameManager(ManagerContext_QualitySettings));
}

QualitySettings& GetQualitySettings()
{
    return *QualitySettingsInstance();
}
