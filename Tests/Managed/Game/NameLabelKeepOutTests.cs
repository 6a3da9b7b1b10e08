// The side columns the town's name labels keep clear of, measured from their widgets under the
// interface root: a label under a left column moves right of it (and of the next column it then
// meets), one under a right column moves left of it, one clear of them or above them stays.
using GameScreenBench;
using GameScripts.Screens.Town;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class NameLabelKeepOutTests
    {
        // Two left columns side by side (x -240..-200 and -190..-150) and a right one (200..240),
        // each 100 high from y -50.
        static void Column(ScreenBench bench, string name, float centreX)
        {
            GameObject column = bench.Child(name);
            column.AddComponentOfType<NameLabelKeepOut>();
            UIImageWidget face = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(column));
            // The face's box hangs from its top left corner.
            face.TransformGetter().LocalPositionSetter(new Vector3(centreX - 20f, 50f, 0f));
            face.TransformGetter().LocalScaleSetter(new Vector3(40f, 100f, 1f));
        }

        [TestCase(-245f, 0f, -150f + NameLabelKeepOut.Gap, TestName = "under the outer left column it clears both")]
        [TestCase(-185f, 0f, -150f + NameLabelKeepOut.Gap, TestName = "under the inner left column")]
        [TestCase(195f, 0f, 200f - NameLabelKeepOut.Gap - 30f, TestName = "under the right column")]
        [TestCase(-100f, 0f, -100f, TestName = "clear of the columns")]
        [TestCase(-245f, 60f, -245f, TestName = "above the columns")]
        public void ALabelMovesSidewaysClearOfTheColumns(float left, float bottom, float shownLeft)
        {
            using (var bench = new ScreenBench())
            {
                Column(bench, "ranking menu", -220f);
                Column(bench, "growth menu", -170f);
                Column(bench, "second bar", 220f);
                NameLabelKeepOut.MeasureAll(bench.root.transform);
                var label = new Rect(left, bottom, 30f, 10f);
                Assert.AreEqual(shownLeft, left + NameLabelKeepOut.Shift(label), 0.01f);
            }
        }
    }
}
