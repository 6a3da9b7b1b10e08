// The drag cursor: its class-wide operations without a cursor, its start-up, the viewport clamp of
// the touch point, its marker children, and, drawn offscreen, the cursor following a dragged cell's
// touch with its sprite read back under each touch point.
using GameScreenBench;
using GameScripts.Screens.Common;
using GameScripts.Screens.Storage;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DragCursorTests
    {
        [Test]
        public void EveryOperationIsSafeWithoutACursor()
        {
            using (var bench = new StorageBench())
            {
                Assert.IsNull(DragCursor.current);
                DragCursor.Set(bench.atlas, "idle");
                DragCursor.Show();
                DragCursor.Hide();
                DragCursor.SetChildSprites(null);
                DragCursor.PlayAnimation("sword", 0, 10);
                DragCursor.ShowIdle();
                DragCursor.ShowRest();
                Assert.IsNull(DragCursor.GetAtlas());
            }
        }

        [Test]
        public void TheCursorStartsHiddenInFrontAndItsMarkersFollowTheSubIcon()
        {
            using (var bench = new StorageBench())
            {
                DragCursor cursor = bench.Cursor(bench.Root);
                Assert.AreSame(cursor, DragCursor.current);
                Assert.AreEqual(DragCursor.CursorDepth, cursor.image.GetDepth());
                Assert.IsFalse(cursor.GameObjectGetter().activeSelf);
                Assert.AreSame(bench.atlas, DragCursor.GetAtlas());
                DragCursor.Show();
                var marker = cursor.TransformGetter().GetChild(0).GetComponent<UIImageWidget>();
                DragCursor.SetChildSprites("badge5");
                Assert.AreEqual("badge5", marker.GetSpriteName());
                DragCursor.SetChildSprites(null);
                Assert.IsFalse(marker.GameObjectGetter().activeSelf, "none hides the markers");
                Assert.IsTrue(string.IsNullOrEmpty(marker.GetSpriteName()), "and clears their sprite");
                DragCursor.SetChildSprites("badge3");
                Assert.AreEqual("badge3", marker.GetSpriteName());
                Assert.IsFalse(marker.GameObjectGetter().activeSelf, "a name does not show a hidden marker again");
                DragCursor.PlayAnimation("sword", 0, 10);
                Assert.AreEqual("sword", cursor.GetComponent<UISpriteFrameAnimation>().GetPrefix());
                TarnuEngine.Object.DestroyImmediateDefault(cursor.GameObjectGetter());
                Assert.IsNull(DragCursor.GetAtlas(), "a cursor that went leaves none");
            }
        }

        [Test]
        public void ATouchAtOrBeyondTheRightEdgeStaysAtTheViewportEdge()
        {
            using (var bench = new StorageBench())
            using (var screen = new BenchScreen(256, 256))
            {
                DragCursor cursor = bench.Cursor(bench.Root);
                cursor.viewCamera = BenchScreen.AddPixelCamera(bench.Root, "cursor camera");
                DragCursor.Show();
                float[] xs = new float[3];
                float[] touches = { 256f, 400f, 128f };
                for (int i = 0; i < touches.Length; i++)
                {
                    ScriptedInput.MouseTo(new Vector3(touches[i], 128f, 0f));
                    ScriptedInput.Frame();
                    cursor.Follow();
                    xs[i] = cursor.TransformGetter().PositionGetter().x;
                    Assert.AreEqual(0f, cursor.TransformGetter().LocalPositionGetter().z, "z is 0");
                }
                Assert.AreEqual(128f, xs[0], 0.51f, "the right edge: half the screen right of the centre");
                Assert.AreEqual(xs[0], xs[1], "beyond it: clamped to the edge");
                Assert.AreEqual(0f, xs[2], 0.51f, "the centre");
            }
        }

        static void AssertColour(int r, int g, int b, byte[] pixel, string what)
        {
            Assert.AreEqual(r, pixel[0], 2, what + " red");
            Assert.AreEqual(g, pixel[1], 2, what + " green");
            Assert.AreEqual(b, pixel[2], 2, what + " blue");
        }

        [Test]
        public void TheCursorIsDrawnUnderTheTouchAcrossTheGrid()
        {
            using (var bench = new StorageBench())
            using (var screen = new BenchScreen(256, 256))
            {
                var sample = Resources.LoadByPath("ui/sample atlas") as GameObject;
                Assert.IsNotNull(sample, "the sample atlas");
                GameObject panel = bench.items.Child("cursor panel");
                panel.AddComponentOfType<UIDrawPanel>();
                GameObject holder = UIKitTools.AddChild(panel);
                var image = holder.AddComponentOfType<UIImageWidget>();
                image.SetAtlas(sample.GetComponent<UISpriteAtlas>());
                image.SetSpriteName("green");
                holder.transform.LocalScaleSetter(new Vector3(16f, 16f, 1f));
                var cursor = holder.AddComponentOfType<DragCursor>();
                Camera camera = SurfacePixels.AddPixelCamera(bench.items.Child("pixel camera"));
                cursor.viewCamera = camera;
                ScriptedInput.Frame();

                // A cell of the grid that draws nothing itself, dragged.
                EquipmentScreen owner = bench.Screen(0);
                owner.GameObjectGetter().active = true;
                var dragged = bench.items.Child("dragged cell").AddComponentOfType<ItemSlotCell>();
                dragged.owner = owner;
                dragged.SetItem(ItemBench.Item(1001));
                dragged.BeginDrag();
                Assert.AreSame(dragged, owner.GetDragCell());
                DragCursor.Set(sample.GetComponent<UISpriteAtlas>(), "red");
                // Touch points from the left across to the right.
                int[][] points = { new[] { 68, 128 }, new[] { 128, 140 }, new[] { 188, 128 } };
                foreach (int[] p in points)
                {
                    ScriptedInput.MouseTo(new Vector3(p[0], p[1], 0f));
                    ScriptedInput.Frame();
                    panel.GetComponent<UIDrawPanel>().FrameUpdate();
                    camera.Render();
                    AssertColour(255, 0, 0, SurfacePixels.Read(p[0], p[1]), "under the touch at " + p[0]);
                    AssertColour(0, 0, 0, SurfacePixels.Read(p[0] == 128 ? 68 : 128, p[0] == 128 ? 128 : 140), "where the cursor was not");
                }
                Assert.IsTrue(cursor.GameObjectGetter().activeSelf);
                owner.ResetSelection();
                Assert.IsFalse(cursor.GameObjectGetter().activeSelf, "the drag's end hides it");
            }
        }
    }
}
