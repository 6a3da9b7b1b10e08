/*
 * Ties the scene registry to the level's occlusion data and owns the query and gate states made
 * from it. RebuildRenderScene drops the old state, gives the occlusion objects a node, moves those
 * nodes to the index of their object, then creates the query and sets its gates. The order matters
 * because the cull uses the object numbers from the query directly as node indices. The state is
 * one global object, reached through GetSceneOcclusion and replaced at each rebuild.
 */
#include "Runtime/Camera/SceneOcclusion.h"

#include <cstdlib>
#include <utility>

#include "Runtime/Camera/OcclusionKit.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Filters/Renderer.h"

namespace
{
SceneOcclusion gSceneOcclusion;

// Stands in for the renderer of an occlusion object that has none, for the one moment its node
// is appended; the node's renderer is cleared at once.
class EmptyOcclusionSlot : public BaseRenderer
{
public:
    EmptyOcclusionSlot() : BaseRenderer(kRendererUnknown)
    {
        m_TransformInfo.worldAABB = AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0));
    }
    void Render(int, const VertexChannelBindings&) override {}
    void RefreshTransformBlock() override {}
    int GetLayer() override { return 0; }
    int GetMaterialCount() const override { return 0; }
    Tarnu::Material* GetMaterial(int) const override { return nullptr; }
};

// Node, bounds and visibility byte share one handle, so they move together, and the renderers are
// told their new handles.
void SwapNodes(RenderScene& scene, SceneHandle a, SceneHandle b)
{
    std::swap(scene.GetNode(a), scene.GetNode(b));
    std::swap(scene.GetBounds(a), scene.GetBounds(b));
    uint8_t* visibility = scene.GetVisibilityArray();
    std::swap(visibility[a], visibility[b]);
    TellSceneHandle(scene.GetNode(a).renderer, a);
    TellSceneHandle(scene.GetNode(b).renderer, b);
}

// Node i becomes occlusion object i for every object that got a node.
void SetOcclusionObjectNodes(RenderScene& scene)
{
    for (SceneHandle i = 0; i < scene.GetNodeCount(); ++i)
    {
        // Each swap sends the node now at i to its own place and brings another to i, until i
        // holds its own object or a node without one. Indices 2, 0, 1 become 1, 0, 2 and then 0,
        // 1, 2. The step limit ends the loop even if two nodes claimed the same index.
        for (int steps = 0; steps < scene.GetNodeCount(); ++steps)
        {
            const int p = scene.GetNode(i).occlusionIndex;
            if (p == -1 || p == i || p >= scene.GetNodeCount())
                break;
            SwapNodes(scene, i, p);
        }
    }
}

// Gate i's state from the portal at its user index past the objects; missing portals and
// objects of another class leave the gate zeroed.
void SetUpGates(SceneSettings& settings, OcclusionKit& kit, OcclusionData& data, OcclusionGateStates*& states,
                void*& buffer, OcclusionQuery& query)
{
    const int gateCount = kit.GetGateCount(data);
    if (gateCount <= 0 || settings.GetPVSPortals().empty())
        return;
    const size_t size = kit.GetGateStateSize(data);
    // The zeroed memory is what leaves unmatched gates at zero. At least one byte is requested,
    // since a request for none may return null.
    buffer = std::calloc(1, size > 0 ? size : 1);
    states = kit.CreateGateStates(data, buffer);
    if (states == nullptr)
        return;
    kit.AttachGateStates(query, states);
    const int objectCount = static_cast<int>(settings.GetPVSObjects().size());
    const std::vector<int32_t>& portals = settings.GetPVSPortals();
    for (int gate = 0; gate < gateCount; ++gate)
    {
        // User indices count the objects first and then the portals: with 100 objects, index 103
        // is portal 3, and anything below 100 is skipped as negative.
        const int index = kit.GetGateUserIndex(data, gate) - objectCount;
        if (index < 0 || index >= static_cast<int>(portals.size()))
            continue;
        Object* object = FindObjectWithInstanceID(portals[index]);
        // The class is checked first because the static_cast below does no check of its own.
        if (object == nullptr || !ClassRegistry::IsDerivedFrom(object->GetClassID(), OcclusionPortal::kClassID))
            continue;
        OcclusionPortal& portal = static_cast<OcclusionPortal&>(*object);
        portal.m_GateIndex = gate;
        kit.SetGateOpen(*states, gate, OcclusionPortalIsOpen(portal));
    }
}
}

SceneOcclusion& GetSceneOcclusion()
{
    return gSceneOcclusion;
}

void DropSceneOcclusion()
{
    OcclusionKit& kit = GetOcclusionKit();
    // The query goes first because the gate states are attached to it, and the buffer goes last
    // because the gate states were created on it.
    if (gSceneOcclusion.m_Query != nullptr)
        kit.DestroyQuery(gSceneOcclusion.m_Query);
    if (gSceneOcclusion.m_GateStates != nullptr)
        kit.DestroyGateStates(gSceneOcclusion.m_GateStates);
    std::free(gSceneOcclusion.m_GateStateBuffer);
    // Resets all pointers, so dropping twice destroys nothing a second time. The data is only
    // forgotten here, not freed.
    gSceneOcclusion = SceneOcclusion();
}

void RebuildRenderScene(RenderScene& scene)
{
    // Pending bounds are settled before SwapNodes can move nodes to other handles.
    scene.UpdateDirtyBounds();
    DropSceneOcclusion();
    scene.ClearOcclusionData();
    // Comes before the early return, so that a level without occlusion data does not ask for a
    // rebuild at every cull.
    scene.ClearDirty();

    SceneSettings* settings = GetSceneSettings();
    if (settings == nullptr || settings->GetPVSData() == nullptr)
        return;
    OcclusionKit& kit = GetOcclusionKit();
    OcclusionData& data = *settings->GetPVSData();
    gSceneOcclusion.m_Data = &data;
    scene.SetQueryMode(static_cast<int>(settings->GetQueryMode()));

    const std::vector<int32_t>& objects = settings->GetPVSObjects();
    const int objectCount = kit.GetObjectCount(data);
    // Objects without a renderer in the registry get empty nodes, so that node i stays object i.
    int slots = 0;
    for (int i = 0; i < objectCount; ++i)
    {
        const int user = kit.GetObjectUserIndex(data, i);
        // A user index out of range, a missing object and an object that is not a Renderer all
        // give null, and so lead to an empty node.
        Renderer* renderer = user >= 0 && user < static_cast<int>(objects.size())
            ? dynamic_cast<Renderer*>(FindObjectWithInstanceID(objects[user])) : nullptr;
        SceneHandle handle = kInvalidSceneHandle;
        if (renderer != nullptr && renderer->IsInScene() && renderer->GetSceneHandle() < scene.GetNodeCount())
            handle = renderer->GetSceneHandle();
        else
        {
            EmptyOcclusionSlot empty;
            handle = scene.AddRenderer(empty);
            if (handle == kInvalidSceneHandle)
                continue;
            // The added node refers to the local object above, which ends with this block.
            // Overwriting the node drops that pointer before it can dangle.
            scene.GetNode(handle) = SceneNode();
            scene.GetBounds(handle) = AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0));
            scene.GetVisibilityArray()[handle] = 0;
        }
        scene.GetNode(handle).occlusionIndex = i;
        // Ends one past the last object that received a node; it is not a count of renderers, as
        // empty nodes are included.
        slots = i + 1;
    }
    SetOcclusionObjectNodes(scene);
    scene.SetOcclusionSlotCount(slots);

    // When no query can be made, GetQuery returns null and the cull works with the planes alone.
    gSceneOcclusion.m_Query = kit.CreateQuery(data);
    if (gSceneOcclusion.m_Query != nullptr)
        SetUpGates(*settings, kit, data, gSceneOcclusion.m_GateStates, gSceneOcclusion.m_GateStateBuffer, *gSceneOcclusion.m_Query);
}

// RenderScene::RebuildIfDirty, as a free function beside the rebuild.
void RebuildRenderSceneIfDirty(RenderScene& scene)
{
    if (scene.IsDirty())
        RebuildRenderScene(scene);
}
