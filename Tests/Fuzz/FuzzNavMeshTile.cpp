// Navigation tile reader: arbitrary bytes go to AddTile; on whatever it accepts, a nearest-polygon
// query, a path search to the tile's last polygon, its straight path, a ray and a move.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Runtime/NavMesh/NavFilter.h"
#include "Runtime/NavMesh/NavMeshQuery.h"
#include "Runtime/NavMesh/NavTileMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    nmTileMesh mesh;
    nmTileMeshParams params = {{0, 0, 0}, 10, 10, 4, 16};
    if (NavFailed(mesh.Init(params)))
        return 0;
    nmNavRef base = 0;
    if (NavFailed(mesh.AddTile(data, int32_t(size), &base)))
        return 0;
    // One query for every input: it keeps the allocator's pool alive between inputs.
    static nmMeshQuery* query = nmMeshQuery::Create();
    nmPassFilter filter;
    if (query && !NavFailed(query->Init(&mesh, 256)))
    {
        const nmTileHeader* header = mesh.tiles[0].header;
        float center[3], extents[3];
        for (int k = 0; k < 3; ++k)
        {
            center[k] = (header->bmin[k] + header->bmax[k]) * 0.5f;
            // The box spans the tile's bounds, but no more than a hundred tiles each way.
            extents[k] = std::min((header->bmax[k] - header->bmin[k]) * 0.5f + 1.0f, 1000.0f);
        }
        nmNavRef start = 0;
        float startPos[3];
        query->FindNearestPoly(center, extents, &filter, &start, startPos);
        nmNavRef goal = base | nmNavRef(header->polyCount > 0 ? header->polyCount - 1 : 0);
        if (start && mesh.IsValidRef(goal))
        {
            float goalPos[3];
            query->ClosestPointOnPoly(goal, header->bmax, goalPos);
            nmResult status = query->BeginPathSearch(start, goal, startPos, goalPos, &filter);
            for (int step = 0; step < 64 && NavInProgress(status); ++step)
                status = query->UpdatePathSearch(16, nullptr);
            nmNavRef path[64];
            int count = 0;
            if (!NavFailed(query->FinishPathSearch(path, &count, 64)) && count > 0)
            {
                float corners[16 * 3];
                uint8_t flags[16];
                nmNavRef refs[16];
                int cornerCount = 0;
                query->FindStraightPath(startPos, goalPos, path, count, corners, flags, refs, &cornerCount, 16);
            }
            float t, hit[3], normal[3], moved[3];
            nmNavRef visited[16];
            int visitedCount = 0;
            query->Raycast(start, startPos, goalPos, &filter, &t, hit, normal, visited, &visitedCount, 16);
            query->MoveAlongSurface(start, startPos, goalPos, &filter, moved, visited, &visitedCount, 16);
        }
    }
    return 0;
}
