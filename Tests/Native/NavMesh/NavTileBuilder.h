#pragma once
// Test-only writer of navigation tile bytes in the layout AddTile reads: polygons, their links
// (inside the tile from the neighbour codes, across tiles and to bridges as declared), a fan
// detail triangulation unless one is given, and a bounding-volume tree over the ground polygons.

#include <cstdint>
#include <vector>

#include "Runtime/NavMesh/NavMeshTypes.h"

class nmTileMesh;

// Tile sides of a link: +x, +z, -x, -z.
enum NavTestSide : uint8_t
{
    kSidePlusX = 0,
    kSidePlusZ = 2,
    kSideMinusX = 4,
    kSideMinusZ = 6
};

class NavTileBuilder
{
public:
    NavTileBuilder(int x, int y);

    int AddVert(float x, float y, float z);
    // A ground polygon over existing vertices; returns its index.
    int AddPoly(const std::vector<uint16_t>& verts, uint8_t area = 0, uint32_t flags = 1);
    // Edge e of a joins b (and b's matching edge joins a) inside the tile.
    void Connect(int a, int edgeA, int b, int edgeB);
    // A link from edge of poly to a polygon of another tile (by the slot it will occupy).
    void LinkToTile(int poly, int edge, NavTestSide side, int targetTile, int targetPoly, uint8_t bmin = 0,
                    uint8_t bmax = 255);
    // A bridge from vertex v0 (joined to ground polygon p0) to v1 (joined to p1); bridges are added
    // after every ground polygon.
    int AddBridge(int v0, int p0, int v1, int p1, uint16_t state = kNavBridgeEnabled, float costModifier = 1.0f,
                  uint32_t flags = 1);
    // Replaces a polygon's fan triangulation; extra vertices are indexed from the polygon's count.
    void SetDetail(int poly, const std::vector<float>& extraVerts, const std::vector<uint16_t>& tris);
    void SetHeightMeshFlag(bool on) { m_HeightMesh = on; }
    void SetBuildTree(bool on) { m_BuildTree = on; }

    // The tile's bytes for the slot tileIndex of mesh (its salt names the tile's own polygons).
    std::vector<uint8_t> Build(const nmTileMesh& mesh, int tileIndex) const;

private:
    struct Poly
    {
        std::vector<uint16_t> verts;
        uint16_t neis[kNavMaxPolyVerts] = {};
        uint32_t flags = 1;
        uint8_t area = 0;
        bool bridge = false;
        uint16_t state = 0;
    };
    struct Link
    {
        int poly;
        int edge;
        uint8_t side;
        int targetTile;   // -1: this tile
        int targetPoly;
        uint8_t bmin;
        uint8_t bmax;
    };
    struct Detail
    {
        std::vector<float> verts;
        std::vector<uint16_t> tris;
    };

    int m_X, m_Y;
    std::vector<float> m_Verts;
    std::vector<Poly> m_Polys;
    std::vector<Link> m_Links;
    std::vector<Detail> m_Details;
    std::vector<float> m_BridgeCosts;
    bool m_HeightMesh = false;
    bool m_BuildTree = true;
};
