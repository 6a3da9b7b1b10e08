/*
 * Tests the collision cache from its key upwards: first the hash, then the direction class, then
 * the key made of both, and last storing and looking up results. The hash vectors tie the tests
 * together, since the key of cell (1, -2, 3) is checked against the hash value that the first test
 * establishes for the same floats. A cached result belongs to a cell and a direction class, not to
 * an exact position or direction.
 */
#include "Runtime/ParticleSystem/CollisionCache.h"
#include "Runtime/ParticleSystem/MurmurHash64A.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
const uint64_t kSeed = 0xdeadbeef186726feull;

CollisionCacheResult Result(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return CollisionCacheResult{{a, b, c, d}}; }

// Compares raw bytes, so the stored words must come back bit for bit.
bool operator==(const CollisionCacheResult& a, const CollisionCacheResult& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}
} // namespace

// Values from an independent implementation of the published algorithm.
TEST(MurmurHash64A, KnownVectors)
{
    const float cell[3] = {1.0f, -2.0f, 3.0f};
    // The largest float in x and z and a quarter of it in y: the cell that the farthest position
    // gives at cell size 1.
    const float empty[3] = {3.4028235e38f, 8.507059e37f, 3.4028235e38f};
    struct Case { const void* data; size_t length; uint64_t seed; uint64_t hash; };
    const char fox[] = "The quick brown fox jumps over the lazy dog";
    const Case cases[] = {
        {"", 0, 0, 0},
        {"", 0, kSeed, 0xe2ef2636501701d7ull},
        {"a", 1, 0, 0x071717d2d36b6b11ull},
        {"a", 1, kSeed, 0xe7ae88c30ef19c84ull},
        {"abcdefgh", 8, 0, 0xafdb0257ff41aa98ull},
        {"abcdefgh", 8, kSeed, 0xb4b68593a0fdf3e4ull},
        {fox, sizeof(fox) - 1, 0, 0x5589ca33042a861bull},
        {fox, sizeof(fox) - 1, kSeed, 0xab9988a88519b1e4ull},
        {cell, 12, kSeed, 0x6b3c9db1a8816015ull},
        {empty, 12, kSeed, 0xb865becee9d79debull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MurmurHash64A(c.data, c.length, c.seed), c.hash) << c.length;
}

TEST(CollisionCache, DirectionClasses)
{
    struct Case { Vector3f direction; uint32_t directionClass; };
    // The class is twice the index of the dominant axis, plus one unless that component is
    // positive. (0, -2, 1) is led by y and negative, so 2 + 1 = 3. On a tie the earlier axis wins;
    // the zero vector therefore falls to x, is not positive and gets 1.
    const Case cases[] = {
        {Vector3f(1, 0, 0), 0},   {Vector3f(-1, 0, 0), 1}, {Vector3f(0, 2, 0), 2},   {Vector3f(0, -2, 1), 3},
        {Vector3f(0, 0, 3), 4},   {Vector3f(0, 1, -3), 5}, {Vector3f(1, 1, 0), 0},   {Vector3f(-1, 1, 1), 1},
        {Vector3f(0, 1, 1), 2},   {Vector3f(0, -1, 1), 3}, {Vector3f(0, 0, 0), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollisionCache::DirectionClass(c.direction), c.directionClass)
            << c.direction.x << " " << c.direction.y << " " << c.direction.z;
}

// The direction class is XORed into the hash: -z is class 5.
TEST(CollisionCache, KeyIsHashOfCellFloatsWithDirectionClass)
{
    // Cell (1, -2, 3): y is divided by four cell sizes before rounding down.
    EXPECT_EQ(CollisionCache::MakeKey(Vector3f(1.5f, -7.0f, 3.2f), Vector3f(0, 0, -1), 1.0f), 0x6b3c9db1a8816015ull ^ 5);
    // With cell size 2, x is 3 / 2 = 1.5, y is -14 / 8 = -1.75 and z is 6.4 / 2 = 3.2, which round
    // down to the same cell. Class 0 leaves the hash unchanged.
    EXPECT_EQ(CollisionCache::MakeKey(Vector3f(3.0f, -14.0f, 6.4f), Vector3f(9, 0, 0), 2.0f), 0x6b3c9db1a8816015ull);
}

TEST(CollisionCache, StoreAndLookupByCellAndDirection)
{
    CollisionCache cache;
    CollisionCacheResult out = Result(0, 0, 0, 0);
    EXPECT_FALSE(cache.Lookup(Vector3f(0.5f, 0.5f, 0.5f), Vector3f(1, 0, 0), out, 1.0f));

    EXPECT_TRUE(cache.Store(Vector3f(0.5f, 0.5f, 0.5f), Vector3f(1, 0, 0), Result(1, 2, 3, 4), 1.0f));
    // Same cell, opposite direction: a second entry, not a replacement.
    EXPECT_TRUE(cache.Store(Vector3f(0.5f, 0.5f, 0.5f), Vector3f(-1, 0, 0), Result(5, 6, 7, 8), 1.0f));
    EXPECT_EQ(cache.Size(), 2u);

    struct Case { Vector3f position; Vector3f direction; bool found; CollisionCacheResult result; };
    const Case cases[] = {
        {Vector3f(0.5f, 0.5f, 0.5f), Vector3f(1, 0, 0), true, Result(1, 2, 3, 4)},
        {Vector3f(0.5f, 0.5f, 0.5f), Vector3f(-1, 0, 0), true, Result(5, 6, 7, 8)},
        {Vector3f(0.9f, 1.5f, 0.1f), Vector3f(1, 1, 0), true, Result(1, 2, 3, 4)}, // cells are 4 high; tie goes to x
        {Vector3f(1.5f, 0.5f, 0.5f), Vector3f(1, 0, 0), false, {}},                 // the next cell along x
        {Vector3f(0.5f, 0.5f, 0.5f), Vector3f(0, 1, 0), false, {}},
        {Vector3f(0.5f, 4.5f, 0.5f), Vector3f(1, 0, 0), false, {}},
    };
    for (const Case& c : cases)
    {
        // Reset for each case so that a result left by an earlier hit cannot pass for this one.
        out = Result(0, 0, 0, 0);
        EXPECT_EQ(cache.Lookup(c.position, c.direction, out, 1.0f), c.found) << c.position.x << " " << c.position.y;
        if (c.found)
        {
            EXPECT_TRUE(out == c.result);
        }
    }

    // 3.9 / 4 is still below 1, so this is the cell used above, and the direction's length does
    // not matter. The entry is replaced and the size stays 2.
    EXPECT_TRUE(cache.Store(Vector3f(0.1f, 3.9f, 0.9f), Vector3f(2, 0, 0), Result(9, 9, 9, 9), 1.0f)); // overwrite
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_TRUE(cache.Lookup(Vector3f(0.5f, 0.5f, 0.5f), Vector3f(1, 0, 0), out, 1.0f));
    EXPECT_TRUE(out == Result(9, 9, 9, 9));
}

TEST(CollisionCache, ReservedKeysAreNeverStored)
{
    CollisionCache cache;
    CollisionCacheResult out;
    const Vector3f farthest(3.4028235e38f, 3.4028235e38f, 3.4028235e38f);
    // Its cell is the one named empty in the hash test, whose key is reserved; Store reports the
    // refusal by returning false.
    EXPECT_FALSE(cache.Store(farthest, Vector3f(1, 0, 0), Result(1, 1, 1, 1), 1.0f));
    EXPECT_FALSE(cache.Lookup(farthest, Vector3f(1, 0, 0), out, 1.0f));
    EXPECT_EQ(cache.Size(), 0u);
    // The cells around the origin, where the smallest floats round down to, are ordinary cells.
    const Vector3f tiny(1.1754944e-38f, 1.1754944e-38f, 1.1754944e-38f);
    EXPECT_TRUE(cache.Store(tiny, Vector3f(1, 0, 0), Result(2, 2, 2, 2), 1.0f));
    // Another position in cell (0, 0, 0) finds the entry, so the tiny coordinates did round down
    // to zero.
    EXPECT_TRUE(cache.Lookup(Vector3f(0.25f, 0.25f, 0.25f), Vector3f(1, 0, 0), out, 1.0f));
    EXPECT_TRUE(out == Result(2, 2, 2, 2));
}
