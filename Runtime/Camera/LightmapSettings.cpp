/*
 * Holds the scene's lightmap entries and, beside them, a flat table of texture ids that is rebuilt
 * whole whenever the entries change through loading, appending or replacement. Reading the data
 * fills only the entries; the ids follow in PostLoadAwake, so the table is not current between the
 * two. The four serialization overrides share one Transfer template, except that the type tree
 * enters it through TransferRoot.
 */
#include "Runtime/Camera/LightmapSettings.h"

#include <algorithm>
#include <string>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/FormatString.h"

template<class TransferFunction>
void LightmapData::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Lightmap, "m_Lightmap");
    transfer.Transfer(m_IndirectLightmap, "m_IndirectLightmap");
}

// The mode starts as dual but the forward flag starts off, so DualLightmapsInForward is false
// until both agree.
LightmapSettings::LightmapSettings(MemoryLabel label, ObjectCreationMode mode)
    : LevelGameManager(label, mode)
    , m_LightProbes(0)
    , m_LightmapsMode(kDualLightmapsMode)
    , m_BakedColorSpace(0)
    , m_UseDualLightmapsInForward(false)
    , m_LightProbeSet(nullptr)
{
}

void LightmapSettings::PostLoadAwake(int mode)
{
    LevelGameManager::PostLoadAwake(mode);
    RefreshLightmapTextureIds();
}

namespace
{
// A result of 0 covers a texture that is gone as well as an entry that never had one; the lightmap
// set-up tests for it.
int TextureIdOf(const PPtr<Texture2D>& reference)
{
    Texture2D* texture = reference.Resolve();
    return texture != nullptr ? texture->GetTextureID().m_ID : 0;
}
}

void LightmapSettings::RefreshLightmapTextureIds()
{
    // Sizes and zeroes the table in one step. Two entries give six ids, with entry 1 at positions
    // 3 to 5.
    m_TextureIds.assign(m_Lightmaps.size() * 3, 0);
    for (size_t i = 0; i < m_Lightmaps.size(); ++i)
    {
        m_TextureIds[3 * i + 0] = TextureIdOf(m_Lightmaps[i].m_Lightmap);
        m_TextureIds[3 * i + 1] = TextureIdOf(m_Lightmaps[i].m_IndirectLightmap);
        m_TextureIds[3 * i + 2] = TextureIdOf(m_Lightmaps[i].m_ThirdLightmap);
    }
}

void LightmapSettings::AppendLightmaps(const LightmapData* entries, int count)
{
    const int current = static_cast<int>(m_Lightmaps.size());
    if (current + count > kMaxLightmaps)
    {
        // With 250 entries and a count of 10, four fit. SetLightmaps takes a list of any length,
        // so the current size may already be past the limit; the lower bound of 0 then keeps a
        // negative number out of the message.
        const int fits = std::max(kMaxLightmaps - current, 0);
        LogErrorString(FormatString("Can't append %i lightmaps, since that would exceed the %i lightmaps limit. "
                                    "Appending only %i lightmaps. Objects that use lightmaps past that limit won't get proper lightmaps.",
                                    count, int(kMaxLightmaps), fits));
        count = fits;
    }
    // Also ends a call with a zero or negative count. The entries are unchanged here, so the id
    // table still matches them.
    if (count <= 0)
        return;
    // The source range must not lie inside m_Lightmaps itself, which vector insertion does not
    // allow.
    m_Lightmaps.insert(m_Lightmaps.end(), entries, entries + count);
    RefreshLightmapTextureIds();
}

// Replaces every entry. A pointer obtained earlier from GetTextureIds must be fetched again
// afterwards, because the rebuild may reallocate the table.
void LightmapSettings::SetLightmaps(const std::vector<LightmapData>& lightmaps)
{
    m_Lightmaps = lightmaps;
    RefreshLightmapTextureIds();
}

template<class TransferFunction>
void LightmapSettings::Transfer(TransferFunction& transfer)
{
    LevelGameManager::Transfer(transfer);
    // The light-probe class is not registered, so its reference carries its type name itself.
    TransferInstanceIDReference(m_LightProbes, "m_LightProbes", "PPtr<LightProbes>", transfer);
    transfer.Transfer(m_Lightmaps, "m_Lightmaps");
    // Remapping concerns references only, so anything that holds a reference has to be transferred
    // above this point; the values below are plain numbers and a flag.
    if constexpr (TransferFunction::IsRemapping())
        return;
    transfer.Transfer(m_LightmapsMode, "m_LightmapsMode");
    transfer.Transfer(m_BakedColorSpace, "m_BakedColorSpace");
    transfer.Transfer(m_UseDualLightmapsInForward, "m_UseDualLightmapsInForward", kAlignBytesFlag);
}

void LightmapSettings::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void LightmapSettings::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void LightmapSettings::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void LightmapSettings::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "LightmapSettings"); }

// The template's body is in this source file, so each transfer type used elsewhere needs its
// instantiation here.
template void LightmapSettings::Transfer(WriteStreamTransfer&);
template void LightmapSettings::Transfer(ReadStreamTransfer&);
template void LightmapSettings::Transfer(ReferenceRemapTransfer&);
template void LightmapSettings::Transfer(TypeTreeBuildTransfer&);

LightmapSettings* GetLightmapSettings()
{
    // The cast is unchecked and relies on that slot holding a LightmapSettings; null stays null.
    return static_cast<LightmapSettings*>(FindGameManager(ManagerContext_LightmapSettings));
}

bool DualLightmapsUsedInForward()
{
    const LightmapSettings* lightmaps = GetLightmapSettings();
    return lightmaps != nullptr && lightmaps->DualLightmapsInForward();
}
