/*
 * Pushes the mesh reference one way, from this component to the renderer beside it. Loading, the
 * setter and the component message all end in AssignMeshToRenderer, and nothing is read back. A
 * single templated Transfer serves writing, reading, remapping and the type tree, so these agree
 * on the fields. InitializeClass has to run before the message and the rename rules take effect.
 */
#include "Runtime/Filters/Mesh/MeshFilter.h"

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// The meta flags the mesh reference carries in the type tree.
constexpr TransferMetaFlags kMeshReferenceMetaFlags = 0x800;
}

// Covers a renderer that joins after the filter got its mesh. Pushing again for other components
// costs little, as the renderer returns early when its mesh is the same.
void MeshFilterComponentAdded(Object* receiver, int, MessageData&)
{
    if (MeshFilter* filter = dynamic_cast<MeshFilter*>(receiver))
        filter->AssignMeshToRenderer();
}

MeshFilter::MeshFilter(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

void MeshFilter::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    AssignMeshToRenderer();
}

void MeshFilter::SetSharedMesh(PPtr<Mesh> mesh)
{
    m_Mesh = mesh;
    AssignMeshToRenderer();
}

void MeshFilter::AssignMeshToRenderer()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    if (gameObject == nullptr)
        return;
    // The lookup is by exact class, which is what the static_cast relies on.
    if (MeshRenderer* renderer = static_cast<MeshRenderer*>(gameObject->FindComponentExact(ClassID_MeshRenderer)))
        renderer->SetSharedMesh(m_Mesh);
}

template<class TransferFunction>
void MeshFilter::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    // The name is part of the stored data, and the rename rule in InitializeClass maps to it.
    transfer.Transfer(m_Mesh, "m_Mesh", kMeshReferenceMetaFlags);
}

void MeshFilter::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void MeshFilter::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void MeshFilter::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void MeshFilter::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "MeshFilter"); }

template void MeshFilter::Transfer(WriteStreamTransfer&);
template void MeshFilter::Transfer(ReadStreamTransfer&);
template void MeshFilter::Transfer(ReferenceRemapTransfer&);
template void MeshFilter::Transfer(TypeTreeBuildTransfer&);

void MeshFilter::InitializeClass()
{
    AddFieldRenameRule("MeshFilter", "m_LodMesh", "m_Mesh");
    AddTypeRenameRule("PPtr<LodMesh>", "PPtr<Mesh>");
    AddMessageHandlerForClass(kClassID, kOnDidAddComponent, MeshFilterComponentAdded);
}
