// The small object scripts of the prefabs: the paged grid filler, the tap-outside closer, the
// two-state toggle, the fly-and-fade marker, the callback popup, the text tip label and the child
// prefab loader.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Small;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    public class ToggleMessageLog : MonoBehaviour
    {
        public readonly List<bool> states = new List<bool>();

        void OnToggleChanged(bool on) { states.Add(on); }
    }

    [TestFixture]
    public class SmallObjectScriptTests
    {
        ScreenBench bench;
        BenchScreen screen;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            screen = new BenchScreen();
        }

        [TearDown]
        public void Close()
        {
            Singleton<ExlTableSet>.instance.configTable066 = null;
            screen.Dispose();
            bench.Dispose();
        }

        PagedGridFiller Filler(int items)
        {
            GameObject grid = bench.Child("pages");
            grid.AddComponentOfType<UIGridLayout>();
            var filler = bench.Child("filler").AddComponentOfType<PagedGridFiller>();
            filler.gridParent = grid;
            for (int i = 0; i < items; ++i)
                filler.pages.Add(new IdValuePair(i + 1, 100 + i));
            return filler;
        }

        static GridPageItems Page(PagedGridFiller filler, int index)
        {
            return filler.gridParent.transform.GetChild(index).GameObjectGetter().GetComponent<GridPageItems>();
        }

        [TestCase(0, new int[0])]
        [TestCase(10, new[] { 10 })]
        [TestCase(11, new[] { 10, 1 })]
        [TestCase(25, new[] { 10, 10, 5 })]
        public void TheGridFillerMakesPagesOfTen(int items, int[] pageSizes)
        {
            PagedGridFiller filler = Filler(items);
            Singleton<ExlTableSet>.instance.configTable066 = null;
            filler.Fill();
            Assert.AreEqual(pageSizes.Length, filler.gridParent.transform.childCount);
            for (int page = 0; page < pageSizes.Length; ++page)
            {
                IdValuePair[] shown = Page(filler, page).items;
                Assert.AreEqual(pageSizes[page], shown.Length);
                Assert.AreEqual(page * 10 + 1, shown[0].id);
                Assert.AreEqual(100 + page * 10, shown[0].value);
            }
        }

        [Test]
        public void WithoutPairsTheFillerReadsTheTableAndABadPagePathIsLoggedOnce()
        {
            var rows = new ExlRow_kx[12];
            for (int i = 0; i < rows.Length; ++i)
                rows[i] = new ExlRow_kx(new object[] { 500 + i, "name", i * 2 });
            Singleton<ExlTableSet>.instance.configTable066 = new ExlTable(rows, new Dictionary<string, int> { { "id", 0 }, { "name", 1 }, { "value", 2 } });
            PagedGridFiller filler = Filler(0);
            filler.Fill();
            Assert.AreEqual(2, filler.gridParent.transform.childCount);
            IdValuePair last = Page(filler, 1).items[1];
            Assert.AreEqual(new[] { 511, 22 }, new[] { last.id, last.value });
            PagedGridFiller bad = Filler(3);
            bad.pagePrefabPath = "tables/message";
            bad.Fill();
            Assert.AreEqual(0, bad.gridParent.transform.childCount);
            Assert.AreEqual(1, screen.errors.Count, string.Join(" | ", screen.errors.ToArray()));
        }

        [Test]
        public void TheTapOutsideCloserTestsOnlyNewTouches()
        {
            GameObject cameraObject = BenchScreen.AddPixelCamera(bench.dialogRoot, "interface camera").GameObjectGetter();
            cameraObject.AddComponentOfType<UICamera>();
            var interfaceRoot = bench.root.AddComponentOfType<InterfaceRoot>();
            interfaceRoot.uiCamera = cameraObject.GetComponent<Camera>();
            interfaceRoot.rootObject = bench.root;
            bench.root.transform.LocalScaleSetter(new Vector3(0.5f, 0.5f, 1f));
            GameObject popup = bench.Child("popup");
            GameObject area = UIKitTools.AddChild(popup);
            area.transform.LocalScaleSetter(new Vector3(200f, 120f, 1f));
            var closer = popup.AddComponentOfType<TapOutsideCloser>();
            closer.areaObject = area;
            closer.popup = popup;
            ScriptedInput.Frame();
            Assert.AreSame(cameraObject.GetComponent<Camera>(), closer.uiCamera, "the root's camera");
            Vector3 extent = closer.ScreenExtent();
            Assert.AreEqual(new[] { 100f, 60f }, new[] { extent.x, extent.y }, "scaled by the root");
            float cx = Screen.width / 2f, cy = Screen.height / 2f;
            Assert.IsTrue(closer.Contains(cx - 50f, cy + 29f));
            Assert.IsFalse(closer.Contains(cx + 50f, cy));

            var inside = new Vector3(cx, cy, 0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, inside);
            ScriptedInput.Frame();
            ScriptedInput.Drag(0, inside, new Vector2(-100f, -100f), 2);
            Assert.IsTrue(popup != null, "a touch that moves out is no new touch");
            ScriptedInput.Release(0, inside + new Vector3(-100f, -100f, 0f));
            ScriptedInput.Frame();
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, new Vector3(10f, 10f, 0f));
            ScriptedInput.Frame();
            ScriptedInput.Frame();
            Assert.IsTrue(popup == null, "a new touch outside, after a frame without touches, closes");
            ScriptedInput.ReleaseAll();
        }

        [Test]
        public void TheToggleShowsItsStateTellsItsTargetAndIgnoresChangesWhileDisabled()
        {
            var toggle = bench.Child("toggle").AddComponentOfType<TwoStateToggle>();
            toggle.onLook = bench.Child("on");
            toggle.offLook = bench.Child("off");
            toggle.disabledLook = bench.Child("disabled");
            var log = bench.Child("target").AddComponentOfType<ToggleMessageLog>();
            toggle.target = log.GameObjectGetter();
            toggle.SetState(true);
            Assert.AreEqual(new[] { true, false }, new[] { toggle.onLook.activeSelf, toggle.offLook.activeSelf });
            Assert.AreSame(toggle, TwoStateToggle.lastToggled);
            toggle.SetEnabled(false);
            Assert.AreEqual(new[] { true, false, false }, new[] { toggle.disabledLook.activeSelf, toggle.onLook.activeSelf, toggle.offLook.activeSelf });
            toggle.Toggle();
            Assert.IsTrue(toggle.GetState(), "unchanged while disabled");
            toggle.SetEnabled(true);
            Assert.AreEqual(new[] { false, true, true }, new[] { toggle.disabledLook.activeSelf, toggle.onLook.activeSelf, toggle.offLook.activeSelf });
            toggle.Toggle();
            Assert.IsFalse(toggle.GetState());
            Assert.AreEqual(new[] { false, true }, new[] { toggle.onLook.activeSelf, toggle.offLook.activeSelf });
            Assert.AreEqual(new[] { true, false }, log.states.ToArray());
            TwoStateToggle.lastToggled = null;
        }

        [TestCase(30f, 40f, 1f)]
        [TestCase(0f, 0f, 0f)]
        public void TheMarkerFliesAtFiftyUnitsASecondAndGoes(float x, float y, float seconds)
        {
            GameObject marker = bench.Child("marker");
            marker.AddComponentOfType<UIWidget>();
            var script = marker.AddComponentOfType<FlyAndFadeMarker>();
            script.FlyTo(Vector3.Zero, new Vector3(x, y, 0f));
            Assert.AreEqual(seconds, marker.GetComponent<UIPositionTransition>().duration);
            UIColorTransition fade = marker.GetComponent<UIColorTransition>();
            Assert.AreEqual(new[] { 0f, 1f, 0f, 0f }, new[] { fade.toValue.r, fade.toValue.g, fade.toValue.b, fade.toValue.a });
            BenchScreen.Run(seconds + 0.1);
            Assert.IsTrue(marker == null, "destroyed when it arrived");
        }

        [Test]
        public void TheCallbackPopupAlwaysRunsItsCallbackOnce()
        {
            int closed = 0;
            var bare = bench.Child("bare").AddComponentOfType<CallbackPopup>();
            bare.Open(() => closed++);
            Assert.AreEqual(1, closed, "no content: at once");
            GameObject holder = bench.Child("popup");
            holder.SetActive(false);
            var popup = holder.AddComponentOfType<CallbackPopup>();
            GameObject content = bench.Child("content");
            popup.content = content.transform;
            popup.Open(() => closed++);
            Assert.IsTrue(popup.IsShown());
            popup.Close();
            popup.Close();
            Assert.AreEqual(2, closed);
            ScriptedInput.Frame();
            Assert.IsTrue(holder == null && content == null);
        }

        [Test]
        public void TheTextTipLabelShowsItsTextOnlyWithALabel()
        {
            var tip = bench.Child("tip").AddComponentOfType<TextTipLabel>();
            tip.SetObjectActiveIfChanged(false);
            tip.ShowText("none");
            Assert.IsFalse(tip.IsShown());
            tip.label = bench.Child("label").AddComponentOfType<UITextWidget>();
            tip.ShowText("tip");
            Assert.IsTrue(tip.IsShown());
            Assert.AreEqual("tip", tip.label.GetText());
        }

        [Test]
        public void TheLoaderPutsItsPrefabUnderItself()
        {
            var controller = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            // Only its asset manager is used: its start-up resource check stays out of the errors.
            controller.enabled = false;
            try
            {
                GameObject holder = bench.Child("holder");
                holder.AddComponentOfType<PrefabChildLoader>().prefabName = "ui/shared/grid page";
                GameObject bad = bench.Child("bad");
                bad.AddComponentOfType<PrefabChildLoader>().prefabName = "tables/message";
                ScriptedInput.Frame();
                Assert.AreEqual(1, holder.transform.childCount);
                Assert.IsNotNull(holder.transform.GetChild(0).GetComponent<GridPageItems>());
                Assert.AreEqual(0, bad.transform.childCount);
                Assert.AreEqual(1, screen.errors.Count);
            }
            finally
            {
                Object.DestroyImmediateDefault(controller.GameObjectGetter());
                GlobalController.Instance = null;
            }
        }
    }
}
