// The team lists keep one row highlighted: choosing a row hides the others' highlights, an index
// outside the rows (or the clearing call) leaves none, and a child without a row script is passed
// over yet still counts as a place in the list.
using GameScreenBench;
using GameScripts.Screens.Rooms;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class TeamListHighlightTests
    {
        // Three children under the holder: an option row, a plain object, an option row.
        static GameObject[] OptionRows(GameObject holder)
        {
            var marks = new GameObject[3];
            for (int i = 0; i < 3; i++)
            {
                GameObject child = UIKitTools.AddChild(holder);
                if (i == 1)
                    continue;
                var row = child.AddComponentOfType<TeamOptionRow>();
                row.highlight = UIKitTools.AddChild(child);
                marks[i] = row.highlight;
            }
            return marks;
        }

        static string Shown(GameObject[] marks)
        {
            string shown = "";
            foreach (GameObject mark in marks)
                shown += mark == null ? "-" : mark.activeSelf ? "1" : "0";
            return shown;
        }

        [Test]
        public void TheOptionListHighlightsOneRowAtATime()
        {
            using (var bench = new ScreenBench())
            {
                GameObject holder = bench.Child("options");
                var list = holder.AddComponentOfType<TeamOptionList>();
                list.container = holder.transform;
                GameObject[] marks = OptionRows(holder);
                foreach (var c in new[] { new { index = 0, shown = "1-0" }, new { index = 2, shown = "0-1" }, new { index = 1, shown = "0-0" },
                    new { index = 3, shown = "0-0" }, new { index = -1, shown = "0-0" } })
                {
                    list.Highlight(0);
                    list.Highlight(c.index);
                    Assert.AreEqual(c.shown, Shown(marks), "index " + c.index);
                }
                list.Highlight(2);
                list.ClearHighlight();
                Assert.AreEqual("0-0", Shown(marks), "cleared");
            }
        }

        [Test]
        public void TheRoomListSelectsOneRowAtATime()
        {
            using (var bench = new ScreenBench())
            {
                GameObject grid = bench.Child("rooms");
                var list = grid.AddComponentOfType<TeamRoomList>();
                list.grid = grid;
                var marks = new GameObject[2];
                for (int i = 0; i < 2; i++)
                {
                    var row = UIKitTools.AddChild(grid).AddComponentOfType<TeamRoomListRow>();
                    row.highlight = UIKitTools.AddChild(row.GameObjectGetter());
                    marks[i] = row.highlight;
                }
                list.Select(1);
                Assert.AreEqual("01", Shown(marks));
                list.Select(0);
                Assert.AreEqual("10", Shown(marks));
                list.ClearSelection();
                Assert.AreEqual("00", Shown(marks));
            }
        }
    }
}
