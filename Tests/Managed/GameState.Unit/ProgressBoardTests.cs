// The progress board on plain mono, with table No. 73 built here.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameState;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class ProgressBoardTests
    {
        static ProgressEntry Entry(int id, int progress, int goal, int orderKey)
        {
            return new ProgressEntry { id = id, progress = progress, goal = goal, orderKey = orderKey, extra = 9 };
        }

        static ProgressBoard Loaded(out List<string> raised)
        {
            var board = new ProgressBoard();
            board.Load(100, new List<ProgressEntry> { Entry(5, 0, 4, 5), Entry(1, 4, 4, 1), Entry(3, 2, 4, 3) },
                       new List<ProgressMilestone> { new ProgressMilestone { id = 1, value = 1 }, new ProgressMilestone { id = 2, value = 0 }, new ProgressMilestone { id = 3, value = 2 } });
            var log = new List<string>();
            board.AddMilestoneChanged(id => log.Add("milestone " + id));
            board.AddBoardChanged(() => log.Add("board"));
            raised = log;
            return board;
        }

        [Test]
        public void UnfinishedEntriesComeFirstByOrderKeyAndEqualKeysCompareEqual()
        {
            List<string> raised;
            ProgressBoard board = Loaded(out raised);
            CollectionAssert.AreEqual(new[] { 3, 5, 1 }, board.entries.Select(e => e.id).ToArray());
            Assert.AreEqual(0, ProgressBoard.CompareEntries(Entry(1, 0, 2, 4), Entry(2, 1, 2, 4)));
            Assert.AreEqual(0, ProgressBoard.CompareEntries(Entry(1, 2, 2, 4), Entry(2, 2, 2, 4)));
            Assert.AreEqual(1, ProgressBoard.CompareEntries(Entry(1, 2, 2, 0), Entry(2, 0, 2, 9)));
            CollectionAssert.IsEmpty(raised, "loading raises nothing");
        }

        [Test]
        public void EntryUpdatesMovePointsByThePointValueOfTableSeventyThree()
        {
            using (var tables = new TableSetScope())
            using (var scope = new HubScope())
            {
                TableSetScope.Set.configTable073 = TableFixtures.Indexed(new[] { "id", "column2", "points" }, new object[] { 3, "x", 10 }, new object[] { 5, "y", "not a number" });
                ExlColumnIndexes.ResolveAll();
                List<string> raised;
                ProgressBoard board = Loaded(out raised);
                board.UpdateEntry(new ProgressEntryUpdate { id = 3, progress = 5, goal = 6 });
                Assert.AreEqual(130, board.points);
                board.UpdateEntry(new ProgressEntryUpdate { id = 3, progress = 2, goal = 6 });
                Assert.AreEqual(100, board.points, "a drop takes points away");
                Assert.AreEqual(0, board.FindEntry(3).extra);
                board.UpdateEntry(new ProgressEntryUpdate { id = 5, progress = 4, goal = 4 });
                Assert.AreEqual(100, board.points, "no point value: no points");
                Assert.AreEqual(1, scope.logged.Count);
                CollectionAssert.AreEqual(new[] { 3, 1, 5 }, board.entries.Select(e => e.id).ToArray(), "sorted again");
                board.UpdateEntry(new ProgressEntryUpdate { id = 99, progress = 1, goal = 1 });
                CollectionAssert.AreEqual(new[] { "board", "board", "board", "board" }, raised);
            }
        }

        [Test]
        public void MilestonesAndClear()
        {
            List<string> raised;
            ProgressBoard board = Loaded(out raised);
            Assert.AreEqual(3, board.GetLastReachedMilestone());
            board.UpdateMilestone(new ProgressMilestoneUpdate { id = 3, value = 0 });
            board.UpdateMilestone(new ProgressMilestoneUpdate { id = 8, value = 1 });
            Assert.AreEqual(1, board.GetLastReachedMilestone());
            CollectionAssert.AreEqual(new[] { "milestone 3", "board", "milestone 8", "board" }, raised);

            List<ProgressEntry> entries = board.entries;
            board.Clear();
            Assert.AreEqual(0, board.points);
            Assert.AreSame(entries, board.entries);
            CollectionAssert.IsEmpty(board.entries);
            Assert.AreEqual(0, board.GetLastReachedMilestone());
            board.UpdateMilestone(new ProgressMilestoneUpdate { id = 1, value = 1 });
            Assert.AreEqual(6, raised.Count, "the handlers stay after Clear");
        }
    }
}
