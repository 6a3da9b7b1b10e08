#pragma once
// The path search's compact copy of a mesh's polygon graph: every polygon under a dense index
// with its outline and its links in link order, each link's target index and portal already
// decoded, and the search node of each polygon. What the search reads for every link (the link,
// the node) lies in small records of their own; the portals, read once per node, beside them. It is rebuilt when the mesh's stamp moves (a tile added or
// removed); the polygons' flags and bridge states are still read from the mesh, as they change
// without a new stamp.

#include <cstdint>

#include "Runtime/NavMesh/NavResult.h"
#include "Runtime/NavMesh/NavTileMesh.h"

struct nmGraphLink
{
    nmNavRef ref;       // as stored in the mesh's link
    int32_t target;     // dense index of ref's polygon; -1 when ref does not decode
    // The target's tile and polygon (null when target is -1), so that weighing a link reads the
    // mesh's polygon without a stop at the target's record.
    const nmTile* tile;
    const nmNavPoly* poly;
};

// The portal of the link of the same index.
struct nmGraphPortal
{
    nmResult portal;    // what the portal lookup between the two polygons gave
    float left[3];
    float right[3];
};

struct nmGraphPoly
{
    const nmTile* tile;
    const nmNavPoly* poly;
    nmNavRef ref;
    uint32_t firstLink;
    uint32_t linkCount;
    uint32_t firstVert; // the outline's first vertex in the graph's vertex array
    float flatHeight;   // the height of every vertex, detail ones included, when flat is set
    uint8_t vertCount;
    bool flat;          // a ground polygon that lies level
    bool rectangle;     // a level polygon whose outline is the ground-plane box of its bounds
};

// The ground-plane bounds of a polygon (x and z).
struct nmGraphBounds
{
    float minX, minZ, maxX, maxZ;
};

class nmSearchGraph
{
public:
    // Computes the portal of a link the way the mesh query does, for the graph's build.
    typedef nmResult (*PortalFunction)(nmNavRef from, const nmNavPoly* fromPoly, const nmTile* fromTile, nmNavRef to,
                                       const nmNavPoly* toPoly, const nmTile* toTile, float* left, float* right);

    nmSearchGraph();
    ~nmSearchGraph();
    nmSearchGraph(const nmSearchGraph&) = delete;
    nmSearchGraph& operator=(const nmSearchGraph&) = delete;

    // Rebuilds the graph when mesh or its stamp differ from the last build (rebuilt tells which).
    // Fails with the out-of-memory bit when the arrays cannot be had (the graph is then empty).
    nmResult Sync(const nmTileMesh* mesh, PortalFunction portal, bool* rebuilt);
    // Forgets the build and frees its arrays, so the next Sync rebuilds.
    void Reset();

    // The dense index of a valid reference, -1 otherwise.
    int32_t IndexOf(nmNavRef ref) const
    {
        const nmTile* tile;
        const nmNavPoly* poly;
        if (!m_Mesh || NavFailed(m_Mesh->GetTileAndPoly(ref, &tile, &poly)))
            return -1;
        return int32_t(m_TileBase[m_Mesh->DecodeTile(ref)] + m_Mesh->DecodePoly(ref));
    }
    const nmGraphPoly& Poly(int32_t index) const { return m_Polys[index]; }
    const nmGraphLink* Links(const nmGraphPoly& poly) const { return m_Links + poly.firstLink; }
    const nmGraphPortal* Portals(const nmGraphPoly& poly) const { return m_Portals + poly.firstLink; }
    // The polygon's outline, three floats a vertex, as NavPolyVerts gathers it.
    const float* Verts(const nmGraphPoly& poly) const { return m_Verts + poly.firstVert * 3; }
    const nmGraphBounds& Bounds(int32_t index) const { return m_Bounds[index]; }

    // The search node of each polygon, valid for one search serial: a new serial forgets them all.
    void BeginSearch();
    uint32_t NodeOf(int32_t index) const { return m_Nodes[index].serial == m_Serial ? m_Nodes[index].node : 0; }
    void SetNodeOf(int32_t index, uint32_t node) { m_Nodes[index] = PolyNode{ m_Serial, node }; }

private:
    const nmTileMesh* m_Mesh;
    int32_t m_Stamp;
    int32_t m_PolyCount;
    uint32_t* m_TileBase;   // per tile slot: the dense index of its polygon 0
    struct PolyNode
    {
        uint32_t serial;
        uint32_t node;      // 1-based node index of the pool
    };

    nmGraphPoly* m_Polys;
    nmGraphLink* m_Links;
    nmGraphPortal* m_Portals;
    float* m_Verts;
    nmGraphBounds* m_Bounds;
    PolyNode* m_Nodes;
    uint32_t m_Serial;
};
