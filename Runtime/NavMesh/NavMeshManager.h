#pragma once
// The process-wide owner of the running navigation state: the crowd on the current level's mesh,
// the height source of its query and the profiling context of its updates. The player loop runs
// it once per frame through INavMeshManager; NavMeshSettings hands it each level's mesh.

#include "Runtime/Misc/NavMeshManager.h"
#include "Runtime/NavMesh/HeightMeshQuery.h"
#include "Runtime/NavMesh/NavCrowd.h"

// A profiling context that records nothing: the crowd's timing calls cost a virtual call.
class CrowdProfiler : public nmContext
{
public:
    void ResetLog() override {}
    void Log(const char*) override {}
    void ResetTimers() override {}
    void StartTimer(int) override {}
    void StopTimer(int) override {}
    float GetAccumulatedTime(int) const override { return -1; }
};

class NavMeshManager : public INavMeshManager
{
public:
    NavMeshManager();
    ~NavMeshManager() override;
    NavMeshManager(const NavMeshManager&) = delete;
    NavMeshManager& operator=(const NavMeshManager&) = delete;

    nmCrowdSim* GetCrowd() const { return m_Crowd; }
    const HeightMeshQuery* GetHeightQuery() const { return m_HeightQuery; }
    // Puts the crowd on mesh (null purges it); heightmaps may be null.
    void LoadNavMesh(const nmTileMesh* mesh, const NavHeightmapList* heightmaps);
    // When the crowd runs on mesh: detaches every active agent's owner and purges the crowd.
    void ReleaseAgents(const nmTileMesh* mesh);
    // One crowd step with the frame's delta time, then every active agent's UpdateState.
    void Update() override;
    // The same step with an explicit time step (0 does nothing).
    void UpdateCrowd(float dt);

    void SetDebugInfo(nmSimDebugInfo* info) { m_DebugInfo = info; }

private:
    nmCrowdSim* m_Crowd;
    nmSimDebugInfo* m_DebugInfo;
    HeightMeshQuery* m_HeightQuery;
    CrowdProfiler* m_Profiler;
};

// The class callbacks of NavMeshSettings: create the manager and register it as the engine's
// INavMeshManager; destroy it and clear the registration.
void CreateNavMeshManager();
void DestroyNavMeshManager();
NavMeshManager* GetNavMeshManager();
