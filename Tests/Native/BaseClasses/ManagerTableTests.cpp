/*
 * Checks the process-wide table that holds one manager per slot: the class ids its slots resolve
 * to, and that deleting a manager empties its slots. The ids were resolved once by the test
 * environment, while a manager enters through Set and leaves through DeleteObject.
 */
#include "ObjectModelTestSupport.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"

namespace
{
class ManagerTableTest : public ObjectModelTest {};

class FakeTimeManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_TimeManager;
    FakeTimeManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}
    int QueryClassID() const override { return kClassID; }
};

TEST_F(ManagerTableTest, ResolvesSlotClassIdsByName)
{
    ManagerTable& table = ManagerTable::Instance();
    // Indexed by slot; slot 14 has no class id and gives -1.
    const int expected[kManagerSlotCount] = { 129, 13, 78, 11, 94, 116, 30, 5, 71, 98, 55, 141, 47, 147, -1, 155, 126, 29, 104, 127, 157, 196 };
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
    {
        EXPECT_EQ(expected[slot], table.GetClassID(slot)) << ManagerTable::SlotClassName(slot);
        EXPECT_EQ(nullptr, table.Get(slot)) << "nothing is loaded yet";
    }
    EXPECT_EQ(nullptr, FindGameManager(ManagerContext_NetworkManager));
}

TEST_F(ManagerTableTest, ManagersAreNamedAfterTheirClassAndLeaveTheTableWhenDestroyed)
{
    FakeTimeManager* manager = NewObject<FakeTimeManager>();
    EXPECT_STREQ("TimeManager", manager->GetName());
    ManagerTable& table = ManagerTable::Instance();
    table.Set(ManagerContext_TimeManager, manager);
    // The same manager sits in two slots, so deletion has to clear both and not stop at the first
    // match.
    table.Set(ManagerContext_HaloManager, manager);
    EXPECT_EQ(manager, GetGameManager(ManagerContext_TimeManager));
    DeleteObject(manager);
    EXPECT_EQ(nullptr, table.Get(ManagerContext_TimeManager));
    EXPECT_EQ(nullptr, table.Get(ManagerContext_HaloManager));
}
}
