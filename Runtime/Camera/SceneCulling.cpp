/*
 * Narrows the scene's nodes in two stages: a visibility test gives candidate indices, then
 * NodePassesFilter and the callback decide which stay. CullRenderScene runs the whole sequence:
 * rebuild, level-of-detail masks, registry nodes, temporary renderers, animations, notifications.
 * The stages share the CullingParameters, whose lodMasks and occlusionBuffer are filled in on the
 * way and hold good only during the cull. Once occlusionBuffer is set, NodeInsideParameters tests
 * against it instead of the planes, so the point at which it is set and cleared matters.
 */
#include "Runtime/Camera/SceneCulling.h"

#include <cstdlib>

#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Camera/OcclusionKit.h"
#include "Runtime/Camera/SceneOcclusion.h"
#include "Runtime/Geometry/Intersection.h"

namespace
{
// Index arrays of up to 496 nodes live on the stack.
constexpr size_t kStackIndexBytes = 1999;

// n ints, 16-byte aligned, from the stack block when they fit, else from the heap.
class IndexArray
{
public:
    explicit IndexArray(int count)
    {
        // The 15 spare bytes leave room to round the address up. 496 ints need 1984 + 15 = 1999
        // bytes and still fit; 497 need 2003 and go to the heap.
        const size_t bytes = size_t(count) * sizeof(int) + 15;
        void* memory = m_Stack;
        if (bytes > kStackIndexBytes)
            memory = m_Heap = std::malloc(bytes);
        // Rounds up to a multiple of 16: an address ending in 0x08 becomes 0x17 after the addition
        // and 0x10 after the mask.
        m_Indices = reinterpret_cast<int*>((reinterpret_cast<uintptr_t>(memory) + 15) & ~uintptr_t(15));
    }
    // m_Heap stays null when the stack block was used, and freeing null does nothing.
    ~IndexArray() { std::free(m_Heap); }
    // A copy would free the same heap block twice, or point into the other object's stack block.
    IndexArray(const IndexArray&) = delete;
    IndexArray& operator=(const IndexArray&) = delete;
    int* Get() { return m_Indices; }

private:
    alignas(16) unsigned char m_Stack[kStackIndexBytes];
    void* m_Heap = nullptr;
    int* m_Indices;
};

// The candidates of the occlusion query for the s occlusion objects, then the dynamic nodes
// tested against the query's buffer; returns the candidate count.
int OcclusionCandidates(RenderScene& scene, CullingParameters& parameters, OcclusionQuery& query, void* workingMemory,
                        int* candidates)
{
    const int slots = scene.GetOcclusionSlotCount();
    const int nodeCount = scene.GetNodeCount();
    const AABB* bounds = scene.GetBoundsArray();
    OcclusionKit& kit = GetOcclusionKit();

    OcclusionCamera camera;
    camera.worldToClip = parameters.worldToClip;
    camera.position = parameters.lodPosition;
    // Planes past the first six are handed over separately: with 8 planes the query gets planes 6
    // and 7, with 6 or fewer it gets null and 0.
    camera.extraPlanes = parameters.planeCount > 6 ? parameters.planes + 6 : nullptr;
    camera.extraPlaneCount = parameters.planeCount > 6 ? parameters.planeCount - 6 : 0;
    IndexArray visible(slots);
    int visibleCount = 0;
    const int status = kit.RunQuery(query, scene.GetQueryMode(), camera, workingMemory, visible.Get(), visibleCount);
    // From here on NodeInsideParameters uses this buffer, which the loop over the dynamic nodes
    // below relies on; it must follow RunQuery.
    parameters.occlusionBuffer = workingMemory;

    int count = 0;
    for (int k = 0; k < visibleCount && k < slots; ++k)
    {
        const int index = visible.Get()[k];
        if (index < 0 || index >= slots)
            continue;
        // Unless the query reports an exact result, its objects are tested against the planes as
        // well.
        if (status != OcclusionKit::kQueryExact && !AABBInsidePlanes(bounds[index], parameters.planes, parameters.planeCount))
            continue;
        candidates[count++] = index;
    }
    // Nodes from slots onward are not occlusion objects, so the query did not report them. With 3
    // slots and 10 nodes, this tests 3 to 9.
    for (int index = slots; index < nodeCount; ++index)
    {
        if (NodeInsideParameters(parameters, bounds[index]))
            candidates[count++] = index;
    }
    return count;
}

void CullNodes(RenderScene& scene, CullingParameters& parameters, SceneCullCallback callback, void* userData)
{
    const int nodeCount = scene.GetNodeCount();
    IndexArray candidates(nodeCount);
    // Must come before the tests below, which read the bounds array directly.
    scene.UpdateDirtyBounds();
    const AABB* bounds = scene.GetBoundsArray();
    SceneNode* nodes = scene.GetNodes();

    int count = 0;
    // The working memory becomes the cull's occlusion buffer, which the caller frees.
    OcclusionQuery* query = GetSceneOcclusion().GetQuery();
    if (query != nullptr && parameters.useOcclusion)
    {
        void* workingMemory = std::aligned_alloc(16, OcclusionKit::kWorkingMemorySize);
        count = OcclusionCandidates(scene, parameters, *query, workingMemory, candidates.Get());
    }
    else
    {
        // Empty occlusion slots can pass this test too; NodePassesFilter drops them for their null
        // renderer.
        for (int index = 0; index < nodeCount; ++index)
        {
            if (AABBInsidePlanes(bounds[index], parameters.planes, parameters.planeCount))
                candidates.Get()[count++] = index;
        }
    }

    uint8_t* visibility = scene.GetVisibilityArray();
    for (int k = 0; k < count; ++k)
    {
        const int index = candidates.Get()[k];
        if (!NodePassesFilter(nodes[index], bounds[index], parameters))
            continue;
        // The bit is added with OR, so the bits for the previous frame and the notification are
        // kept.
        if (callback(userData, nodes[index], bounds[index]))
            visibility[index] |= kVisibleThisFrame;
    }
}
}

bool NodeInsideParameters(const CullingParameters& parameters, const AABB& bounds)
{
    if (parameters.occlusionBuffer != nullptr)
        return GetOcclusionKit().IsBoxVisible(parameters.occlusionBuffer, bounds.GetMin(), bounds.GetMax());
    return AABBInsidePlanes(bounds, parameters.planes, parameters.planeCount);
}

// True means the node is too far for its layer. A layer out of range or a mode other than the two
// below has no limit.
bool LayerDistanceCulled(int layer, const AABB& bounds, const CullingParameters& parameters)
{
    if (layer < 0 || layer >= CullingParameters::kLayerCount)
        return false;
    const float distance = parameters.layerCullDistances[layer];
    if (parameters.layerCullMode == kLayerCullSpherical)
    {
        if (distance == 0.0f)
            return false;
        // Compares squares to avoid a root, and measures to the centre of the box: with a limit of
        // 50, a centre 60 away (3600 > 2500) is culled even if the box reaches closer.
        return SqrMagnitude(parameters.layerCullOrigin - bounds.GetCenter()) > distance * distance;
    }
    if (parameters.layerCullMode == kLayerCullPlanar)
    {
        // Takes the direction of plane 5 and the layer's value as the plane's distance term. A
        // value of 0 is not an exception here, unlike in the spherical mode.
        const Plane farPlane(parameters.planes[5].normal, distance);
        return !AABBInsidePlanes(bounds, &farPlane, 1);
    }
    return false;
}

bool NodePassesFilter(const SceneNode& node, const AABB& bounds, const CullingParameters& parameters)
{
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. Layer
    // 8 tests bit 256 of the mask.
    if (node.layer < 0 || node.layer >= 32 || (parameters.cullingMask & (1u << node.layer)) == 0)
        return false;
    if (node.renderer == nullptr || node.removalPending)
        return false;
    if (node.lodMask != 0)
    {
        const LODGroupManager* manager = GetLODGroupManager();
        const bool inRange = manager != nullptr && node.lodGroupIndex >= 0 && node.lodGroupIndex < manager->GetGroupCount();
        // A node under level-of-detail control is dropped when its group cannot be looked up.
        // Otherwise one shared bit is enough: node mask 2 passes with group mask 3 but not with 1.
        if (!inRange || parameters.lodMasks == nullptr || (parameters.lodMasks[node.lodGroupIndex] & node.lodMask) == 0)
            return false;
    }
    return !LayerDistanceCulled(node.layer, bounds, parameters);
}

void CullRenderScene(RenderScene& scene, CullingParameters& parameters, SceneCullCallback callback, void* userData,
                     IntermediateRendererList* intermediates)
{
    RebuildRenderSceneIfDirty(scene);
    LODGroupManager* manager = GetLODGroupManager();
    // Computed after the rebuild and before any node is filtered, since NodePassesFilter reads the
    // masks.
    parameters.lodMasks = manager != nullptr ? manager->ComputeActiveLODs(parameters) : nullptr;

    CullNodes(scene, parameters, callback, userData);

    // CullIntermediateRenderers: the scene's own list, then the camera's.
    IntermediateRendererList* lists[2] = {&scene.GetIntermediateRenderers(), intermediates};
    for (IntermediateRendererList* list : lists)
    {
        if (list == nullptr)
            continue;
        for (IntermediateRenderer* renderer : *list)
        {
            AABB bounds;
            renderer->GetWorldAABB(bounds);
            SceneNode& node = renderer->GetSceneNode();
            // The callback's result is ignored: these renderers are not in the registry arrays, so
            // there is no visibility byte to mark.
            if (NodeInsideParameters(parameters, bounds) && NodePassesFilter(node, bounds, parameters))
                callback(userData, node, bounds);
        }
    }

    // The query's working memory served the intermediate renderers as well.
    parameters.lodMasks = nullptr;
    std::free(parameters.occlusionBuffer);
    // Must be cleared before CullAnimations: its test goes through NodeInsideParameters, which
    // would otherwise read the freed buffer. With null it falls back to the planes.
    parameters.occlusionBuffer = nullptr;
    scene.CullAnimations([&](const AABB& bounds, int layer) {
        return layer >= 0 && layer < 32 && (parameters.cullingMask & (1u << layer)) != 0 && NodeInsideParameters(parameters, bounds);
    });
    scene.NotifyBecameVisible();
    scene.DeliverBecameVisible();
}
