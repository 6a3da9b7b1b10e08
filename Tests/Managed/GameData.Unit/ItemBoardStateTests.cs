// The item board on plain mono over the sample's board table: the palette's edges, records and
// values (more values than records), item views, and server groups appended and updated by key.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData;
using NUnit.Framework;
using TarnuEngine;

namespace GameDataTests
{
    [TestFixture]
    public class ItemBoardStateTests
    {
        [TestCase(-1)]
        [TestCase(0)]
        [TestCase(8)]
        public void PaletteEdgesAreWhite(int index)
        {
            Color colour = new ItemBoardState().GetPaletteColour(index);
            Assert.AreEqual(new[] { 1f, 1f, 1f, 0.8f }, new[] { colour.r, colour.g, colour.b, colour.a });
        }

        [Test]
        public void PaletteColoursAreBytesOver255()
        {
            Color colour = new ItemBoardState().GetPaletteColour(7);
            Assert.AreEqual(new[] { 200 / 255f, 34 / 255f, 224 / 255f, 0.8f }, new[] { colour.r, colour.g, colour.b, colour.a });
        }

        [Test]
        public void RecordsTakeValuesByPositionAndExtraValuesAreDropped()
        {
            using (new SampleItemTables())
            {
                var board = new ItemBoardState();
                board.Initialise(new List<int> { 4, 5 }, new List<int> { 5001, 999999 });
                Assert.AreEqual(3, board.records.Count);
                Assert.AreEqual(new[] { 4, 5, 0 }, board.records.Cast<ItemBoardRecord>().Select(r => r.serverValue).ToArray());
                Assert.AreEqual("Arena", board.GetRecordAt(1).GetTitle());
                Assert.AreEqual(10, board.GetRecordAt(2).GetValue());
                Assert.IsNull(board.GetRecordAt(3));
                Assert.IsNull(board.GetRecordAt(-1));
                Assert.AreEqual(5001, board.GetItemAt(0).GetId());
                Assert.IsNotNull(board.GetItemAt(1), "an unknown id still gives an (unbound) view");
                Assert.IsNull(board.GetItemAt(2));

                board.ApplyValues(new List<int> { 9, 8, 7, 6, 5 }, new List<int>());
                Assert.AreEqual(new[] { 9, 8, 7 }, board.records.Cast<ItemBoardRecord>().Select(r => r.serverValue).ToArray());
                Assert.AreEqual(0, board.items.Count);
            }
        }

        static ItemBoardServerGroup Group(int key, int value, params int[] itemIds)
        {
            var group = new ItemBoardServerGroup { key = key, value = value };
            foreach (int id in itemIds)
                group.entries.Add(new ItemBoardEntry { itemId = id, firstValue = 2, current = 150, level = 4, valueC = 3, valueD = 1 });
            return group;
        }

        [Test]
        public void GroupsAppendAndTakeValuesByKey()
        {
            using (new SampleItemTables())
            {
                var board = new ItemBoardState();
                board.LoadGroups(new[] { Group(1, 10, 3001), Group(2, 20) });
                board.LoadGroups(new[] { Group(1, 30, 5001) });
                Assert.AreEqual(new[] { 1, 2, 1 }, board.GetGroups().Cast<ItemBoardGroup>().Select(g => g.key).ToArray());

                var grown = board.GetGroups().Cast<ItemBoardGroup>().First().members.Single();
                Assert.AreEqual(new object[] { 4, 150L, 800L, true }, new object[] { grown.growthState.level, grown.growthState.current, grown.growthState.needed, grown.growthState.hasServerData });

                board.UpdateGroupValues(new[] { new KeyValuePair<int, int>(1, 99), new KeyValuePair<int, int>(5, 1) });
                Assert.AreEqual(new[] { 99, 20, 99 }, board.GetGroups().Cast<ItemBoardGroup>().Select(g => g.value).ToArray());
                Assert.AreEqual(0, board.IsStateSet());
                board.State = 3;
                Assert.AreEqual(-1, board.IsStateSet());
            }
        }
    }
}
