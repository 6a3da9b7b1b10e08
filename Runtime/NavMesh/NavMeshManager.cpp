/*
 * Puts a crowd on a level's mesh, steps it and takes it down again. LoadNavMesh releases agents
 * already on that mesh, initialises the crowd, connects its height source, enables the mesh's
 * bridges and fills the avoidance sets, in that order. Update then steps the crowd and passes the
 * result to the owners of active agents, and does nothing while the crowd has no query. The crowd
 * and the height query are created when first needed and kept for later loads.
 */
#include "Runtime/NavMesh/NavMeshManager.h"

#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/NavMesh/NavAgent.h"
#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Set by CreateNavMeshManager and null again after DestroyNavMeshManager.
NavMeshManager* gManager = nullptr;

const int kInitialAgents = 4;
const int kIterationsPerUpdate = 100;

// Avoidance quality sets 1 to 4: set 0 with other (divisions, rings, depth).
const uint8_t kQualitySets[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
}

NavMeshManager::NavMeshManager()
    : m_Crowd(nullptr)
    , m_DebugInfo(nullptr)
    , m_HeightQuery(nullptr)
    , m_Profiler(NavNew<CrowdProfiler>())
{
}

NavMeshManager::~NavMeshManager()
{
    // Debug info handed to SetDebugInfo belongs to the manager from then on. Its sampler data is
    // freed first, because the pointer to it lives inside the block.
    if (m_DebugInfo)
    {
        nmSamplerDebugData::Free(m_DebugInfo->samplerDebug);
        NavFree(m_DebugInfo);
        m_DebugInfo = nullptr;
    }
    // The crowd goes before the height query, since the crowd's query holds a raw pointer to it as
    // its height hook.
    NavDelete(m_Crowd);
    m_Crowd = nullptr;
    NavDelete(m_HeightQuery);
    m_HeightQuery = nullptr;
    NavDelete(m_Profiler);
    m_Profiler = nullptr;
}

void NavMeshManager::LoadNavMesh(const nmTileMesh* mesh, const NavHeightmapList* heightmaps)
{
    // Matters when the same mesh is loaded again: the owners are detached before Init rebuilds the
    // crowd under them.
    ReleaseAgents(mesh);
    if (!mesh)
    {
        if (m_Crowd)
            m_Crowd->Purge();
        return;
    }
    // The first tile's header supplies the sizes used below, so a mesh without it is not loaded.
    if (mesh->tileCount == 0 || !mesh->tiles[0].header)
        return;
    const nmTileHeader& header = *mesh->tiles[0].header;
    if (!m_Crowd)
        m_Crowd = NavNew<nmCrowdSim>();
    // A crowd that cannot be built keeps no half-made query for Update to use.
    ERROR_RETURN_VOID_IF(!m_Crowd, "Out of memory creating the navigation crowd");
    // A walkable radius of 0.5 passes 5 as the second argument.
    if (!m_Crowd->Init(kInitialAgents, header.walkableRadius * 10, mesh, kIterationsPerUpdate))
    {
        m_Crowd->Purge();
        ERROR_RETURN_VOID_IF(true, "The navigation crowd could not be initialised; agents stay off the mesh");
    }

    if ((heightmaps && heightmaps->count > 0) || (header.flags & kNavTileHasHeightMesh))
    {
        if (!m_HeightQuery)
            m_HeightQuery = NavNew<HeightMeshQuery>();
        // Setup needs the query that Init made. If the height query could not be allocated, the
        // hook becomes null and heights come from the detail triangles.
        if (m_HeightQuery)
            m_HeightQuery->Setup(m_Crowd->GetQuery(), heightmaps, header.walkableClimb);
        m_Crowd->GetQuery()->SetHeightHook(m_HeightQuery);
    }
    else
        m_Crowd->GetQuery()->SetHeightHook(nullptr);

    // This writes to the shared mesh itself: bridge states left from earlier use are overwritten
    // with enabled.
    nmTileMesh* bridges = const_cast<nmTileMesh*>(mesh);
    for (int t = 0; t < mesh->tileCount && t < mesh->maxTiles; ++t)
    {
        nmTile* tile = bridges->TileByIndex(t);
        if (!tile->header)
            continue;
        for (int p = 0; p < tile->polyCount; ++p)
            if (tile->polys[p].IsBridge())
                tile->polys[p].BridgeState() = kNavBridgeEnabled;
    }

    // Copied before the loop, so sets 1 to 4 differ from set 0 in three fields at most.
    nmSamplerParams base = *m_Crowd->GetSamplerParams(0);
    for (int i = 0; i < 4; ++i)
    {
        nmSamplerParams set = base;
        set.adaptiveDivisions = kQualitySets[i][0];
        set.adaptiveRings = kQualitySets[i][1];
        set.adaptiveDepth = kQualitySets[i][2];
        m_Crowd->SetSamplerParams(i + 1, set);
    }
}

void NavMeshManager::ReleaseAgents(const nmTileMesh* mesh)
{
    if (!m_Crowd)
        return;
    // A crowd without a query counts as being on a null mesh.
    const nmTileMesh* current = m_Crowd->GetQuery() ? m_Crowd->GetQuery()->GetMesh() : nullptr;
    if (current != mesh)
        return;
    // Owners are detached while the crowd's agents can still be walked; Purge comes after.
    for (int i = 0; i < m_Crowd->GetAgentCount(); ++i)
    {
        nmSimAgent* agent = m_Crowd->GetAgent(i);
        if (agent->active && agent->params.owner)
            static_cast<NavAgent*>(agent->params.owner)->DetachFromManager();
    }
    m_Crowd->Purge();
}

void NavMeshManager::Update()
{
    if (!m_Crowd || !m_Crowd->GetQuery())
        return;
    UpdateCrowd(GetTimeManager().GetDeltaTime());
}

void NavMeshManager::UpdateCrowd(float dt)
{
    if (!m_Crowd || !m_Crowd->GetQuery() || dt == 0)
        return;
    m_Crowd->Update(dt, m_DebugInfo, m_Profiler);
    for (int i = 0; i < m_Crowd->GetAgentCount(); ++i)
    {
        nmSimAgent* agent = m_Crowd->GetAgent(i);
        // Tests bit 0 of active, whereas ReleaseAgents accepts any nonzero value.
        if ((agent->active & 1) && agent->params.owner)
            static_cast<NavAgent*>(agent->params.owner)->UpdateState(dt);
    }
    if (m_DebugInfo && m_DebugInfo->samplerDebug)
        m_DebugInfo->samplerDebug->NormalizeSamples();
}

void CreateNavMeshManager()
{
    gManager = NavNew<NavMeshManager>();
    SetNavMeshManagerInterface(gManager);
}

void DestroyNavMeshManager()
{
    NavDelete(gManager);
    gManager = nullptr;
    SetNavMeshManagerInterface(nullptr);
}

NavMeshManager* GetNavMeshManager()
{
    return gManager;
}
