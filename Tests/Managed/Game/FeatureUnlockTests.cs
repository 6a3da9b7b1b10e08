// The feature unlock list (a row per feature, locked below its level, its button leading to a
// scene or a panel) and the feature list panel (the features of its type below the player's level;
// a tapped entry opens its panel in the home scene, or records it and goes home, or enters its
// scene; actions outside the allowed panels and scenes are refused).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Unlocks;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FeatureUnlockTests
    {
        static GameEventHub Hub { get { return FeatureBench.Hub; } }

        static FeatureUnlockList UnlockList(FeatureBench features)
        {
            GameObject templates = features.bench.Child("templates");
            templates.SetActive(false);
            GameObject row = UIKitTools.AddChild(templates);
            var shown = row.AddComponentOfType<FeatureUnlockRow>();
            row.AddComponentOfType<UIDragObject>();
            shown.titleText = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(row));
            shown.levelText = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(row));
            shown.firstDescription = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(row));
            shown.secondDescription = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(row));
            shown.stateImage = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(row));
            shown.goButton = UIKitTools.AddChild(row);
            shown.goButton.AddComponentOfType<FeatureSceneLink>();
            shown.goButton.AddComponentOfType<FeaturePanelLink>();

            GameObject holder = features.bench.Child("unlock list");
            holder.SetActive(false);
            var list = holder.AddComponentOfType<FeatureUnlockList>();
            list.rowPrefab = row;
            list.rowGrid = UIKitTools.AddChild(holder);
            list.rowGrid.AddComponentOfType<UIGridLayout>();
            holder.SetActive(true);
            ScriptedInput.Frame();
            return list;
        }

        [Test]
        public void TheUnlockListDrawsLockedRowsAndPointsOpenOnesAtTheirFeature()
        {
            object[][] rows =
            {
                FeatureBench.Row(1, 10, 1, -1, 0, "arena"),
                FeatureBench.Row(2, 11, 1, -1, 1, "ui/items/bag window"),
                FeatureBench.Row(3, 3, 1, -1, 1, "ui/rewards/daily rewards"),
            };
            using (var features = new FeatureBench(10, rows))
            {
                FeatureUnlockList list = UnlockList(features);
                FeatureUnlockRow[] made = list.rowGrid.ComponentsInChildren<FeatureUnlockRow>(true);
                Assert.AreEqual(3, made.Length);
                Assert.AreEqual(new[] { 0, 1, 0 }, made.Select(r => r.rowState).ToArray(), "level 10 is open at 10");
                FeatureUnlockRow open = made[0], locked = made[1];
                Assert.AreEqual("feature 1", open.titleText.GetText());
                Assert.AreEqual("10", open.levelText.GetText());
                Assert.AreEqual("second 1", open.secondDescription.GetText());
                Assert.IsFalse(open.stateImage.GameObjectGetter().activeSelf);
                Assert.IsTrue(open.goButton.activeSelf);
                Assert.AreEqual(FeatureUnlockRow.ButtonPrefix + "1", open.goButton.name);
                var scene = open.goButton.GetComponent<FeatureSceneLink>();
                Assert.AreEqual(new object[] { "arena", true, 10 }, new object[] { scene.target, scene.onRelease, scene.sceneKind });
                Assert.AreEqual("", open.goButton.GetComponent<FeaturePanelLink>().target, "kind 0 leaves the panel link");
                Assert.AreEqual(list.GameObjectGetter(), open.listOwner);
                Assert.AreEqual(list.rowGrid.transform, open.GetComponent<UIDragObject>().target);

                Assert.AreEqual(Color.Red, locked.levelText.GetColor());
                Assert.AreEqual(FeatureUnlockRow.LockedSprite, locked.stateImage.GetSpriteName());
                Assert.IsFalse(locked.goButton.activeSelf, "no button while locked");
                Assert.AreEqual("ui/items/bag window", locked.goButton.GetComponent<FeaturePanelLink>().target);
            }
            using (var features = new FeatureBench(10))
                Assert.AreEqual(0, UnlockList(features).rowGrid.transform.childCount, "an empty table builds no rows");
        }

        sealed class PanelBench : System.IDisposable
        {
            public readonly FeatureBench features;
            public readonly FeatureListPanel panel;
            public readonly WindowStack stack;
            public readonly List<string> loaded = new List<string>();
            readonly System.Action<string> loaderBefore = GameEventHub.levelLoader;
            readonly System.Func<string> sceneBefore = FeatureListPanel.loadedScene;

            public PanelBench(string scene, params object[][] rows)
            {
                features = new FeatureBench(10, rows);
                GameEventHub.levelLoader = loaded.Add;
                FeatureListPanel.loadedScene = () => scene;
                stack = features.bench.root.AddComponentOfType<WindowStack>();
                GameObject templates = features.bench.Child("templates");
                templates.SetActive(false);
                GameObject entry = UIKitTools.AddChild(templates);
                var shown = entry.AddComponentOfType<FeatureEntry>();
                entry.AddComponentOfType<UIDragObject>();
                shown.titleLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(entry));
                shown.infoLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(entry));
                shown.entryButton = UIKitTools.AddChild(entry);
                shown.entryButton.AddComponentOfType<UIButtonMessage>().functionName = "OnEntryTap";

                GameObject holder = features.bench.Child("feature panel");
                holder.SetActive(false);
                panel = holder.AddComponentOfType<FeatureListPanel>();
                panel.entryPrefab = entry;
                panel.parent = UIKitTools.AddChild(holder);
                holder.SetActive(true);
                ScriptedInput.Frame();
                Hub.featureState.featureListOpen = true;
            }

            public FeatureEntry[] Entries() { return panel.parent.ComponentsInChildren<FeatureEntry>(true); }

            public void Tap(int id) { panel.OnEntryTap(Entries().Single(e => e.featureId == id).entryButton); }

            public bool PanelGone()
            {
                ScriptedInput.Frame();
                return panel == null;
            }

            public void Dispose()
            {
                GameEventHub.levelLoader = loaderBefore;
                FeatureListPanel.loadedScene = sceneBefore;
                Hub.pendingWindow.Clear();
                features.Dispose();
            }
        }

        static readonly object[][] PanelRows =
        {
            FeatureBench.Row(1, 9, 1, -1, -1, "", "panel:ui/rewards/daily rewards"),
            FeatureBench.Row(2, 10, 1, -1, -1, "", "panel:ui/items/bag window"),
            FeatureBench.Row(3, 9, 2, -1, -1, "", "panel:ui/items/bag window"),
            FeatureBench.Row(4, 1, 1, -1, -1, "", "panel:ui/rewards/level reward book,3"),
            FeatureBench.Row(5, 1, 1, -1, -1, "", "scene:" + GameEventHub.HomeSceneName),
            FeatureBench.Row(6, 1, 1, -1, -1, "", "panel:ui/secret/cheats"),
            FeatureBench.Row(9, 1, 1, -1, -1, "", "scene:dungeon"),
        };

        [Test]
        public void ThePanelListsItsTypeBelowThePlayersLevel()
        {
            using (var bench = new PanelBench(GameEventHub.HomeSceneName, PanelRows))
            {
                FeatureEntry[] entries = bench.Entries();
                Assert.AreEqual(new[] { 1, 4, 5, 6 }, entries.Select(e => e.featureId).ToArray(),
                                "level 10 is not below 10, type 2 is another list, id 9 is past the row count");
                Assert.AreEqual("feature 4", entries[1].titleLabel.GetText());
                Assert.AreEqual("first 4", entries[1].infoLabel.GetText());
                Assert.AreEqual(bench.panel.GameObjectGetter(), entries[1].entryButton.GetComponent<UIButtonMessage>().targets.Single());
                Assert.AreEqual(bench.panel.parent.transform, entries[1].GetComponent<UIDragObject>().target);
                Assert.AreEqual(entries.Last().GameObjectGetter(), bench.panel.lastEntryObject);
            }
        }

        [Test]
        public void ATappedPanelActionOpensItsWindowInTheHomeScene()
        {
            // feature id -> the window opened, the argument left, the panel gone
            var cases = new[]
            {
                new object[] { 1, "ui/rewards/daily rewards", "", true },
                new object[] { 4, "ui/rewards/level reward book", "3", true },
                new object[] { 6, null, "", false },
            };
            foreach (object[] c in cases)
            {
                using (var bench = new PanelBench(GameEventHub.HomeSceneName, PanelRows))
                {
                    bench.Tap((int)c[0]);
                    string label = "feature " + c[0];
                    Assert.IsFalse(Hub.featureState.featureListOpen, label);
                    Assert.AreEqual(c[1] != null ? 1 : 0, bench.stack.windows.Count, label);
                    Assert.AreEqual(c[2], bench.stack.panelArgument, label);
                    Assert.AreEqual((bool)c[3], bench.PanelGone(), label);
                    Assert.IsNull(Hub.pendingWindow.windowName, label + ": nothing waits");
                    Assert.AreEqual(0, bench.loaded.Count, label + ": no scene change");
                }
            }
        }

        [Test]
        public void APanelActionElsewhereGoesHomeAndASceneActionEntersItsScene()
        {
            using (var bench = new PanelBench("arena", PanelRows))
            {
                bench.Tap(4);
                Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, bench.loaded.ToArray());
                Assert.AreEqual(GameEventHub.HomeSceneName, Hub.targetSceneName);
                Assert.AreEqual("ui/rewards/level reward book", Hub.pendingWindow.windowName);
                Assert.AreEqual(new object[] { "ui/rewards/level reward book", "3" }, Hub.pendingWindow.arguments);
                Assert.AreEqual(0, bench.stack.windows.Count);
                Assert.IsFalse(bench.PanelGone(), "the panel stays until the scene changes");

                bench.Tap(5);
                Assert.AreEqual(new[] { GameEventHub.LoadingSceneName, GameEventHub.LoadingSceneName }, bench.loaded.ToArray());
                Assert.AreEqual(GameEventHub.HomeSceneName, Hub.targetSceneName);
                Assert.AreEqual(10, Hub.currentScene);
                Assert.IsTrue(bench.PanelGone());
            }
        }
    }
}
