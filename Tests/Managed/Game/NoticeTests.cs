// Notices on the bench: each form's placement (x, depth), buttons and callbacks, the waiting mask
// hidden only by the centred form, a press that runs its callback once and closes the popup, the
// due rewards' notice drawn on the interface root, the notices kept through the loading level, the
// messages their level takes unread shown again in the next, and the hub finding the root's panel.
using System;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    public class NoticeButtonReceiver : MonoBehaviour
    {
        public string pressed = "";
        public void OnNoticeFirstButton() { pressed += "first "; }
        public void OnNoticeSecondButton() { pressed += "second "; }
    }

    [TestFixture]
    public class NoticeTests
    {
        // The prefab's notice stands centred at (0, 12, 7), its buttons at x -50 and 50; the cases
        // move it to x 30 so that a kept x shows.
        const float PrefabX = 30f, PrefabY = 12f;

        ScreenBench bench;
        GameObject parent;
        Vector3 prefabPlace;

        static Transform Prefab { get { return ScreenResources.LoadPrefab(ScreenNames.NoticePrefab).transform; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            parent = bench.Child("notices");
            prefabPlace = Prefab.LocalPositionGetter();
            Prefab.LocalPositionSetter(new Vector3(PrefabX, prefabPlace.y, prefabPlace.z));
        }

        [TearDown]
        public void Close()
        {
            Prefab.LocalPositionSetter(prefabPlace);
            bench.Dispose();
        }

        // The item notice's text with the listed rewards in its brackets.
        static string Received(string listed)
        {
            return FixtureTexts.Format(GameDataTextIds.ItemNotice) + CallbackRecord.ItemNoticeOpening + listed + CallbackRecord.ItemNoticeClosing;
        }

        static ToastPopup Popup(GameObject notice) { return notice.GetComponent<ToastPopup>(); }

        static float[] Position(GameObject notice)
        {
            Vector3 local = ScreenBench.LocalPosition(notice);
            return new[] { local.x, local.y, local.z };
        }

        public enum Form { Show, ShowAt, ShowWithOptions, ShowForTargetAt, ShowForTarget, ShowPlain }

        GameObject ShowIn(Form form, int depth)
        {
            var toast = new Toast();
            switch (form)
            {
                case Form.Show: return toast.Show("text", parent);
                case Form.ShowAt: return toast.ShowAt("text", parent, null, depth);
                case Form.ShowWithOptions: return toast.ShowWithOptions("text", parent, null, null, depth);
                case Form.ShowForTargetAt: return toast.ShowForTargetAt("text", parent, null, depth);
                case Form.ShowForTarget: return toast.ShowForTarget("text", parent, null);
                default: return toast.ShowPlain("text", parent);
            }
        }

        [TestCase(Form.Show, 0, 0f, -100f, true)]
        [TestCase(Form.ShowAt, 0, 0f, 0f, true)]
        [TestCase(Form.ShowAt, -99999, 0f, -100f, true)]
        [TestCase(Form.ShowWithOptions, -99999, PrefabX, -100f, false)]
        [TestCase(Form.ShowWithOptions, -20, PrefabX, -20f, false)]
        [TestCase(Form.ShowForTargetAt, -99999, PrefabX, -99999f, false)]
        [TestCase(Form.ShowForTarget, 0, PrefabX, -100f, false)]
        [TestCase(Form.ShowPlain, 0, PrefabX, -100f, false)]
        public void PlacementButtonsAndTheMask(Form form, int depth, float x, float z, bool centred)
        {
            WaitMask.Show(10f, true);
            Assert.IsTrue(WaitMask.maskObject.activeSelf);
            GameObject notice = ShowIn(form, depth);
            Assert.IsNotNull(notice, "made");
            Assert.AreEqual(new[] { x, PrefabY, z }, Position(notice));
            Assert.AreSame(parent.transform, notice.transform.parent);
            ToastPopup popup = Popup(notice);
            Assert.IsNotNull(popup.text, "the prefab's text widget");
            Assert.AreEqual("text", popup.GetText());
            ScriptedInput.Frame();
            Assert.AreEqual(!centred, popup.firstButton.GameObjectGetter().activeSelf, "the first button, also after the start step");
            Assert.AreEqual(!centred, popup.showFirstButton);
            Assert.AreEqual(centred ? 0f : 50f, ScreenBench.LocalPosition(popup.secondButton.GameObjectGetter()).x, "the second button");
            Assert.AreEqual(-30f, ScreenBench.LocalPosition(popup.secondButton.GameObjectGetter()).y);
            Assert.AreEqual(!centred, WaitMask.maskObject.activeSelf, "only the centred forms hide the mask");
        }

        // The primary callback is the second (right) button's, the one the single-button form keeps.
        [Test]
        public void APressRunsItsCallbackOnceTellsTheTargetAndClosesThePopup()
        {
            int primary = 0, secondary = 0;
            GameObject notice = new Toast().ShowWithOptions("two", parent, () => primary++, () => secondary++, -99999);
            var receiver = bench.Child("target").AddComponentOfType<NoticeButtonReceiver>();
            Popup(notice).SetMessageTarget(receiver.GameObjectGetter());
            Popup(notice).OnSecondButton();
            Popup(notice).OnSecondButton();
            Popup(notice).OnFirstButton();
            Assert.AreEqual(new[] { 1, 0 }, new[] { primary, secondary });
            Assert.AreEqual("second ", receiver.pressed);
            ScriptedInput.Frame();
            Assert.IsTrue(notice == null, "destroyed");
            Assert.AreEqual(0, parent.transform.childCount);

            GameObject other = new Toast().ShowWithOptions("two", parent, () => primary++, () => secondary++, -99999);
            Popup(other).OnFirstButton();
            Assert.AreEqual(new[] { 1, 1 }, new[] { primary, secondary }, "the first button runs the secondary callback");
        }

        [Test]
        public void TheSingleButtonFormRunsItsCallbackFromTheCentredButton()
        {
            int pressed = 0;
            GameObject notice = new Toast().ShowAt("one", parent, () => pressed++, 0);
            ScriptedInput.Frame();
            Assert.IsFalse(Popup(notice).firstButton.GameObjectGetter().activeSelf);
            Popup(notice).OnSecondButton();
            Assert.AreEqual(1, pressed);
        }

        [Test]
        public void WithoutAFirstButtonTheStartStepStillShowsTheBodyAndHideHidesIt()
        {
            GameObject notice = new Toast().ShowWithOptions("two", parent, null, null, 0);
            ToastPopup popup = Popup(notice);
            popup.firstButton = null;
            popup.panel.SetActiveRecursively(false);
            ScriptedInput.Frame();
            Assert.IsTrue(popup.panel.activeSelf, "the start step shows the body");
            popup.Hide();
            Assert.IsFalse(popup.panel.activeSelf);
        }

        // The prefab's buttons stand at y -30 (24 high) and its background is 110 high at y 0: a text
        // of one or two lines leaves them there; a longer one moves both buttons below its last line
        // by the popup's gap, and the background grows downward by as much.
        [TestCase("one line", false)]
        [TestCase("first line\nsecond line", false)]
        [TestCase("first line\nsecond line\nthird line", true)]
        [TestCase("1\n2\n3\n4\n5\n6", true)]
        public void ALongTextPushesTheButtonsBelowItAndTheBackgroundGrows(string text, bool moved)
        {
            ToastPopup popup = Popup(new Toast().ShowWithOptions(text, parent, null, null, 0));
            Transform label = popup.text.TransformGetter();
            float textBottom = label.LocalPositionGetter().y - popup.text.GetUnitSize().y * label.LocalScaleGetter().y / 2f;
            float[] buttonYs = new[] { popup.firstButton, popup.secondButton }.Select(b => b.TransformGetter().LocalPositionGetter().y).ToArray();
            Assert.AreEqual(buttonYs[0], buttonYs[1], "both buttons on one line");
            float drop = -30f - buttonYs[0];
            Assert.AreEqual(moved, drop > 0f, "moved");
            Assert.That(buttonYs[0] + 12f + popup.buttonGap, Is.LessThanOrEqualTo(textBottom + 0.01f), "the gap below the text");
            Transform background = popup.panel.transform;
            Assert.AreEqual(110f + drop, background.LocalScaleGetter().y, 0.01f, "the background's height");
            Assert.AreEqual(55f, background.LocalPositionGetter().y + background.LocalScaleGetter().y / 2f, 0.01f, "its top stays");
            Assert.AreEqual(buttonYs[0] - 25f, background.LocalPositionGetter().y - background.LocalScaleGetter().y / 2f, 0.01f,
                            "its margin below the buttons stays");
        }

        [Test]
        public void AMissingTextKeepsThePrefabsAndNoCallbackOnlyCloses()
        {
            GameObject notice = new Toast().ShowAt(null, parent, null, -99999);
            Assert.AreEqual("notice", Popup(notice).GetText());
            Popup(notice).OnFirstButton();
            ScriptedInput.Frame();
            Assert.IsTrue(notice == null);
        }

        [Test]
        public void ATargetedNoticeKeepsItsTarget()
        {
            GameObject target = bench.Child("target");
            GameObject notice = new Toast().ShowForTarget("t", parent, target);
            Assert.AreSame(target, Popup(notice).messageTarget);
            Assert.IsNull(Popup(notice).secondCallback);
        }

        // A draw panel orders by depth alone: a notice shown over a panel whose widgets stand deeper
        // than the prefab's moves its widgets above them, in their own order; over a shallower panel
        // it keeps the prefab's depths.
        [TestCase(10, 11)]
        [TestCase(-5, 0)]
        public void TheNoticeDrawsAboveThePanelItIsShownOver(int panelDepth, int lowestNoticeDepth)
        {
            GameObject root = bench.Child("panel root");
            root.AddComponentOfType<UIKit.UIDrawPanel>();
            UIKit.UIKitTools.AddWidget<UIKit.UIImageWidget>(root).SetDepth(panelDepth);
            GameObject holder = UIKit.UIKitTools.AddChild(root);
            GameObject notice = new Toast().ShowAt("over", holder, null, -500);
            ToastPopup popup = Popup(notice);
            int body = popup.panel.GetComponent<UIKit.UIImageWidget>().GetDepth();
            Assert.AreEqual(lowestNoticeDepth, body, "the body, the prefab's lowest widget");
            Assert.AreEqual(body + 1, popup.text.GetDepth(), "the text one above the body, as in the prefab");
        }

        // The server's list of timed rewards come due (11808) may come in any level: its notice stands
        // on the level's interface root, in that root's draw panel, and so is drawn; it names each
        // reward from the sample's timed reward table (3: 500 gold, 1: 200 gold), not by its id.
        [Test]
        public void TheDueRewardsNoticeNamesTheRewardsOnTheInterfaceRootDrawnByItsPanel()
        {
            UIDrawPanel rootPanel = bench.root.AddComponentOfType<UIDrawPanel>();
            CallbackRecord.ShowNotice(new[] { 3L, 1L });
            ToastPopup popup = bench.root.SearchComponentInChildren<ToastPopup>();
            Assert.IsNotNull(popup, "the notice is under the interface root");
            string gold = FixtureTexts.Format(3004) + RewardTexts.Separator;
            Assert.AreEqual(Received(gold + "500, " + gold + "200"), popup.text.GetText());
            UIWidget[] shown = popup.GameObjectGetter().ComponentsInChildren<UIWidget>(false);
            CollectionAssert.IsNotEmpty(shown);
            foreach (UIWidget widget in shown)
                Assert.AreSame(rootPanel, widget.GetPanel(), widget.GameObjectGetter().name);
        }

        // A reward the table lacks keeps its id, logged; an empty list shows no notice.
        [Test]
        public void ADueRewardOutsideTheTableKeepsItsIdAndAnEmptyListShowsNothing()
        {
            bench.root.AddComponentOfType<UIDrawPanel>();
            var warned = new System.Collections.Generic.List<string>();
            Action<string> saved = ExlTableLog.sink;
            ExlTableLog.sink = warned.Add;
            try
            {
                CallbackRecord.ShowNotice(new long[0]);
                Assert.IsNull(bench.root.SearchComponentInChildren<ToastPopup>(), "no notice of nothing");
                CallbackRecord.ShowNotice(new[] { 99L });
            }
            finally
            {
                ExlTableLog.sink = saved;
            }
            Assert.AreEqual(Received("99"), bench.root.SearchComponentInChildren<ToastPopup>().text.GetText());
            CollectionAssert.AreEqual(new[] { "Timed reward 99 is not in the timed reward table" }, warned);
        }

        // While the loading level is shown a notice is kept, and comes up under the object of its
        // parent's name once the next level has loaded; one whose parent that level lacks is dropped,
        // logged.
        [Test]
        public void ANoticeAskedForDuringTheLoadingLevelComesUpInTheNextLevel()
        {
            bench.root.AddComponentOfType<UIDrawPanel>();
            var warned = new System.Collections.Generic.List<string>();
            Func<bool> savedLoading = KeptNotices.loadingShown;
            bool loading = true;
            KeptNotices.loadingShown = () => loading;
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Warning) warned.Add(message); });
            try
            {
                Assert.IsNull(OverlayRequests.ShowMessage("came while loading", "", bench.root, DialogOptions.MessageDialog));
                Assert.IsNull(OverlayRequests.ShowToast("nowhere to stand", bench.Child("loading only"), null, OverlayRequests.NoDepth));
                TarnuEngine.Object.DestroyImmediate(bench.root.transform.Find("loading only").GameObjectGetter(), false);
                KeptNotices.ShowKept();
                Assert.IsNull(bench.root.SearchComponentInChildren<ToastPopup>(), "nothing while the loading level is still shown");
                loading = false;
                KeptNotices.ShowKept();
            }
            finally
            {
                KeptNotices.loadingShown = savedLoading;
                Application.SetLogHandler(null);
            }
            ToastPopup popup = bench.root.SearchComponentInChildren<ToastPopup>();
            Assert.IsNotNull(popup, "the kept notice stands on the new level's root");
            Assert.AreEqual("came while loading", popup.text.GetText());
            Assert.AreEqual(0, KeptNotices.Count);
            CollectionAssert.AreEqual(new[] { "A notice kept through the loading level is dropped: this level has no \"loading only\"" }, warned);
        }

        // A message the level takes before it is read (the rewards told as the role creation level
        // goes) comes up in the level after the loading one; a question goes with its level, and a
        // message closed by its button stays closed.
        [Test]
        public void AMessageItsLevelTookUnreadComesUpInTheNextLevelAndAQuestionGoesWithIt()
        {
            bench.root.AddComponentOfType<UIDrawPanel>();
            Func<bool> savedLoading = KeptNotices.loadingShown;
            bool loading = false;
            KeptNotices.loadingShown = () => loading;
            try
            {
                Assert.IsNotNull(OverlayRequests.ShowMessage("rewards told", "", bench.root, DialogOptions.MessageDialog));
                Assert.IsNotNull(OverlayRequests.ShowChoice("leave the battle?", bench.root, () => { }, null, OverlayRequests.NoDepth));
                GameObject read = OverlayRequests.ShowMessage("read already", "", bench.root, DialogOptions.MessageDialog);
                read.GetComponent<ToastPopup>().OnSecondButton();
                // The level goes with everything under its root.
                foreach (ToastPopup up in bench.root.ComponentsInChildren<ToastPopup>(true))
                    TarnuEngine.Object.DestroyImmediate(up.GameObjectGetter(), false);
                loading = true;
                KeptNotices.ShowKept();
                Assert.AreEqual(1, KeptNotices.Count, "the unread message waits through the loading level");
                Assert.IsEmpty(bench.root.ComponentsInChildren<ToastPopup>(true));
                loading = false;
                KeptNotices.ShowKept();
            }
            finally
            {
                KeptNotices.loadingShown = savedLoading;
            }
            CollectionAssert.AreEqual(new[] { "rewards told" }, bench.root.ComponentsInChildren<ToastPopup>(true).Select(p => p.text.GetText()).ToArray());
            Assert.AreEqual(0, KeptNotices.Count);
        }

        // The hub's scene component is the interface root's draw panel, searched again once the one
        // it held is destroyed (a level change brings a new root).
        [Test]
        public void TheHubsSceneComponentIsTheInterfaceRootsPanelFoundAgainAfterItIsDestroyed()
        {
            UIDrawPanel first = bench.root.AddComponentOfType<UIDrawPanel>();
            Assert.AreSame(first, GameEventHub.GetSceneComponent());
            TarnuEngine.Object.DestroyImmediate(first, false);
            UIDrawPanel second = bench.root.AddComponentOfType<UIDrawPanel>();
            Assert.AreSame(second, GameEventHub.GetSceneComponent());
        }
    }
}
