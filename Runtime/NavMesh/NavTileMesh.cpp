/*
 * Keeps the tiles of a navigation mesh in a fixed array of slots and finds them by reference or by
 * grid position. A reference packs salt, slot and polygon index, with field widths chosen in Init,
 * which must succeed before tiles are added. AddTile copies and checks the bytes, binds them to a
 * slot and puts the slot at the head of a hash chain; RemoveTile undoes this and changes the salt.
 * Both take a new stamp, by which a cached copy of the mesh can tell that it is out of date.
 */
#include "Runtime/NavMesh/NavTileMesh.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavGeometry.h"
#include "Runtime/NavMesh/NavTileData.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Stamps are shared by every mesh of the process, so a stamp names one state of one mesh even
// when a mesh is set up again at the same address (the path search keys its graph on it).
int32_t NextStamp()
{
    static std::atomic<int32_t> last(0);
    int32_t stamp = ++last;
    // A counter that has run past the positive range starts again at 1, so 0, the constructor's
    // value, is never handed out.
    return stamp > 0 ? stamp : (last = 1, 1);
}

// The smallest width that can hold the indexes 0 to count - 1: 1 gives 0 bits, 5 gives 3 and 1024
// gives 10.
uint32_t BitsFor(uint32_t count)
{
    uint32_t bits = 0;
    while (bits < 32 && (1ull << bits) < count)
        ++bits;
    return bits;
}

// v must not exceed 2^31, or p would wrap to 0 and the loop would not end. Init passes at most a
// quarter of an int32_t.
uint32_t NextPowerOfTwo(uint32_t v)
{
    uint32_t p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

int FloorToInt(float v)
{
    // Converting a float outside the int range is undefined, so such values are clamped first. The
    // negated comparison also lets NaN in here, which becomes 0.
    if (!(v > -2147483520.0f))
        return v != v ? 0 : INT32_MIN;
    if (v >= 2147483520.0f)
        return INT32_MAX;
    return static_cast<int>(std::floor(v));
}
}

nmTileMesh::nmTileMesh()
    : origin{0, 0, 0}
    , tileWidth(0)
    , tileHeight(0)
    , maxTiles(0)
    , lookupMask(0)
    , tileCount(0)
    , lookup(nullptr)
    , tiles(nullptr)
    , saltBits(0)
    , tileBits(0)
    , polyBits(0)
    , stamp(0)
{
}

nmTileMesh::~nmTileMesh()
{
    Release();
}

void nmTileMesh::Release()
{
    // The tile bytes must go before the slot array that points to them.
    for (int i = 0; i < maxTiles; ++i)
        NavFree(tiles[i].data);
    NavFree(tiles);
    NavFree(lookup);
    tiles = nullptr;
    lookup = nullptr;
    maxTiles = 0;
    tileCount = 0;
}

nmResult nmTileMesh::Init(const nmTileMeshParams& params)
{
    // The old tiles go first, so an Init that is refused leaves the mesh empty.
    Release();
    ERROR_RETURN_IF(params.maxTiles < 1 || params.maxPolys < 1 || !(params.tileWidth > 0) || !(params.tileHeight > 0),
                    "Navigation mesh needs at least one tile and polygon and positive tile sizes", kNavFailure | kNavInvalidParam);
    tileBits = BitsFor(uint32_t(params.maxTiles));
    polyBits = BitsFor(uint32_t(params.maxPolys));
    // At least one bit must remain for the salt. 1024 tiles and 4096 polygons take 10 and 12 bits
    // and leave 10.
    ERROR_RETURN_IF(tileBits + polyBits > 31, "Navigation mesh references leave no room for a salt", kNavFailure | kNavInvalidParam);
    saltBits = 32 - tileBits - polyBits;
    NavCopy(origin, params.origin);
    tileWidth = params.tileWidth;
    tileHeight = params.tileHeight;
    // About one chain for four slots, rounded up to a power of two so that a mask can replace a
    // division: 100 tiles give 25, hence 32 chains.
    uint32_t lookupSize = NextPowerOfTwo(uint32_t(params.maxTiles / 4 > 0 ? params.maxTiles / 4 : 1));
    tiles = static_cast<nmTile*>(NavAlloc(sizeof(nmTile) * params.maxTiles, 0, 0));
    lookup = static_cast<nmTile**>(NavAlloc(sizeof(nmTile*) * lookupSize, 0, 0));
    if (!tiles || !lookup)
    {
        Release();
        return kNavFailure | kNavOutOfMemory;
    }
    std::memset(tiles, 0, sizeof(nmTile) * params.maxTiles);
    std::memset(lookup, 0, sizeof(nmTile*) * lookupSize);
    // Salts start at 1 because a salt of 0 would make the reference to slot 0, polygon 0 equal to
    // the null reference.
    for (int i = 0; i < params.maxTiles; ++i)
        tiles[i].salt = 1;
    // Set only after the slots are zeroed: the Release on a failed allocation still sees 0 and so
    // does not read raw memory.
    maxTiles = params.maxTiles;
    lookupMask = lookupSize - 1;
    stamp = NextStamp();
    return kNavSuccess;
}

// Unsigned arithmetic lets negative coordinates wrap in a defined way. Different positions can
// share a chain, so TilesAt compares the coordinates again.
uint32_t nmTileMesh::LocationHash(int x, int y) const
{
    return (uint32_t(x) * 0x8DA6B343u + uint32_t(y) * 0xD8163841u) & lookupMask;
}

nmResult nmTileMesh::AddTile(const uint8_t* data, int32_t dataSize, nmNavRef* ref)
{
    if (ref)
        *ref = 0;
    ERROR_RETURN_IF(!tiles, "Navigation mesh is not initialised", kNavFailure);
    int slot = 0;
    while (slot < maxTiles && tiles[slot].header)
        ++slot;
    ERROR_RETURN_IF(slot == maxTiles, "Navigation mesh has no free tile slot", kNavFailure | kNavOutOfMemory);
    ERROR_RETURN_IF(!data || dataSize < int32_t(sizeof(nmTileHeader)), "Navigation tile data is shorter than its header",
                    kNavFailure | kNavInvalidParam);
    uint8_t* copy = static_cast<uint8_t*>(NavAlloc(dataSize, 0, 0));
    if (!copy)
        return kNavFailure | kNavOutOfMemory;
    std::memcpy(copy, data, dataSize);
    // The check runs on the mesh's own copy, so exactly the checked bytes are bound and the caller
    // may drop its buffer. The limit is what the polygon field can hold: a maxPolys of 1000 takes
    // 10 bits and admits 1024.
    nmResult checked = CheckTileData(copy, dataSize, int32_t(polyBits < 16 ? 1u << polyBits : 0x7FFFu));
    if (NavFailed(checked))
    {
        NavFree(copy);
        return checked;
    }
    nmTile& tile = tiles[slot];
    BindTileData(tile, copy, dataSize);
    uint32_t h = LocationHash(tile.header->x, tile.header->y);
    // A tile at an occupied position is not refused; it goes to the head of the chain and TilesAt
    // returns it before the older one.
    tile.next = lookup[h];
    lookup[h] = &tile;
    // tileCount is one past the highest slot in use, not the number of tiles, as there may be gaps
    // below it.
    if (slot + 1 > tileCount)
        tileCount = slot + 1;
    stamp = NextStamp();
    if (ref)
        *ref = GetRefBase(&tile);
    return kNavSuccess;
}

// The polygon part of ref is not looked at, so a reference to any polygon of the tile will do.
nmResult nmTileMesh::RemoveTile(nmNavRef ref)
{
    uint32_t index = DecodeTile(ref);
    if (!ref || index >= uint32_t(maxTiles) || tiles[index].salt != DecodeSalt(ref) || !tiles[index].header)
        return kNavFailure | kNavInvalidParam;
    nmTile& tile = tiles[index];
    // Unlinking comes before the free because the header with the coordinates lies in the tile's
    // data.
    for (nmTile** link = &lookup[LocationHash(tile.header->x, tile.header->y)]; *link; link = &(*link)->next)
        if (*link == &tile)
        {
            *link = tile.next;
            break;
        }
    NavFree(tile.data);
    // The salt wraps within its field and skips 0: with 10 bits, 1023 is followed by 1.
    uint32_t salt = (tile.salt + 1) & nmTileMesh::Mask(saltBits);
    std::memset(&tile, 0, sizeof(tile));
    tile.salt = salt ? salt : 1;
    while (tileCount > 0 && !tiles[tileCount - 1].header)
        tileCount--;
    stamp = NextStamp();
    return kNavSuccess;
}

nmResult nmTileMesh::GetTileAndPolyMutable(nmNavRef ref, nmTile** tile, nmNavPoly** poly)
{
    const nmTile* t;
    const nmNavPoly* p;
    nmResult r = GetTileAndPoly(ref, &t, &p);
    if (NavFailed(r))
        return r;
    *tile = const_cast<nmTile*>(t);
    *poly = const_cast<nmNavPoly*>(p);
    return r;
}

bool nmTileMesh::IsValidRef(nmNavRef ref) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    return !NavFailed(GetTileAndPoly(ref, &tile, &poly));
}

nmNavRef nmTileMesh::GetRefBase(const nmTile* tile) const
{
    if (!tile)
        return 0;
    return EncodeRef(tile->salt, uint32_t(tile - tiles), 0);
}

// The grid lies over x and z. Rounding is downwards, so with an origin of 0 and a width of 32, x =
// -1 falls in column -1 and not in column 0.
void nmTileMesh::TileCoordinates(const float* pos, int& x, int& y) const
{
    x = FloorToInt((pos[0] - origin[0]) / tileWidth);
    y = FloorToInt((pos[2] - origin[2]) / tileHeight);
}

// Stops quietly at capacity, so a full result may not be complete. Before Init there is no lookup
// and the result is 0.
int nmTileMesh::TilesAt(int x, int y, const nmTile** out, int capacity) const
{
    int count = 0;
    for (const nmTile* tile = lookup ? lookup[LocationHash(x, y)] : nullptr; tile && count < capacity; tile = tile->next)
        if (tile->header && tile->header->x == x && tile->header->y == y)
            out[count++] = tile;
    return count;
}

nmResult nmTileMesh::GetBridgeEndPoints(nmNavRef prevRef, nmNavRef bridgeRef, float* start, float* end) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    if (NavFailed(GetTileAndPoly(bridgeRef, &tile, &poly)) || !poly->IsBridge())
        return kNavFailure;
    int first = 0;
    // The link with edge 0 belongs to the bridge's first vertex. If it leads somewhere other than
    // prevRef, the bridge is entered at the second vertex and the ends are swapped; without such a
    // link the stored order stands.
    for (uint32_t i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
        if (tile->links[i].edge == 0)
        {
            if (tile->links[i].ref != prevRef)
                first = 1;
            break;
        }
    NavCopy(start, &tile->verts[poly->verts[first] * 3]);
    NavCopy(end, &tile->verts[poly->verts[1 - first] * 3]);
    return kNavSuccess;
}

nmResult nmTileMesh::GetBridgeState(nmNavRef ref, uint16_t* state) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    if (NavFailed(GetTileAndPoly(ref, &tile, &poly)) || !poly->IsBridge())
        return kNavFailure;
    *state = poly->BridgeState();
    return kNavSuccess;
}

// Changes only the occupied bit and takes no new stamp, so cached graphs are not rebuilt for it.
nmResult nmTileMesh::SetBridgeOccupied(nmNavRef ref, int on)
{
    nmTile* tile;
    nmNavPoly* poly;
    if (NavFailed(GetTileAndPolyMutable(ref, &tile, &poly)) || !poly->IsBridge())
        return kNavFailure;
    if (on)
        poly->BridgeState() |= kNavBridgeOccupied;
    else
        poly->BridgeState() &= uint16_t(~kNavBridgeOccupied);
    return kNavSuccess;
}
