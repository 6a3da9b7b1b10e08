using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class StageRowReaderTests
    {
        static readonly string[] Columns = { "id", "map", "music", "extravalue", "goodstotal", "levelfactor" };

        static StageRowReader Reader(params object[] cells)
        {
            ExlTable table = TableFixtures.Indexed(Columns, cells);
            return new StageRowReader(table, table.GetRow((int)cells[0]));
        }

        [Test]
        public void PresentCellsAreReadAndAbsentOnesLeaveTheirFields()
        {
            using (var stage = new ActorStage(false))
            {
                StageRowReader reader = Reader(101, "mine", null, "12", 7, "1.5");
                string text;
                Assert.IsTrue(reader.Text("map", out text));
                Assert.AreEqual("mine", text);
                Assert.IsFalse(reader.Text("music", out text), "an empty cell");
                Assert.IsFalse(reader.Text(StageRowReader.AutoFightColumn, out text), "a column the table lacks");
                int extra = -1, goods = -1, autoFight = 4;
                float factor = 0f;
                reader.Int("extravalue", ref extra);
                reader.Int("goodstotal", ref goods);
                reader.Int(StageRowReader.AutoFightColumn, ref autoFight);
                reader.Float("levelfactor", ref factor);
                Assert.AreEqual(new[] { 12, 7, 4 }, new[] { extra, goods, autoFight });
                Assert.AreEqual(1.5f, factor, "read with the invariant decimal point under a German locale");
                Assert.IsEmpty(stage.log);
            }
        }

        [Test]
        public void ANumberCellThatDoesNotParseIsLoggedAndKeepsTheField()
        {
            using (var stage = new ActorStage(false))
            {
                StageRowReader reader = Reader(102, "mine", null, "many", "", "1,5");
                int extra = 3, goods = 9;
                float factor = 2f;
                reader.Int("extravalue", ref extra);
                reader.Int("goodstotal", ref goods);
                reader.Float("levelfactor", ref factor);
                Assert.AreEqual(new[] { 3, 9 }, new[] { extra, goods });
                Assert.AreEqual(2f, factor);
                CollectionAssert.AreEqual(new[]
                {
                    "Stage cell extravalue is no number: many",
                    "Stage cell goodstotal is no number: ",
                    "Stage cell levelfactor is no number: 1,5",
                }, stage.log);
            }
        }
    }
}
