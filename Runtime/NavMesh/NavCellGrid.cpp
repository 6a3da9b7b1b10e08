#include "Runtime/NavMesh/NavCellGrid.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/Utilities/Log.h"

namespace
{
int ClampCell(float v)
{
    if (!(v >= -32768.0f))
        return -32768;
    if (v > 32767.0f)
        return 32767;
    return static_cast<int>(std::floor(v));
}
}

nmCellGrid::nmCellGrid()
    : m_InvCellWidth(1)
    , m_InvCellDepth(1)
    , m_Entries(nullptr)
    , m_EntryCount(0)
    , m_EntryCapacity(0)
    , m_Buckets(nullptr)
    , m_BucketCount(0)
    , m_Bounds{65535, 65535, -65535, -65535}
{
}

nmCellGrid::~nmCellGrid()
{
    NavFree(m_Buckets);
    NavFree(m_Entries);
}

nmCellGrid* nmCellGrid::Create()
{
    void* block = NavAlloc(sizeof(nmCellGrid), 0, 0);
    return block ? new (block) nmCellGrid() : nullptr;
}

void nmCellGrid::Destroy(nmCellGrid* grid)
{
    if (!grid)
        return;
    grid->~nmCellGrid();
    NavFree(grid);
}

bool nmCellGrid::Init(int capacity)
{
    NavFree(m_Buckets);
    NavFree(m_Entries);
    m_Buckets = nullptr;
    m_Entries = nullptr;
    m_EntryCapacity = 0;
    m_BucketCount = 0;
    m_EntryCount = 0;
    ERROR_RETURN_IF(capacity < 1 || capacity > 0xFFFF, "Proximity grid capacity must lie in 1..65535", false);
    int buckets = 1;
    while (buckets < capacity)
        buckets <<= 1;
    m_Buckets = static_cast<uint16_t*>(NavAlloc(sizeof(uint16_t) * buckets, 0, 0));
    m_Entries = static_cast<Entry*>(NavAlloc(sizeof(Entry) * capacity, 0, 0));
    if (!m_Buckets || !m_Entries)
        return false;
    m_BucketCount = buckets;
    m_EntryCapacity = capacity;
    return Clear(1, 1);
}

bool nmCellGrid::Clear(float cellWidth, float cellDepth)
{
    if (m_Buckets)
        std::memset(m_Buckets, 0xFF, sizeof(uint16_t) * m_BucketCount);
    m_EntryCount = 0;
    m_Bounds[0] = m_Bounds[1] = 65535;
    m_Bounds[2] = m_Bounds[3] = -65535;
    ERROR_RETURN_IF(!(cellWidth > 0) || !(cellDepth > 0), "Proximity grid cell sizes must be positive", false);
    m_InvCellWidth = 1.0f / cellWidth;
    m_InvCellDepth = 1.0f / cellDepth;
    return true;
}

void nmCellGrid::CellOf(float x, float z, int& cx, int& cz) const
{
    cx = ClampCell(x * m_InvCellWidth);
    cz = ClampCell(z * m_InvCellDepth);
}

uint32_t nmCellGrid::BucketOf(int x, int z) const
{
    return ((uint32_t(x) * 73856093u) ^ (uint32_t(z) * 19349663u)) & uint32_t(m_BucketCount - 1);
}

void nmCellGrid::AddItem(uint16_t id, float minX, float minZ, float maxX, float maxZ)
{
    int x0, z0, x1, z1;
    CellOf(minX, minZ, x0, z0);
    CellOf(maxX, maxZ, x1, z1);
    m_Bounds[0] = x0 < m_Bounds[0] ? x0 : m_Bounds[0];
    m_Bounds[1] = z0 < m_Bounds[1] ? z0 : m_Bounds[1];
    m_Bounds[2] = x1 > m_Bounds[2] ? x1 : m_Bounds[2];
    m_Bounds[3] = z1 > m_Bounds[3] ? z1 : m_Bounds[3];
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
        {
            if (m_EntryCount >= m_EntryCapacity)
                return;
            uint32_t bucket = BucketOf(x, z);
            Entry& entry = m_Entries[m_EntryCount];
            entry.id = id;
            entry.next = m_Buckets[bucket];
            entry.x = int16_t(x);
            entry.z = int16_t(z);
            m_Buckets[bucket] = uint16_t(m_EntryCount++);
        }
}

int nmCellGrid::QueryItems(float minX, float minZ, float maxX, float maxZ, uint16_t* ids, int maxIds) const
{
    if (maxIds <= 0)
        return 0;
    int x0, z0, x1, z1;
    CellOf(minX, minZ, x0, z0);
    CellOf(maxX, maxZ, x1, z1);
    x0 = x0 > m_Bounds[0] ? x0 : m_Bounds[0];
    z0 = z0 > m_Bounds[1] ? z0 : m_Bounds[1];
    x1 = x1 < m_Bounds[2] ? x1 : m_Bounds[2];
    z1 = z1 < m_Bounds[3] ? z1 : m_Bounds[3];
    int n = 0;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            for (uint16_t i = m_Buckets[BucketOf(x, z)]; i != 0xFFFF; i = m_Entries[i].next)
            {
                const Entry& entry = m_Entries[i];
                if (entry.x != x || entry.z != z)
                    continue;
                int k = 0;
                while (k < n && ids[k] != entry.id)
                    ++k;
                if (k < n)
                    continue;
                ids[n++] = entry.id;
                if (n >= maxIds)
                    return maxIds;
            }
    return n;
}
