/*
 * Keeps a level's occlusion block and two lists of instance ids, and moves them through the
 * serialization streams. One Transfer template serves writing, reading, reference remapping and
 * type tree building, with compile-time branches choosing the steps for each. A read hands the
 * bytes to SetPVSData, which swaps the loaded block, and PostLoadAwake marks the render scene
 * dirty. The block is shared by pointer with the scene occlusion, so the destructor and SetPVSData
 * both detach it there before they release it.
 */
#include "Runtime/Camera/SceneSettings.h"

#include <cstring>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Camera/OcclusionKit.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneOcclusion.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

using Tarnu::GameObject;

namespace
{
// One reference of an array of plain instance ids, with the array's element type name.
template<const char* TypeName>
struct ReferenceElement
{
    int32_t id = 0;
    static const char* GetTypeString() { return TypeName; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        // The returned id is kept when reading, and when remapping if the pass writes back. In a
        // writing pass the element keeps the id it had.
        const int32_t result = TransferPPtrInstanceID(id, transfer);
        if constexpr (TransferFunction::IsReading())
            id = result;
        else if constexpr (TransferFunction::IsRemapping())
        {
            if (transfer.IsWritingBack())
                id = result;
        }
    }
};
constexpr char kRendererReference[] = "PPtr<Renderer>";
constexpr char kPortalReference[] = "PPtr<OcclusionPortal>";

// An array of references: with a resource image active, a (count, offset) pair into it whose ids
// are copied out; otherwise a count and the references.
template<const char* TypeName, class TransferFunction>
void TransferReferenceArray(std::vector<int32_t>& ids, const char* name, TransferFunction& transfer)
{
    if constexpr (TransferFunction::IsReading())
    {
        if (transfer.HasActiveResourceImage())
        {
            uint32_t count = 0, offset = 0;
            transfer.TransferUInt32(count);
            transfer.TransferUInt32(offset);
            // The limit keeps count * 4 within 32 bits: 0x3FFFFFFF gives 0xFFFFFFFC, while
            // 0x40000000 would wrap to 0. Above the limit data stays null and the array ends up
            // empty.
            const uint8_t* data = count <= UINT32_MAX / 4 ? transfer.GetResourceImageData(offset, count * 4) : nullptr;
            // Cleared whether or not the data was found, so the image serves this one array and
            // the next one needs its own.
            transfer.ClearActiveResourceImage();
            ids.assign(data != nullptr ? count : 0, 0);
            if (!ids.empty())
                std::memcpy(ids.data(), data, ids.size() * 4);
            return;
        }
    }
    // The ids travel inside typed elements so that the stream sees the reference type name. They
    // are copied back afterwards, with a resize because a read can change the count.
    std::vector<ReferenceElement<TypeName>> elements(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        elements[i].id = ids[i];
    transfer.Transfer(elements, name);
    ids.resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        ids[i] = elements[i].id;
}
}

SceneSettings::SceneSettings(MemoryLabel label, ObjectCreationMode mode)
    : LevelGameManager(label, mode), m_PVSData(nullptr), m_QueryMode(1)
{
}

SceneSettings::~SceneSettings()
{
    if (m_PVSData == nullptr)
        return;
    // The scene occlusion has to let go of the block before ReleaseData, or it would go on
    // pointing at released data.
    if (GetSceneOcclusion().GetData() == m_PVSData)
    {
        DropSceneOcclusion();
        if (RenderScene* scene = RenderScenePointer())
            scene->MarkDirty();
    }
    GetOcclusionKit().ReleaseData(m_PVSData);
}

void SceneSettings::PostLoadAwake(int mode)
{
    LevelGameManager::PostLoadAwake(mode);
    if (RenderScene* scene = RenderScenePointer())
        scene->MarkDirty();
}

void SceneSettings::SetPVSData(const uint8_t* bytes, size_t size)
{
    if (m_PVSData != nullptr)
    {
        if (GetSceneOcclusion().GetData() == m_PVSData)
            DropSceneOcclusion();
        GetOcclusionKit().ReleaseData(m_PVSData);
        // Reset here so that a size of zero leaves the object without data instead of with the
        // released pointer.
        m_PVSData = nullptr;
    }
    if (size > 0)
        m_PVSData = GetOcclusionKit().LoadData(bytes, size);
}

template<class TransferFunction>
void SceneSettings::Transfer(TransferFunction& transfer)
{
    LevelGameManager::Transfer(transfer);
    // A remap pass concerns references alone, so it skips the bytes and the query mode and leaves
    // the loaded block in place.
    if constexpr (!TransferFunction::IsRemapping())
    {
        std::vector<uint8_t> bytes;
        if constexpr (TransferFunction::IsWriting())
        {
            // Without a block the byte array is written empty, and on reading SetPVSData turns an
            // empty array back into no data.
            if (m_PVSData != nullptr)
            {
                OcclusionKit& kit = GetOcclusionKit();
                const uint8_t* data = kit.GetDataBytes(*m_PVSData);
                bytes.assign(data, data + kit.GetDataSize(*m_PVSData));
            }
        }
        transfer.Transfer(bytes, "m_PVSData", kAlignBytesFlag);
        if constexpr (TransferFunction::IsReading())
            SetPVSData(bytes.data(), bytes.size());
        transfer.Transfer(m_QueryMode, "m_QueryMode");
    }
    // Writing and reading share this body, so the order of the transfers is the order in the
    // stream; moving one changes the layout for both.
    TransferReferenceArray<kRendererReference>(m_PVSObjectsArray, "m_PVSObjectsArray", transfer);
    TransferReferenceArray<kPortalReference>(m_PVSPortalsArray, "m_PVSPortalsArray", transfer);
}

void SceneSettings::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void SceneSettings::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void SceneSettings::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void SceneSettings::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "SceneSettings"); }

// The template body lives in this source file, so each stream type that Transfer is used with is
// instantiated here.
template void SceneSettings::Transfer(WriteStreamTransfer&);
template void SceneSettings::Transfer(ReadStreamTransfer&);
template void SceneSettings::Transfer(ReferenceRemapTransfer&);
template void SceneSettings::Transfer(TypeTreeBuildTransfer&);

void SceneSettings::InitializeClass()
{
    CreateRenderScene();
}

void SceneSettings::CleanupClass()
{
    DropSceneOcclusion();
    DestroyRenderScene();
}

SceneSettings* GetSceneSettings()
{
    return static_cast<SceneSettings*>(FindGameManager(ManagerContext_SceneSettings));
}

bool OcclusionPortalIsOpen(OcclusionPortal& portal)
{
    GameObject* gameObject = portal.GetGameObject();
    if (gameObject == nullptr || !gameObject->IsActiveInHierarchy())
        return true;
    // Other bits are ignored: a value of 3 counts as open, a value of 2 as closed.
    return (portal.m_Open & 1) != 0;
}
