// The guide window on the guide manager's scene: guide 20 is a window guide whose next record, 21,
// points at "GuideTarget" (no state button) with the second hint bubble. A frame is every
// window's Update under the fixture's frame count.
using GameScripts.GameData.Guides;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameDataEngineTests
{
    public partial class GuidePopUpManagerTests
    {
        GuideWindow MakeWindow(string name)
        {
            GuideWindow window = Make(name).AddComponentOfType<GuideWindow>();
            window.windowPanel = Make("GuideWindow");
            window.windowText = window.windowPanel.AddComponentOfType<UITextWidget>();
            window.pointer = Make("GuidePointer");
            window.hintText = window.pointer.AddComponentOfType<UITextWidget>();
            window.hintBubbles = new[] { Make("BubbleA"), Make("BubbleB"), Make("BubbleC") };
            window.highlight = Make("GuideHighlight");
            foreach (GameObject part in new[] { window.windowPanel, window.pointer, window.highlight })
                part.SetActive(false);
            return window;
        }

        [Test]
        public void AWindowGuideThenItsPointerThenTheEnd()
        {
            GuideWindow window = MakeWindow("GuideHost");
            GameObject target = Make("GuideTarget");
            target.transform.PositionSetter(new Vector3(3f, 4f, 0f));
            Guides.ShowGuide(20);
            Assert.IsTrue(window.windowPanel.activeSelf);
            Assert.AreEqual("Main {0}", window.windowText.GetText(), "the main text of the guide text its key names");
            Assert.IsTrue(Guides.guideWindowOpen);

            window.Close();
            Assert.IsFalse(window.windowPanel.activeSelf);
            Assert.IsFalse(Guides.guideWindowOpen);
            Assert.IsTrue(window.pointer.activeSelf, "the next record points at its target");
            Assert.AreEqual(new Vector3(3f, 4f, 0f), window.pointer.transform.PositionGetter());
            CollectionAssert.AreEqual(new[] { false, true, false }, new[] { window.hintBubbles[0].activeSelf, window.hintBubbles[1].activeSelf, window.hintBubbles[2].activeSelf });
            Assert.AreEqual("Tap here", window.hintText.GetText());

            int ended = 0;
            Guides.GuideSequenceEnded += () => ended++;
            window.Continue();
            Assert.AreEqual(1, ended);
            Assert.IsFalse(window.pointer.activeSelf);
            Assert.IsNull(window.current);
            window.Continue();
            Assert.AreEqual(1, ended, "nothing to go on with");
        }

        static void Frame(params GuideWindow[] windows)
        {
            foreach (GuideWindow window in windows)
                window.SendMessage("Update", null, GuidePopUpManager.RequireReceiver);
        }

        [Test]
        public void AFrameRunsTheSchedulerOnceAndShowsTheHighlightOutsideTheWindow()
        {
            GuideWindow window = MakeWindow("GuideHost"), second = Make("SecondHost").AddComponentOfType<GuideWindow>();
            Guides.tipsRunning = true;
            Guides.currentTipId = 1;
            Guides.tipTimer = 1.0f;
            Guides.highlightValue = 4;
            frame = 7;
            Frame(window, second);
            Assert.AreEqual(0.4f, Guides.tipTimer, 1e-4f, "one scheduler step of 0.6 s for two windows");
            Assert.IsTrue(window.highlight.activeSelf);

            Guides.guideWindowOpen = true;
            frame = 8;
            Frame(window);
            Assert.IsFalse(window.highlight.activeSelf, "the open window hides the highlight");
            Guides.tipsRunning = false;
            Guides.currentTipId = -1;
            Guides.highlightValue = 0;
            Guides.guideWindowOpen = false;
        }

        [Test]
        public void ADisabledWindowNoLongerHearsTheGuides()
        {
            GuideWindow window = MakeWindow("GuideHost");
            window.enabled = false;
            Guides.ShowGuide(20);
            Assert.IsFalse(window.windowPanel.activeSelf);
            Assert.AreEqual(20, Guides.currentGuideId, "without a window the guide stays current");
        }
    }
}
