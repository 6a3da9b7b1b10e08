// The small unlock scripts: the feature tabs' marks and label styles (7 as the last tab), the
// training claim opener by the points the server keeps (12701), the confirm popup's one 12702 and
// the hub's next stage on its answer, the pending badge over the bonus-state records, and the
// three-panel arranger's modes.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Unlocks;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class PendingClaimTests
    {
        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [Test]
        public void ATabShowsItsOwnMarkAndTheHeaderStylesTheLabelsByItsPattern()
        {
            using (var bench = new ScreenBench())
            {
                GameObject holder = bench.Child("tab header");
                holder.SetActive(false);
                var header = holder.AddComponentOfType<FeatureTabHeader>();
                GameObject row = UIKitTools.AddChild(holder);
                header.tabs = Enumerable.Range(0, 4).Select(i => UIKitTools.AddChild(row).AddComponentOfType<FeatureTabButton>()).ToArray();
                header.marks = Enumerable.Range(0, 4).Select(i => (Component)UIKitTools.AddChild(holder).transform).ToArray();
                foreach (int i in Enumerable.Range(0, 4))
                    header.tabs[i].mark = header.marks[i];
                header.labels = Enumerable.Range(0, 6).Select(i => UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder))).ToArray();
                holder.SetActive(true);
                ScriptedInput.Frame();
                Assert.AreEqual(new[] { 0, 1, 2, 3 }, header.tabs.Select(t => t.index).ToArray());

                string a = FeatureTabHeader.StyleA, b = FeatureTabHeader.StyleB;
                // tab index -> the label styles, the label text's tab
                var cases = new[]
                {
                    new object[] { 0, new[] { a, a, a, a, a, a }, 0 },
                    new object[] { 1, new[] { b, a, b, a, a, b }, 1 },
                    new object[] { 2, new[] { b, b, a, a, b, b }, 2 },
                    new object[] { 3, new[] { b, b, b, b, b, b }, 3 },
                    new object[] { 7, new[] { b, b, b, b, b, b }, 3 },
                };
                foreach (object[] c in cases)
                {
                    foreach (Component mark in header.marks)
                        mark.GameObjectGetter().SetActive(true);
                    header.SelectTab((int)c[0]);
                    int tab = (int)c[2];
                    string text = FeatureTabHeader.LabelTexts[tab];
                    Assert.AreEqual(((string[])c[1]).Select(style => string.Format(style, text)).ToArray(),
                                    header.labels.Select(l => l.GetText()).ToArray(), "tab " + c[0]);
                    Assert.AreEqual(Enumerable.Range(0, 4).Select(i => i == tab).ToArray(),
                                    header.marks.Select(m => m.GameObjectGetter().activeSelf).ToArray(), "tab " + c[0] + "'s marks");
                }

                foreach (Component mark in header.marks)
                    mark.GameObjectGetter().SetActive(false);
                header.tabs[1].OnTap();
                Assert.AreEqual(new[] { false, true, false, false }, header.marks.Select(m => m.GameObjectGetter().activeSelf).ToArray(),
                                "the tapped tab shows its own mark; selecting shows none");
                Assert.AreEqual(string.Format(b, FeatureTabHeader.LabelTexts[1]), header.labels[0].GetText());
                header.tabs[1].HideMark();
                Assert.IsFalse(header.marks[1].GameObjectGetter().activeSelf);
            }
        }

        [Test]
        public void TheOpenerShowsTheClaimPopupOnlyWithPointsAndItsConfirmationSendsOne12702()
        {
            var loaded = new List<string>();
            System.Action<string> loaderBefore = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loaded.Add;
            try
            {
                using (var bench = new ScreenBench())
                using (BenchServer server = bench.StartServer())
                {
                    server.Connect();
                    Hub.selfInfo = new SocketStruct102 { Field1 = 5, Field3 = 10 };
                    if (Hub.modelL == null)
                        Hub.modelL = new ModelL();
                    var opener = bench.Child("opener").AddComponentOfType<WindowOrMainSceneOpener>();
                    opener.parent = bench.Child("popup parent");
                    GameObject template = bench.Child("popup template");
                    template.SetActive(false);
                    template.AddComponentOfType<ConfirmRequestPopup>();
                    opener.popupPrefab = template;

                    foreach (int points in new[] { 0, -2 })
                    {
                        Hub.roleTraining.points = points;
                        opener.Open();
                        Assert.AreEqual(GameEventHub.HomeSceneName, Hub.targetSceneName, points + " points");
                        Assert.AreEqual(0, opener.parent.transform.childCount, points + " points");
                    }
                    Assert.AreEqual(2, loaded.Count);

                    server.Trigger(912701);
                    Assert.IsTrue(server.Pump(() => Hub.roleTraining.points == 3), "the server's training information");
                    Assert.AreEqual(2, Hub.roleTraining.stage);
                    opener.Open();
                    Assert.AreEqual(1, opener.parent.transform.childCount, "the popup with points to claim");
                    Assert.AreEqual(2, loaded.Count, "no scene change");
                    var popup = opener.parent.ComponentsInChildren<ConfirmRequestPopup>(true).Single();
                    popup.Confirm();
                    ScriptedInput.Frame();
                    Assert.IsTrue(popup == null, "gone at once");
                    Assert.AreEqual(1, server.WaitFor(12702, 1).Count);
                    Assert.IsTrue(server.Pump(() => Hub.roleTraining.stage == 3), "the answer 1 moves to the next stage");
                    Assert.AreEqual(0, Hub.roleTraining.points);
                    Assert.AreEqual(1, Hub.roleTraining.flag);

                    opener.Open();
                    Assert.AreEqual(3, loaded.Count, "claimed: home again");
                    Hub.roleTraining.points = 1;
                    opener.Open();
                    opener.parent.ComponentsInChildren<ConfirmRequestPopup>(true).Single().Cancel();
                    ScriptedInput.Frame();
                    Assert.AreEqual(0, opener.parent.transform.childCount);
                    Assert.AreEqual(1, server.Requests().Count(r => r.id == 12702), "cancel sends nothing");

                    // Another player's training information is not the player's.
                    Hub.selfInfo = new SocketStruct102 { Field1 = 6 };
                    server.Trigger(912701);
                    server.Pump(() => false, 300);
                    Assert.AreEqual(3, Hub.roleTraining.stage);
                }
            }
            finally
            {
                GameEventHub.levelLoader = loaderBefore;
                Hub.selfInfo = null;
                Hub.roleTraining = new RoleTrainingState();
            }
        }

        static StructKeyValue Record(int kind, int state) { return new StructKeyValue { Field1 = kind, Field2 = state }; }

        [Test]
        public void ThePendingBadgeShowsWhileARecordWaitsAndTheArrangerPlacesByMode()
        {
            using (var bench = new ScreenBench())
            {
                Hub.pendingRecords = new List<StructKeyValue> { Record(2, 1), Record(3, 0) };
                var holder = bench.Child("pending");
                var badge = holder.AddComponentOfType<PendingBadge>();
                badge.badge = bench.Child("pending badge");
                ScriptedInput.Frame();
                Assert.IsTrue(badge.badge.activeSelf, "a record in state 0");
                GameEventHub.RaisePendingListChanged(new List<StructKeyValue> { Record(2, 1), Record(3, 2) });
                Assert.IsFalse(badge.badge.activeSelf, "none pending");
                badge.SetState(1);
                Assert.IsTrue(badge.badge.activeSelf);
                badge.SetState(2);
                Assert.IsTrue(badge.badge.activeSelf, "2 changes nothing");
                badge.SetState(0);
                Assert.IsFalse(badge.badge.activeSelf);
                GameEventHub.RaisePendingListChanged(null);
                Assert.IsFalse(badge.badge.activeSelf);
                TarnuEngine.Object.DestroyImmediateDefault(holder);
                GameEventHub.RaisePendingListChanged(new List<StructKeyValue> { Record(1, 0) });
                Assert.IsFalse(badge.badge.activeSelf, "closed with its object");
                Hub.pendingRecords = new List<StructKeyValue>();

                var arranger = bench.Child("arranger").AddComponentOfType<ThreePanelArranger>();
                arranger.panelA = bench.Child("a");
                arranger.panelB = bench.Child("b");
                arranger.panelC = bench.Child("c");
                // mode -> x of A, B, C
                var cases = new[]
                {
                    new object[] { ThreePanelArranger.FirstMode, new[] { 0f, 1480f, -1480f } },
                    new object[] { ThreePanelArranger.SecondMode, new[] { 1480f, 0f, -1480f } },
                    new object[] { ThreePanelArranger.ThirdMode, new[] { 0f, 1480f, -1480f } },
                    new object[] { "other", new[] { 7f, 7f, 7f } },
                };
                foreach (object[] c in cases)
                {
                    foreach (GameObject panel in new[] { arranger.panelA, arranger.panelB, arranger.panelC })
                        panel.transform.LocalPositionSetter(new Vector3(7f, 7f, 7f));
                    arranger.mode = (string)c[0];
                    arranger.Arrange();
                    float[] x = (float[])c[1];
                    float z = (string)c[0] == "other" ? 7f : -15f, y = z == 7f ? 7f : 0f;
                    Assert.AreEqual(new[] { new Vector3(x[0], y, z), new Vector3(x[1], y, z), new Vector3(x[2], y, z) },
                                    new[] { arranger.panelA, arranger.panelB, arranger.panelC }.Select(ScreenBench.LocalPosition).ToArray(), (string)c[0]);
                }
            }
        }
    }
}
