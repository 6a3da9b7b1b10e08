#pragma once
// MeshFilter (class 33): the component that holds a game object's mesh. It hands the mesh to the
// game object's MeshRenderer after loading, whenever a component joins the game object and
// whenever the mesh is set. Older data naming "m_LodMesh" of type "PPtr<LodMesh>" reads as
// "m_Mesh".

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Mesh/Mesh.h"

class MeshFilter : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_MeshFilter;

    MeshFilter(MemoryLabel label, ObjectCreationMode mode);

    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    PPtr<Mesh> GetSharedMeshPPtr() const { return m_Mesh; }
    // Always forwards the id to the renderer, even when unchanged.
    void SetSharedMesh(PPtr<Mesh> mesh);

    // The rename rules and the "OnDidAddComponent" handler.
    static void InitializeClass();

private:
    void AssignMeshToRenderer();
    friend void MeshFilterComponentAdded(Object*, int, MessageData&);

    PPtr<Mesh> m_Mesh;
};
