#pragma once
// A mesh renderer made for a loop test: its game object, its mesh and material, and its visible node.

#include "Runtime/Camera/Culler.h"

class Mesh;
class MeshRenderer;
namespace Tarnu
{
class Material;
}

// A game object at `position` whose mesh renderer draws `mesh` with `material`; the renderer's
// visible node is appended to `nodes`.
MeshRenderer* AddMeshRendererNode(Mesh& mesh, Tarnu::Material& material, const Vector3f& position, VisibleNodes& nodes);
