#include "Runtime/NavMesh/NavSearchGraph.h"

#include <cstring>

#include "Runtime/NavMesh/NavAlloc.h"

namespace
{
// Whether the ground polygon's vertices and the detail vertices of its triangles all lie at the
// height of its first.
bool IsLevel(const nmTile& tile, int index)
{
    const nmNavPoly& poly = tile.polys[index];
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
            const uint16_t v = tile.detailTris[(patch.triBase + t) * 4 + k];
            if (v >= poly.vertCount && tile.detailVerts[(patch.vertBase + v - poly.vertCount) * 3 + 1] != height)
                return false;
        }
    return true;
}
}

nmSearchGraph::nmSearchGraph()
    : m_Mesh(nullptr)
    , m_Stamp(0)
    , m_PolyCount(0)
    , m_TileBase(nullptr)
    , m_Polys(nullptr)
    , m_Links(nullptr)
    , m_NodeSerial(nullptr)
    , m_Node(nullptr)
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
    NavFree(m_NodeSerial);
    NavFree(m_Node);
    m_TileBase = nullptr;
    m_Polys = nullptr;
    m_Links = nullptr;
    m_NodeSerial = nullptr;
    m_Node = nullptr;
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
    uint32_t polyCount = 0, linkCount = 0;
    for (int t = 0; t < mesh->maxTiles; ++t)
    {
        const nmTile& tile = mesh->tiles[t];
        for (int p = 0; p < tile.polyCount; ++p)
            for (uint32_t l = tile.polys[p].firstLink; l != kNavNullLink; l = tile.links[l].next)
                linkCount++;
        polyCount += uint32_t(tile.polyCount);
    }
    m_TileBase = static_cast<uint32_t*>(NavAlloc(sizeof(uint32_t) * (mesh->maxTiles > 0 ? mesh->maxTiles : 1), 0, 0));
    m_Polys = static_cast<nmGraphPoly*>(NavAlloc(sizeof(nmGraphPoly) * (polyCount ? polyCount : 1), 0, 0));
    m_Links = static_cast<nmGraphLink*>(NavAlloc(sizeof(nmGraphLink) * (linkCount ? linkCount : 1), 0, 0));
    m_NodeSerial = static_cast<uint32_t*>(NavAlloc(sizeof(uint32_t) * (polyCount ? polyCount : 1), 0, 0));
    m_Node = static_cast<uint32_t*>(NavAlloc(sizeof(uint32_t) * (polyCount ? polyCount : 1), 0, 0));
    if (!m_TileBase || !m_Polys || !m_Links || !m_NodeSerial || !m_Node)
    {
        Reset();
        return kNavFailure | kNavOutOfMemory;
    }
    m_Mesh = mesh;
    m_Stamp = mesh->stamp;
    m_PolyCount = int32_t(polyCount);
    std::memset(m_NodeSerial, 0, sizeof(uint32_t) * m_PolyCount);
    m_Serial = 0;
    uint32_t base = 0;
    for (int t = 0; t < mesh->maxTiles; ++t)
    {
        m_TileBase[t] = base;
        base += uint32_t(mesh->tiles[t].polyCount);
    }
    uint32_t next = 0;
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
            node.flat = IsLevel(tile, p);
            node.flatHeight = node.flat ? tile.verts[tile.polys[p].verts[0] * 3 + 1] : 0.0f;
            for (uint32_t l = tile.polys[p].firstLink; l != kNavNullLink; l = tile.links[l].next)
            {
                nmGraphLink& link = m_Links[next++];
                std::memset(&link, 0, sizeof(link));
                link.ref = tile.links[l].ref;
                link.target = IndexOf(link.ref);
                link.portal = kNavFailure;
                const nmTile* toTile;
                const nmNavPoly* toPoly;
                if (link.target >= 0 && !NavFailed(mesh->GetTileAndPoly(link.ref, &toTile, &toPoly)))
                    link.portal = portal(node.ref, node.poly, &tile, link.ref, toPoly, toTile, link.left, link.right);
            }
            node.linkCount = next - node.firstLink;
        }
    }
    return kNavSuccess;
}

void nmSearchGraph::BeginSearch()
{
    if (++m_Serial == 0)
    {
        std::memset(m_NodeSerial, 0, sizeof(uint32_t) * m_PolyCount);
        m_Serial = 1;
    }
}
