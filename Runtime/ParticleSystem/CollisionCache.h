#pragma once
// Remembers world collision query results of the particle collision module per grid cell and
// direction of travel, so particles in the same cell moving the same general way reuse a result
// instead of querying physics again. Cells are cellSize wide and deep and four times as tall.

#include <cstdint>

#include <sparsehash/dense_hash_map>

#include "Runtime/Math/Vector3.h"

// The collision result as the particle module stores and reads it, kept whole.
struct CollisionCacheResult
{
    uint32_t words[4];
};
static_assert(sizeof(CollisionCacheResult) == 16, "four 32-bit words");

class CollisionCache
{
public:
    CollisionCache();

    // Inserts the result under the key of (position, direction) or overwrites the stored one.
    // False only for the rare key that equals one of the map's two reserved keys (the cell at
    // the largest float position, or a hash collision with either); nothing is stored then.
    bool Store(const Vector3f& position, const Vector3f& direction, const CollisionCacheResult& result, float cellSize);
    // Copies the stored result for (position, direction) into result; false when there is none.
    bool Lookup(const Vector3f& position, const Vector3f& direction, CollisionCacheResult& result, float cellSize) const;

    size_t Size() const { return m_Map.size(); }

    // The direction class: the axis of the largest absolute component (x wins ties over y and
    // z, y over z), then 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z.
    static uint32_t DirectionClass(const Vector3f& direction);
    // MurmurHash64A of the cell's three floats, its low word exclusive-or'ed with the class.
    static uint64_t MakeKey(const Vector3f& position, const Vector3f& direction, float cellSize);

private:
    struct KeyHash
    {
        size_t operator()(uint64_t key) const { return size_t(key >> 32); }
    };
    typedef google::dense_hash_map<uint64_t, CollisionCacheResult, KeyHash> Map;

    static bool IsReservedKey(uint64_t key);

    Map m_Map;
};
