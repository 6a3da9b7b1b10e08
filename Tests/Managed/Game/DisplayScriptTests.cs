// The small display scripts on the bench: the label-and-value row and the two-way scale.
using GameScreenBench;
using GameScripts.Widgets;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    // Counts the scale-out's end.
    public class ScaledOutLog : MonoBehaviour
    {
        public int ended;
        public void OnScaledOut() { ended++; }
    }

    [TestFixture]
    public class DisplayScriptTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }

        [TearDown] public void Close() { bench.Dispose(); }

        [Test]
        public void ARowSetsItsLabelsAndANullTitleLeavesItsLabel()
        {
            var row = bench.Child("row").AddComponentOfType<TitleValueRow>();
            row.labelText = bench.Child("label").AddComponentOfType<UITextWidget>();
            row.valueText = bench.Child("value").AddComponentOfType<UITextWidget>();
            row.Set("Gold", "40");
            row.Set(null, "50");
            Assert.AreEqual(new[] { "Gold", "50" }, new[] { row.labelText.GetText(), row.valueText.GetText() });
            row.SetShown(false);
            Assert.IsFalse(row.IsShown());
        }

        [Test]
        public void TheScaleGoesInAndOutAndAnnouncesTheEndOfTheWayOut()
        {
            GameObject holder = bench.Child("pop");
            var log = holder.AddComponentOfType<ScaledOutLog>();
            var pop = holder.AddComponentOfType<ScalePopScript>();
            pop.inScale = new Vector3(3f, 3f, 1f);
            pop.inDuration = 0.1f;
            pop.outScale = new Vector3(0.5f, 0.5f, 1f);
            pop.outDuration = 0.1f;
            pop.PlayPop();
            ScriptedInput.Frames(12);
            Assert.AreEqual(3f, holder.transform.LocalScaleGetter().x, 1e-4f);
            Assert.AreEqual(0, log.ended);
            pop.PlayOut();
            ScriptedInput.Frames(12);
            Assert.AreEqual(0.5f, holder.transform.LocalScaleGetter().x, 1e-4f);
            Assert.AreEqual(1, log.ended);
        }
    }
}
