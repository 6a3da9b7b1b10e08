#pragma once
// The skybox of a camera: a cube of six faces around the camera, scaled to ten times its far
// distance, drawn with the far plane at infinity. A shader of six passes draws one face per pass;
// any other pass count draws the whole cube per pass with the vertex positions as texture
// coordinates, so that cube-mapped skyboxes sample by direction.

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Misc/Behaviour.h"

class Camera;
namespace Tarnu
{
class Material;
}

// The component that gives one camera a skybox of its own instead of the scene's.
class Skybox : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_Skybox;
    Skybox(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    // The camera asks for the component when it draws: no manager keeps it.
    void AttachToManager() override {}
    void DetachFromManager() override {}

    // The material the reference resolves to, or none.
    Tarnu::Material* GetMaterial() const;
    void SetMaterial(Tarnu::Material* material);

private:
    PPtr<Tarnu::Material> m_CustomSkybox;
};

// Nothing happens without a material or for a shader without passes.
void DrawSkybox(Tarnu::Material* material, Camera& camera);
