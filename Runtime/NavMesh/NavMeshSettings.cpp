/*
 * Stores the level's navigation reference as a bare instance id and starts the manager's mesh load
 * once the object awakes. One Transfer template serves writing, reading, remapping and type tree
 * building, so the four agree on the field and its order. The virtual methods merely pick the
 * instantiation. Awaking does not use the stored id; it hands the manager null arguments.
 */
#include "Runtime/NavMesh/NavMeshSettings.h"

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/NavMesh/NavMeshManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

NavMeshSettings::NavMeshSettings(MemoryLabel label, ObjectCreationMode mode)
    : LevelGameManager(label, mode)
    , m_NavMesh(0)
{
}

void NavMeshSettings::PostLoadAwake(int mode)
{
    if (mode == 0 && IsGamePlaying())
        return;
    NavMeshManager* manager = GetNavMeshManager();
    if (!manager)
        return;
    // The navigation asset class is not part of this build, so no reference resolves to a mesh:
    // the level loads without navigation, which purges the crowd.
    manager->LoadNavMesh(nullptr, nullptr);
}

template<class TransferFunction>
void NavMeshSettings::Transfer(TransferFunction& transfer)
{
    // The base class data comes first in every direction; moving this call would change the
    // serialized layout.
    LevelGameManager::Transfer(transfer);
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        transfer.BeginField("m_NavMesh", "PPtr<NavMesh>", &m_NavMesh, kNoTransferFlags);
        TransferPPtrInstanceID(m_NavMesh, transfer);
        transfer.EndField();
    }
    else
    {
        // When writing, the returned id is ignored and the member stays as it is.
        int32_t id = TransferPPtrInstanceID(m_NavMesh, transfer);
        if constexpr (TransferFunction::IsReading())
            m_NavMesh = id;
        else if constexpr (TransferFunction::IsRemapping())
        {
            // A remap pass that does not write back just visits the reference.
            if (transfer.IsWritingBack())
                m_NavMesh = id;
        }
    }
}

void NavMeshSettings::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void NavMeshSettings::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void NavMeshSettings::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void NavMeshSettings::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "NavMeshSettings"); }

// The template body lives in this source file, so other files can link against these
// instantiations alone; a new transfer type needs its own line.
template void NavMeshSettings::Transfer(WriteStreamTransfer&);
template void NavMeshSettings::Transfer(ReadStreamTransfer&);
template void NavMeshSettings::Transfer(ReferenceRemapTransfer&);
template void NavMeshSettings::Transfer(TypeTreeBuildTransfer&);
