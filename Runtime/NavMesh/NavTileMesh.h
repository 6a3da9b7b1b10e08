#pragma once
// The navigation mesh: square tiles of convex polygons, named by references that carry the tile's
// salt so that a reference kept across a tile change is detectably stale.

#include <cstdint>

#include "Runtime/NavMesh/NavMeshTypes.h"
#include "Runtime/NavMesh/NavResult.h"

struct nmTileMeshParams
{
    float origin[3];
    float tileWidth;
    float tileHeight;
    int32_t maxTiles;
    int32_t maxPolys;   // polygons per tile
};

class nmTileMesh
{
public:
    nmTileMesh();
    ~nmTileMesh();
    nmTileMesh(const nmTileMesh&) = delete;
    nmTileMesh& operator=(const nmTileMesh&) = delete;

    // Sizes the tile slots and the reference fields; fails with the invalid-parameter bit when
    // the tile and polygon fields leave no room for a salt.
    nmResult Init(const nmTileMeshParams& params);
    // Checks the tile bytes against their own counts, then copies them into the first free slot.
    // ref (optional) receives the tile's reference base.
    nmResult AddTile(const uint8_t* data, int32_t dataSize, nmNavRef* ref);
    // Empties the slot of ref's tile and advances its salt, so its references go stale.
    nmResult RemoveTile(nmNavRef ref);

    nmResult GetTileAndPoly(nmNavRef ref, const nmTile** tile, const nmNavPoly** poly) const
    {
        if (!ref)
            return kNavFailure;
        uint32_t index = DecodeTile(ref), polyIndex = DecodePoly(ref);
        if (index >= uint32_t(maxTiles) || tiles[index].salt != DecodeSalt(ref) ||
            polyIndex >= uint32_t(tiles[index].polyCount))
            return kNavFailure | kNavInvalidParam;
        *tile = &tiles[index];
        *poly = &tiles[index].polys[polyIndex];
        return kNavSuccess;
    }
    nmResult GetTileAndPolyMutable(nmNavRef ref, nmTile** tile, nmNavPoly** poly);
    // The caller guarantees a valid reference.
    void GetTileAndPolyUnsafe(nmNavRef ref, const nmTile** tile, const nmNavPoly** poly) const
    {
        *tile = &tiles[DecodeTile(ref)];
        *poly = &(*tile)->polys[DecodePoly(ref)];
    }
    bool IsValidRef(nmNavRef ref) const;
    nmNavRef GetRefBase(const nmTile* tile) const;
    nmTile* TileByIndex(int index) const { return &tiles[index]; }
    void TileCoordinates(const float* pos, int& x, int& y) const;
    int TilesAt(int x, int y, const nmTile** out, int capacity) const;

    // The bridge's far end as seen from prevRef: start is the end linked to prevRef.
    nmResult GetBridgeEndPoints(nmNavRef prevRef, nmNavRef bridgeRef, float* start, float* end) const;
    nmResult GetBridgeState(nmNavRef ref, uint16_t* state) const;
    nmResult SetBridgeOccupied(nmNavRef ref, int on);

    nmNavRef EncodeRef(uint32_t salt, uint32_t tileIndex, uint32_t polyIndex) const
    {
        return ShiftLeft(salt, polyBits + tileBits) | ShiftLeft(tileIndex, polyBits) | polyIndex;
    }
    uint32_t DecodeSalt(nmNavRef ref) const { return ShiftRight(ref, polyBits + tileBits) & Mask(saltBits); }
    uint32_t DecodeTile(nmNavRef ref) const { return ShiftRight(ref, polyBits) & Mask(tileBits); }
    uint32_t DecodePoly(nmNavRef ref) const { return ref & Mask(polyBits); }

    // A shift by 32 or more yields 0; a mask of width 32 or more is all ones.
    static uint32_t ShiftLeft(uint32_t value, uint32_t bits) { return bits >= 32 ? 0 : value << bits; }
    static uint32_t ShiftRight(uint32_t value, uint32_t bits) { return bits >= 32 ? 0 : value >> bits; }
    static uint32_t Mask(uint32_t bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }

    float origin[3];
    float tileWidth;
    float tileHeight;
    int32_t maxTiles;
    uint32_t lookupMask;
    int32_t tileCount;
    nmTile** lookup;
    nmTile* tiles;
    uint32_t saltBits;
    uint32_t tileBits;
    uint32_t polyBits;
    int32_t stamp;   // new with every Init and tile change, never repeated in the process

private:
    uint32_t LocationHash(int x, int y) const;
    void Release();
};
