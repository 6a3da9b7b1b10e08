// Badge labels' marker rules and the sliding panel's show, sync and open steps.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Screens.Menu;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class SlidingMenuTests
    {
        static BadgeLabel Badge(GameObject owner)
        {
            var badge = owner.AddComponentOfType<BadgeLabel>();
            badge.label = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            badge.marker = UIKitTools.AddChild(owner).transform;
            return badge;
        }

        static bool Marked(BadgeLabel badge) { return badge.marker.GameObjectGetter().active; }

        [Test]
        public void TheMarkerShowsForAPositiveCount()
        {
            using (var bench = new ScreenBench())
            {
                BadgeLabel badge = Badge(bench.Child("entry"));
                badge.SetTextAndBadge("Mail", 3);
                Assert.IsTrue(Marked(badge));
                Assert.AreEqual("Mail", badge.label.GetText());
                badge.SetTextAndBadge("Mail", 0);
                Assert.IsTrue(Marked(badge), "a count of 0 leaves the marker");
                badge.ShowIfPositive(0);
                Assert.IsFalse(Marked(badge));
                badge.ShowIfPositive(2);
                Assert.IsTrue(Marked(badge));
                badge.Clear();
                Assert.IsFalse(Marked(badge));
                Assert.AreEqual("", badge.label.GetText());
            }
        }

        [Test]
        public void ShowingThePanelReevaluatesTheMenusBadges()
        {
            using (var bench = new ScreenBench())
            {
                var panel = bench.Child("panel").AddComponentOfType<SlidingMenuPanel>();
                panel.SetShown(false);
                Assert.IsFalse(panel.IsShown(), "without the menu only the panel changes");

                GameObject menuObject = bench.Child(SlidingMenuPanel.MenuObjectName);
                BadgeLabel counted = Badge(bench.Child("counted")), empty = Badge(bench.Child("empty"));
                counted.count = 4;
                counted.ShowIfPositive(0);
                empty.ShowIfPositive(1);
                menuObject.AddComponentOfType<BadgeMenu>().entries = new[] { counted.GameObjectGetter(), null, empty.GameObjectGetter() };
                panel.SetShown(true);
                Assert.IsTrue(panel.IsShown());
                Assert.AreEqual(new[] { true, false }, new[] { Marked(counted), Marked(empty) });
            }
        }

        [Test]
        public void SyncAndOpenRunTheirCallbacks()
        {
            using (var bench = new ScreenBench())
            {
                var calls = new List<string>();
                var panel = bench.Child("panel").AddComponentOfType<SlidingMenuPanel>();
                panel.onSynced = () => calls.Add("synced " + panel.IsShown());
                panel.onOpened = () => calls.Add("opened at " + panel.GameObjectGetter().transform.LocalPositionGetter().x);
                panel.onSecond = () => calls.Add("second");
                panel.wantShown = true;
                panel.SyncShown();
                panel.wantShown = false;
                panel.SyncShown();
                CollectionAssert.AreEqual(new[] { "synced True", "synced False" }, calls, "the same state only calls back");

                calls.Clear();
                panel.positionC = new Vector3(100f, 0f, 0f);
                panel.duration = 0.5f;
                panel.Open();
                CollectionAssert.AreEqual(new[] { "opened at 0" }, calls, "at once, before the slide");
                Assert.IsTrue(panel.IsShown());
                for (int i = 0; i < 45; i++)
                    ScriptedInput.Frame();
                Assert.AreEqual(100f, panel.GameObjectGetter().transform.LocalPositionGetter().x, 0.01f, "the slide arrived");
                CollectionAssert.AreEqual(new[] { "opened at 0", "second" }, calls, "the opening slide finishes with NotifySecond");

                panel.positionA = new Vector3(-20f, 5f, 0f);
                panel.SlideToA();
                for (int i = 0; i < 45; i++)
                    ScriptedInput.Frame();
                Assert.AreEqual(-20f, panel.GameObjectGetter().transform.LocalPositionGetter().x, 0.01f);
                Assert.AreEqual("synced False", calls[calls.Count - 1], "a slide finishes with SyncShown (wanted hidden)");
                Assert.IsFalse(panel.IsShown());
            }
        }
    }
}
