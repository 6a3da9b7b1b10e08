/*
 * Flattens the polygons of all tiles into contiguous arrays that the path search walks instead of
 * the mesh's linked lists. Sync compares the mesh and its stamp with those of the last build and,
 * when either differs, counts, allocates and fills everything anew, so polygon indices hold only
 * until the next rebuild. Each polygon owns a run of links, with portals at the same indices, and
 * a run of vertices. BeginSearch must come before the polygon-to-node entries are used for a new
 * search.
 */
#include "Runtime/NavMesh/NavSearchGraph.h"

#include <algorithm>
#include <cstring>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavMeshQuery.h"

namespace
{
// Whether the ground polygon's vertices and the detail vertices of its triangles all lie at the
// height of its first.
bool IsLevel(const nmTile& tile, int index)
{
    const nmNavPoly& poly = tile.polys[index];
    // Bridges are never level, so they take the general path in the goal distance.
    if (poly.IsBridge() || poly.vertCount == 0)
        return false;
    const float height = tile.verts[poly.verts[0] * 3 + 1];
    for (int v = 1; v < poly.vertCount; ++v)
        if (tile.verts[poly.verts[v] * 3 + 1] != height)
            return false;
    const nmDetailPatch& patch = tile.detail[index];
    for (uint32_t t = 0; t < patch.triCount; ++t)
        for (int k = 0; k < 3; ++k)
        {
            // Triangles take four entries each, the first three being corners. A corner below
            // vertCount is one of the polygon's own vertices, tested above. Otherwise it is a
            // detail vertex: with vertCount 4 and vertBase 10, corner 6 is detail vertex 12.
            const uint16_t v = tile.detailTris[(patch.triBase + t) * 4 + k];
            if (v >= poly.vertCount && tile.detailVerts[(patch.vertBase + v - poly.vertCount) * 3 + 1] != height)
                return false;
        }
    return true;
}

// The outline's ground-plane bounds, and whether the outline is that box: four corners, each
// edge along x or along z.
bool OutlineIsBox(const float* verts, int count, nmGraphBounds& bounds)
{
    // The bounds are filled in even when the function returns false.
    bounds = nmGraphBounds{ verts[0], verts[2], verts[0], verts[2] };
    for (int v = 1; v < count; ++v)
    {
        bounds.minX = std::min(bounds.minX, verts[v * 3]);
        bounds.maxX = std::max(bounds.maxX, verts[v * 3]);
        bounds.minZ = std::min(bounds.minZ, verts[v * 3 + 2]);
        bounds.maxZ = std::max(bounds.maxZ, verts[v * 3 + 2]);
    }
    if (count != 4 || !(bounds.minX < bounds.maxX) || !(bounds.minZ < bounds.maxZ))
        return false;
    // j trails i by one, so the first edge tested is the closing one from the last vertex to the
    // first.
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        const float* a = &verts[j * 3];
        const float* b = &verts[i * 3];
        const bool corner = (a[0] == bounds.minX || a[0] == bounds.maxX) && (a[2] == bounds.minZ || a[2] == bounds.maxZ);
        // Exactly one coordinate may change along an edge: (0, 0) to (4, 0) passes, the diagonal
        // (0, 0) to (4, 3) does not.
        if (!corner || (a[0] != b[0]) == (a[2] != b[2]))
            return false;
    }
    // Four distinct corners: a back-and-forth outline passes the edge test too.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (verts[i * 3] == verts[j * 3] && verts[i * 3 + 2] == verts[j * 3 + 2])
                return false;
    // The outline (0, 0), (4, 0), (4, 3), (4, 0) passes the bounds and edge tests and is turned
    // away only by its repeated corner.
    return true;
}

// An empty array still gets room for one element, so that null from here means a failed
// allocation. The memory is not constructed or cleared.
template<class T> T* AllocateArray(uint32_t count)
{
    return static_cast<T*>(NavAlloc(sizeof(T) * (count ? count : 1), 0, 0));
}
}

nmSearchGraph::nmSearchGraph()
    : m_Mesh(nullptr)
    , m_Stamp(0)
    , m_PolyCount(0)
    , m_TileBase(nullptr)
    , m_Polys(nullptr)
    , m_Links(nullptr)
    , m_Portals(nullptr)
    , m_Verts(nullptr)
    , m_Bounds(nullptr)
    , m_Nodes(nullptr)
    , m_Serial(0)
{
}

nmSearchGraph::~nmSearchGraph()
{
    Reset();
}

void nmSearchGraph::Reset()
{
    NavFree(m_TileBase);
    NavFree(m_Polys);
    NavFree(m_Links);
    NavFree(m_Portals);
    NavFree(m_Verts);
    NavFree(m_Bounds);
    NavFree(m_Nodes);
    m_TileBase = nullptr;
    m_Polys = nullptr;
    m_Links = nullptr;
    m_Portals = nullptr;
    m_Verts = nullptr;
    m_Bounds = nullptr;
    m_Nodes = nullptr;
    // Without a mesh the next Sync cannot match and has to rebuild.
    m_Mesh = nullptr;
    m_Stamp = 0;
    m_PolyCount = 0;
}

nmResult nmSearchGraph::Sync(const nmTileMesh* mesh, PortalFunction portal, bool* rebuilt)
{
    *rebuilt = false;
    if (mesh == m_Mesh && mesh->stamp == m_Stamp)
        return kNavSuccess;
    Reset();
    *rebuilt = true;
    uint32_t polyCount = 0, linkCount = 0, vertCount = 0;
    for (int t = 0; t < mesh->maxTiles; ++t)
    {
        const nmTile& tile = mesh->tiles[t];
        for (int p = 0; p < tile.polyCount; ++p)
        {
            // A polygon's links form a list through the tile's link array; this pass only counts
            // them, so that each array is allocated once at its final size.
            for (uint32_t l = tile.polys[p].firstLink; l != kNavNullLink; l = tile.links[l].next)
                linkCount++;
            vertCount += tile.polys[p].vertCount;
        }
        polyCount += uint32_t(tile.polyCount);
    }
    m_TileBase = AllocateArray<uint32_t>(uint32_t(mesh->maxTiles > 0 ? mesh->maxTiles : 0));
    m_Polys = AllocateArray<nmGraphPoly>(polyCount);
    m_Links = AllocateArray<nmGraphLink>(linkCount);
    m_Portals = AllocateArray<nmGraphPortal>(linkCount);
    m_Verts = AllocateArray<float>(vertCount * 3);
    m_Bounds = AllocateArray<nmGraphBounds>(polyCount);
    m_Nodes = AllocateArray<PolyNode>(polyCount);
    // One failed allocation releases them all, leaving an empty graph rather than a partly built
    // one.
    if (!m_TileBase || !m_Polys || !m_Links || !m_Portals || !m_Verts || !m_Bounds || !m_Nodes)
    {
        Reset();
        return kNavFailure | kNavOutOfMemory;
    }
    m_Mesh = mesh;
    m_Stamp = mesh->stamp;
    m_PolyCount = int32_t(polyCount);
    std::memset(m_Nodes, 0, sizeof(PolyNode) * m_PolyCount);
    m_Serial = 0;
    // The first polygon index of each tile: tiles of 3, 0 and 5 polygons start at 0, 3 and 3, so
    // polygon 4 of the third has index 7. This pass is finished before links are resolved, because
    // a link may lead to a later tile.
    uint32_t base = 0;
    for (int t = 0; t < mesh->maxTiles; ++t)
    {
        m_TileBase[t] = base;
        base += uint32_t(mesh->tiles[t].polyCount);
    }
    // Both counters run on across tiles, and the fill below visits tiles, polygons and links in
    // the order of the count above.
    uint32_t next = 0, nextVert = 0;
    for (int t = 0; t < mesh->maxTiles; ++t)
    {
        const nmTile& tile = mesh->tiles[t];
        const nmNavRef refBase = mesh->GetRefBase(&tile);
        for (int p = 0; p < tile.polyCount; ++p)
        {
            nmGraphPoly& node = m_Polys[m_TileBase[t] + p];
            node.tile = &tile;
            node.poly = &tile.polys[p];
            node.ref = refBase | nmNavRef(p);
            node.firstLink = next;
            node.firstVert = nextVert;
            node.vertCount = tile.polys[p].vertCount;
            nextVert += uint32_t(NavPolyVerts(&tile, node.poly, m_Verts + nextVert * 3));
            node.flat = IsLevel(tile, p);
            node.flatHeight = node.flat ? tile.verts[tile.polys[p].verts[0] * 3 + 1] : 0.0f;
            // The outline test must stay on the left: it also writes the bounds, which would be
            // left unset for sloped polygons if node.flat were tested first.
            node.rectangle = OutlineIsBox(Verts(node), node.vertCount, m_Bounds[m_TileBase[t] + p]) && node.flat;
            for (uint32_t l = tile.polys[p].firstLink; l != kNavNullLink; l = tile.links[l].next)
            {
                nmGraphPortal& gate = m_Portals[next];
                nmGraphLink& link = m_Links[next++];
                std::memset(&gate, 0, sizeof(gate));
                link.ref = tile.links[l].ref;
                link.target = IndexOf(link.ref);
                // A link that does not decode keeps its entry, with a negative target and a failed
                // portal, so links and portals stay aligned; the search skips it.
                gate.portal = kNavFailure;
                const nmTile* toTile;
                const nmNavPoly* toPoly;
                link.tile = nullptr;
                link.poly = nullptr;
                if (link.target >= 0 && !NavFailed(mesh->GetTileAndPoly(link.ref, &toTile, &toPoly)))
                {
                    link.tile = toTile;
                    link.poly = toPoly;
                    gate.portal = portal(node.ref, node.poly, &tile, link.ref, toPoly, toTile, gate.left, gate.right);
                }
            }
            node.linkCount = next - node.firstLink;
        }
    }
    return kNavSuccess;
}

void nmSearchGraph::BeginSearch()
{
    // A new serial outdates the entries of earlier searches without touching them. When it wraps
    // from 0xFFFFFFFF to 0 the entries are cleared and counting restarts at 1, since old ones
    // could otherwise match a reused serial.
    if (++m_Serial == 0)
    {
        std::memset(m_Nodes, 0, sizeof(PolyNode) * m_PolyCount);
        m_Serial = 1;
    }
}
