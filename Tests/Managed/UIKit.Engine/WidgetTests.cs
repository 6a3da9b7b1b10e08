// A widget's placement, snapping, change tracking and life cycle as an engine script.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class WidgetTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        static readonly object[] Pivots =
        {
            new object[] { AnchorPoint.TopLeft, 0.0f, 0.0f },    new object[] { AnchorPoint.Top, -0.5f, 0.0f },
            new object[] { AnchorPoint.TopRight, -1.0f, 0.0f },  new object[] { AnchorPoint.Left, 0.0f, 0.5f },
            new object[] { AnchorPoint.Center, -0.5f, 0.5f },    new object[] { AnchorPoint.Right, -1.0f, 0.5f },
            new object[] { AnchorPoint.BottomLeft, 0.0f, 1.0f }, new object[] { AnchorPoint.Bottom, -0.5f, 1.0f },
            new object[] { AnchorPoint.BottomRight, -1.0f, 1.0f },
        };

        [TestCaseSource("Pivots")]
        public void AnchorPointGivesThePivotOffset(AnchorPoint anchor, float x, float y)
        {
            var widget = scene.Make("pivot", null).AddComponentOfType<QuadWidget>();
            widget.SetAnchorPoint(anchor);
            Vector2 pivot = widget.GetPivotOffset();
            Assert.AreEqual(x, pivot.x);
            Assert.AreEqual(y, pivot.y);
        }

        [Test]
        public void CentredFillLandsOnTheCentredUnitBoxThenMovesOnlyWithItsParent()
        {
            UIDrawPanel panel = scene.MakePanel("panel");
            QuadWidget widget = scene.MakeWidgetUnderPanel("quad", panel, scene.MakeMaterial());
            Matrix4x4 identity = Matrix4x4.IdentityGetter();
            Assert.IsTrue(widget.RebuildGeometry(identity, false, false));
            GrowList<Vector3> placed = widget.GetGeometry().panelPositions;
            Assert.AreEqual(4, placed.count);
            Assert.AreEqual(new Vector3(-0.5f, -0.5f, 0.0f), placed[0]);
            Assert.AreEqual(new Vector3(0.5f, 0.5f, 0.0f), placed[2]);
            Assert.AreEqual(new Vector3(0.0f, 0.0f, -1.0f), widget.GetGeometry().panelNormal);

            // Unchanged and no parent moved: nothing refilled or moved.
            widget.TransformGetter().parent.LocalPositionSetter(new Vector3(10.0f, 0.0f, 0.0f));
            Assert.IsFalse(widget.RebuildGeometry(identity, false, false));
            Assert.AreEqual(new Vector3(-0.5f, -0.5f, 0.0f), placed[0]);
            // The parent moved: moved without a refill.
            Assert.IsFalse(widget.RebuildGeometry(identity, true, false));
            Assert.AreEqual(new Vector3(9.5f, -0.5f, 0.0f), placed[0]);
            Assert.AreEqual(1, widget.fills);
        }

        [Test]
        public void WidgetWithoutMaterialNeverRebuilds()
        {
            var widget = scene.Make("bare", null).AddComponentOfType<QuadWidget>();
            Assert.IsFalse(widget.RebuildGeometry(Matrix4x4.IdentityGetter(), true, false));
            Assert.AreEqual(0, widget.fills);
        }

        [TestCase(AnchorPoint.Center, 10.5f, 3.5f)]
        [TestCase(AnchorPoint.TopLeft, 10.0f, 4.0f)]
        public void SnapToPixelsRoundsScaleAndPlacesOddCentredSizesOnHalfUnits(AnchorPoint anchor, float x, float y)
        {
            var widget = scene.Make("snap", null).AddComponentOfType<QuadWidget>();
            widget.SetAnchorPoint(anchor);
            Transform placed = widget.TransformGetter();
            placed.LocalScaleSetter(new Vector3(31.4f, 20.6f, 5.0f));
            placed.LocalPositionSetter(new Vector3(10.3f, 3.8f, 2.6f));
            widget.SnapToPixels();
            Assert.AreEqual(new Vector3(31.0f, 21.0f, 1.0f), placed.LocalScaleGetter());
            Vector3 position = placed.LocalPositionGetter();
            Assert.AreEqual(x, position.x, 1e-5f);
            Assert.AreEqual(y, position.y, 1e-5f);
            Assert.AreEqual(3.0f, position.z, 1e-5f);
        }

        [Test]
        public void SettersOfAnEqualValueRaiseNoChange()
        {
            var widget = scene.Make("setters", null).AddComponentOfType<QuadWidget>();
            widget.SetMaterial(scene.MakeMaterial());
            widget.RebuildGeometry(Matrix4x4.IdentityGetter(), false, false);
            Assert.IsFalse(widget.IsChanged());
            widget.SetColor(Color.White);
            widget.SetAnchorPoint(AnchorPoint.Center);
            Assert.IsFalse(widget.IsChanged());
            widget.SetColor(new Color(1.0f, 1.0f, 1.0f, 0.5f));
            Assert.IsTrue(widget.IsChanged());
            widget.RebuildGeometry(Matrix4x4.IdentityGetter(), false, false);
            widget.SetAnchorPoint(AnchorPoint.Bottom);
            Assert.IsTrue(widget.IsChanged());
        }

        [Test]
        public void SecondWidgetOnAnObjectIsReportedAndDestroyed()
        {
            GameObject holder = scene.Make("twice", null);
            var first = holder.AddComponentOfType<QuadWidget>();
            holder.AddComponentOfType<QuadWidget>();
            Assert.AreEqual(1, holder.ComponentsOfType<UIWidget>().Length);
            Assert.AreSame(first, holder.GetComponent<UIWidget>());
            Assert.IsTrue(scene.messages.Exists(m => m.Contains("more than one widget")), string.Join("|", scene.messages.ToArray()));
        }

        [Test]
        public void UpdateKeepsTheScaleFlatAndJoinsAPanelAddedLater()
        {
            GameObject root = scene.Make("root", null);
            var widget = scene.Make("late", root.transform).AddComponentOfType<QuadWidget>();
            widget.SetMaterial(scene.MakeMaterial());
            Assert.IsNull(widget.GetPanel());
            Assert.IsTrue(scene.messages.Exists(m => m.Contains("No draw panel") && m.Contains("late")));
            widget.TransformGetter().LocalScaleSetter(new Vector3(2.0f, 2.0f, 0.5f));
            UIDrawPanel panel = root.AddComponentOfType<UIDrawPanel>();
            widget.SendMessage("Update");
            Assert.AreEqual(new Vector3(2.0f, 2.0f, 1.0f), widget.TransformGetter().LocalScaleGetter());
            Assert.AreSame(panel, widget.GetPanel());
            Assert.Contains(widget, panel.GetWidgets());
        }

        [Test]
        public void WidgetTakesItsPanelsLayer()
        {
            UIDrawPanel panel = scene.MakePanel("layered");
            panel.GameObjectGetter().layer = 5;
            QuadWidget widget = scene.MakeWidgetUnderPanel("quad", panel, scene.MakeMaterial());
            Assert.AreEqual(5, widget.GameObjectGetter().layer);
            Assert.IsTrue(scene.messages.Exists(m => m.Contains("layer")));
        }

        [Test]
        public void WidgetBoundsCoverThePlacedUnitBoxesBelowATransform()
        {
            GameObject root = scene.Make("root", null);
            root.transform.PositionSetter(new Vector3(100.0f, 0.0f, 0.0f));
            var centred = scene.Make("centred", root.transform).AddComponentOfType<QuadWidget>();
            // Parenting keeps the world pose: place the child in its parent afterwards.
            centred.TransformGetter().LocalPositionSetter(Vector3.Zero);
            centred.TransformGetter().LocalScaleSetter(new Vector3(10.0f, 20.0f, 1.0f));
            Bounds world = UIKitMath.CalculateAbsoluteWidgetBounds(root.transform);
            Assert.AreEqual(new Vector3(100.0f, 0.0f, 0.0f), world.CentreGetter());
            Assert.AreEqual(new Vector3(5.0f, 10.0f, 0.0f), world.ExtentsGetter());

            var corner = scene.Make("corner", root.transform).AddComponentOfType<QuadWidget>();
            corner.SetAnchorPoint(AnchorPoint.TopLeft);
            corner.TransformGetter().LocalPositionSetter(new Vector3(0.0f, 30.0f, 0.0f));
            corner.TransformGetter().LocalScaleSetter(new Vector3(4.0f, 4.0f, 1.0f));
            Bounds relative = UIKitMath.CalculateRelativeWidgetBounds(root.transform);
            Assert.AreEqual(new Vector3(-5.0f, -10.0f, 0.0f), relative.MinGetter());
            Assert.AreEqual(new Vector3(5.0f, 30.0f, 0.0f), relative.MaxGetter());
            Bounds child = UIKitMath.CalculateRelativeWidgetBounds(root.transform, corner.TransformGetter());
            Assert.AreEqual(new Vector3(0.0f, 26.0f, 0.0f), child.MinGetter());

            GameObject empty = scene.Make("empty", root.transform);
            empty.transform.LocalPositionSetter(new Vector3(0.0f, 7.0f, 0.0f));
            Assert.AreEqual(new Vector3(100.0f, 7.0f, 0.0f), UIKitMath.CalculateAbsoluteWidgetBounds(empty.transform).CentreGetter());
            Assert.AreEqual(Vector3.Zero, UIKitMath.CalculateRelativeWidgetBounds(root.transform, empty.transform).SizeGetter());
            Assert.AreEqual(Vector3.Zero, UIKitMath.CalculateRelativeWidgetBounds(root.transform, empty.transform).CentreGetter());
        }

        [Test]
        public void DrawOrderIsByDepthThenMaterialAndTotalWithADestroyedMaterial()
        {
            Material low = scene.MakeMaterial(), high = scene.MakeMaterial();
            if (low.InstanceIdGetter() > high.InstanceIdGetter())
            {
                Material swap = low;
                low = high;
                high = swap;
            }
            QuadWidget a = Widget("a", 0, low), b = Widget("b", 0, high), c = Widget("c", 1, low);
            Assert.AreEqual(-1, UIWidget.CompareDrawOrder(a, b));
            Assert.AreEqual(1, UIWidget.CompareDrawOrder(b, a));
            Assert.AreEqual(-1, UIWidget.CompareDrawOrder(b, c));
            Assert.AreEqual(0, UIWidget.CompareDrawOrder(a, a));
            Object.DestroyImmediate(high, false);
            Assert.AreEqual(-1, UIWidget.CompareDrawOrder(a, b));
            Assert.AreEqual(1, UIWidget.CompareDrawOrder(b, a));
            Assert.AreEqual(0, UIWidget.CompareDrawOrder(b, b));
        }

        QuadWidget Widget(string name, int depth, Material material)
        {
            var widget = scene.Make(name, null).AddComponentOfType<QuadWidget>();
            widget.SetMaterial(material);
            widget.SetDepth(depth);
            return widget;
        }
    }
}
