// The prefab spawner, the lazy attachment, the demo list and the battle's hit record.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Common;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    public class PanelShowReceiver : MonoBehaviour
    {
        public int shown;
        public void ShowPanel() { shown++; }
    }

    [TestFixture]
    public class SmallDialogScriptTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }
        [TearDown] public void Close() { bench.Dispose(); }

        [Test]
        public void TheSpawnerKeepsItsParentOrTakesTheDialogRootAndAddsOneInstancePerCall()
        {
            GameObject prefab = ScreenResources.LoadPrefab(WindowStackTests.Window);
            GameObject own = bench.Child("own parent");
            var kept = bench.Child("kept").AddComponentOfType<PrefabSpawner>();
            kept.parent = own;
            kept.prefab = prefab;
            var found = bench.Child("found").AddComponentOfType<PrefabSpawner>();
            found.prefab = prefab;
            ScriptedInput.Frame();
            Assert.AreSame(own, kept.parent);
            Assert.AreSame(bench.dialogRoot, found.parent);
            found.Spawn();
            found.Spawn();
            Assert.AreEqual(2, bench.dialogRoot.transform.childCount);
            Assert.AreEqual(0f, ScreenBench.LocalPosition(bench.dialogRoot.transform.GetChild(1).GameObjectGetter()).z, "the pose reset");
        }

        [Test]
        public void TheLazyPanelComesWithTheHubEventAndShowsOneFrameLater()
        {
            var attachment = bench.Child("lazy holder").AddComponentOfType<LazyAttachment>();
            GameEventHub.RaiseSignal180();
            GameObject panel = attachment.instance;
            Assert.AreSame(attachment.TransformGetter(), panel.transform.parent);
            Vector3 local = ScreenBench.LocalPosition(panel);
            Assert.AreEqual(new[] { 0f, 0f, -30f }, new[] { local.x, local.y, local.z }, "x and y of the reset pose kept, z the depth");
            var receiver = panel.AddComponentOfType<PanelShowReceiver>();
            Assert.IsTrue(attachment.pending);
            ScriptedInput.Frame();
            Assert.AreEqual(1, receiver.shown);
            Assert.IsFalse(attachment.pending);
            GameEventHub.RaiseSignal180();
            Assert.AreSame(panel, attachment.instance, "made once");
            attachment.enabled = false;
            GameEventHub.RaiseSignal180();
            ScriptedInput.Frame();
            Assert.AreEqual(1, receiver.shown, "detached with its script");
        }

        [Test]
        public void TheDemoListFillsSixteenRowsThatDragIt()
        {
            GameObject list = bench.Child("demo list");
            UIKitTools.AddChild(list);
            var grid = list.AddComponentOfType<UIGridLayout>();
            grid.cellWidth = 30f;
            var demo = list.AddComponentOfType<ListFillerDemo>();
            demo.list = list;
            demo.Fill();
            Assert.AreEqual(ListFillerDemo.RowCount, list.transform.childCount, "the old child is gone");
            Transform last = list.transform.GetChild(ListFillerDemo.RowCount - 1);
            Assert.AreEqual(ScreenNames.DemoRowText, last.GetComponent<DemoRowLabel>().label.GetText());
            Assert.AreSame(list.transform, last.GetComponent<UIDragObject>().target);
            Assert.AreEqual(30f * (ListFillerDemo.RowCount - 1), ScreenBench.LocalPosition(last.GameObjectGetter()).x, "the grid placed the rows");
        }

        [TestCase(-5f, 0f, true)]
        [TestCase(5f, 20f, true)]
        [TestCase(5.1f, 10f, false)]
        [TestCase(0f, -0.1f, false)]
        [TestCase(0f, 20.1f, false)]
        public void AHitRecordHoldsHalfItsWidthEachSideAndItsHeightUp(float x, float y, bool inside)
        {
            var record = new BattlePointRecord { point = new Vector2(0f, 0f), extent = new Vector2(10f, 20f) };
            Assert.AreEqual(inside, record.Contains(x, y));
        }
    }
}
