#pragma once
// LightmapSettings: the scene's baked lightmap textures, its light-probe set and how the lightmaps
// are used. Renderers refer to an entry by their lightmap index (255: none); the lightmap set-up
// binds an entry through the texture ids kept here. Additive loads append up to 254 entries.

#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Graphics/Texture2D.h"

class LightProbes;

// One lightmap entry; only the first two references are serialized, so the third is none for
// every entry that comes from data.
struct LightmapData
{
    PPtr<Texture2D> m_Lightmap;
    PPtr<Texture2D> m_IndirectLightmap;
    PPtr<Texture2D> m_ThirdLightmap;

    static const char* GetTypeString() { return "LightmapData"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class LightmapSettings : public LevelGameManager
{
public:
    static constexpr int kClassID = ClassID_LightmapSettings;
    enum { kMaxLightmaps = 254, kNoLightmap = 255 };
    enum { kDualLightmapsMode = 1, kDirectionalLightmapsMode = 2 };

    LightmapSettings(MemoryLabel label, ObjectCreationMode mode);

    // Refreshes the texture ids.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Three ids per entry (lightmap, indirect, third), 0 where a reference does not resolve.
    void RefreshLightmapTextureIds();
    // Appends the entries that fit under the limit (logging when some do not) and refreshes.
    void AppendLightmaps(const LightmapData* entries, int count);

    const std::vector<LightmapData>& GetLightmaps() const { return m_Lightmaps; }
    void SetLightmaps(const std::vector<LightmapData>& lightmaps);
    const int32_t* GetTextureIds() const { return m_TextureIds.data(); }
    int GetTextureIdEntryCount() const { return static_cast<int>(m_TextureIds.size() / 3); }
    int GetLightmapsMode() const { return m_LightmapsMode; }
    void SetLightmapsMode(int mode) { m_LightmapsMode = mode; }
    void SetUseDualLightmapsInForward(bool use) { m_UseDualLightmapsInForward = use; }
    bool DualLightmapsInForward() const { return m_LightmapsMode == kDualLightmapsMode && m_UseDualLightmapsInForward; }

    // The probe set: no light-probe class is registered in this build, so a set is only there when
    // code installs one (not owned). The serialized reference is kept and written back as read.
    LightProbes* GetLightProbes() const { return m_LightProbeSet; }
    void SetLightProbes(LightProbes* probes) { m_LightProbeSet = probes; }

private:
    std::vector<int32_t> m_TextureIds;
    int32_t m_LightProbes;
    std::vector<LightmapData> m_Lightmaps;
    int32_t m_LightmapsMode;
    int32_t m_BakedColorSpace;
    bool m_UseDualLightmapsInForward;
    LightProbes* m_LightProbeSet;
};

// The manager in ManagerTable slot 20, or null.
LightmapSettings* GetLightmapSettings();
// Whether the scene's lightmap settings use dual lightmaps in forward rendering (false without).
bool DualLightmapsUsedInForward();
