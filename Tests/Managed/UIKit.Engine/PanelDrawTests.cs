// The draw panel's frame: change detection over the watched transforms, visibility, and the one
// batch mesh with a sub-mesh per run of one material; its clip settings handed to the batch.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitEngineTests
{
    [TestFixture]
    public class PanelDrawTests
    {
        KitScene scene;
        UIDrawPanel panel;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            panel = scene.MakePanel("panel");
        }

        [TearDown]
        public void DropScene()
        {
            // The batch objects sit at the scene root, outside the panel's tree.
            foreach (UIDrawBatch batch in panel.GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            scene.Dispose();
        }

        QuadWidget AddQuad(string name, Material material, int depth)
        {
            QuadWidget widget = scene.MakeWidgetUnderPanel(name, panel, material);
            widget.SetDepth(depth);
            return widget;
        }

        Mesh DrawnMesh()
        {
            Assert.AreEqual(1, panel.GetDrawCalls().Count, "one batch");
            return panel.GetDrawCalls()[0].GetCurrentMesh();
        }

        [Test]
        public void RunsOfOneMaterialBecomeSubMeshesWithExactIndexRanges()
        {
            Material a = scene.MakeMaterial(), b = scene.MakeMaterial();
            AddQuad("a1", a, 0);
            AddQuad("a2", a, 1);
            AddQuad("b", b, 2);
            AddQuad("a3", a, 3);
            panel.FrameUpdate();

            Mesh mesh = DrawnMesh();
            Assert.AreEqual(16, mesh.vertexCount);
            Assert.AreEqual(3, mesh.subMeshCount);
            CollectionAssert.AreEqual(new[] { 0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4 }, mesh.GetTriangles(0));
            CollectionAssert.AreEqual(new[] { 8, 9, 10, 10, 11, 8 }, mesh.GetTriangles(1));
            CollectionAssert.AreEqual(new[] { 12, 13, 14, 14, 15, 12 }, mesh.GetTriangles(2));
        }

        [Test]
        public void AFrameWithoutChangesUploadsNothingAndADepthChangeReorders()
        {
            Material a = scene.MakeMaterial(), b = scene.MakeMaterial();
            QuadWidget first = AddQuad("first", a, 0);
            AddQuad("second", b, 1);
            first.TransformGetter().LocalPositionSetter(new Vector3(10.0f, 0.0f, 0.0f));
            panel.FrameUpdate();
            Mesh drawn = DrawnMesh();
            Assert.AreEqual(9.5f, drawn.vertices[0].x, "the first widget draws first");

            panel.FrameUpdate();
            Assert.AreSame(drawn, DrawnMesh(), "no rebuild");
            Assert.IsFalse(panel.IsRebuildNeeded() || panel.IsSortNeeded());

            first.SetDepth(5);
            Assert.IsTrue(panel.IsSortNeeded() && panel.IsRebuildNeeded());
            panel.FrameUpdate();
            Mesh reordered = DrawnMesh();
            Assert.AreNotSame(drawn, reordered);
            Assert.AreEqual(-0.5f, reordered.vertices[0].x);
            Assert.AreEqual(9.5f, reordered.vertices[4].x);
        }

        [Test]
        public void AMovedParentMovesEveryWidgetBelowIt()
        {
            Material a = scene.MakeMaterial();
            GameObject group = scene.Make("group", panel.TransformGetter());
            var left = scene.Make("left", group.transform).AddComponentOfType<QuadWidget>();
            var right = scene.Make("right", group.transform).AddComponentOfType<QuadWidget>();
            left.SetMaterial(a);
            right.SetMaterial(a);
            right.TransformGetter().LocalPositionSetter(new Vector3(3.0f, 0.0f, 0.0f));
            panel.FrameUpdate();

            group.transform.LocalPositionSetter(new Vector3(0.0f, 7.0f, 0.0f));
            panel.FrameUpdate();
            Vector3[] vertices = DrawnMesh().vertices;
            Assert.AreEqual(8, vertices.Length);
            Assert.AreEqual(new Vector3(-0.5f, 6.5f, 0.0f), vertices[0]);
            Assert.AreEqual(new Vector3(2.5f, 6.5f, 0.0f), vertices[4]);
            Assert.IsTrue(left.fills == 1 && right.fills == 1, "moving re-places the geometry without refilling it");
        }

        [Test]
        public void TheLastHiddenWidgetTakesTheBatchAndTheNextVisibleOneMakesANewOne()
        {
            QuadWidget widget = AddQuad("quad", scene.MakeMaterial(), 0);
            panel.FrameUpdate();
            UIDrawBatch batch = panel.GetDrawCalls()[0];
            StringAssert.Contains("(panel)", batch.GameObjectGetter().name);
            Assert.IsNull(batch.TransformGetter().parent, "at the scene root");

            widget.SetColor(new Color(1.0f, 1.0f, 1.0f, 0.0f));
            panel.FrameUpdate();
            Assert.IsTrue(batch == null);
            Assert.IsEmpty(panel.GetDrawCalls());

            widget.TransformGetter().LocalPositionSetter(new Vector3(4.0f, 0.0f, 0.0f));
            panel.FrameUpdate();
            Assert.IsEmpty(panel.GetDrawCalls(), "a hidden widget's moves do not rebuild");

            widget.SetColor(Color.White);
            panel.FrameUpdate();
            Assert.AreEqual(4, DrawnMesh().vertexCount);
        }

        [Test]
        public void AlphaAtTheBoundaryIsStillDrawnAndBelowItIsNot()
        {
            var cases = new[] { new { alpha = 0.001f, vertices = 8 }, new { alpha = 0.0009f, vertices = 4 } };
            foreach (var c in cases)
            {
                Material material = scene.MakeMaterial();
                QuadWidget fading = AddQuad("fading", material, 0);
                QuadWidget staying = AddQuad("staying", material, 1);
                panel.FrameUpdate();
                fading.SetColor(new Color(1.0f, 1.0f, 1.0f, c.alpha));
                panel.FrameUpdate();
                Assert.AreEqual(c.vertices, DrawnMesh().vertexCount, "alpha " + c.alpha);
                Object.DestroyImmediate(fading.GameObjectGetter(), false);
                Object.DestroyImmediate(staying.GameObjectGetter(), false);
                panel.FrameUpdate();
            }
        }

        [Test]
        public void ABatchDestroyedFromOutsideLeavesNoVerticesForTheNextRebuild()
        {
            QuadWidget widget = AddQuad("quad", scene.MakeMaterial(), 0);
            panel.FrameUpdate();
            Object.DestroyImmediate(panel.GetDrawCalls()[0].GameObjectGetter(), false);

            widget.SetColor(Color.Red);
            panel.FrameUpdate();
            Assert.IsEmpty(panel.GetDrawCalls(), "nothing uploaded this time");
            widget.SetColor(Color.Green);
            panel.FrameUpdate();
            Assert.AreEqual(4, DrawnMesh().vertexCount);
        }

        [Test]
        public void WidgetsBeyondSixteenBitIndicesAreLeftOutWithOneError()
        {
            Material material = scene.MakeMaterial();
            AddQuad("full", material, 0).quads = 16383;
            QuadWidget beyond = AddQuad("beyond", material, 1);
            panel.FrameUpdate();
            Assert.AreEqual(65532, DrawnMesh().vertexCount);
            int[] indices = DrawnMesh().GetTriangles(0);
            Assert.AreEqual(98298, indices.Length);
            CollectionAssert.AreEqual(new[] { 65528, 65529, 65530, 65530, 65531, 65528 }, new System.ArraySegment<int>(indices, 98292, 6));
            beyond.SetColor(Color.Red);
            panel.FrameUpdate();
            Assert.AreEqual(1, scene.messages.FindAll(m => m.Contains("65532 vertices")).Count);
        }

        [Test]
        public void AZeroClipSizeBecomesTheScreen()
        {
            AddQuad("quad", scene.MakeMaterial(), 0);
            panel.TransformGetter().PositionSetter(new Vector3(1.0f, 2.0f, 3.0f));
            panel.SetClipping(ClipMode.SoftEdge);
            panel.SetClipRange(new Vector4(10.0f, 20.0f, 0.0f, 0.0f));
            panel.FrameUpdate();

            UIDrawBatch batch = panel.GetDrawCalls()[0];
            Assert.AreEqual(new Vector4(10.0f, 20.0f, Screen.width * 0.5f, Screen.height * 0.5f), batch.GetClipRange());
            Assert.AreEqual(ClipMode.SoftEdge, batch.GetClipMode());
            Assert.AreEqual(new Vector2(40.0f, 40.0f), batch.GetClipSoftness());
            Assert.AreEqual(new Vector3(1.0f, 2.0f, 3.0f), batch.TransformGetter().PositionGetter());
            Assert.AreEqual(new Vector2(10.0f - Screen.width * 0.5f, 20.0f - Screen.height * 0.5f), panel.GetClipMin());
            Assert.AreEqual(new Vector2(10.0f + Screen.width * 0.5f, 20.0f + Screen.height * 0.5f), panel.GetClipMax());

            // World corners: the panel sits at (1, 2, 3).
            float right = 1.0f + 10.0f + Screen.width * 0.5f;
            Assert.IsTrue(panel.IsVisible(new Vector3(right - 1, 2, 3), new Vector3(right + 5, 2, 3), new Vector3(right + 5, 30, 3), new Vector3(right - 1, 30, 3)));
            Assert.IsFalse(panel.IsVisible(new Vector3(right + 1, 2, 3), new Vector3(right + 5, 2, 3), new Vector3(right + 5, 30, 3), new Vector3(right + 1, 30, 3)));

            panel.SetClipRange(new Vector4(0.0f, 0.0f, 100.0f, 60.0f));
            Assert.AreEqual(new Vector4(0.0f, 0.0f, 50.0f, 30.0f), batch.GetClipRange(), "handed on at once");
        }

        [Test]
        public void ConstrainOffsetsKeepContentInsideTheSoftArea()
        {
            panel.SetClipRange(new Vector4(0.0f, 0.0f, 200.0f, 100.0f));
            panel.SetClipSoftness(new Vector2(10.0f, 10.0f));
            // Area: x -90..90, y -40..40.
            Assert.AreEqual(new Vector3(-20.0f, 0.0f, 0.0f), panel.CalculateConstrainOffset(new Vector2(-50, -10), new Vector2(110, 10)));
            Assert.AreEqual(new Vector3(0.0f, 15.0f, 0.0f), panel.CalculateTopConstrainOffset(new Vector2(0, -60), new Vector2(10, 25)));
            Assert.AreEqual(Vector3.Zero, panel.CalculateTopConstrainOffset(new Vector2(0, -60), new Vector2(10, 55)), "not pulled down");
        }
    }
}
