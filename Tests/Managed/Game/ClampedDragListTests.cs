// The clamped drag list on the bench: a list grid of 40-unit rows under a draw panel, its drag
// handle (the grid's first row) pressed and dragged through the interface camera's dispatcher on
// a screen tall enough to show every position of the list, the scroll wheel, and the momentum's
// springs frame by frame.
using GameScreenBench;
using GameScripts.Screens.Lists;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class ClampedDragListTests
    {
        ScreenBench bench;
        BenchScreen screen;
        Transform grid;
        ClampedDragList list;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            screen = new BenchScreen(256, 640);
            BenchScreen.AddPixelCamera(bench.root, "interface camera").GameObjectGetter().AddComponentOfType<UICamera>();
            GameObject panel = bench.Child("list panel");
            panel.AddComponentOfType<UIDrawPanel>();
            panel.transform.LocalPositionSetter(new Vector3(0f, -250f, 0f));
            grid = UIKitTools.AddChild(panel).transform;
            grid.LocalPositionSetter(new Vector3(0f, 100f, 0f));
            var layout = grid.GameObjectGetter().AddComponentOfType<UIGridLayout>();
            layout.cellHeight = 40f;
            layout.arrangement = UIGridArrangement.Vertical;
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            screen.Dispose();
            bench.Dispose();
        }

        // rows children in all, the first the handle.
        void MakeList(int rows, int visible)
        {
            GameObject handle = UIKitTools.AddChild(grid.GameObjectGetter());
            handle.name = "handle";
            handle.AddComponentOfType<BoxCollider>().SizeSetter(new Vector3(200f, 40f, 1f));
            for (int i = 0; i < rows - 1; ++i)
                UIKitTools.AddChild(grid.GameObjectGetter());
            list = handle.AddComponentOfType<ClampedDragList>();
            list.visibleRows = visible;
            list.dragFactor = 1f;
            ScriptedInput.Frame();
        }

        // Each frame clamps before the list coasts on: what the last frame's coasting added.
        const float Coast = 0.05f;

        float Y { get { return grid.LocalPositionGetter().y; } }

        void DragBy(float dx, float dy)
        {
            Vector3 point = ScriptedInput.Press(list.GameObjectGetter(), 0);
            point = ScriptedInput.Drag(0, point, new Vector2(dx, dy), 5);
            ScriptedInput.Release(0, point);
            BenchScreen.Run(2.0);
        }

        [Test]
        public void TwelveRowsWithFiveShownStayBetweenTheStartAndTheLastRow()
        {
            MakeList(12, 5);
            Assert.AreSame(grid, list.target);
            Assert.AreEqual(new[] { 100f, 380f, 40f, 12f }, new[] { list.minY, list.maxY, list.rowHeight, list.rowCount });
            DragBy(30f, 60f);
            Assert.Greater(Y, 160f, "moved up with the finger and on its momentum");
            Assert.AreEqual(0f, grid.LocalPositionGetter().x, "only vertically");
            DragBy(0f, 400f);
            Assert.AreEqual(380f, Y, Coast, "held at the last row");
            DragBy(0f, -400f);
            Assert.AreEqual(100f, Y, Coast, "held at the start");
            grid.LocalPositionSetter(new Vector3(0f, 500f, 0f));
            ScriptedInput.Frame();
            Assert.AreEqual(380f, Y);
        }

        [Test]
        public void FewerRowsThanShownNeverMove()
        {
            MakeList(3, 5);
            Assert.AreEqual(list.minY, list.maxY);
            DragBy(0f, 100f);
            Assert.AreEqual(100f, Y, Coast);
        }

        [Test]
        public void AReversedScrollDropsThePendingAmount()
        {
            MakeList(12, 5);
            list.scrollWheelFactor = 2f;
            list.SendMessage("OnScroll", 1f);
            list.SendMessage("OnScroll", 0.5f);
            Assert.AreEqual(3f, list.scroll);
            list.SendMessage("OnScroll", -0.5f);
            Assert.AreEqual(-1f, list.scroll);
        }

        [Test]
        public void MomentumCoastsWithTheKitsSprings()
        {
            MakeList(12, 5);
            Assert.AreEqual(35f, list.momentumAmount);
            Assert.AreEqual(2, list.dragEffect);
            for (int frame = 0; frame < 3; ++frame)
            {
                list.momentum = new Vector3(0f, 6f, 0f);
                list.scroll = 2f;
                float y = grid.PositionGetter().y;
                ScriptedInput.Frame();
                float dt = list.RealTimeDelta;
                Vector3 momentum = new Vector3(0.1f, 6.1f, 0.1f);
                Vector3 move = UIKitMath.SpringDampen(ref momentum, 9f, dt);
                Assert.AreEqual(UIKitMath.SpringLerp(2f, 0f, 20f, dt), list.scroll, 1e-5f, "the scroll decays with strength 20");
                Assert.AreEqual(momentum.y, list.momentum.y, 1e-4f, "the momentum dampened with strength 9");
                Assert.AreEqual(y + move.y, grid.PositionGetter().y, 1e-3f);
            }
        }
    }
}
