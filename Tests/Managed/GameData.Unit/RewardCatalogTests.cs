// The reward catalog, selection and keyed lists on plain mono over the sample's reward and
// level-bonus tables: every row becomes a group (the last included), the bonus only for a level
// with a bonus row, and entries replaced by key.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class RewardCatalogTests
    {
        static string Describe(StructChapterReward group)
        {
            return group.Field1 + ":" + string.Join(",", group.Field2.Select(e => e.Field1 + "/" + e.Field2 + "x" + e.Field3).ToArray());
        }

        [Test]
        public void EveryRowIsAGroupOfItsRewardsTheLastRowIncluded()
        {
            using (new SampleItemTables())
            {
                var catalog = new RewardCatalog();
                catalog.BuildGroups();
                Assert.AreEqual(new[] { "1:3/5001x2,1/500x1", "2:3/2001x1,3/5002x3,2/6001x5", "3:", "4:1/800x1,3/1001x1" },
                                catalog.groups.Select(Describe).ToArray());
                Assert.AreEqual(1001L, catalog.rewardSlot5.Field2, "the working slots keep the last row read");
            }
        }

        [Test]
        public void AnIdThatIsNoNumberSkipsItsRewardWithAWarning()
        {
            using (var tables = new SampleItemTables())
            {
                var warnings = new List<string>();
                GameDataLog.sink = warnings.Add;
                var catalog = new RewardCatalog();
                catalog.groups.Add(new StructChapterReward { Field1 = 9 });
                ExlTable table = ExlTableSet.ConfigTable068;
                ExlRow_kx row = table.GetRow(1);
                object saved = row.cells[ExlColumnIndex068.rewardId1];
                row.cells[ExlColumnIndex068.rewardId1] = "12a";
                catalog.ReadRow(row, 9);
                row.cells[ExlColumnIndex068.rewardId1] = saved;
                Assert.AreEqual("9:1/500x1", Describe(catalog.groups[0]));
                Assert.AreEqual(1, warnings.Count);
            }
        }

        static RewardSelection Selection(out RewardCatalog catalog)
        {
            catalog = new RewardCatalog();
            catalog.BuildGroups();
            var selection = new RewardSelection();
            selection.AddA(catalog);
            return selection;
        }

        [TestCase(5, 5002)]
        [TestCase(20, 2002)]
        public void TheLevelBonusIsOneEntrySharedByEveryGroup(int level, int bonusItem)
        {
            using (new SampleItemTables(playerLevel: level))
            {
                RewardCatalog catalog;
                RewardSelection selection = Selection(out catalog);
                catalog.groups.RemoveAt(1);
                selection.EnsureBonusReward();
                StructReward bonus = catalog.groups[0].Field2.Last();
                Assert.AreEqual(new object[] { 2, (long)bonusItem, 1 }, new object[] { bonus.Field1, bonus.Field2, bonus.Field3 });
                Assert.IsTrue(catalog.groups.All(g => ReferenceEquals(g.Field2.Last(), bonus)));
            }
        }

        [Test]
        public void NoBonusWithoutABonusRowOrWhenAGroupHoldsOne()
        {
            using (new SampleItemTables(playerLevel: 7))
            {
                RewardCatalog catalog;
                RewardSelection selection = Selection(out catalog);
                catalog.groups.RemoveAt(1);
                selection.EnsureBonusReward();
                Assert.AreEqual(new[] { 2, 0, 2 }, catalog.groups.Select(g => g.Field2.Count).ToArray(), "level 7 has no bonus row");

                RewardSelection second = Selection(out catalog);
                second.EnsureBonusReward();
                Assert.IsTrue(second.hasKind2, "group 2 holds a kind-2 reward");
                Assert.AreEqual(new[] { 2, 3, 0, 2 }, catalog.groups.Select(g => g.Field2.Count).ToArray());
            }
        }

        sealed class Entry : IKeyedEntry
        {
            public int key;
            public string name;
            public int EntryKey { get { return key; } }
        }

        [Test]
        public void KeyedEntriesAreReplacedByKeyAndPairsUpdatedInTheirGroup()
        {
            var lists = new KeyedEntryLists();
            lists.entries.AddRange(new[] { new Entry { key = 1, name = "a" }, new Entry { key = 2, name = "b" }, new Entry { key = 1, name = "c" } });
            var replacement = new Entry { key = 1, name = "new" };
            lists.ReplaceOrAdd(1, replacement);
            lists.ReplaceAll(new[] { new Entry { key = 3, name = "d" } });
            Assert.AreEqual(new[] { "new", "b", "new", "d" }, lists.entries.Cast<Entry>().Select(e => e.name).ToArray());
            lists.RemoveByKey(1);
            Assert.AreEqual(new[] { "b", "d" }, lists.entries.Cast<Entry>().Select(e => e.name).ToArray());

            var group = new KeyedPairGroup { groupId = 4 };
            group.pairs.AddRange(new[] { new KeyedPair { key = 1, value = 1 }, new KeyedPair { key = 1, value = 2 } });
            lists.groups.Add(group);
            var update = new KeyedPairGroup { groupId = 4 };
            update.pairs.AddRange(new[] { new KeyedPair { key = 1, value = 9 }, new KeyedPair { key = 7, value = 9 } });
            lists.MergeGroups(new[] { update, new KeyedPairGroup { groupId = 5, pairs = null } });
            Assert.AreEqual(new[] { 9, 2 }, group.pairs.Select(p => p.value).ToArray(), "the first pair of the key");

            lists.ApplyFlags(new[] { new KeyedPair { key = 2, value = 5 }, new KeyedPair { key = 3, value = 0 }, new KeyedPair { key = 4, value = 0 } });
            Assert.AreEqual(new[] { false, true }, new[] { lists.flagType2, lists.flagType3 });
        }
    }
}
