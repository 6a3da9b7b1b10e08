#pragma once
// Tile bytes: the header followed by verts, polys, links, detail patches, detail vertices, detail
// triangles, tree nodes and bridges, each array packed after the previous one.

#include <cstdint>

#include "Runtime/NavMesh/NavMeshTypes.h"
#include "Runtime/NavMesh/NavResult.h"

struct nmTileLayout
{
    uint64_t verts;
    uint64_t polys;
    uint64_t links;
    uint64_t detail;
    uint64_t detailVerts;
    uint64_t detailTris;
    uint64_t tree;
    uint64_t bridges;
    uint64_t size;   // of the whole tile
};

// Byte offsets of the arrays for the header's counts (which must not be negative).
nmTileLayout TileLayoutFor(const nmTileHeader& header);
// Checks the tile bytes before anything reads them: header, counts against the size, every index
// the queries follow. data must be 4-aligned. Logs the refusal and fails with the invalid-parameter
// bit.
nmResult CheckTileData(const uint8_t* data, int32_t dataSize, int32_t maxPolys);
// Points the tile's arrays into its own (checked, 4-aligned) copy of the bytes.
void BindTileData(nmTile& tile, uint8_t* data, int32_t dataSize);
