/*
 * Decides whether a block of tile bytes can be used and then points a tile's arrays into it.
 * CheckTileData goes from the header's counts to the layout they imply, then to the bounds and the
 * contents of the arrays, each step relying on the one before. BindTileData repeats none of these
 * checks, so it must only get bytes that passed. Both take their offsets from TileLayoutFor, which
 * keeps the checked and the bound positions the same.
 */
#include "Runtime/NavMesh/NavTileData.h"

#include <cmath>
#include <cstring>

#include "Runtime/Utilities/Log.h"

namespace
{
const nmResult kRefused = kNavFailure | kNavInvalidParam;

// These limits come before any layout, since TileLayoutFor turns the counts into unsigned sizes.
// There must be one detail patch per polygon because the two arrays are walked with one index. The
// bridge sum is taken in 64 bits so that two large counts cannot overflow.
bool CountsPlausible(const nmTileHeader& h, int32_t maxPolys)
{
    return h.polyCount >= 0 && h.polyCount <= maxPolys && h.polyCount < kNavExternalLink &&
           h.vertCount >= 0 && h.vertCount <= 0xFFFF && h.linkCount >= 0 && h.detailCount == h.polyCount &&
           h.detailVertCount >= 0 && h.detailTriCount >= 0 && h.treeNodeCount >= 0 && h.bridgeCount >= 0 &&
           h.bridgeBase >= 0 && int64_t(h.bridgeBase) + h.bridgeCount <= h.polyCount;
}

bool FinitePoints(const float* points, int32_t count)
{
    // The index is 64-bit because three floats a point can exceed an int32_t: a count of
    // 1,000,000,000 gives 3,000,000,000 floats.
    for (int64_t i = 0; i < int64_t(count) * 3; ++i)
        if (!std::isfinite(points[i]))
            return false;
    return true;
}

// An extent times the quantisation factor must fit 16 bits: with a factor of 10, a tile may
// measure up to 6553.5 units on each axis. A flat box, with bmin equal to bmax, passes.
bool BoundsPlausible(const nmTileHeader& h)
{
    if (!std::isfinite(h.treeQuantFactor) || h.treeQuantFactor < 0)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(h.bmin[i]) || !std::isfinite(h.bmax[i]) || h.bmin[i] > h.bmax[i] ||
            (h.bmax[i] - h.bmin[i]) * h.treeQuantFactor > 65535.0f)
            return false;
    return true;
}

// Does no check of its own; the size must have been matched against the layout before the result
// is read.
template <typename T>
const T* ArrayAt(const uint8_t* data, uint64_t offset)
{
    return reinterpret_cast<const T*>(data + offset);
}

// Vertex indexes, neighbour codes, and a link chain that ends within the link count.
bool PolyPlausible(const nmTileHeader& h, int index, const nmNavPoly& poly, const nmPolyLink* links)
{
    // The type stored in the polygon must agree with its place: bridges fill exactly the range
    // from bridgeBase on.
    bool bridge = index >= h.bridgeBase && index < h.bridgeBase + h.bridgeCount;
    if (poly.Type() > kNavPolyBridge || poly.IsBridge() != bridge)
        return false;
    // A bridge is a pair of points, and GetBridgeEndPoints reads both. The upper limit for ground
    // polygons keeps the loop below within the verts and neis arrays.
    if (bridge ? poly.vertCount != 2 : (poly.vertCount < 3 || poly.vertCount > kNavMaxPolyVerts))
        return false;
    for (int j = 0; j < poly.vertCount; ++j)
    {
        if (poly.verts[j] >= h.vertCount)
            return false;
        uint16_t code = poly.neis[j];
        // Without the external flag a code may run from 0 to polyCount inclusive.
        if (!(code & kNavExternalLink) && code > h.polyCount)
            return false;
    }
    uint32_t steps = 0;
    for (uint32_t link = poly.firstLink; link != kNavNullLink; link = links[link].next)
    {
        // The index is checked before the link is read, and the step count catches a chain that
        // loops: with 5 links, a sixth step is refused.
        if (link >= uint32_t(h.linkCount) || ++steps > uint32_t(h.linkCount))
            return false;
        if (links[link].edge >= poly.vertCount && links[link].edge != 0xFF)
            return false;
    }
    return true;
}

// A triangle index below the polygon's vertCount names one of its own vertices, a higher one a
// detail vertex counted from vertBase. For a polygon of 5 vertices with vertBase 20, index 7 means
// detail vertex 22. A triangle takes four values, of which the first three are checked as indexes.
bool DetailPlausible(const nmTileHeader& h, const nmNavPoly& poly, const nmDetailPatch& patch, const uint16_t* tris)
{
    if (uint64_t(patch.triBase) + patch.triCount > uint64_t(h.detailTriCount))
        return false;
    for (uint32_t t = 0; t < patch.triCount; ++t)
        for (int k = 0; k < 3; ++k)
        {
            uint16_t v = tris[(uint64_t(patch.triBase) + t) * 4 + k];
            if (v >= poly.vertCount && uint64_t(patch.vertBase) + v - poly.vertCount >= uint64_t(h.detailVertCount))
                return false;
        }
    return true;
}

// A node index from 0 up must name a polygon. A negative one may go down to minus the node count:
// with 7 nodes, -7 passes and -8 does not.
bool TreePlausible(const nmTileHeader& h, const nmTreeNode* nodes)
{
    for (int i = 0; i < h.treeNodeCount; ++i)
    {
        int32_t index = nodes[i].index;
        if (index >= 0 ? index >= h.polyCount : index < -h.treeNodeCount)
            return false;
    }
    return true;
}
}

// Offsets are 64-bit so that large counts cannot wrap round to a plausible size. The literal 12 is
// three floats and 8 is four 16-bit values, so 10 vertices put the polygons 120 bytes after the
// vertices.
nmTileLayout TileLayoutFor(const nmTileHeader& h)
{
    nmTileLayout layout;
    layout.verts = sizeof(nmTileHeader);
    layout.polys = layout.verts + uint64_t(h.vertCount) * 12;
    layout.links = layout.polys + uint64_t(h.polyCount) * sizeof(nmNavPoly);
    layout.detail = layout.links + uint64_t(h.linkCount) * sizeof(nmPolyLink);
    layout.detailVerts = layout.detail + uint64_t(h.detailCount) * sizeof(nmDetailPatch);
    layout.detailTris = layout.detailVerts + uint64_t(h.detailVertCount) * 12;
    layout.tree = layout.detailTris + uint64_t(h.detailTriCount) * 8;
    layout.bridges = layout.tree + uint64_t(h.treeNodeCount) * sizeof(nmTreeNode);
    layout.size = layout.bridges + uint64_t(h.bridgeCount) * sizeof(nmBridge);
    return layout;
}

nmResult CheckTileData(const uint8_t* data, int32_t dataSize, int32_t maxPolys)
{
    ERROR_RETURN_IF(!data || dataSize < int32_t(sizeof(nmTileHeader)), "Navigation tile data is shorter than its header", kRefused);
    nmTileHeader h;
    std::memcpy(&h, data, sizeof(h));
    ERROR_RETURN_IF(h.magic != kNavTileMagic || h.version != kNavTileVersion, "Navigation tile data has a wrong magic number or version", kRefused);
    ERROR_RETURN_IF(!CountsPlausible(h, maxPolys), "Navigation tile header has invalid counts", kRefused);
    nmTileLayout layout = TileLayoutFor(h);
    // An exact match is required: no array can then reach past the block, and trailing bytes are
    // refused as well.
    ERROR_RETURN_IF(layout.size != uint64_t(dataSize), "Navigation tile data size does not match its header", kRefused);
    ERROR_RETURN_IF(!BoundsPlausible(h), "Navigation tile header has invalid bounds", kRefused);
    const nmNavPoly* polys = ArrayAt<nmNavPoly>(data, layout.polys);
    const nmPolyLink* links = ArrayAt<nmPolyLink>(data, layout.links);
    const nmDetailPatch* detail = ArrayAt<nmDetailPatch>(data, layout.detail);
    const uint16_t* tris = ArrayAt<uint16_t>(data, layout.detailTris);
    const char* refusal = nullptr;
    if (!FinitePoints(ArrayAt<float>(data, layout.verts), h.vertCount) ||
        !FinitePoints(ArrayAt<float>(data, layout.detailVerts), h.detailVertCount))
        refusal = "Navigation tile has a vertex that is not a finite position";
    // The first refusal ends the loop, and its text is the one reported.
    for (int i = 0; i < h.polyCount && !refusal; ++i)
    {
        if (!PolyPlausible(h, i, polys[i], links))
            refusal = "Navigation tile has a polygon with invalid vertices, neighbours or links";
        else if (!DetailPlausible(h, polys[i], detail[i], tris))
            refusal = "Navigation tile has a detail patch outside its arrays";
    }
    if (!refusal && !TreePlausible(h, ArrayAt<nmTreeNode>(data, layout.tree)))
        refusal = "Navigation tile has a tree node outside its polygons";
    ERROR_RETURN_IF(refusal, refusal, kRefused);
    return kNavSuccess;
}

// The tile's salt and next are left alone, as they belong to the slot and not to the bytes.
void BindTileData(nmTile& tile, uint8_t* data, int32_t dataSize)
{
    nmTileHeader* header = reinterpret_cast<nmTileHeader*>(data);
    nmTileLayout layout = TileLayoutFor(*header);
    tile.header = header;
    tile.verts = reinterpret_cast<float*>(data + layout.verts);
    tile.polys = reinterpret_cast<nmNavPoly*>(data + layout.polys);
    tile.links = reinterpret_cast<nmPolyLink*>(data + layout.links);
    tile.detail = reinterpret_cast<nmDetailPatch*>(data + layout.detail);
    tile.detailVerts = reinterpret_cast<float*>(data + layout.detailVerts);
    tile.detailTris = reinterpret_cast<uint16_t*>(data + layout.detailTris);
    // A tile without tree nodes gets a null tree, which tells it from one whose tree can be
    // walked.
    tile.tree = header->treeNodeCount ? reinterpret_cast<nmTreeNode*>(data + layout.tree) : nullptr;
    tile.bridges = reinterpret_cast<nmBridge*>(data + layout.bridges);
    tile.data = data;
    tile.dataSize = dataSize;
    // GetTileAndPoly checks polygon indexes against this copy, so it also works for an emptied
    // slot, where the header is null and the count 0.
    tile.polyCount = header->polyCount;
}
