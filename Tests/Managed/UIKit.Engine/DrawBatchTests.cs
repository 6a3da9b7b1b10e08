// The draw batch: meshes handed out in turn, materials rebuilt only when they change, clipped copies
// over the shaders' clipping variants, and what it owns destroyed with it.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitEngineTests
{
    [TestFixture]
    public class DrawBatchTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        UIDrawBatch MakeBatch() { return scene.Make("batch", null).AddComponentOfType<UIDrawBatch>(); }

        Material MakePlainMaterial()
        {
            Material material = scene.MakeMaterial();
            material.shader = Shader.Find("Test/Plain");
            return material;
        }

        [Test]
        public void SetAlternatesTwoMeshesAndRebuildsMaterialsOnlyWhenTheyChange()
        {
            UIDrawBatch batch = MakeBatch();
            batch.SetClipMode(ClipMode.HardEdge);
            Material shared = scene.MakeMaterial();
            var materials = new[] { shared };

            Mesh first = batch.Set(materials, false);
            Material[] copies = batch.GetClippedMaterials();
            Mesh second = batch.Set(materials, false);
            Assert.AreNotSame(first, second);
            Assert.AreSame(first, batch.Set(new[] { shared }, false), "an equal array is no change");
            Assert.AreSame(copies, batch.GetClippedMaterials(), "the materials were built once");
            Assert.AreSame(first, batch.GetCurrentMesh());
            StringAssert.EndsWith("batch", first.name);

            batch.Set(materials, true);
            Assert.AreNotSame(copies, batch.GetClippedMaterials(), "forced");
            batch.Set(new[] { shared, shared }, false);
            Assert.AreEqual(2, batch.GetClippedMaterials().Length, "a longer array");
        }

        [Test]
        public void ClippingUsesEachShadersVariantOrTheMaterialItself()
        {
            UIDrawBatch batch = MakeBatch();
            Material textured = scene.MakeMaterial(), plain = MakePlainMaterial();
            batch.Set(new[] { textured, plain }, false);
            Assert.IsNull(batch.GetClippedMaterials(), "no clipping, no copies");

            batch.SetClipMode(ClipMode.HardEdge);
            batch.SendMessage("OnWillRenderObject");
            Material[] clipped = batch.GetClippedMaterials();
            Assert.AreEqual("Test/Textured (hard edge clip)", clipped[0].shader.name);
            Assert.AreNotSame(textured, clipped[0]);
            Assert.AreSame(plain, clipped[1], "no variant: the shared material itself");

            batch.SetClipMode(ClipMode.AlphaMask);
            Material preclipped = scene.MakeMaterial();
            preclipped.shader = Shader.Find("Test/Textured (hard edge clip)");
            batch.Set(new[] { preclipped }, false);
            Assert.AreEqual("Test/Textured (alpha mask clip)", batch.GetClippedMaterials()[0].shader.name,
                            "the old suffix is dropped before the new one is added");

            batch.SetClipMode(ClipMode.None);
            batch.SendMessage("OnWillRenderObject");
            Assert.IsNull(batch.GetClippedMaterials());
            Assert.IsTrue(plain != null && textured != null, "shared materials are never destroyed");
        }

        [Test]
        public void SharpnessFollowsTheSoftEdges()
        {
            var cases = new[]
            {
                new { softness = new Vector2(0.0f, 0.0f), sharpness = new Color(1000.0f, 1000.0f, 0.0f, 0.0f) },
                new { softness = new Vector2(10.0f, 20.0f), sharpness = new Color(10.0f, 2.5f, 0.0f, 0.0f) },
                new { softness = new Vector2(0.0f, 5.0f), sharpness = new Color(1000.0f, 10.0f, 0.0f, 0.0f) },
            };
            foreach (var c in cases)
            {
                UIDrawBatch batch = MakeBatch();
                batch.SetClipMode(ClipMode.HardEdge);
                batch.SetClipRange(new Vector4(30.0f, 40.0f, 100.0f, 50.0f));
                batch.SetClipSoftness(c.softness);
                batch.Set(new[] { scene.MakeMaterial() }, false);
                batch.SendMessage("OnWillRenderObject");
                Assert.AreEqual(c.sharpness, batch.GetClippedMaterials()[0].GetColor(UIDrawBatch.SharpnessProperty), c.softness.ToString());
            }
        }

        [Test]
        public void DestroyingTheBatchDestroysItsMeshesAndCopiesOnly()
        {
            UIDrawBatch batch = MakeBatch();
            batch.SetClipMode(ClipMode.HardEdge);
            Material textured = scene.MakeMaterial(), plain = MakePlainMaterial();
            var materials = new[] { textured, plain };
            Mesh first = batch.Set(materials, false), second = batch.Set(materials, false);
            second.vertices = new Vector3[8];
            Assert.AreEqual(4, batch.TriangleCount());
            Material copy = batch.GetClippedMaterials()[0];

            Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Assert.IsTrue(first == null && second == null && copy == null);
            Assert.IsTrue(textured != null && plain != null);
        }
    }
}
