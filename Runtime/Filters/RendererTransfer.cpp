// The serialized form of Renderer: the four leading one-byte fields unpadded, one alignment before
// the light-probe anchor.

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"

// One body serves writing, reading, remapping and type-tree building, so the order of the calls is
// the stored layout; moving a field changes it for all of them. The scene handle, content flag,
// LOD group and probe search hint are run-time state and are not transferred.
template<class TransferFunction>
void Renderer::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    // Remapping visits just the object references. A new PPtr field has to be added both here and
    // in the full list below.
    if constexpr (TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_Materials, "m_Materials");
        transfer.Transfer(m_StaticBatchRoot, "m_StaticBatchRoot", kReferenceWordFlag);
        transfer.Transfer(m_LightProbeAnchor, "m_LightProbeAnchor");
        return;
    }
    transfer.Transfer(m_Enabled, "m_Enabled", kReferenceWordFlag);
    transfer.Transfer(m_CastShadows, "m_CastShadows");
    transfer.Transfer(m_ReceiveShadows, "m_ReceiveShadows");
    transfer.Transfer(m_LightmapIndex, "m_LightmapIndex", kReferenceWordFlag);
    transfer.Transfer(m_LightmapST, "m_LightmapTilingOffset", kReferenceWordFlag);
    transfer.Transfer(m_Materials, "m_Materials");
    transfer.Transfer(m_SubsetIndices, "m_SubsetIndices", kReferenceWordFlag);
    transfer.Transfer(m_StaticBatchRoot, "m_StaticBatchRoot", kReferenceWordFlag);
    transfer.Transfer(m_UseLightProbes, "m_UseLightProbes");
    transfer.Align();
    transfer.Transfer(m_LightProbeAnchor, "m_LightProbeAnchor");
}

// The template body is visible in this source file only, so each transfer type used elsewhere
// needs its own instantiation here, or linking fails.
template void Renderer::Transfer(WriteStreamTransfer&);
template void Renderer::Transfer(ReadStreamTransfer&);
template void Renderer::Transfer(ReferenceRemapTransfer&);
template void Renderer::Transfer(TypeTreeBuildTransfer&);

// A member template cannot be virtual, so these overrides forward to it for each transfer type.
void Renderer::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Renderer::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Renderer::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Renderer::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Renderer"); }
