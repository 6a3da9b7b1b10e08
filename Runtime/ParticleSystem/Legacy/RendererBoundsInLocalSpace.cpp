/*
 * Finds a box for a game object in its own space, trying a drawing renderer's box first, then the
 * mesh filter's mesh bounds, then an empty box.
 */
#include "Runtime/ParticleSystem/Legacy/RendererBoundsInLocalSpace.h"

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/Transform/Transform.h"

bool GetRendererBoundsInLocalSpace(Tarnu::GameObject& gameObject, AABB& box)
{
    Renderer* renderer = static_cast<Renderer*>(gameObject.FindComponentDerived(ClassID_Renderer));
    Tarnu::Transform* transform = Tarnu::GetTransformOf(gameObject);
    if (renderer != nullptr && transform != nullptr && renderer->GetGameObject()->IsActiveInHierarchy() && renderer->GetContentVisible())
    {
        const TransformInfo& info = renderer->UpdateTransformInfo();
        // The product runs right to left: the renderer's local box goes out to world space, then
        // back in through this object's inverse, so any difference between the two matrices is
        // kept in the result.
        TransformAABBByMatrix(info.localAABB, transform->GetWorldToLocalMatrix() * info.worldMatrix, box);
        return true;
    }
    if (MeshFilter* filter = static_cast<MeshFilter*>(gameObject.FindComponentDerived(ClassID_MeshFilter)))
    {
        if (Mesh* mesh = filter->GetSharedMeshPPtr().Resolve())
        {
            box = mesh->GetBounds();
            return true;
        }
    }
    box = AABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f));
    return false;
}
