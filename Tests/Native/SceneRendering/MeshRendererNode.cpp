/*
 * Builds a game object with a mesh, one material and a position, and appends a matching visible
 * node to the caller's list, so a test can have something to draw without running scene culling.
 */
#include "Tests/Native/SceneRendering/MeshRendererNode.h"

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"

MeshRenderer* AddMeshRendererNode(Mesh& mesh, Tarnu::Material& material, const Vector3f& position, VisibleNodes& nodes)
{
    Tarnu::GameObject* object = CreateGameObject("mesh", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    Tarnu::GetTransformOf(*object)->SetLocalPosition(position);
    static_cast<MeshFilter*>(object->FindComponentExact(ClassID_MeshFilter))->SetSharedMesh(PPtr<Mesh>(&mesh));
    MeshRenderer* renderer = static_cast<MeshRenderer*>(object->FindComponentExact(ClassID_MeshRenderer));
    renderer->SetMaterialCount(1);
    renderer->StoreMaterialAt(PPtr<Tarnu::Material>(&material), 0);
    VisibleNode node;
    // Taken after the position and mesh are set, because the node keeps this copy and does not
    // follow later changes to the object.
    node.transform = renderer->UpdateTransformInfo();
    node.renderer = renderer;
    nodes.push_back(node);
    return renderer;
}
