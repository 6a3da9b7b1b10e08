// The level reward screen's tab buttons: the panels they switch, the second panel's opened message
// sent once, the next-level lines hidden from the last level on, and a button of another key.
using GameScreenBench;
using GameScripts.Screens.Rewards;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    public class SecondPanelOpenedCounter : MonoBehaviour
    {
        public int opened;

        void OnSecondPanelOpened() { opened++; }
    }

    [TestFixture]
    public class RewardTabButtonTests
    {
        ScreenBench bench;
        GameObject first, second;
        UITextWidget nextLine, missingLine;
        SecondPanelOpenedCounter target;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            ScreenBench.Hub.ResetState();
            first = bench.Child("book");
            second = bench.Child("second panel");
            second.SetActive(false);
            nextLine = RewardWidgets.Text(bench, "next level");
            missingLine = RewardWidgets.Text(bench, "missing points");
            target = bench.Child("target").AddComponentOfType<SecondPanelOpenedCounter>();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        RewardTabButton Tab(string key)
        {
            var tab = bench.Child("tab " + key).AddComponentOfType<RewardTabButton>();
            tab.tabKey = key;
            tab.firstPanel = first;
            tab.secondPanel = second;
            tab.messageTarget = target.GameObjectGetter();
            tab.maxLevelHidden1 = nextLine;
            tab.maxLevelHidden2 = missingLine;
            return tab;
        }

        [Test]
        public void TheSecondTabOpensItsPanelAndTellsTheTargetOnce()
        {
            RewardTabButton tab = Tab(RewardTabButton.SecondTabKey);
            tab.OnClick();
            tab.OnClick();
            Assert.AreEqual(1, target.opened);
            Assert.IsTrue(second.activeSelf);
            Assert.IsFalse(first.activeSelf);
            Tab(RewardTabButton.FirstTabKey).OnClick();
            Assert.IsTrue(first.activeSelf);
            Assert.IsFalse(second.activeSelf);
            tab.OnClick();
            Assert.AreEqual(2, target.opened, "opened again after the first tab");
        }

        [Test]
        public void TheFirstTabHidesTheNextLevelLinesFromTheLastLevelOn()
        {
            RewardTabButton tab = Tab(RewardTabButton.FirstTabKey);
            ScreenBench.Hub.levelRecord.level = 11;
            tab.OnClick();
            Assert.AreEqual(new[] { true, true }, new[] { nextLine.GameObjectGetter().activeSelf, missingLine.GameObjectGetter().activeSelf });
            ScreenBench.Hub.levelRecord.level = 12;
            tab.OnClick();
            Assert.AreEqual(12, tab.level);
            Assert.AreEqual(new[] { false, false }, new[] { nextLine.GameObjectGetter().activeSelf, missingLine.GameObjectGetter().activeSelf });
        }

        [Test]
        public void AButtonOfAnotherKeyDoesNothing()
        {
            Tab("other").OnClick();
            Assert.AreEqual(new[] { true, false }, new[] { first.activeSelf, second.activeSelf });
            Assert.AreEqual(0, target.opened);
        }
    }
}
