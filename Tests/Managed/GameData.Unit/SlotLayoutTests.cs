// The slot layout and its entries over a fixture slot table and the enhance table's growth curve.
using System.Linq;
using GameScripts.GameData.Slots;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class SlotLayoutTests
    {
        static readonly string[] Columns = { "id", "mask", "number", "kind", "link", "textA", "textB", "textC", "valueA", "attrA", "attrB", "baseLevel", "levelStep", "maxLevel" };

        static object[] Slot(int id, int mask, int kind, string link, int baseLevel = 1, int step = 1, int maxLevel = 10, int attrA = 1, int attrB = 1)
        {
            return new object[] { id, mask, (id * 10).ToString(), kind, link, "A" + id, "B" + id, null, 0, attrA, attrB, baseLevel, step, maxLevel };
        }

        static DataTableScope Tables(int playerLevel = 10)
        {
            return new DataTableScope(playerLevel).Put(74, Columns,
                    Slot(1, 3, 1, ""), Slot(2, 3, 1, ""), Slot(3, 1, 2, "1"), Slot(4, 2, 2, "1,2"), Slot(5, 3, 3, "0"), Slot(6, 3, 3, "5;1"),
                    Slot(7, 3, 3, "99;1"), Slot(8, 3, 6, ""), Slot(9, 3, 7, ""), Slot(10, 3, 4, ""), Slot(11, 3, 1, ""), Slot(12, 3, 1, ""),
                    Slot(13, 3, 1, ""), Slot(20, 3, 2, "1", 5, 5, 3, 2, 2))
                .Put(28, new[] { "column1", "column2", "b1", "b2", "b3", "b4", "a1", "a2" },
                     new object[] { 8, 0, 81, 82, 83, 84, 801, 802 }, new object[] { 26, 0, 261, 262, 263, 264, 2601, 2602 });
        }

        static SlotLayout Layout { get { return DataTableScope.Hub.slotLayout; } }

        [Test]
        public void LoadPlacesTheRowsOfTheVariantByKind()
        {
            using (Tables())
            {
                Layout.Load(0);
                CollectionAssert.AreEqual(new[] { 1, 2, 11, 12, 13 }, Layout.rowA.Where(e => e != null).Select(e => e.GetConfigId()));
                CollectionAssert.AreEqual(new[] { 3, 20 }, Layout.rowB.Where(e => e != null).Select(e => e.GetConfigId()), "row 4 lacks the variant's bit");
                Assert.AreEqual(5, Layout.grid[0, 0].GetConfigId(), "link text 0 makes a root");
                Assert.AreEqual(6, Layout.grid[0, 1].GetConfigId());
                Assert.AreSame(Layout.grid[0, 0], Layout.grid[0, 1].GetRoot());
                Assert.IsNull(Layout.grid[1, 0], "the entry linked to root 99 is dropped");
                Assert.AreEqual(8, Layout.FindInListC(8).GetConfigId());
                Assert.AreEqual(9, Layout.FindInListD(9).GetConfigId());
                Assert.AreEqual(20, Layout.FindByNumber(200).GetConfigId());
                Assert.AreEqual(6, Layout.FindInGridByNumber(60).GetConfigId());
                Assert.IsNull(Layout.AssignFromServer(10, 1, 0), "kind 4 places nothing");
                Assert.AreSame(Layout.grid[0, 1], Layout.AssignFromServer(6, 2, 1), "a grid entry of either column");

                Layout.Load(1);
                CollectionAssert.AreEqual(new[] { 4, 20 }, Layout.rowB.Where(e => e != null).Select(e => e.GetConfigId()));
            }
        }

        [TestCase(3, false)]
        [TestCase(4, true)]
        [TestCase(5, false)]
        public void RowAHasFourAssigned(int assigned, bool expected)
        {
            using (Tables())
            {
                Layout.Load(0);
                foreach (int id in new[] { 1, 2, 11, 12, 13 }.Take(assigned))
                    Layout.AssignFromServer(id, 1, id);
                Assert.AreEqual(expected, Layout.RowAHasFourAssigned());
            }
        }

        [TestCase("3,5", 5, true)]
        [TestCase("35", 5, false)]
        [TestCase("0", 0, true)]
        [TestCase("a,,5", 5, true)]
        [TestCase("", 0, false)]
        public void LinkTextContains(string text, int id, bool expected)
        {
            Assert.AreEqual(expected, SlotLayout.LinkTextContains(text, id));
        }

        [Test]
        public void BuildLinksPairsAssignedEntriesWithTheirValuedLinks()
        {
            using (Tables())
            {
                Layout.Load(0);
                Layout.AssignFromServer(1, 1, 0);
                Layout.AssignFromServer(3, 2, -1);
                var links = Layout.BuildLinks();
                Assert.AreEqual(1, links.Count);
                CollectionAssert.AreEqual(new[] { 3 }, links[0].linked.Select(e => e.GetConfigId()), "20 links to 1 but has no value");
            }
        }

        // (max level, server value) -> curve row
        [TestCase(10, 0, 8)]
        [TestCase(10, 9, 80)]
        [TestCase(3, 0, 26)]
        [TestCase(0, 0, 0)]
        public void CurveRow(int maxLevel, int serverValue, int row)
        {
            using (new DataTableScope().Put(74, Columns, Slot(1, 1, 1, "", 1, 1, maxLevel)))
            {
                var entry = new SlotEntry(SlotEntryRow()) { serverValue = serverValue };
                Assert.AreEqual(row, entry.GetCurveRow());
            }
        }

        static GameScripts.Tables.ExlRow_kx SlotEntryRow() { return SlotEntry.Table.GetRowAt(0); }

        [Test]
        public void AnEntrysLevelsAndCurveValues()
        {
            using (Tables(playerLevel: 4))
            {
                Layout.Load(0);
                SlotEntry fresh = Layout.FindInRowA(1);
                Assert.AreEqual(-1, new SlotEntry().number);
                Assert.AreEqual(10, fresh.number);
                Assert.IsTrue(fresh.flag && fresh.assignment == -1 && fresh.serverValue == 0 && !fresh.IsActive() && fresh.IsRootReady());
                Assert.AreEqual(1, fresh.GetNextRequiredLevel(), "step 1: server value + 1");
                Assert.AreEqual(81, fresh.GetCurveValueA(), "row 8, the first group's first column");
                Assert.AreEqual(801, fresh.GetCurveValueB());

                SlotEntry branch = Layout.grid[0, 1];
                Assert.IsFalse(branch.CanLevelUp(), "its root has no value");
                Layout.AssignFromServer(5, 1, 0);
                Assert.IsTrue(branch.CanLevelUp());

                SlotEntry steep = Layout.FindInRowB(20);
                Assert.IsFalse(steep.IsPlayerLevelReached(), "level 5 needed, the player has 4");
                Assert.AreEqual(5, steep.GetShownRequiredLevel());
                steep.serverValue = 2;
                Assert.AreEqual(15, steep.GetNextRequiredLevel(), "5 + 5 x 2");
                steep.serverValue = 3;
                Assert.IsTrue(steep.IsMaxLevel());
                Assert.AreEqual(262, new SlotEntry(steep.row) { serverValue = 0 }.GetCurveValueA(), "row 26, attribute 2 of the first group");
            }
        }
    }
}
