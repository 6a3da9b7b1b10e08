// The feature list screen: pages of five led by the opened or last candidate, ceil(n/5) pages, the
// page buttons stopping at the ends, the described entry's detail (locked, closed, open) and action,
// the entries' badges by kind, the open-feature marker and the count badge, and a rebuild when the
// feature state changes.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Unlocks;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FeatureListTests
    {
        static GameEventHub Hub { get { return FeatureBench.Hub; } }

        // The list screen with its templates (kept inactive under the bench), enabled.
        static FeatureListView View(FeatureBench features)
        {
            ScreenBench bench = features.bench;
            GameObject templates = bench.Child("templates");
            templates.SetActive(false);
            GameObject entry = UIKitTools.AddChild(templates);
            var shown = entry.AddComponentOfType<FeatureListEntry>();
            shown.highlight = UIKitTools.AddChild(entry);
            shown.badge = UIKitTools.AddChild(entry);
            shown.badgeLabel = UIKitTools.AddWidget<UITextWidget>(entry);
            shown.levelLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(entry));
            shown.nameLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(entry));
            GameObject page = UIKitTools.AddChild(templates);
            page.AddComponentOfType<UISwipeDrag>();
            GameObject dot = UIKitTools.AddChild(templates);
            dot.AddComponentOfType<UITabButton>();

            GameObject holder = bench.Child(FeatureListView.ObjectName);
            holder.SetActive(false);
            var view = holder.AddComponentOfType<FeatureListView>();
            view.entryPrefab = entry;
            view.pagePrefab = page;
            view.dotPrefab = dot;
            view.pageContainer = UIKitTools.AddChild(holder);
            view.pageContainer.AddComponentOfType<UITabGroup>();
            view.dotParent = UIKitTools.AddChild(holder);
            view.detailButton = UIKitTools.AddChild(holder);
            RewardWidgets.Button(view.detailButton);
            view.previousButton = RewardWidgets.Button(UIKitTools.AddChild(holder));
            view.nextButton = RewardWidgets.Button(UIKitTools.AddChild(holder));
            view.firstDescription = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            view.secondDescription = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            view.thirdDescription = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            view.lockedMarker = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(holder));
            UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(view.lockedMarker.GameObjectGetter()));
            holder.SetActive(true);
            return view;
        }

        static FeatureListEntry Entry(FeatureListView view, int position) { return view.entries[position].GetComponent<FeatureListEntry>(); }

        static object[][] Listed(int count, int firstId = 1)
        {
            return Enumerable.Range(firstId, count).Select(id => FeatureBench.Row(id, 1, 1)).ToArray();
        }

        [Test]
        public void SevenListedFeaturesFillTwoPagesLedByTheLastCandidate()
        {
            object[][] rows = Listed(7).Concat(new[] { FeatureBench.Row(20, 1, 2), FeatureBench.Row(21, 1, 2) }).ToArray();
            using (var features = new FeatureBench(10, rows))
            {
                FeatureListView view = View(features);
                Assert.AreEqual(8, view.entries.Length);
                Assert.AreEqual(2, view.pageCount);
                Assert.AreEqual("entry 21", view.entries[0].name, "without open ids the last candidate leads");
                Assert.AreEqual(21, view.describedId);
                for (int i = 0; i < 8; i++)
                {
                    Assert.AreEqual(view.pages[i / 5].transform, view.entries[i].transform.parent, "entry " + i + "'s page");
                    Assert.AreEqual(new Vector3((i % 5) * 130f, 0f, 0f), ScreenBench.LocalPosition(view.entries[i]), "entry " + i);
                    Assert.AreEqual(i == 0, Entry(view, i).highlight.activeSelf, "entry " + i + "'s highlight");
                }
                Assert.AreEqual(new Vector3(680f, 0f, 0f), ScreenBench.LocalPosition(view.pages[1]));
                Assert.AreEqual(new[] { "page 0", "page 1" }, view.pages.Select(p => p.name).ToArray());
                var tabs = view.pageContainer.GetComponent<UITabGroup>();
                Assert.AreEqual(view.pages, tabs.Pages);
                Assert.AreEqual(new[] { "dot 0", "dot 1" }, tabs.tabs.Select(t => t.name).ToArray());
                Assert.AreEqual(1, tabs.tabs[1].GetComponent<UITabButton>().index);
                Assert.AreEqual(680, view.pages[1].GetComponent<UISwipeDrag>().PageWidth);
                Assert.AreEqual((9 - 5) * -130f + 20f, view.scrollLimit);
                Assert.IsFalse(view.previousButton.IsEnabled);
                Assert.IsTrue(view.nextButton.IsEnabled);

                // Opened, the first candidate leads; the rebuild follows the event and keeps two dots.
                Hub.featureState.openFeatureIds = new HashSet<int> { 20 };
                GameEventHub.RaiseFeatureStateChanged();
                Assert.AreEqual("entry 20", view.entries[0].name);
                Assert.AreEqual(2, view.dotParent.transform.childCount, "the old dots went with the old pages");
                Assert.AreEqual(2, view.pageContainer.transform.childCount);
            }
        }

        [Test]
        public void PagesAreCeilingOfPositionsOverFiveAndThePageButtonsStopAtTheEnds()
        {
            // listed features -> pages
            foreach (int[] c in new[] { new[] { 9, 2 }, new[] { 10, 3 }, new[] { 4, 1 }, new[] { 0, 1 } })
            {
                using (var features = new FeatureBench(10, Listed(c[0])))
                {
                    FeatureListView view = View(features);
                    Assert.AreEqual(c[1], view.pageCount, c[0] + " listed");
                    Assert.IsNull(view.entries[0], "no candidate: no leading entry");
                    Assert.AreEqual(c[1] > 1, view.nextButton.IsEnabled);
                    if (c[0] != 10)
                        continue;
                    var tabs = view.pageContainer.GetComponent<UITabGroup>();
                    view.NextPage();
                    view.NextPage();
                    Assert.AreEqual(2, view.currentPage);
                    Assert.IsFalse(view.nextButton.IsEnabled);
                    Assert.IsTrue(view.previousButton.IsEnabled);
                    view.NextPage();
                    Assert.AreEqual(2, view.currentPage, "next on the last page stays there");
                    Assert.AreEqual(2, tabs.Current);
                    view.PreviousPage();
                    view.PreviousPage();
                    view.PreviousPage();
                    Assert.AreEqual(0, view.currentPage);
                    Assert.AreEqual(0, tabs.Current);
                    Assert.IsFalse(view.previousButton.IsEnabled);
                    Assert.IsTrue(view.nextButton.IsEnabled);
                }
            }
        }

        [Test]
        public void TheDescribedEntryShowsItsDetailAndItsAction()
        {
            object[][] rows =
            {
                FeatureBench.Row(1, 10, 1, -1, 1, "ui/rewards/daily rewards", "", "opened"),
                FeatureBench.Row(2, 11, 1, -1, 0, "arena"),
                FeatureBench.Row(3, 5, 1, -1, 0, "dungeon", "", "opened"),
                FeatureBench.Row(4, 5, 2, -1, 1, "ui/items/bag window"),
            };
            using (var features = new FeatureBench(10, rows))
            {
                FeatureListView view = View(features);
                GameObject detail = view.detailButton;
                Assert.IsTrue(detail.activeSelf);
                Assert.IsTrue(detail.GetComponent<UIStateButton>().IsEnabled, "open: not waiting for any id");
                Assert.AreEqual("ui/items/bag window", detail.GetComponent<FeaturePanelLink>().target);
                Assert.AreEqual(94, GameEventHub.selectedFeatureTarget);

                GameObject.Find(FeatureListView.ObjectName).SendMessage(FeatureListView.SelectMessage, 2, UIMessages.DontRequireReceiver);
                Assert.IsFalse(detail.activeSelf, "level 11 is locked at 10");
                Assert.IsTrue(view.lockedMarker.GameObjectGetter().activeSelf);
                Assert.AreEqual(FixtureTexts.Text(9543, 11), view.lockedMarker.SearchComponentInChildren<UITextWidget>().GetText(),
                    "the marker says the level the feature waits for");
                Assert.IsNull(detail.GetComponent<FeaturePanelLink>(), "the other behaviour goes");
                var scene = detail.GetComponent<FeatureSceneLink>();
                Assert.AreEqual("arena", scene.target);
                Assert.IsTrue(scene.onRelease);
                Assert.AreEqual(10, scene.sceneKind);
                Assert.AreEqual(new[] { false, false, true, false }, Enumerable.Range(0, 4).Select(i => Entry(view, i).highlight.activeSelf).ToArray());
                Assert.AreEqual("first 2", view.firstDescription.GetText());
                Assert.AreEqual("third 2", view.thirdDescription.GetText());

                Entry(view, 1).OnClick();
                Assert.IsTrue(detail.activeSelf, "level 10 is open at 10");
                Assert.IsFalse(view.lockedMarker.GameObjectGetter().activeSelf);
                Assert.IsFalse(detail.GetComponent<UIStateButton>().IsEnabled, "waits for its id to open");
                Assert.AreEqual(1, view.describedId);
                Hub.featureState.openFeatureIds = new HashSet<int> { 1 };
                view.Select(1);
                Assert.IsTrue(detail.GetComponent<UIStateButton>().IsEnabled);

                Assert.AreEqual("Lv.11", Entry(view, 2).levelLabel.GetText());
                Assert.AreEqual(Color.Red, Entry(view, 2).levelLabel.GetColor(), "locked: red");
                Assert.AreNotEqual(Color.Red, Entry(view, 1).levelLabel.GetColor(), "at its level: not locked");
                Assert.AreEqual(0, Entry(view, 1).locked);
                Assert.AreEqual("feature 3", Entry(view, 3).nameLabel.GetText());
            }
        }

        [Test]
        public void EachBadgeKindShowsItsOwnCount()
        {
            using (var features = new FeatureBench(10, FeatureBench.Row(1, 1, 1)))
            {
                features.LevelRewards(1, 5, 10, 12);
                Hub.claimedLevelRewards.Add(5);
                FeatureState state = Hub.featureState;
                // badge kind, the state it shows, the label (null: hidden)
                var cases = new List<object[]>
                {
                    new object[] { 0, (System.Action)(() => { state.pendingCountA = 2; state.pendingCountB = 3; }), "5" },
                    new object[] { 0, (System.Action)(() => {}), null },
                    new object[] { 1, (System.Action)(() => state.pendingFlagA = true), "!" },
                    new object[] { 2, (System.Action)(() => state.pendingFlagA = true), null },
                    new object[] { 3, (System.Action)(() => state.pendingCountC = 4), "4" },
                    new object[] { 4, (System.Action)(() => {}), "2" },
                    new object[] { 4, (System.Action)(() => Hub.stateRecords.Add(new KeyedCount { key = 22, value = 0 })), null },
                    new object[] { 5, (System.Action)(() => state.pendingStateFlag = 1), "!" },
                    new object[] { 6, (System.Action)(() => Hub.pendingRecord.usedCount = 1), "!" },
                    new object[] { 7, (System.Action)(() => state.pendingCountA = 1), null },
                };
                foreach (object[] c in cases)
                {
                    Hub.featureState = state = new FeatureState();
                    Hub.pendingRecord = new PendingRecord();
                    Hub.stateRecords.Clear();
                    ((System.Action)c[1])();
                    Assert.AreEqual(c[2], FeatureBadges.Label((int)c[0], 10), "badge kind " + c[0]);
                }
                Hub.pendingRecord.usedCount = 1;
                Assert.IsNull(FeatureBadges.Label(6, 11), "above the player's level");
                Hub.stateRecords.Clear();
            }
        }

        [Test]
        public void TheMarkerAndTheCountBadgeFollowTheFeatureState()
        {
            using (var features = new FeatureBench(10, FeatureBench.Row(1, 5, 1), FeatureBench.Row(2, 20, 1)))
            {
                features.LevelRewards(1, 2, 30);
                GameObject markerHolder = features.bench.Child("marker holder");
                markerHolder.SetActive(false);
                var marker = markerHolder.AddComponentOfType<OpenFeatureMarker>();
                marker.marker = features.bench.Child("marker");
                markerHolder.SetActive(true);
                Assert.IsFalse(marker.marker.activeSelf, "no open ids");
                Hub.featureState.openFeatureIds = new HashSet<int> { 2 };
                GameEventHub.RaiseFeatureStateChanged();
                Assert.IsFalse(marker.marker.activeSelf, "open above the player's level");
                Hub.featureState.openFeatureIds.Add(1);
                GameEventHub.RaiseFeatureStateChanged();
                Assert.IsTrue(marker.marker.activeSelf);

                GameObject holder = features.bench.Child("count holder");
                holder.SetActive(false);
                var count = holder.AddComponentOfType<FeatureCountBadge>();
                count.badge = features.bench.Child("count");
                count.label = UIKitTools.AddWidget<UITextWidget>(features.bench.Child("count label"));
                Hub.featureState.claimableLevelRewardCount = 3;
                holder.SetActive(true);
                Assert.IsTrue(count.badge.activeSelf);
                Assert.AreEqual("3", count.label.GetText(), "state 22 absent: the claimable rewards count");

                GameEventHub.RaiseLevelRewardsChanged(true);
                Assert.AreEqual(2, Hub.featureState.claimableLevelRewardCount, "levels 1 and 2 reached");
                Hub.featureState.pendingCountA = 1;
                Hub.featureState.pendingCountC = 2;
                Hub.featureState.pendingFlagB = true;
                Hub.featureState.pendingStateFlag = 1;
                Hub.pendingRecord.usedCount = 1;
                GameEventHub.RaisePendingCountsChanged();
                Assert.AreEqual("7", count.label.GetText(), "1 + 2 + 1 + 1 + 2; the record waits for level 40");
                count.levelThreshold = 10;
                GameEventHub.RaisePendingStateChanged();
                Assert.AreEqual(8, count.total);

                Hub.featureState = new FeatureState();
                Hub.pendingRecord = new PendingRecord();
                Hub.stateRecords.Add(new KeyedCount { key = 22, value = 0 });
                GameEventHub.RaisePendingFlagsChanged();
                Assert.IsFalse(count.badge.activeSelf);
                Assert.AreEqual("", count.label.GetText());
                Hub.stateRecords.Clear();
                holder.SetActive(false);
                GameEventHub.RaiseLevelRewardsChanged(true);
                Assert.AreEqual(0, Hub.featureState.claimableLevelRewardCount, "no longer listening");
            }
        }
    }
}
