#pragma once
// Meshes built by the test tile builder, each with its query object, for the navigation tests,
// the benchmark and the fuzz seeds.

#include <memory>
#include <vector>

#include "Runtime/NavMesh/NavFilter.h"
#include "Runtime/NavMesh/NavMeshQuery.h"
#include "Runtime/NavMesh/NavTileMesh.h"
#include "Tests/Native/NavMesh/NavTileBuilder.h"

class NavTestMesh
{
public:
    NavTestMesh(int maxTiles, int maxPolys, float tileSize = 10.0f, int maxNodes = 2048);
    ~NavTestMesh();

    // Builds the tile for the next free slot and adds it; returns the tile's reference base (0 on failure).
    nmNavRef Add(const NavTileBuilder& builder);
    // The reference of a polygon of the tile in slot tile.
    nmNavRef Ref(int tile, int poly) const { return mesh.EncodeRef(mesh.tiles[tile].salt, tile, poly); }

    nmTileMesh mesh;
    nmMeshQuery* query;
    nmPassFilter filter;
    std::vector<std::vector<uint8_t>> tileBytes;   // as added
};

// One tile: quad 0 over x 0..5 and quad 1 over x 5..10 (z 0..10, height 0), sharing an edge.
std::unique_ptr<NavTestMesh> MakeTwoQuadMesh();
// An L-shaped corridor with walls: 0 = x 0..2, z 0..8; 1 = x 0..2, z 8..10; 2 = x 2..10, z 8..10.
std::unique_ptr<NavTestMesh> MakeLCorridorMesh();
// 2 x 2 tiles of size 10: tile 0 (0,0) quad x 0..10; tile 1 (1,0) quad x 10..20; tile 2 (0,1) quad
// x 2..8, z 10..20, linked to tile 0 over the middle of its top edge (portal 51..204); tile 3 (1,1)
// two quads z 10..15 and 15..20 over x 10..20, the lower one linked to tile 1.
std::unique_ptr<NavTestMesh> MakeTwoByTwoMesh();
// One tile: ground 0 over x 0..4 at height 0, ground 1 over x 6..10 at height 2, and bridge 2 from
// (3.5, 0, 5) in polygon 0 to (6.5, 2, 5) in polygon 1.
std::unique_ptr<NavTestMesh> MakeBridgeMesh(uint16_t bridgeState = kNavBridgeEnabled, float costModifier = 1.0f);
// n x n tiles of size 10, each two quads split at x + 5, every tile edge linked to its neighbour.
std::unique_ptr<NavTestMesh> MakeGridMesh(int n, int maxNodes = 4096);
// The builders of the fixtures above, for writing their bytes elsewhere.
std::vector<NavTileBuilder> TwoByTwoBuilders();
