/*
 * Collects vertices, polygons, links and bridges for one tile and serialises them into the byte
 * block that the mesh loads. The Add and Connect calls only fill parallel lists; Build derives the
 * header counts, asks for the layout they imply, and then writes each section at its offset.
 * Ground polygons must all be added before the first bridge, because Build treats the first
 * polygons as ground and the rest as bridges. Build changes nothing in the builder, so one builder
 * can be built again for another slot.
 */
#include "Tests/Native/NavMesh/NavTileBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/NavMesh/NavTileData.h"
#include "Runtime/NavMesh/NavTileMesh.h"

namespace
{
const float kTreeQuantFactor = 100.0f;

// Copies the value byte by byte, so the offset needs no alignment. There is no bounds check: the
// offset must come from the layout the buffer was sized by.
template <typename T>
void Put(std::vector<uint8_t>& bytes, uint64_t offset, const T& value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}
}

NavTileBuilder::NavTileBuilder(int x, int y)
    : m_X(x)
    , m_Y(y)
{
}

int NavTileBuilder::AddVert(float x, float y, float z)
{
    m_Verts.insert(m_Verts.end(), {x, y, z});
    return int(m_Verts.size() / 3 - 1);
}

int NavTileBuilder::AddPoly(const std::vector<uint16_t>& verts, uint8_t area, uint32_t flags)
{
    Poly poly;
    poly.verts = verts;
    poly.area = area;
    poly.flags = flags;
    m_Polys.push_back(poly);
    // The default detail is a fan around the first vertex: a quad gives (0, 1, 2) and (0, 2, 3).
    // These indices count within the polygon and not within the tile's vertices.
    Detail detail;
    for (uint16_t i = 2; i < verts.size(); ++i)
        detail.tris.insert(detail.tris.end(), {0, uint16_t(i - 1), i});
    m_Details.push_back(detail);
    return int(m_Polys.size() - 1);
}

void NavTileBuilder::Connect(int a, int edgeA, int b, int edgeB)
{
    // Neighbours are stored as index plus one so that 0 can mean no neighbour; polygon 2 is stored
    // as 3. Both sides are written, as Build makes a one-way link from each code.
    m_Polys[a].neis[edgeA] = uint16_t(b + 1);
    m_Polys[b].neis[edgeB] = uint16_t(a + 1);
}

void NavTileBuilder::LinkToTile(int poly, int edge, NavTestSide side, int targetTile, int targetPoly, uint8_t bmin,
                                uint8_t bmax)
{
    // Marks the edge as leaving the tile, so Build does not read the code as a polygon number. The
    // link goes one way; the other tile has to declare its own way back.
    m_Polys[poly].neis[edge] = kNavExternalLink | side;
    m_Links.push_back({poly, edge, side, targetTile, targetPoly, bmin, bmax});
}

int NavTileBuilder::AddBridge(int v0, int p0, int v1, int p1, uint16_t state, float costModifier, uint32_t flags)
{
    Poly poly;
    poly.verts = {uint16_t(v0), uint16_t(v1)};
    poly.bridge = true;
    poly.state = state;
    poly.flags = flags;
    m_Polys.push_back(poly);
    // The empty detail keeps the detail list in step with the polygon list, since Build indexes
    // both with the same number.
    m_Details.push_back(Detail());
    m_BridgeCosts.push_back(costModifier);
    int index = int(m_Polys.size() - 1);
    // A target tile of -1 means the tile being built. The bridge links to a ground polygon from
    // each of its ends, and each ground polygon links back with edge 0xFF, since no edge of its
    // own is involved.
    m_Links.push_back({index, 0, kNavLinkInsideTile, -1, p0, 0, 255});
    m_Links.push_back({index, 1, kNavLinkInsideTile, -1, p1, 0, 255});
    m_Links.push_back({p0, 0xFF, kNavLinkInsideTile, -1, index, 0, 255});
    m_Links.push_back({p1, 0xFF, kNavLinkInsideTile, -1, index, 0, 255});
    return index;
}

void NavTileBuilder::SetDetail(int poly, const std::vector<float>& extraVerts, const std::vector<uint16_t>& tris)
{
    m_Details[poly].verts = extraVerts;
    m_Details[poly].tris.clear();
    // Replaces the fan made by AddPoly. Incomplete triples at the end are dropped, so seven
    // indices give two triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        m_Details[poly].tris.insert(m_Details[poly].tris.end(), {tris[i], tris[i + 1], tris[i + 2]});
}

std::vector<uint8_t> NavTileBuilder::Build(const nmTileMesh& mesh, int tileIndex) const
{
    const int polyCount = int(m_Polys.size());
    const int bridgeCount = int(m_BridgeCosts.size());
    const int groundCount = polyCount - bridgeCount;
    // The salt is read from the target slot even if that tile has not been added yet. Links to
    // later tiles hold only if adding the tile leaves the slot's salt as it is.
    auto refOf = [&](int tile, int poly) {
        int slot = tile < 0 ? tileIndex : tile;
        return mesh.EncodeRef(mesh.tiles[slot].salt, uint32_t(slot), uint32_t(poly));
    };

    // Links inside the tile from the neighbour codes, then the declared ones, chained per polygon.
    std::vector<Link> links;
    for (int p = 0; p < polyCount; ++p)
        for (size_t e = 0; e < m_Polys[p].verts.size(); ++e)
        {
            uint16_t code = m_Polys[p].neis[e];
            if (code && !(code & kNavExternalLink))
                links.push_back({p, int(e), kNavLinkInsideTile, -1, code - 1, 0, 255});
        }
    links.insert(links.end(), m_Links.begin(), m_Links.end());

    nmTileHeader header = {};
    header.magic = kNavTileMagic;
    header.version = kNavTileVersion;
    header.x = m_X;
    header.y = m_Y;
    header.polyCount = polyCount;
    header.vertCount = int(m_Verts.size() / 3);
    header.linkCount = int(links.size());
    header.detailCount = polyCount;
    for (const Detail& d : m_Details)
    {
        header.detailVertCount += int(d.verts.size() / 3);
        header.detailTriCount += int(d.tris.size() / 3);
    }
    // One root plus one leaf for each ground polygon: two quads give three nodes. Without ground
    // polygons there is no tree at all.
    header.treeNodeCount = m_BuildTree && groundCount ? groundCount + 1 : 0;
    header.bridgeCount = bridgeCount;
    header.bridgeBase = groundCount;
    header.flags = m_HeightMesh ? kNavTileHasHeightMesh : 0;
    header.walkableHeight = 2.0f;
    header.walkableRadius = 0.5f;
    header.walkableClimb = 0.4f;
    for (int k = 0; k < 3; ++k)
    {
        // Starting from the first vertex and not from zero keeps the origin out of the bounds of a
        // tile that lies away from it. Extra detail vertices do not widen these bounds.
        header.bmin[k] = m_Verts.empty() ? 0 : m_Verts[k];
        header.bmax[k] = header.bmin[k];
    }
    for (size_t v = 0; v < m_Verts.size(); v += 3)
        for (int k = 0; k < 3; ++k)
        {
            header.bmin[k] = std::min(header.bmin[k], m_Verts[v + k]);
            header.bmax[k] = std::max(header.bmax[k], m_Verts[v + k]);
        }
    header.treeQuantFactor = kTreeQuantFactor;

    // The layout is computed from the header, so every count above has to be final by now.
    nmTileLayout layout = TileLayoutFor(header);
    std::vector<uint8_t> bytes(layout.size, 0);
    Put(bytes, 0, header);
    if (!m_Verts.empty())
        std::memcpy(bytes.data() + layout.verts, m_Verts.data(), m_Verts.size() * sizeof(float));

    std::vector<uint32_t> firstLink(polyCount, kNavNullLink);
    // Going backwards and putting each link at the head leaves every chain in list order. If links
    // 0 and 2 belong to one polygon, link 2 is written first with no successor, then link 0 points
    // to 2 and becomes the first.
    for (size_t i = links.size(); i-- > 0;)
    {
        nmPolyLink link = {refOf(links[i].targetTile, links[i].targetPoly), firstLink[links[i].poly],
                           uint8_t(links[i].edge), links[i].side, links[i].bmin, links[i].bmax};
        firstLink[links[i].poly] = uint32_t(i);
        Put(bytes, layout.links + i * sizeof(nmPolyLink), link);
    }

    uint32_t vertBase = 0, triBase = 0;
    for (int p = 0; p < polyCount; ++p)
    {
        const Poly& src = m_Polys[p];
        nmNavPoly poly = {};
        poly.firstLink = firstLink[p];
        for (size_t k = 0; k < src.verts.size(); ++k)
        {
            poly.verts[k] = src.verts[k];
            poly.neis[k] = src.neis[k];
        }
        if (src.bridge)
            poly.BridgeState() = src.state;
        poly.flags = src.flags;
        poly.vertCount = uint8_t(src.verts.size());
        // The type takes the top two bits and the area the lower six, so an area of 70 would be
        // stored as 6.
        poly.areaAndType = uint8_t((src.bridge ? kNavPolyBridge << 6 : 0) | (src.area & 0x3F));
        Put(bytes, layout.polys + p * sizeof(nmNavPoly), poly);

        const Detail& d = m_Details[p];
        nmDetailPatch patch = {vertBase, triBase, uint16_t(d.verts.size() / 3), uint16_t(d.tris.size() / 3)};
        Put(bytes, layout.detail + p * sizeof(nmDetailPatch), patch);
        if (!d.verts.empty())
            std::memcpy(bytes.data() + layout.detailVerts + vertBase * 12, d.verts.data(), d.verts.size() * sizeof(float));
        for (size_t t = 0; t < d.tris.size() / 3; ++t)
        {
            // The fourth value fills the triangle record up to its eight bytes.
            uint16_t tri[4] = {d.tris[t * 3], d.tris[t * 3 + 1], d.tris[t * 3 + 2], 0};
            std::memcpy(bytes.data() + layout.detailTris + (triBase + t) * 8, tri, 8);
        }
        // The bases move on only after this polygon's data is written, so each patch points at its
        // own first vertex and triangle.
        vertBase += patch.vertCount;
        triBase += patch.triCount;
    }

    if (header.treeNodeCount)
    {
        // A root spanning the tile, then one leaf per ground polygon.
        auto quantise = [&](float v, int k, bool upper) {
            // Lower bounds round down and upper bounds round up, so a box never shrinks below its
            // polygon. From a minimum of 0, 3.456 becomes 345 as a lower bound and 346 as an upper
            // one.
            float q = (v - header.bmin[k]) * kTreeQuantFactor;
            return uint16_t(upper ? std::ceil(q) : std::floor(q));
        };
        nmTreeNode root = {};
        for (int k = 0; k < 3; ++k)
        {
            root.bmin[k] = 0;
            root.bmax[k] = quantise(header.bmax[k], k, true);
        }
        // The negative sign sets the root apart from the leaves, whose index is a polygon number
        // from 0 up. With two ground polygons the value is -3, the whole node count.
        root.index = -header.treeNodeCount;
        Put(bytes, layout.tree, root);
        for (int p = 0; p < groundCount; ++p)
        {
            nmTreeNode leaf = {};
            for (int k = 0; k < 3; ++k)
            {
                float lo = m_Verts[m_Polys[p].verts[0] * 3 + k], hi = lo;
                for (uint16_t v : m_Polys[p].verts)
                {
                    lo = std::min(lo, m_Verts[v * 3 + k]);
                    hi = std::max(hi, m_Verts[v * 3 + k]);
                }
                leaf.bmin[k] = quantise(lo, k, false);
                leaf.bmax[k] = quantise(hi, k, true);
            }
            leaf.index = p;
            // The root occupies node 0, so the leaf of polygon p goes into node p + 1. Bridges get
            // no leaf.
            Put(bytes, layout.tree + (p + 1) * sizeof(nmTreeNode), leaf);
        }
    }

    // Record b belongs to polygon bridgeBase + b, which holds because AddBridge appends the cost
    // and the polygon together.
    for (int b = 0; b < bridgeCount; ++b)
    {
        nmBridge bridge = {};
        bridge.costModifier = m_BridgeCosts[b];
        Put(bytes, layout.bridges + b * sizeof(nmBridge), bridge);
    }
    return bytes;
}
