// Widgets joining and leaving a draw panel, and the nodes through which the panel watches them.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class PanelRegistrationTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        [Test]
        public void WidgetJoinsTheNearestPanelThroughNodesUpToIt()
        {
            UIDrawPanel outer = scene.MakePanel("outer");
            GameObject inner = scene.Make("inner", outer.TransformGetter());
            UIDrawPanel panel = inner.AddComponentOfType<UIDrawPanel>();
            QuadWidget widget = scene.MakeWidgetUnderPanel("quad", panel, scene.MakeMaterial());
            Transform between = widget.TransformGetter().parent;

            Assert.AreSame(panel, widget.GetPanel());
            Assert.AreEqual(new[] { widget }, panel.GetWidgets().ToArray());
            Assert.AreSame(widget, panel.GetNode(widget.TransformGetter()).widget);
            Assert.IsNull(panel.GetNode(between).widget);
            Assert.IsTrue(panel.WatchesTransform(between) && panel.WatchesTransform(inner.transform));
            Assert.IsFalse(panel.WatchesTransform(outer.TransformGetter()));
            Assert.IsTrue(panel.IsRebuildNeeded() && panel.IsSortNeeded());
            Assert.IsEmpty(outer.GetWidgets());

            panel.RemoveWidget(widget);
            Assert.IsEmpty(panel.GetWidgets());
            Assert.IsNull(panel.GetNode(widget.TransformGetter()));
            Assert.IsFalse(panel.WatchesTransform(between));
        }

        [Test]
        public void RemovalKeepsTheNodeOfAParentThatCarriesAWidget()
        {
            UIDrawPanel panel = scene.MakePanel("panel");
            Material material = scene.MakeMaterial();
            QuadWidget parent = scene.MakeWidgetUnderPanel("parent", panel, material);
            var child = scene.Make("child", parent.TransformGetter()).AddComponentOfType<QuadWidget>();
            child.SetMaterial(material);
            Assert.AreEqual(2, panel.GetWidgets().Count);
            panel.RemoveWidget(child);
            Assert.IsNull(panel.GetNode(child.TransformGetter()));
            Assert.AreSame(parent, panel.GetNode(parent.TransformGetter()).widget);
        }

        [Test]
        public void WidgetOnThePanelsOwnObjectIsRefused()
        {
            UIDrawPanel panel = scene.MakePanel("self");
            var widget = panel.GameObjectGetter().AddComponentOfType<QuadWidget>();
            widget.SetMaterial(scene.MakeMaterial());
            Assert.IsEmpty(panel.GetWidgets());
            Assert.IsTrue(scene.messages.Exists(m => m.Contains("own object") && m.Contains("self")));
        }

        [Test]
        public void ChangingMaterialRejoinsAndDisablingForgetsThePanel()
        {
            UIDrawPanel panel = scene.MakePanel("panel");
            QuadWidget widget = scene.MakeWidgetUnderPanel("quad", panel, scene.MakeMaterial());
            widget.SetMaterial(scene.MakeMaterial());
            Assert.AreEqual(1, panel.GetWidgets().Count);
            Assert.AreSame(panel, widget.GetPanel());

            widget.enabled = false;
            Assert.IsNull(widget.GetPanel());
            Assert.AreEqual(1, panel.GetWidgets().Count, "a disabled widget stays listed");
            widget.enabled = true;
            Assert.AreSame(panel, widget.GetPanel());
            Assert.AreEqual(1, panel.GetWidgets().Count);

            widget.SetMaterial(null);
            Assert.IsEmpty(panel.GetWidgets());
            Assert.IsNull(widget.GetPanel());
        }

        [Test]
        public void WidgetMovedUnderAnotherPanelRevalidatesThere()
        {
            UIDrawPanel first = scene.MakePanel("first"), second = scene.MakePanel("second");
            QuadWidget widget = scene.MakeWidgetUnderPanel("quad", first, scene.MakeMaterial());
            widget.RevalidatePanel();
            Assert.AreSame(first, widget.GetPanel());

            widget.TransformGetter().parent = scene.Make("elsewhere", second.TransformGetter()).transform;
            widget.RevalidatePanel();
            Assert.AreSame(second, widget.GetPanel());
            Assert.IsEmpty(first.GetWidgets());
            Assert.AreEqual(new[] { widget }, second.GetWidgets().ToArray());
        }

        static bool Changed(PanelNode node)
        {
            bool changed;
            Assert.IsTrue(node.ReadChange(out changed), "the watched transform exists");
            return changed;
        }

        [Test]
        public void NodeReportsAFadeOnceAndIgnoresMovesWhileHidden()
        {
            UIDrawPanel panel = scene.MakePanel("panel");
            QuadWidget widget = scene.MakeWidgetUnderPanel("quad", panel, scene.MakeMaterial());
            PanelNode node = panel.GetNode(widget.TransformGetter());
            Transform moved = widget.TransformGetter();

            Assert.IsTrue(Changed(node), "the first look sees it become active");
            Assert.IsFalse(Changed(node));
            moved.LocalPositionSetter(new Vector3(1.0f, 0.0f, 0.0f));
            Assert.IsTrue(Changed(node));
            Assert.IsFalse(Changed(node));

            widget.SetColor(new Color(1.0f, 1.0f, 1.0f, 0.001f));
            Assert.IsTrue(Changed(node), "alpha at the boundary counts as hidden");
            moved.LocalPositionSetter(new Vector3(5.0f, 0.0f, 0.0f));
            Assert.IsFalse(Changed(node));
            widget.SetColor(new Color(1.0f, 1.0f, 1.0f, 0.002f));
            Assert.IsTrue(Changed(node));
        }

        // A node whose widget was destroyed watches its transform alone; a destroyed transform is
        // reported as gone rather than raising.
        [Test]
        public void NodeOutlivesItsWidgetAndReportsItsTransformGone()
        {
            UIDrawPanel panel = scene.MakePanel("panel");
            QuadWidget widget = scene.MakeWidgetUnderPanel("quad", panel, scene.MakeMaterial());
            PanelNode node = panel.GetNode(widget.TransformGetter());
            Transform moved = widget.TransformGetter();
            widget.SetColor(new Color(1.0f, 1.0f, 1.0f, 0.0f));
            Assert.IsFalse(Changed(node), "a transparent widget stays hidden");

            Object.DestroyImmediate(widget, false);
            Assert.IsTrue(Changed(node), "without its widget the active transform shows");
            Assert.IsTrue(node.lastActive);
            moved.LocalPositionSetter(new Vector3(2.0f, 0.0f, 0.0f));
            Assert.IsTrue(Changed(node));

            Object.DestroyImmediate(moved.GameObjectGetter(), false);
            bool changed;
            Assert.IsFalse(node.ReadChange(out changed));
            Assert.IsFalse(changed);
        }

        [Test]
        public void NodeKeepsItsOwnVisibilityUntilItHasAWidget()
        {
            GameObject holder = scene.Make("holder", null);
            var node = new PanelNode(holder.transform);
            node.VisibleFlag = 0;
            Assert.AreEqual(0, node.visibleFlag);
            var widget = holder.AddComponentOfType<QuadWidget>();
            node.widget = widget;
            Assert.AreEqual(-1, node.VisibleFlag);
            node.VisibleFlag = 1;
            Assert.AreEqual(1, widget.VisibleFlag);
            Assert.AreEqual(0, node.visibleFlag);
        }
    }
}
