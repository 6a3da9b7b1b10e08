// The kit's scene helpers: objects and widgets made with a clean pose, depths, paths, destruction,
// widget colliders, and the colour symbols of interface texts.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class KitToolsTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        [Test]
        public void WidgetsAreAddedInFrontWithACleanPoseAndTheParentsLayer()
        {
            GameObject root = scene.Make("root", null);
            root.layer = 5;
            root.transform.LocalScaleSetter(new Vector3(2.0f, 2.0f, 2.0f));
            Assert.AreEqual(0, UIKitTools.CalculateNextDepth(root), "no widgets");

            QuadWidget first = UIKitTools.AddWidget<QuadWidget>(root);
            UIKitTools.AddWidget<QuadWidget>(first.GameObjectGetter()).SetDepth(7);
            first.SetDepth(3);
            Assert.AreEqual(8, UIKitTools.CalculateNextDepth(root));
            QuadWidget next = UIKitTools.AddWidget<QuadWidget>(root);

            Assert.AreEqual(8, next.GetDepth());
            Transform placed = next.TransformGetter();
            Assert.AreSame(root.transform, placed.parent);
            Assert.AreEqual(new Vector3(100.0f, 100.0f, 1.0f), placed.LocalScaleGetter());
            Assert.AreEqual(Vector3.Zero, placed.LocalPositionGetter());
            Assert.AreEqual(5, next.GameObjectGetter().layer);
            Assert.AreEqual("UIKitEngineTests.QuadWidget", next.GameObjectGetter().name);

            GameObject child = UIKitTools.AddChild(root);
            Assert.AreEqual(Vector3.One, child.transform.LocalScaleGetter());
            Assert.AreEqual("\"root/UIKitEngineTests.QuadWidget/UIKitEngineTests.QuadWidget\"",
                            UIKitTools.GetHierarchyPath(first.TransformGetter().GetChild(0).GameObjectGetter()));
            Assert.IsTrue(UIKitTools.IsChild(root.transform, placed) && !UIKitTools.IsChild(placed, root.transform));
            Assert.AreSame(first, UIKitTools.FindInParents<QuadWidget>(scene.Make("plain", first.TransformGetter())));

            UIKitTools.DestroyChildrenImmediate(root.transform);
            Assert.AreEqual(0, root.transform.childCount);
        }

        [Test]
        public void AWidgetColliderIsATriggerBoxAroundTheWidgetsInFrontOfThem()
        {
            GameObject root = scene.Make("button", null);
            QuadWidget widget = root.AddComponentOfType<QuadWidget>();
            widget.SetDepth(3);
            root.transform.LocalScaleSetter(new Vector3(40.0f, 20.0f, 1.0f));
            BoxCollider box = UIKitTools.AddWidgetCollider(root);
            Assert.AreEqual(new Vector3(0.0f, 0.0f, -1.0f), box.CenterGetter(), "depth 4 x 0.25 in front");
            Assert.AreEqual(new Vector3(1.0f, 1.0f, 0.0f), box.SizeGetter(), "the unit box in the object's space");
            Assert.AreSame(box, UIKitTools.AddWidgetCollider(root), "an existing box is reused");
            Assert.IsNull(UIKitTools.AddWidgetCollider(null));
        }

        [Test]
        public void ColourSymbolsAreParsedStrippedAndEncoded()
        {
            Assert.AreEqual("red and plain [x]", UIKitTools.StripColorSymbols("[ff0000]red[-] and plain [x]"));
            Assert.AreEqual("a[b", UIKitTools.StripColorSymbols("a[[b"));
            Assert.IsNull(UIKitTools.StripColorSymbols(null));

            var stack = new List<Color> { new Color(1.0f, 1.0f, 1.0f, 0.5f) };
            Assert.AreEqual(8, UIKitTools.ParseColorSymbol("[00FF80]", 0, stack));
            Assert.AreEqual(new Color(0.0f, 1.0f, 128 * 0.003921569f, 0.5f), stack[1], "the alpha of the colour below");
            Assert.AreEqual(3, UIKitTools.ParseColorSymbol("[-]", 0, stack));
            Assert.AreEqual(3, UIKitTools.ParseColorSymbol("[-]", 0, stack), "the first colour stays");
            Assert.AreEqual(1, stack.Count);
            Assert.AreEqual(0, UIKitTools.ParseColorSymbol("[-x", 0, stack));
            Assert.AreEqual(0, UIKitTools.ParseColorSymbol("[00FF80", 0, stack));

            Assert.AreEqual("00FF80", UIKitTools.EncodeColor(UIKitTools.ParseColor("00ff80", 0)));
            Assert.AreEqual(new Color(1.0f, 1.0f, 1.0f, 1.0f), UIKitTools.ParseColor("zzzzzz", 0), "a non-digit counts as 15");
            Assert.AreEqual(4, UIKitTools.RandomRangeInclusive(4, 4));
            for (int i = 0; i < 50; ++i)
                Assert.That(UIKitTools.RandomRangeInclusive(1, 2), Is.InRange(1, 2));
        }
    }
}
