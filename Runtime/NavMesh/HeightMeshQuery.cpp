#include "Runtime/NavMesh/HeightMeshQuery.h"

#include <cmath>

#include "Runtime/NavMesh/NavGeometry.h"

HeightMeshQuery::HeightMeshQuery()
    : m_Query(nullptr)
    , m_Heightmaps(nullptr)
    , m_ProbeOffset(0)
{
}

void HeightMeshQuery::Setup(const nmMeshQuery* query, const NavHeightmapList* heightmaps, float climb)
{
    m_Query = query;
    m_Heightmaps = heightmaps;
    m_ProbeOffset = climb * 1.05f;
}

// Only the mesh height: the player has no terrain, so no HeightmapServiceInterface is ever
// registered and the heightmap height (HeightmapHeight) would never be found.
nmResult HeightMeshQuery::GetHeight(nmNavRef ref, const float* pos, float* height) const
{
    const float probe[3] = {pos[0], pos[1] + m_ProbeOffset, pos[2]};
    float h = probe[1];
    if (DetailMeshHeight(ref, probe, h))
    {
        *height = h;
        return kNavSuccess;
    }
    *height = pos[1];
    return kNavFailure;
}

bool HeightMeshQuery::DetailMeshHeight(nmNavRef ref, const float* probe, float& height) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    if (!m_Query || NavFailed(m_Query->GetMesh()->GetTileAndPoly(ref, &tile, &poly)))
        return false;
    if (poly->IsBridge())
    {
        const float* v0 = &tile->verts[poly->verts[0] * 3];
        const float* v1 = &tile->verts[poly->verts[1] * 3];
        float d0 = NavDist(probe, v0), d1 = NavDist(probe, v1);
        height = d0 + d1 > 0 ? v0[1] + d0 / (d0 + d1) * (v1[1] - v0[1]) : v0[1];
        return true;
    }
    const nmDetailPatch& patch = tile->detail[poly - tile->polys];
    float best = INFINITY;
    bool found = false;
    for (uint32_t t = 0; t < patch.triCount; ++t)
    {
        const uint16_t* tri = &tile->detailTris[(patch.triBase + t) * 4];
        const float* v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = tri[k] < poly->vertCount ? &tile->verts[poly->verts[tri[k]] * 3]
                                            : &tile->detailVerts[(patch.vertBase + tri[k] - poly->vertCount) * 3];
        float h;
        if (ClosestHeightOnTriangle(probe, v[0], v[1], v[2], h) && std::fabs(probe[1] - h) < std::fabs(probe[1] - best))
        {
            best = h;
            found = true;
        }
    }
    if (found)
        height = best;
    return found;
}
