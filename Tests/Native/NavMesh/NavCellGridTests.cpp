// The proximity grid: entries per cell, unique ids, bucket collisions and coordinate limits.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/NavMesh/NavCellGrid.h"

namespace
{
struct GridHolder
{
    nmCellGrid* grid;
    explicit GridHolder(int capacity) : grid(nmCellGrid::Create()) { EXPECT_TRUE(grid->Init(capacity)); }
    ~GridHolder() { nmCellGrid::Destroy(grid); }
    // The buffer starts at maxIds and is cut to the number QueryItems returns, so the size of the
    // result is the number of ids found.
    std::vector<uint16_t> Query(float minX, float minZ, float maxX, float maxZ, int maxIds = 16) const
    {
        std::vector<uint16_t> ids(maxIds);
        ids.resize(grid->QueryItems(minX, minZ, maxX, maxZ, ids.data(), maxIds));
        return ids;
    }
};
}

TEST(NavCellGrid, ItemsGetAnEntryPerCellAndAreReportedOnce)
{
    GridHolder g(16);
    // Clear also sets the cell size, so it has to precede the first AddItem.
    ASSERT_TRUE(g.grid->Clear(1, 1));
    g.grid->AddItem(7, 0.2f, 0.2f, 0.8f, 0.8f);
    EXPECT_EQ(g.grid->GetEntryCount(), 1);
    // The range 1.5 to 2.5 touches cells 1 and 2 on both axes, so four entries join the one
    // already there. A query over all four must still report the id once.
    g.grid->AddItem(9, 1.5f, 1.5f, 2.5f, 2.5f);   // straddles the corner of four cells
    EXPECT_EQ(g.grid->GetEntryCount(), 5);
    EXPECT_EQ(g.Query(1.2f, 1.2f, 2.8f, 2.8f), std::vector<uint16_t>{9});
    EXPECT_EQ(g.Query(0, 0, 3, 3), (std::vector<uint16_t>{7, 9}));
    EXPECT_EQ(g.Query(0, 0, 3, 3, 1), std::vector<uint16_t>{7});
    EXPECT_TRUE(g.Query(10, 10, 12, 12).empty());
}

TEST(NavCellGrid, CollidingBucketsDoNotMixIds)
{
    GridHolder g(4);   // four buckets: cells (0, 0) and (4, 0) share bucket 0
    ASSERT_TRUE(g.grid->Clear(1, 1));
    g.grid->AddItem(1, 0.5f, 0.5f, 0.5f, 0.5f);
    g.grid->AddItem(2, 4.5f, 0.5f, 4.5f, 0.5f);
    // The walk through bucket 0 meets both items, so entries have to be matched by their cell and
    // not by bucket alone.
    EXPECT_EQ(g.Query(0.1f, 0.1f, 0.9f, 0.9f), std::vector<uint16_t>{1});
    EXPECT_EQ(g.Query(4.1f, 0.1f, 4.9f, 0.9f), std::vector<uint16_t>{2});
}

TEST(NavCellGrid, FullPoolLeavesTheRestOfAnItemOut)
{
    GridHolder g(2);
    ASSERT_TRUE(g.grid->Clear(1, 1));
    // The item spans cells 0, 1 and 2 along x, but the pool has only two entries. The first two
    // cells get them, and a query in the third finds nothing.
    g.grid->AddItem(3, 0.5f, 0.5f, 2.5f, 0.5f);
    EXPECT_EQ(g.grid->GetEntryCount(), 2);
    EXPECT_TRUE(g.Query(2.1f, 0.1f, 2.9f, 0.9f).empty());
}

TEST(NavCellGrid, FarCellsClampInsteadOfWrapping)
{
    GridHolder g(16);
    ASSERT_TRUE(g.grid->Clear(1, 1));
    g.grid->AddItem(5, 65536.5f, 0.5f, 65536.5f, 0.5f);   // would wrap to cell 0 in 16 bits
    g.grid->AddItem(6, 0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(g.Query(0.1f, 0.1f, 0.9f, 0.9f), std::vector<uint16_t>{6});
    // The query is clamped to the same limit as the item, so far items can still be found.
    EXPECT_EQ(g.Query(65536, 0, 65537, 1), std::vector<uint16_t>{5});
}

TEST(NavCellGrid, NonPositiveCellSizesAreRefused)
{
    GridHolder g(16);
    ASSERT_TRUE(g.grid->Clear(2, 2));
    g.grid->AddItem(1, 0.5f, 0.5f, 0.5f, 0.5f);
    // A refused Clear still empties the grid but keeps the cell size of 2. Item 1 is therefore
    // gone, and x = 3 falls into cell 1, which spans 2 to 4.
    EXPECT_FALSE(g.grid->Clear(0, 1));
    EXPECT_FALSE(g.grid->Clear(1, -2));
    EXPECT_EQ(g.grid->GetEntryCount(), 0);
    g.grid->AddItem(2, 3.0f, 0.5f, 3.0f, 0.5f);   // the previous size of 2 still holds
    EXPECT_EQ(g.Query(2.5f, 0, 3.5f, 1), std::vector<uint16_t>{2});
    EXPECT_FALSE(g.grid->Init(0));
}
