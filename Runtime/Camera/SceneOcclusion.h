#pragma once
// The occlusion state of the scene registry: the level's loaded data, the query made on it and
// the gate states of its portals. Rebuilding the registry from the level's SceneSettings makes
// nodes 0 to s - 1 the data's occlusion objects (empty nodes where a renderer is missing).

struct OcclusionData;
struct OcclusionQuery;
struct OcclusionGateStates;
class RenderScene;

class SceneOcclusion
{
public:
    OcclusionData* GetData() const { return m_Data; }
    OcclusionQuery* GetQuery() const { return m_Query; }

private:
    friend void RebuildRenderScene(RenderScene& scene);
    friend void DropSceneOcclusion();

    OcclusionData* m_Data = nullptr;
    OcclusionQuery* m_Query = nullptr;
    OcclusionGateStates* m_GateStates = nullptr;
    void* m_GateStateBuffer = nullptr;
};

SceneOcclusion& GetSceneOcclusion();
// Destroys the query and the gate states (the data stays with its SceneSettings).
void DropSceneOcclusion();
// Dirty bounds recomputed, the previous occlusion state dropped, then, when the level has
// occlusion data, the occlusion objects' nodes put at their indices and the query made.
void RebuildRenderScene(RenderScene& scene);
// Rebuilds when the registry is dirty.
void RebuildRenderSceneIfDirty(RenderScene& scene);
