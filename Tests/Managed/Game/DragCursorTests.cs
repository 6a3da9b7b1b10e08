// The drag cursor: its class-wide operations without a cursor, its start-up, the viewport clamp of
// the touch point, its marker children, and, drawn offscreen, the cursor following a scripted drag
// across a grid row with its sprite read back under each touch point.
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
                bench.Server();
                // One camera for the touches and the pixels: world (x, y) is pixel (x + 128, y + 128).
                Camera camera = BenchScreen.AddPixelCamera(bench.Root, "interface camera");
                camera.GameObjectGetter().AddComponentOfType<UICamera>();
                camera.clearFlags = (int)CameraClearMode.SolidColor;
                camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
                var sample = Resources.LoadByPath("ui/sample atlas") as GameObject;
                Assert.IsNotNull(sample, "the sample atlas");
                GameObject panel = bench.items.Child("cursor panel");
                panel.AddComponentOfType<UIDrawPanel>();
                GameObject holder = UIKitTools.AddChild(panel);
                var image = holder.AddComponentOfType<UIImageWidget>();
                image.SetAtlas(sample.GetComponent<UISpriteAtlas>());
                image.SetSpriteName("red");
                holder.transform.LocalScaleSetter(new Vector3(16f, 16f, 1f));
                var cursor = holder.AddComponentOfType<DragCursor>();
                cursor.viewCamera = camera;

                // Three cells of a grid row that draw nothing themselves: the sword in the first,
                // the last opened and empty.
                EquipmentScreen owner = bench.Screen(0);
                owner.GameObjectGetter().active = true;
                var cells = new ItemSlotCell[3];
                for (int i = 0; i < 3; i++)
                {
                    GameObject cellObject = UIKitTools.AddChild(owner.GameObjectGetter());
                    cellObject.AddComponentOfType<BoxCollider>().SizeSetter(new Vector3(50f, 50f, 1f));
                    cellObject.transform.LocalPositionSetter(new Vector3(-60f + 60f * i, 0f, 0f));
                    cells[i] = cellObject.AddComponentOfType<ItemSlotCell>();
                    cells[i].owner = owner;
                    cells[i].SetSlotId(i);
                    cells[i].SetItem(null);
                }
                cells[0].SetItem(ItemBench.Item(1001));
                ScriptedInput.Frame();

                Vector3 point = ScriptedInput.Press(cells[0].GameObjectGetter(), 0);
                for (int step = 1; step <= 4; step++)
                {
                    point = ScriptedInput.Drag(0, point, new Vector2(30f, step == 2 ? 12f : 0f), 1);
                    Assert.AreSame(cells[0], owner.GetDragCell(), "the drag runs");
                    // The cursor follows in its own frame step, which may come before the drag's.
                    ScriptedInput.Frame();
                    panel.GetComponent<UIDrawPanel>().FrameUpdate();
                    camera.Render();
                    var x = (int)point.x;
                    var y = (int)point.y;
                    AssertColour(255, 0, 0, SurfacePixels.Read(x, y), "under the touch at (" + x + ", " + y + ")");
                    AssertColour(0, 0, 0, SurfacePixels.Read(x - 20, y), "left of the cursor");
                }
                ScriptedInput.Release(0, point);
                Assert.IsFalse(cursor.GameObjectGetter().activeSelf, "the drop ends the drag and hides the cursor");
                CollectionAssert.AreEqual(new[] { 0, 2, 0, 0, 0 }, bench.Requests(10312, 1, 5)[0], "dropped on the last cell");
            }
        }
    }
}
