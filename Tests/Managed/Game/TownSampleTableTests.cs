// The sample data's tables of the town and map screens, read through their loaders: the NPC
// function levels, the progress map's pages, nodes and attribute names, and the stage walk's
// stages with paths on the board.
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.ProgressMap;
using GameScripts.GameData.StageWalk;
using GameScripts.GameData.Town;
using NUnit.Framework;

namespace GameTests
{
    [TestFixture]
    public class TownSampleTableTests
    {
        [Test]
        public void TheSampleTablesGiveLevelsMapPagesAndStagePaths()
        {
            using (new ScreenBench())
            {
                Assert.AreEqual(10, TownTables.Instance.RequiredLevel(2));
                Assert.AreEqual(0, TownTables.Instance.RequiredLevel(99), "no row: no level");

                var book = new ProgressMapBook();
                book.LoadTables();
                Assert.AreEqual(2, book.pages.Count);
                Assert.AreEqual(new[] { 1, 2, 3, 4, 5 }, book.nodes.Select(n => n.GetId()).ToArray());
                Assert.AreEqual(1, book.GetNextNodeId(1));
                book.MarkLit(1, 2);
                Assert.AreEqual(3, book.GetNextNodeId(1));
                book.MarkLit(1, 3);
                Assert.AreEqual(ProgressMapBook.NoNode, book.GetNextNodeId(1), "page 1 complete");
                Assert.AreEqual("Guard", GameScripts.Screens.ProgressMap.ProgressMapPanel.GetAttributeName(2));

                var walk = new StageWalkModel();
                for (int stage = StageWalkModel.FirstStage; stage < StageWalkModel.FirstStage + StageWalkModel.StageCount; stage++)
                {
                    Assert.AreEqual(StageWalkModel.MaxPathSteps, walk.BuildPath(stage).Count, "stage " + stage);
                    Assert.IsNotEmpty(walk.StageName(stage));
                }
                Assert.AreEqual(0, walk.BuildPath(999).Count, "no stage, no path");
            }
        }
    }
}
