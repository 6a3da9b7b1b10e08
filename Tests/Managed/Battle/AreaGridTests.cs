using GameScripts.Battle;
using NUnit.Framework;
using UIKit;

namespace BattleTests
{
    [TestFixture]
    public class AreaGridTests
    {
        // (area text, rows, columns of its grid, refused)
        static readonly object[][] Cases =
        {
            new object[] { "{\"rows\":\"2\",\"columns\":\"5\"}", 2, 5, false },
            new object[] { "{\"rows\":1,\"columns\":1,\"total\":4}", 1, 1, false },
            new object[] { "{\"total\":4}", 0, 0, false },
            new object[] { "{\"rows\":\"3\"}", 0, 0, true },
            new object[] { "{\"columns\":\"3\"}", 0, 0, true },
            new object[] { "{\"rows\":\"0\",\"columns\":\"3\"}", 0, 0, true },
            new object[] { "{\"rows\":\"2\",\"columns\":\"-1\"}", 0, 0, true },
            new object[] { "{\"rows\":\"two\",\"columns\":\"3\"}", 0, 0, true },
            new object[] { "{\"rows\":\"2.5\",\"columns\":\"3\"}", 0, 0, true },
        };

        [TestCaseSource("Cases")]
        public void AnAreaHasAWholeGridOrNoneAndACountWithoutOneIsRefused(string text, int rows, int columns, bool refused)
        {
            using (var stage = new ActorStage(false))
            {
                ParamMap area = ParamText.ParseMap(text);
                AreaGrid grid = AreaGrid.Of(area);
                Assert.AreEqual(new[] { rows, columns }, new[] { grid.rows, grid.columns });
                Assert.AreEqual(rows > 0, grid.Present);
                Assert.AreEqual(refused, AreaGrid.Refused(area));
                Assert.AreEqual(refused ? 1 : 0, stage.Logged(AreaGrid.BadGridText), "a refusal is logged");
            }
        }

        [Test]
        public void NoAreaHasNoGridAndIsNotRefused()
        {
            using (var stage = new ActorStage(false))
            {
                Assert.IsFalse(AreaGrid.Of(null).Present);
                Assert.IsFalse(AreaGrid.Refused(null));
                Assert.IsEmpty(stage.log);
            }
        }
    }
}
