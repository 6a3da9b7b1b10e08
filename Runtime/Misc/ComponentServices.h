#pragma once
// What creating primitives needs of component classes built by later subsystems: the mesh
// filter's mesh, a renderer's material slot and a capsule collider's height. Rendering and physics
// install the implementation; without one the primitives get no mesh, material or height.

namespace Tarnu { class Component; }

class ComponentServices
{
public:
    virtual ~ComponentServices() = default;
    // MeshFilter: sets m_Mesh and hands the mesh to the game object's MeshRenderer.
    virtual void SetSharedMesh(Tarnu::Component& meshFilter, int meshInstanceID) = 0;
    // Renderer: stores the material in a slot the caller has sized.
    virtual void StoreMaterialAt(Tarnu::Component& renderer, int materialInstanceID, int index) = 0;
    // CapsuleCollider: stores the height and rebuilds the physics shape when there is one.
    virtual void SetCapsuleHeight(Tarnu::Component& capsuleCollider, float height) = 0;
};

void SetComponentServices(ComponentServices* services);
ComponentServices* GetComponentServices();
