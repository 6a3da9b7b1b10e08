/*
 * Builds small navigation meshes with known geometry and hands each out together with a query
 * bound to it. Each maker lays out quads in tile builders, joins their edges explicitly and passes
 * the builders to Add, which turns them into bytes for a particular slot and adds them to the
 * mesh. Polygon numbers follow the order of the AddQuad calls and tile numbers follow the order of
 * the Add calls. Links name their targets by these numbers, so changing either order breaks the
 * links and the references that tests compute.
 */
#include "Tests/Native/NavMesh/NavTestMeshes.h"

NavTestMesh::NavTestMesh(int maxTiles, int maxPolys, float tileSize, int maxNodes)
    : query(nmMeshQuery::Create())
{
    nmTileMeshParams params = {{0, 0, 0}, tileSize, tileSize, maxTiles, maxPolys};
    mesh.Init(params);
    // The query is given the address of the mesh member, so the mesh is set up first and the
    // object must stay in place. The makers return it through a unique_ptr, which keeps that
    // address fixed.
    query->Init(&mesh, maxNodes);
}

NavTestMesh::~NavTestMesh()
{
    nmMeshQuery::Destroy(query);
}

nmNavRef NavTestMesh::Add(const NavTileBuilder& builder)
{
    // Build encodes this slot into the tile's own references, so AddTile has to place the tile in
    // the same slot, the lowest free one.
    int slot = 0;
    while (slot < mesh.maxTiles && mesh.tiles[slot].header)
        ++slot;
    std::vector<uint8_t> bytes = builder.Build(mesh, slot);
    nmNavRef ref = 0;
    mesh.AddTile(bytes.data(), int32_t(bytes.size()), &ref);
    // The bytes are kept even when AddTile fails and ref stays 0, so entries here follow the Add
    // calls and not the slots.
    tileBytes.push_back(bytes);
    return ref;
}

namespace
{
// A quad over x0..x1, z0..z1 at height y, wound so that its edges are 0: -x, 1: +z, 2: +x, 3: -z.
int AddQuad(NavTileBuilder& b, float x0, float z0, float x1, float z1, float y = 0, uint8_t area = 0)
{
    // Each quad gets its own four vertices, even along a shared edge. Touching quads are therefore
    // not neighbours until Connect or LinkToTile joins them.
    uint16_t v0 = uint16_t(b.AddVert(x0, y, z0)), v1 = uint16_t(b.AddVert(x0, y, z1));
    uint16_t v2 = uint16_t(b.AddVert(x1, y, z1)), v3 = uint16_t(b.AddVert(x1, y, z0));
    return b.AddPoly({v0, v1, v2, v3}, area);
}

const int kEdgeMinusX = 0, kEdgePlusZ = 1, kEdgePlusX = 2, kEdgeMinusZ = 3;
}

std::unique_ptr<NavTestMesh> MakeTwoQuadMesh()
{
    auto m = std::make_unique<NavTestMesh>(4, 16);
    NavTileBuilder b(0, 0);
    int a = AddQuad(b, 0, 0, 5, 10), c = AddQuad(b, 5, 0, 10, 10);
    b.Connect(a, kEdgePlusX, c, kEdgeMinusX);
    m->Add(b);
    return m;
}

std::unique_ptr<NavTestMesh> MakeLCorridorMesh()
{
    auto m = std::make_unique<NavTestMesh>(4, 16);
    NavTileBuilder b(0, 0);
    int arm = AddQuad(b, 0, 0, 2, 8), corner = AddQuad(b, 0, 8, 2, 10), across = AddQuad(b, 2, 8, 10, 10);
    b.Connect(arm, kEdgePlusZ, corner, kEdgeMinusZ);
    b.Connect(corner, kEdgePlusX, across, kEdgeMinusX);
    m->Add(b);
    return m;
}

std::vector<NavTileBuilder> TwoByTwoBuilders()
{
    std::vector<NavTileBuilder> tiles;
    NavTileBuilder t0(0, 0);
    AddQuad(t0, 0, 0, 10, 10);
    t0.LinkToTile(0, kEdgePlusX, kSidePlusX, 1, 0);
    // Tile 2 covers x 2..8 of this ten-unit edge, so the portal runs from 0.2 * 255 = 51 to 0.8 *
    // 255 = 204.
    t0.LinkToTile(0, kEdgePlusZ, kSidePlusZ, 2, 0, 51, 204);
    NavTileBuilder t1(1, 0);
    AddQuad(t1, 10, 0, 20, 10);
    t1.LinkToTile(0, kEdgeMinusX, kSideMinusX, 0, 0);
    t1.LinkToTile(0, kEdgePlusZ, kSidePlusZ, 3, 0);
    NavTileBuilder t2(0, 1);
    AddQuad(t2, 2, 10, 8, 20);
    t2.LinkToTile(0, kEdgeMinusZ, kSideMinusZ, 0, 0);
    NavTileBuilder t3(1, 1);
    int low = AddQuad(t3, 10, 10, 20, 15), high = AddQuad(t3, 10, 15, 20, 20);
    t3.Connect(low, kEdgePlusZ, high, kEdgeMinusZ);
    // Only the lower quad touches tile 1. Tiles 2 and 3 have no link, so a route between them
    // passes through tiles 0 and 1.
    t3.LinkToTile(low, kEdgeMinusZ, kSideMinusZ, 1, 0);
    tiles = {t0, t1, t2, t3};
    return tiles;
}

std::unique_ptr<NavTestMesh> MakeTwoByTwoMesh()
{
    auto m = std::make_unique<NavTestMesh>(4, 16);
    for (const NavTileBuilder& b : TwoByTwoBuilders())
        m->Add(b);
    return m;
}

std::unique_ptr<NavTestMesh> MakeBridgeMesh(uint16_t bridgeState, float costModifier)
{
    auto m = std::make_unique<NavTestMesh>(4, 16);
    NavTileBuilder b(0, 0);
    int left = AddQuad(b, 0, 0, 4, 10, 0), right = AddQuad(b, 6, 0, 10, 10, 2);
    int from = b.AddVert(3.5f, 0, 5), to = b.AddVert(6.5f, 2, 5);
    // The quads are not connected and leave a gap from x 4 to 6, so the bridge is the only way
    // across. It comes after both quads because Build expects ground polygons first.
    b.AddBridge(from, left, to, right, bridgeState, costModifier);
    m->Add(b);
    return m;
}

std::unique_ptr<NavTestMesh> MakeGridMesh(int n, int maxNodes)
{
    auto m = std::make_unique<NavTestMesh>(n * n, 4, 10.0f, maxNodes);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            NavTileBuilder b(x, y);
            float x0 = x * 10.0f, z0 = y * 10.0f;
            int west = AddQuad(b, x0, z0, x0 + 5, z0 + 10), east = AddQuad(b, x0 + 5, z0, x0 + 10, z0 + 10);
            b.Connect(west, kEdgePlusX, east, kEdgeMinusX);
            // Tiles are added row by row, so this number equals the slot Add finds. With n = 4, x
            // = 1 and y = 2 give slot 9, with neighbours 8, 10, 5 and 13.
            int slot = y * n + x;
            if (x > 0)
                b.LinkToTile(west, kEdgeMinusX, kSideMinusX, slot - 1, 1);
            if (x + 1 < n)
                b.LinkToTile(east, kEdgePlusX, kSidePlusX, slot + 1, 0);
            // West is polygon 0 and east is polygon 1 in each tile, so a half links to the same
            // half in the rows below and above.
            for (int half = 0; half < 2; ++half)
            {
                if (y > 0)
                    b.LinkToTile(half, kEdgeMinusZ, kSideMinusZ, slot - n, half);
                if (y + 1 < n)
                    b.LinkToTile(half, kEdgePlusZ, kSidePlusZ, slot + n, half);
            }
            m->Add(b);
        }
    return m;
}
