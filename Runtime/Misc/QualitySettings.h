#pragma once
// QualitySettings: the project's quality levels and the one in use. Applying a level sets the
// texture anisotropy mode, the master texture mip limit and the LOD bias and limit; the renderer,
// shadows, particles and the platform layer read the current level's other fields themselves.
// Main thread only.

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"

// One quality level.
struct QualitySetting
{
    std::string name = "Fastest";
    int pixelLightCount = 0;
    int shadows = 0;
    int shadowResolution = 0;
    int shadowProjection = 1;
    int shadowCascades = 1;
    float shadowDistance = 15.0f;
    int blendWeights = 1;
    int textureQuality = 1;        // top mip levels skipped
    int anisotropicTextures = 0;   // 0 off, 1 per texture, 2 forced on
    int antiAliasing = 0;
    int vSyncCount = 0;
    bool softParticles = false;
    bool softVegetation = false;
    float lodBias = 0.3f;
    int maximumLODLevel = 0;
    int particleRaycastBudget = 4;

    // Brings every field into its range.
    void Clamp();

    static const char* GetTypeString() { return "QualitySetting"; }
    // Type-tree version 2.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class QualitySettings : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_QualitySettings;

    QualitySettings(MemoryLabel label, ObjectCreationMode mode);

    // Applies the level at the current index. With compare set, a resolution change is queued on
    // the screen manager unless the previous level has the same anti-aliasing and vSync count.
    void ApplyCurrentLevel(int previousIndex, bool compare);
    const QualitySetting& GetCurrentLevel() const { return m_QualitySettings[m_CurrentQuality]; }
    float CurrentShadowDistance() const { return GetCurrentLevel().shadowDistance; }
    int GetCurrentIndex() const { return m_CurrentQuality; }

    // The six default levels, "Good" current.
    static const std::vector<QualitySetting>& DefaultLevels();

    // Chooses the level from the player preference "TarnuGraphicsQuality" and applies it.
    void PostLoadAwake(int mode) override;
    // An empty list gets the "Good" level; fields and the index are clamped.
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // Type-tree version 5.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    std::vector<QualitySetting> m_QualitySettings;
    int m_StrippedMaximumLODLevel;
    int m_CurrentQuality;

private:
    void ClampCurrentIndex();
};

// The manager in ManagerTable slot 12.
QualitySettings& GetQualitySettings();
QualitySettings* QualitySettingsInstance();
