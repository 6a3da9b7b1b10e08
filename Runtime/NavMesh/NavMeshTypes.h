#pragma once
// The records of a navigation tile, laid out exactly as tile data stores them, and the tile slot
// that points into them.

#include <cstddef>
#include <cstdint>

typedef uint32_t nmNavRef;

const int kNavMaxPolyVerts = 6;
const uint16_t kNavExternalLink = 0x8000;   // neighbour code: follow the links of this edge
const uint32_t kNavNullLink = 0xFFFFFFFFu;
const uint8_t kNavLinkInsideTile = 0xFF;

enum nmPolyType
{
    kNavPolyGround = 0,
    kNavPolyBridge = 1
};

// Bits of a bridge polygon's state word.
enum : uint16_t
{
    kNavBridgeEnabled = 1 << 0,
    kNavBridgeOccupied = 1 << 1,
    kNavBridgeCostOverride = 1 << 3
};

struct nmTileHeader
{
    uint32_t magic;
    uint32_t version;
    int32_t x;
    int32_t y;
    uint32_t layer;
    uint32_t userId;
    int32_t polyCount;
    int32_t vertCount;
    int32_t linkCount;
    int32_t detailCount;
    int32_t detailVertCount;
    int32_t detailTriCount;
    int32_t treeNodeCount;
    int32_t bridgeCount;
    int32_t bridgeBase;
    uint8_t flags;          // bit 0: the tile carries a height mesh
    uint8_t pad[3];
    float walkableHeight;
    float walkableRadius;
    float walkableClimb;
    float bmin[3];
    float bmax[3];
    float treeQuantFactor;
};

const uint32_t kNavTileMagic = 0x4E415654u;   // "NAVT"
const uint32_t kNavTileVersion = 1;
const uint8_t kNavTileHasHeightMesh = 1;

struct nmNavPoly
{
    uint32_t firstLink;
    uint16_t verts[kNavMaxPolyVerts];   // a bridge keeps its state word in verts[4]
    uint16_t neis[kNavMaxPolyVerts];
    uint32_t flags;
    uint8_t vertCount;
    uint8_t areaAndType;
    uint8_t pad[2];

    uint8_t Area() const { return areaAndType & 0x3F; }
    uint8_t Type() const { return areaAndType >> 6; }
    bool IsBridge() const { return Type() == kNavPolyBridge; }
    uint16_t& BridgeState() { return verts[4]; }
    uint16_t BridgeState() const { return verts[4]; }
};

struct nmPolyLink
{
    nmNavRef ref;
    uint32_t next;
    uint8_t edge;
    uint8_t side;
    uint8_t bmin;
    uint8_t bmax;
};

struct nmDetailPatch
{
    uint32_t vertBase;
    uint32_t triBase;
    uint16_t vertCount;
    uint16_t triCount;
};

struct nmTreeNode
{
    uint16_t bmin[3];
    uint16_t bmax[3];
    int32_t index;
};

// Only the cost multiplier of a bridge record is read.
struct nmBridge
{
    uint8_t reserved[28];
    float costModifier;
    uint8_t reserved2[8];
};

struct nmTile
{
    uint32_t salt;
    nmTileHeader* header;
    nmNavPoly* polys;
    float* verts;
    nmPolyLink* links;
    nmDetailPatch* detail;
    float* detailVerts;
    uint16_t* detailTris;   // four words per triangle
    nmTreeNode* tree;
    nmBridge* bridges;
    nmTile* next;
    uint8_t* data;          // the tile's own copy of its bytes
    int32_t dataSize;
    int32_t polyCount;      // header.polyCount, 0 for an empty slot: the checked decode reads no header
};

static_assert(offsetof(nmTileHeader, x) == 8 && offsetof(nmTileHeader, polyCount) == 24, "tile header layout");
static_assert(offsetof(nmTileHeader, treeNodeCount) == 48 && offsetof(nmTileHeader, bridgeBase) == 56, "tile header layout");
static_assert(offsetof(nmTileHeader, flags) == 60 && offsetof(nmTileHeader, walkableRadius) == 68, "tile header layout");
static_assert(offsetof(nmTileHeader, bmin) == 76 && offsetof(nmTileHeader, bmax) == 88, "tile header layout");
static_assert(offsetof(nmTileHeader, treeQuantFactor) == 100 && sizeof(nmTileHeader) == 104, "tile header layout");
static_assert(sizeof(nmNavPoly) == 36 && offsetof(nmNavPoly, flags) == 28 && offsetof(nmNavPoly, vertCount) == 32, "poly layout");
static_assert(sizeof(nmPolyLink) == 12 && sizeof(nmDetailPatch) == 12 && sizeof(nmTreeNode) == 16, "record layout");
static_assert(sizeof(nmBridge) == 40 && offsetof(nmBridge, costModifier) == 28, "bridge layout");
