// The countdown dialog on the bench: whole seconds left, truncated, over the frame steps.
using GameScreenBench;
using GameScripts.Screens.Dialogs;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class CountdownDialogTests
    {
        ScreenBench bench;
        CountdownDialog dialog;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            GameObject holder = bench.Child("countdown");
            dialog = holder.AddComponentOfType<CountdownDialog>();
            dialog.titleLabel = bench.Child("title").AddComponentOfType<UITextWidget>();
            dialog.bodyLabel = bench.Child("body").AddComponentOfType<UITextWidget>();
            dialog.countdownLabel = bench.Child("line").AddComponentOfType<UITextWidget>();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        static string Line(int seconds) { return FixtureTexts.Text(CountdownDialog.CountdownText, seconds); }

        [Test]
        public void FiveAndAHalfSecondsCountDownByWholeSecondsAndStayAtZero()
        {
            dialog.Setup("title", "body", 5.9f);
            dialog.RefreshCountdown();
            Assert.AreEqual(new[] { "title", "body", Line(5) }, new[] { dialog.titleLabel.GetText(), dialog.bodyLabel.GetText(), dialog.countdownLabel.GetText() });
            dialog.Step(1f);
            Assert.AreEqual(Line(4), dialog.countdownLabel.GetText());
            dialog.Step(4.5f);
            Assert.AreEqual(Line(0), dialog.countdownLabel.GetText(), "the last second");
            dialog.Step(1f);
            dialog.Step(1f);
            Assert.AreEqual(Line(0), dialog.countdownLabel.GetText());
            Assert.IsTrue(dialog.GameObjectGetter() != null, "the end does not close the dialog");
        }

        [Test]
        public void ADialogWithoutSetupShowsZeroAndDoesNotCount()
        {
            ScriptedInput.Frames(3);
            Assert.AreEqual(Line(0), dialog.countdownLabel.GetText());
            Assert.AreEqual(0f, dialog.seconds);
        }

        [Test]
        public void ACloseButtonDestroysTheDialog()
        {
            GameObject holder = dialog.GameObjectGetter();
            dialog.OnCloseButton();
            ScriptedInput.Frame();
            Assert.IsTrue(holder == null);
        }
    }
}
