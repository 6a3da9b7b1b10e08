#include "Runtime/ParticleSystem/CollisionCache.h"

#include <cmath>

#include "Runtime/ParticleSystem/MurmurHash64A.h"

namespace
{
const uint64_t kCellHashSeed = 0xdeadbeef186726feull;

uint64_t KeyOfCell(float x, float y, float z, uint32_t directionClass)
{
    const float cell[3] = {x, y, z};
    return MurmurHash64A(cell, sizeof(cell), kCellHashSeed) ^ directionClass;
}

// The map's reserved keys: the cell of the largest float position, and the cell floats of the
// smallest normal float position taken as they are (not rounded down, which would give the cell
// at the origin that particles do use).
// Made on first use, so caches built by static initialisers elsewhere see them too.
uint64_t EmptyKey()
{
    static const uint64_t key = KeyOfCell(3.4028235e38f, 3.4028235e38f / 4.0f, 3.4028235e38f, 0);
    return key;
}

uint64_t DeletedKey()
{
    static const uint64_t key = KeyOfCell(1.1754944e-38f, 1.1754944e-38f / 4.0f, 1.1754944e-38f, 0);
    return key;
}
} // namespace

CollisionCache::CollisionCache()
{
    m_Map.set_empty_key(EmptyKey());
    m_Map.set_deleted_key(DeletedKey());
}

uint32_t CollisionCache::DirectionClass(const Vector3f& d)
{
    const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    if (ax >= ay && ax >= az)
        return d.x > 0.0f ? 0 : 1;
    if (ay >= az)
        return d.y > 0.0f ? 2 : 3;
    return d.z > 0.0f ? 4 : 5;
}

uint64_t CollisionCache::MakeKey(const Vector3f& position, const Vector3f& direction, float cellSize)
{
    return KeyOfCell(std::floor(position.x / cellSize), std::floor(position.y / (4.0f * cellSize)),
                     std::floor(position.z / cellSize), DirectionClass(direction));
}

bool CollisionCache::IsReservedKey(uint64_t key)
{
    return key == EmptyKey() || key == DeletedKey();
}

bool CollisionCache::Store(const Vector3f& position, const Vector3f& direction, const CollisionCacheResult& result, float cellSize)
{
    const uint64_t key = MakeKey(position, direction, cellSize);
    if (IsReservedKey(key))
        return false;
    m_Map[key] = result;
    return true;
}

bool CollisionCache::Lookup(const Vector3f& position, const Vector3f& direction, CollisionCacheResult& result, float cellSize) const
{
    const uint64_t key = MakeKey(position, direction, cellSize);
    if (IsReservedKey(key))
        return false;
    Map::const_iterator found = m_Map.find(key);
    if (found == m_Map.end())
        return false;
    result = found->second;
    return true;
}
