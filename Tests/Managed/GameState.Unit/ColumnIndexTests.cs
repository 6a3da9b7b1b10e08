using System.Linq;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class ColumnIndexTests
    {
        [Test]
        public void PositionsResolveByNameWhateverTheColumnOrder()
        {
            using (var scope = new TableSetScope())
            {
                var orders = new[]
                {
                    new[] { "id", "text", "targets", "kind" },
                    new[] { "id", "kind", "targets", "text" },
                };
                foreach (string[] order in orders)
                {
                    object[] row = new object[4];
                    row[0] = 36;
                    row[System.Array.IndexOf(order, "text")] = "Connecting";
                    row[System.Array.IndexOf(order, "targets")] = "all";
                    row[System.Array.IndexOf(order, "kind")] = 2;
                    TableSetScope.Set.messageTable = TableFixtures.Table(order, row);
                    TableSetScope.Set.messageTable.BuildIdIndex();
                    ExlColumnIndexes.Resolve(1);
                    Assert.AreEqual("Connecting", ExlTableSet.LookupText(36), string.Join(",", order));
                    Assert.AreEqual(2, ExlTableSet.MessageTable.GetCell(36, ExlColumnIndex001.messageKind));
                    Assert.IsNull(ExlTableSet.GetText(37), "an absent id is null, not empty");
                }
                Assert.IsEmpty(scope.logged);
            }
        }

        [Test]
        public void AMissingNameResolvesToMinusOneIsLoggedAndReadsNull()
        {
            using (var scope = new TableSetScope())
            {
                TableSetScope.Set.messageTable = TableFixtures.Table(new[] { "id", "text", "kind" }, new object[] { 36, "Connecting", 1 });
                TableSetScope.Set.messageTable.BuildIdIndex();
                ExlColumnIndexes.Resolve(1);
                Assert.AreEqual(-1, ExlColumnIndex001.messageTargets);
                Assert.IsNull(ExlTableSet.MessageTable.GetCell(36, ExlColumnIndex001.messageTargets), "never the id column");
                Assert.AreEqual(new[] { "Table No. 1 (tables/message) has no column 'targets'" }, scope.logged);
            }
        }

        [Test]
        public void AnAbsentTableKeepsTheDefaults()
        {
            using (var scope = new TableSetScope())
            {
                ExlColumnIndexes.ResolveAll();
                Assert.AreEqual(new[] { -1, -1, -1, -1 }, new[] { ExlColumnIndex109.key, ExlColumnIndex109.column2, ExlColumnIndex109.column3, ExlColumnIndex109.column4 });
                Assert.AreEqual(new[] { -1, 2, 1 }, new[] { ExlColumnIndex077.column1, ExlColumnIndex077.column2, ExlColumnIndex077.column3 });
                Assert.AreEqual(3, ExlColumnIndex008.attr.Length, "groups exist without their table");
                Assert.IsTrue(ExlColumnIndex008.grid.Cast<int>().All(position => position == -1));
                Assert.AreEqual(6, ExlColumnIndex027.rewardIds.Length);
                Assert.IsEmpty(scope.logged, "an absent table is the loader's to report");
                foreach (int slot in new[] { 0, 12, ExlTableSet.SlotCount + 1 })
                    Assert.Throws<System.ArgumentOutOfRangeException>(() => ExlColumnIndexes.Resolve(slot), "slot {0}", slot);
            }
        }

        [Test]
        public void GroupAndGridNamesAreThePrefixAndTheDecimalIndexes()
        {
            using (new TableSetScope())
            {
                string[] grid = { "q33", "q32", "q31", "q23", "q22", "q21", "q13", "q12", "q11" };
                string[] names = new[] { "id", "column2", "column3", "column4", "column5", "column6", "attr3", "attr1", "attr2", "column7" }.Concat(grid).ToArray();
                TableSetScope.Set.configTable008 = TableFixtures.Table(names);
                ExlColumnIndexes.Resolve(8);
                for (int i = 1; i <= 3; i++)
                {
                    Assert.AreEqual(System.Array.IndexOf(names, "attr" + i), ExlColumnIndex008.attr[i - 1]);
                    for (int j = 1; j <= 3; j++)
                        Assert.AreEqual(System.Array.IndexOf(names, "q" + i + j), ExlColumnIndex008.grid[i - 1, j - 1], "q{0}{1}", i, j);
                }
                Assert.AreEqual(9, ExlColumnIndex008.column7);
            }
        }

        [Test]
        public void TheConstantHoldersKeepTheirValues()
        {
            Assert.AreEqual(new[] { 1, 2, 3, 4, 5 }, new[] { ExlConstantsA.value1, ExlConstantsA.value2, ExlConstantsA.value3, ExlConstantsA.value4, ExlConstantsA.value5 });
            Assert.AreEqual(6, ExlConstantsB.value);
            Assert.AreEqual(500, ExlConstantsC.value500);
            Assert.AreEqual(9, ExlConstantsD.value9);
        }
    }
}
