#pragma once
// A hashed uniform grid of 16-bit item ids with boxes in the ground plane (x and z): every cell an
// item's box touches gets one entry from a fixed pool, chained from the bucket of the cell.

#include <cstdint>

class nmCellGrid
{
public:
    // An empty grid, or null when it cannot be allocated; Destroy frees it.
    static nmCellGrid* Create();
    static void Destroy(nmCellGrid* grid);

    // capacity entries and the smallest power of two not below it as buckets; false on failure.
    bool Init(int capacity);
    // Empties the grid for new cell sizes. A size that is not positive is refused (logged, false):
    // the grid is emptied and keeps its previous sizes.
    bool Clear(float cellWidth, float cellDepth);
    // Enters the item in every cell its box touches, while entries remain.
    void AddItem(uint16_t id, float minX, float minZ, float maxX, float maxZ);
    // Ids of the items in the cells of the box, each once, in the order found; at most maxIds.
    int QueryItems(float minX, float minZ, float maxX, float maxZ, uint16_t* ids, int maxIds) const;

    int GetEntryCount() const { return m_EntryCount; }

private:
    struct Entry
    {
        uint16_t id;
        uint16_t next;
        int16_t x;
        int16_t z;
    };

    nmCellGrid();
    ~nmCellGrid();
    // Cell coordinates, clamped to the 16-bit range the entries keep.
    void CellOf(float x, float z, int& cx, int& cz) const;
    uint32_t BucketOf(int x, int z) const;

    float m_InvCellWidth;
    float m_InvCellDepth;
    Entry* m_Entries;
    int32_t m_EntryCount;
    int32_t m_EntryCapacity;
    uint16_t* m_Buckets;
    int32_t m_BucketCount;
    int32_t m_Bounds[4];
};
