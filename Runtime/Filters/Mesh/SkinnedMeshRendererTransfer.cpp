// The serialized form of SkinnedMeshRenderer (version 2): the Renderer fields, then quality,
// update-when-offscreen, mesh, bones, root bone, stored box and its dirty flag.
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// One Transfer body serves four uses: the stream writer, the stream reader, reference remapping
// and the type tree each instantiate it. The order of calls is therefore the serialized layout,
// and writer and reader agree because they run the same code. The virtual entry points at the end
// only forward to it, the type tree by way of TransferRoot. A field added, removed or moved here
// changes the stored form for all of them.
constexpr TransferMetaFlags kSettingFlags = 0x800;
}

template<class TransferFunction>
void SkinnedMeshRenderer::Transfer(TransferFunction& transfer)
{
    Renderer::Transfer(transfer);
    transfer.SetVersion(2);
    // Remapping visits only the object references and returns before the plain values. A new PPtr
    // field has to be added to this branch as well as to the full list below, or its reference is
    // not remapped.
    if constexpr (TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_Mesh, "m_Mesh");
        transfer.Transfer(m_Bones, "m_Bones", kReferenceWordFlag);
        transfer.Transfer(m_RootBone, "m_RootBone");
        return;
    }
    transfer.Transfer(m_Quality, "m_Quality", kSettingFlags);
    transfer.Transfer(m_UpdateWhenOffscreen, "m_UpdateWhenOffscreen", kSettingFlags);
    // Pads after the one-byte bool so that the mesh reference starts at an aligned offset.
    transfer.Align();
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(m_Bones, "m_Bones", kReferenceWordFlag);
    transfer.Transfer(m_RootBone, "m_RootBone");
    transfer.Transfer(m_AABB, "m_AABB");
    transfer.Transfer(m_DirtyAABB, "m_DirtyAABB", kReferenceWordFlag);
    transfer.Align();
}

template void SkinnedMeshRenderer::Transfer(WriteStreamTransfer&);
template void SkinnedMeshRenderer::Transfer(ReadStreamTransfer&);
template void SkinnedMeshRenderer::Transfer(ReferenceRemapTransfer&);
template void SkinnedMeshRenderer::Transfer(TypeTreeBuildTransfer&);

void SkinnedMeshRenderer::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void SkinnedMeshRenderer::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void SkinnedMeshRenderer::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void SkinnedMeshRenderer::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "SkinnedMeshRenderer"); }
