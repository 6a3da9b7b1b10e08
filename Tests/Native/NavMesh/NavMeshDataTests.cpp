// Tile bytes, references and salts, tile lookup, bridge records and detail heights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "Runtime/NavMesh/NavTileData.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"

namespace
{
// Copies the bytes out because a field may sit at an offset that is not aligned for T. There is no
// bounds check: offset + sizeof(T) must lie within bytes.
template <typename T>
T ReadAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// T fixes how many bytes are overwritten, so callers spell it out. Left to deduction, a plain 99
// would write four bytes and spill into the next 16-bit field.
template <typename T>
void WriteAt(std::vector<uint8_t>& bytes, size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}
}

TEST(NavMeshData, HeaderFieldsSitAtTheirByteOffsets)
{
    auto m = MakeBridgeMesh();
    const std::vector<uint8_t>& bytes = m->tileBytes[0];
    EXPECT_EQ(ReadAt<int32_t>(bytes, 8), 0);                    // grid x
    EXPECT_EQ(ReadAt<int32_t>(bytes, 12), 0);                   // grid y
    EXPECT_EQ(ReadAt<int32_t>(bytes, 24), 3);                   // polygons, the bridge included
    EXPECT_EQ(ReadAt<int32_t>(bytes, 48), 3);                   // tree: root and two ground leaves
    EXPECT_EQ(ReadAt<int32_t>(bytes, 52), 1);                   // bridges
    EXPECT_EQ(ReadAt<int32_t>(bytes, 56), 2);                   // first bridge polygon
    EXPECT_EQ(ReadAt<uint8_t>(bytes, 60), 0);                   // no height mesh
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 68), 0.5f);            // agent radius
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 72), 0.4f);            // agent climb
    // The minimum corner starts at byte 76 with 4 bytes per axis, so z is at 84 and the maximum
    // corner follows at 88.
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 76 + 8), 0.0f);        // bounds minimum z
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 88), 10.0f);           // bounds maximum x
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 88 + 4), 2.0f);        // bounds maximum y
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 100), 100.0f);         // tree quantisation
    // The bridge polygon's record: two vertices, bridge type, state word in vertex slot 4.
    const nmTile* tile = &m->mesh.tiles[0];
    // The position comes from the loaded tile's pointers and is used on the stored bytes, which
    // works because it is relative to the start of the tile data.
    size_t bridgePoly = size_t(reinterpret_cast<const uint8_t*>(&tile->polys[2]) - tile->data);
    EXPECT_EQ(ReadAt<uint8_t>(bytes, bridgePoly + 32), 2);
    // The type sits in the top two bits: 0x40 shifted right by 6 is 1, a bridge.
    EXPECT_EQ(ReadAt<uint8_t>(bytes, bridgePoly + 33) >> 6, 1);
    // The vertex indices start at byte 4 and take 2 bytes each, so slot 4 is at 4 + 4 * 2 = 12.
    EXPECT_EQ(ReadAt<uint16_t>(bytes, bridgePoly + 12), kNavBridgeEnabled);
    size_t bridgeRecord = size_t(reinterpret_cast<const uint8_t*>(&tile->bridges[0]) - tile->data);
    // The bridge records close the tile: this single one ends exactly where the bytes do.
    EXPECT_EQ(bridgeRecord + sizeof(nmBridge), bytes.size());
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, bridgeRecord + 28), 1.0f);
}

TEST(NavMeshData, ReferenceChecks)
{
    auto m = MakeTwoQuadMesh();
    const nmTile* tile;
    const nmNavPoly* poly;
    nmNavRef last = m->Ref(0, 1);
    EXPECT_EQ(m->mesh.GetTileAndPoly(last, &tile, &poly), kNavSuccess);
    EXPECT_EQ(poly, &m->mesh.tiles[0].polys[1]);
    // A zero reference is a plain failure, without the invalid-parameter bit that the bad
    // references below get.
    EXPECT_EQ(m->mesh.GetTileAndPoly(0, &tile, &poly), kNavFailure);
    EXPECT_EQ(m->mesh.GetTileAndPoly(m->Ref(0, 2), &tile, &poly), kNavFailure | kNavInvalidParam);   // = polyCount
    EXPECT_EQ(m->mesh.GetTileAndPoly(m->Ref(1, 0), &tile, &poly), kNavFailure | kNavInvalidParam);   // empty slot
    EXPECT_EQ(m->mesh.GetTileAndPoly(m->mesh.EncodeRef(1, 7, 0), &tile, &poly), kNavFailure | kNavInvalidParam);
    EXPECT_EQ(m->mesh.GetRefBase(nullptr), 0u);

    // Replacing the tile advances the slot's salt: the old reference goes stale.
    int32_t stamp = m->mesh.stamp;
    ASSERT_EQ(m->mesh.RemoveTile(last), kNavSuccess);
    nmNavRef base = 0;
    // The same bytes go back into slot 0, so the salt is all that tells the new reference from the
    // old one.
    ASSERT_EQ(m->mesh.AddTile(m->tileBytes[0].data(), int32_t(m->tileBytes[0].size()), &base), kNavSuccess);
    EXPECT_EQ(m->mesh.DecodeTile(base), 0u);
    EXPECT_NE(m->mesh.DecodeSalt(base), m->mesh.DecodeSalt(last));
    // The stamp moves on with changes to the tiles, so stored results can be recognised as
    // outdated.
    EXPECT_GT(m->mesh.stamp, stamp);
    EXPECT_EQ(m->mesh.GetTileAndPoly(last, &tile, &poly), kNavFailure | kNavInvalidParam);
    EXPECT_FALSE(m->mesh.IsValidRef(last));
}

TEST(NavMeshData, TilesAreChainedByTheLocationHash)
{
    NavTestMesh m(64, 4);
    // Only the low four bits matter, 3 for x and 1 for y. For (-1, -1) that is -4 & 15 = 12, and
    // for (3, 7) it is 9 + 7 = 16, which wraps to 0 and shares a bucket with (0, 0).
    struct Case
    {
        int x, y;
        uint32_t bucket;   // (x * 0x8DA6B343 + y * 0xD8163841) & 15
    } cases[] = {{0, 0, 0}, {1, 0, 3}, {0, 1, 1}, {-1, -1, 0xC}, {3, 7, 0}};
    for (const Case& c : cases)
    {
        NavTileBuilder b(c.x, c.y);
        b.AddVert(0, 0, 0);
        b.AddVert(0, 0, 1);
        b.AddVert(1, 0, 1);
        b.AddPoly({0, 1, 2});
        ASSERT_NE(m.Add(b), 0u);
    }
    // A mask of 15 means 16 buckets, which the expected values above rely on.
    ASSERT_EQ(m.mesh.lookupMask, 15u);
    for (int i = 0; i < 5; ++i)
    {
        bool chained = false;
        // Walks the whole chain, since a tile that shares its bucket need not come first.
        for (const nmTile* t = m.mesh.lookup[cases[i].bucket]; t; t = t->next)
            chained |= t == &m.mesh.tiles[i];
        EXPECT_TRUE(chained) << i;
        const nmTile* found[4];
        // Exactly one result even in the shared bucket: the lookup must compare coordinates and
        // not trust the hash alone.
        ASSERT_EQ(m.mesh.TilesAt(cases[i].x, cases[i].y, found, 4), 1);
        EXPECT_EQ(found[0], &m.mesh.tiles[i]);
    }
    // Negative positions must round down: -0.5 belongs to column -1, where plain truncation would
    // give 0. The tile's y comes from the position's z.
    float pos[3] = {-0.5f, 0, 25.0f};
    int x, y;
    m.mesh.TileCoordinates(pos, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 2);
}

TEST(NavMeshData, BridgeEndPointsFollowTheEntrySide)
{
    auto m = MakeBridgeMesh();
    float start[3], end[3];
    nmNavRef bridge = m->Ref(0, 2);
    // The first argument is the polygon the agent comes from. It decides which end is the start,
    // so the same bridge gives 3.5 to 6.5 here and the reverse from the other side.
    ASSERT_EQ(m->mesh.GetBridgeEndPoints(m->Ref(0, 0), bridge, start, end), kNavSuccess);
    EXPECT_FLOAT_EQ(start[0], 3.5f);
    EXPECT_FLOAT_EQ(end[0], 6.5f);
    ASSERT_EQ(m->mesh.GetBridgeEndPoints(m->Ref(0, 1), bridge, start, end), kNavSuccess);
    EXPECT_FLOAT_EQ(start[0], 6.5f);
    EXPECT_FLOAT_EQ(end[0], 3.5f);
    // With no previous polygon the order is the same as when coming from polygon 1.
    ASSERT_EQ(m->mesh.GetBridgeEndPoints(0, bridge, start, end), kNavSuccess);
    EXPECT_FLOAT_EQ(start[0], 6.5f);
    EXPECT_EQ(m->mesh.GetBridgeEndPoints(0, m->Ref(0, 0), start, end), kNavFailure);
}

TEST(NavMeshData, OccupiedBitLeavesTheOtherBits)
{
    auto m = MakeBridgeMesh(kNavBridgeEnabled | kNavBridgeCostOverride);
    nmNavRef bridge = m->Ref(0, 2);
    uint16_t state = 0;
    ASSERT_EQ(m->mesh.SetBridgeOccupied(bridge, 1), kNavSuccess);
    ASSERT_EQ(m->mesh.GetBridgeState(bridge, &state), kNavSuccess);
    EXPECT_EQ(state, kNavBridgeEnabled | kNavBridgeCostOverride | kNavBridgeOccupied);
    ASSERT_EQ(m->mesh.SetBridgeOccupied(bridge, 0), kNavSuccess);
    ASSERT_EQ(m->mesh.GetBridgeState(bridge, &state), kNavSuccess);
    EXPECT_EQ(state, kNavBridgeEnabled | kNavBridgeCostOverride);
    // A ground polygon is no bridge: plain failure, nothing written.
    uint16_t untouched = 0x5A5A;
    EXPECT_EQ(m->mesh.SetBridgeOccupied(m->Ref(0, 0), 1), kNavFailure);
    EXPECT_EQ(m->mesh.GetBridgeState(m->Ref(0, 0), &untouched), kNavFailure);
    EXPECT_EQ(untouched, 0x5A5A);
    // Slot 4 is where a bridge keeps its state word. The quad's own vertices fill slots 0 to 3, so
    // a stray write would show here.
    EXPECT_EQ(m->mesh.tiles[0].polys[0].verts[4], 0);
}

TEST(NavMeshData, DetailHeightTakesTheFirstOrTheHighestTriangle)
{
    for (bool heightMesh : {false, true})
    {
        NavTestMesh m(4, 16);
        NavTileBuilder b(0, 0);
        // The loops make the corners (0, 0), (0, 10), (10, 0) and (10, 10) in x and z, so the
        // outline has to be listed as 0, 1, 3, 2.
        for (float v : {0.0f, 10.0f})
            for (float w : {0.0f, 10.0f})
                b.AddVert(v, 0, w);
        int quad = b.AddPoly({0, 1, 3, 2});
        // Two overlapping triangles over the whole quad, at heights 1 and 3.
        b.SetDetail(quad, {0, 1, 0, 0, 1, 10, 10, 1, 10, 10, 1, 0, 0, 3, 0, 0, 3, 10, 10, 3, 10},
                    {4, 5, 6, 4, 6, 7, 8, 9, 10});
        b.SetHeightMeshFlag(heightMesh);
        ASSERT_NE(m.Add(b), 0u);
        // At x 2 and z 6 the point lies under both layers, so the flag alone decides between first
        // and highest.
        float pos[3] = {2, 0, 6}, h = -1;
        ASSERT_EQ(m.query->DetailHeight(m.Ref(0, 0), pos, &h), kNavSuccess);
        EXPECT_FLOAT_EQ(h, heightMesh ? 3.0f : 1.0f);
        float outside[3] = {12, 0, 6}, kept = 42;
        EXPECT_EQ(m.query->DetailHeight(m.Ref(0, 0), outside, &kept), kNavFailure | kNavInvalidParam);
        // Unlike the found height, a failed lookup leaves the caller's value as it was.
        EXPECT_EQ(kept, 42);
    }
}

TEST(NavMeshData, AddTileRefusesDataThatDisagreesWithItsHeader)
{
    NavTestMesh reference(4, 16);
    NavTileBuilder b(0, 0);
    for (float v : {0.0f, 5.0f})
        for (float w : {0.0f, 5.0f})
            b.AddVert(v, 0, w);
    b.AddVert(2, 0, 7);
    b.AddPoly({0, 1, 3, 2});
    b.AddPoly({1, 4, 3});
    // Edge 1 of the quad runs from vertex 1 to 3 and edge 2 of the triangle from 3 back to 1: the
    // same edge seen from both sides.
    b.Connect(0, 1, 1, 2);
    b.AddBridge(0, 0, 4, 1);
    const std::vector<uint8_t> good = b.Build(reference.mesh, 0);
    const nmTileLayout layout = TileLayoutFor(ReadAt<nmTileHeader>(good, 0));
    // Start of the first polygon and of the first link. Within a polygon the first link is at byte
    // 0, vertices at 4, neighbours at 16, the vertex count at 32 and the type at 33.
    const size_t poly0 = layout.polys, link0 = layout.links;

    // Each case breaks one thing in an otherwise valid tile. Many values sit just past a limit:
    // with three polygons, 3 is the first bad index for a bridge or a tree leaf. The huge count
    // would overflow a 32-bit size, and INT32_MIN cannot be negated in 32 bits.
    struct Case
    {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> corrupt;
    } cases[] = {
        {"truncated by one byte", [](std::vector<uint8_t>& d) { d.pop_back(); }},
        {"a trailing byte", [](std::vector<uint8_t>& d) { d.push_back(0); }},
        {"shorter than the header", [](std::vector<uint8_t>& d) { d.resize(100); }},
        {"wrong magic", [](std::vector<uint8_t>& d) { WriteAt<uint32_t>(d, 0, 0x12345678); }},
        {"huge polygon count", [](std::vector<uint8_t>& d) { WriteAt<int32_t>(d, 24, 0x40000000); }},
        {"negative link count", [](std::vector<uint8_t>& d) { WriteAt<int32_t>(d, 32, -1); }},
        {"bridges past the polygons", [](std::vector<uint8_t>& d) { WriteAt<int32_t>(d, 56, 3); }},
        {"vertex index out of range", [&](std::vector<uint8_t>& d) { WriteAt<uint16_t>(d, poly0 + 4, 99); }},
        {"neighbour past the polygons", [&](std::vector<uint8_t>& d) { WriteAt<uint16_t>(d, poly0 + 16, 9); }},
        {"vertex count over six", [&](std::vector<uint8_t>& d) { WriteAt<uint8_t>(d, poly0 + 32, 7); }},
        {"ground typed as bridge", [&](std::vector<uint8_t>& d) { WriteAt<uint8_t>(d, poly0 + 33, 0x40); }},
        {"first link out of range", [&](std::vector<uint8_t>& d) { WriteAt<uint32_t>(d, poly0, 77); }},
        {"link chain loops", [&](std::vector<uint8_t>& d) {
             uint32_t first = ReadAt<uint32_t>(d, poly0);
             // A link takes 12 bytes with its successor at byte 4. Pointing the link at itself
             // would make a walk over the chain endless.
             WriteAt<uint32_t>(d, link0 + first * 12 + 4, first);
         }},
        {"link edge past the vertices", [&](std::vector<uint8_t>& d) {
             // Byte 8 of a link is its edge; the quad has edges 0 to 3, so 5 does not exist.
             WriteAt<uint8_t>(d, link0 + ReadAt<uint32_t>(d, poly0) * 12 + 8, 5);
         }},
        {"detail triangles past the array", [&](std::vector<uint8_t>& d) { WriteAt<uint32_t>(d, layout.detail + 4, 50); }},
        {"detail vertex past the array", [&](std::vector<uint8_t>& d) { WriteAt<uint16_t>(d, layout.detailTris, 40); }},
        {"tree leaf past the polygons", [&](std::vector<uint8_t>& d) { WriteAt<int32_t>(d, layout.tree + 16 + 12, 3); }},
        {"tree skip past the end", [&](std::vector<uint8_t>& d) { WriteAt<int32_t>(d, layout.tree + 12, INT32_MIN); }},
        {"infinite bounds", [](std::vector<uint8_t>& d) { WriteAt<float>(d, 88, INFINITY); }},
        {"vertex not a number", [&](std::vector<uint8_t>& d) { WriteAt<float>(d, layout.verts + 4, NAN); }},
    };
    {
        // The unchanged bytes must load first, or the refusals below would prove nothing about the
        // corruption.
        NavTestMesh m(4, 16);
        std::vector<uint8_t> copy = good;
        ASSERT_EQ(m.mesh.AddTile(copy.data(), int32_t(copy.size()), nullptr), kNavSuccess);
    }
    for (const Case& c : cases)
    {
        NavTestMesh m(4, 16);
        std::vector<uint8_t> bad = good;
        c.corrupt(bad);
        int32_t stamp = m.mesh.stamp;
        // Starts at a value other than 0, so the check below proves that a refusal clears it.
        nmNavRef ref = 123;
        EXPECT_EQ(m.mesh.AddTile(bad.data(), int32_t(bad.size()), &ref), kNavFailure | kNavInvalidParam) << c.what;
        EXPECT_EQ(ref, 0u) << c.what;
        EXPECT_EQ(m.mesh.tiles[0].header, nullptr) << c.what;
        // A refused tile leaves no trace: the slot is still empty and the stamp has not moved.
        EXPECT_EQ(m.mesh.stamp, stamp) << c.what;
    }
}

TEST(NavMeshData, MeshRefusesLayoutsWithoutSaltBits)
{
    nmTileMesh mesh;
    // 65536 tiles and 65536 polygons take 16 bits each, which fills a 32-bit reference and leaves
    // nothing for the salt.
    nmTileMeshParams params = {{0, 0, 0}, 10, 10, 1 << 16, 1 << 16};
    EXPECT_EQ(mesh.Init(params), kNavFailure | kNavInvalidParam);
    params.tileWidth = 0;
    // Brings the bit count back within range, so only the zero tile width can cause the refusal.
    params.maxTiles = 4;
    EXPECT_EQ(mesh.Init(params), kNavFailure | kNavInvalidParam);
    uint8_t bytes[8] = {};
    // A mesh whose Init failed must turn tiles away as well.
    EXPECT_TRUE(NavFailed(mesh.AddTile(bytes, 8, nullptr)));
}
