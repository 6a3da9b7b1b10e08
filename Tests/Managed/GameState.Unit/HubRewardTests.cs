// Reward entries from entry maps on plain mono: picks dealt over ids, single and listed entries,
// nested box ids, and entries with bad numbers. Documents are read in the engine tests.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameState;
using GameScripts.Tables;
using NUnit.Framework;
using UIKit;

namespace GameStateTests
{
    [TestFixture]
    public class HubRewardTests
    {
        static ParamMap Entry(string text) { return ParamText.ParseMap(text); }

        static void UseItems()
        {
            TableSetScope.Set.configTable020 = TableFixtures.Indexed(new[] { "column1", "name" }, new object[] { 1, "Sword" }, new object[] { 2, "Cap" });
            TableSetScope.Set.configTable045 = TableFixtures.Indexed(new[] { "column1", "kind" }, new object[] { 1, 1 }, new object[] { 9, 5 });
            ExlColumnIndexes.ResolveAll();
        }

        [TestCase("{\"item\":\"1#2#3\",\"picks\":\"7\"}", "1x3 2x2 3x2")]
        [TestCase("{\"item\":\"3#4\",\"picks\":\"5\"}", "3x3 4x2")]
        [TestCase("{\"item\":\"3##4\",\"picks\":\"3\"}", "3x2 4x1")]
        [TestCase("{\"item\":\"3#4\",\"count\":\"3\",\"picks\":\"1\"}", "3x1")]
        [TestCase("{\"item\":\"3#4\",\"count\":\"3\"}", "3x2 4x1")]
        [TestCase("{\"item\":\"3#4\",\"picks\":\"0\"}", "")]
        [TestCase("{\"item\":\"3#4\"}", "")]
        public void PicksAreDealtOverTheIdsInTurn(string entry, string expected)
        {
            using (new TableSetScope())
            using (var scope = new HubScope())
            {
                var counted = new List<RewardEntry>();
                GameEventHub.AddCountedEntries(counted, Entry(entry), 42);
                Assert.AreEqual(expected, string.Join(" ", counted.Select(e => e.itemId + "x" + e.count).ToArray()));
                Assert.IsTrue(counted.All(e => e.sourceId == 42));
                Assert.IsEmpty(scope.logged);
            }
        }

        [Test]
        public void AnEntryWithABadNumberIsSkippedWithALogLine()
        {
            using (new TableSetScope())
            using (var scope = new HubScope())
            {
                var counted = new List<RewardEntry>();
                GameEventHub.AddCountedEntries(counted, Entry("{\"item\":\"1#x#2\",\"picks\":\"5\"}"), 1);
                GameEventHub.AddCountedEntries(counted, Entry("{\"item\":\"7\",\"picks\":\"many\"}"), 1);
                GameEventHub.AddCountedEntries(counted, Entry("{\"item\":\"0\",\"picks\":\"1\"}"), 1);
                Assert.AreEqual("1x1", string.Join(" ", counted.Select(e => e.itemId + "x" + e.count).ToArray()), "picks dealt before the bad id stay");
                Assert.AreEqual(3, scope.logged.Count);
                GameEventHub.AddCountedEntries(counted, Entry("{\"item\":\"1\",\"picks\":\"2\"}"), 1);
                Assert.AreEqual(3, counted[0].count, "later entries are still added");
            }
        }

        [Test]
        public void SingleAndListedEntriesAreKeptOnce()
        {
            using (new TableSetScope())
            using (new HubScope())
            {
                UseItems();
                var single = new List<RewardEntry>();
                GameEventHub.AddSingleEntry(single, Entry("{\"kind\":\"single\",\"item\":\"2\"}"), 5);
                GameEventHub.AddSingleEntry(single, Entry("{\"kind\":\"single\",\"item\":\"2\"}"), 5);
                Assert.AreEqual(1, single.Count);
                Assert.AreEqual(1, single[0].count);
                Assert.AreEqual("", single[0].name, "single entries are not named");

                var counted = new List<RewardEntry>();
                GameEventHub.AddCountedEntries(counted, Entry("{\"item\":\"1#5\",\"picks\":\"2\"}"), 5);
                Assert.AreEqual(new[] { "Sword", "" }, counted.Select(e => e.name).ToArray());

                var listed = new List<int>();
                GameEventHub.CollectListedIds(listed, Entry("{\"kind\":\"listed\",\"ids\":\"4##3#4\"}"), 0);
                GameEventHub.CollectListedIds(listed, Entry("{\"kind\":\"listed\",\"ids\":\"3#8\"}"), 0);
                CollectionAssert.AreEqual(new[] { 4, 3, 8 }, listed);
            }
        }

        [Test]
        public void OnlyASingleEntryOfABoxItemNamesANestedReward()
        {
            using (new TableSetScope())
            using (new HubScope())
            {
                UseItems();
                Assert.AreEqual(5, GameEventHub.GetItemKind(9));
                Assert.AreEqual(0, GameEventHub.GetItemKind(7));
                Assert.AreEqual(0, GameEventHub.GetItemKind(-1));
                Assert.AreEqual(3, GameEventHub.GetNestedRewardId(Entry("{\"kind\":\"single\",\"item\":\"9\",\"nested\":\"3\"}")));
                Assert.AreEqual(0, GameEventHub.GetNestedRewardId(Entry("{\"kind\":\"single\",\"item\":\"1\",\"nested\":\"3\"}")));
                Assert.AreEqual(0, GameEventHub.GetNestedRewardId(Entry("{\"item\":\"9\",\"nested\":\"3\"}")));
                Assert.AreEqual(0, GameEventHub.GetNestedRewardId(null));
            }
        }

        [Test]
        public void ListsConvertAndCountsGrowOnlyForPresentItems()
        {
            var entries = new List<RewardEntry> { new RewardEntry { itemId = 3, count = 2 }, new RewardEntry { itemId = 4, count = 1 } };
            Assert.IsNull(GameEventHub.FindRewardEntry(null, 3));
            Assert.IsFalse(GameEventHub.AddRewardCount(entries, 5, 1));
            Assert.IsTrue(GameEventHub.AddRewardCount(entries, 4, 2));
            List<socket_struct.SocketStruct113> records;
            GameEventHub.ToItemCountList(entries, out records);
            Assert.AreEqual(new[] { 3, 2, 4, 3 }, records.SelectMany(r => new[] { r.Field1, r.Field2 }).ToArray());
        }

        [Test]
        public void ACopyWithoutARowGivesFalseAndTwoEmptyLists()
        {
            using (new TableSetScope())
            {
                List<RewardEntry> counted, single;
                Assert.IsFalse(GameEventHub.ExpandCopyReward(1, 1, out counted, out single, null));
                Assert.IsEmpty(counted);
                Assert.IsEmpty(single);
            }
        }
    }
}
