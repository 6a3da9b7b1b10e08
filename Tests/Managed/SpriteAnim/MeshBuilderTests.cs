// The sprite mesh builders inside the engine: primitives of fake layer members gathered, sorted
// and cut into sub-meshes, the upload arrays' band, the alternating meshes, and the two builder
// components over real renderers.
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class MeshBuilderTests
    {
        const int Layer = 20;
        static readonly Vector3 origin = new Vector3(0, 0, 0);

        SpriteScene scene;
        Texture2D texture;
        Shader shader;

        [SetUp]
        public void MakeScene()
        {
            scene = new SpriteScene();
            texture = scene.Solid(Color.White);
            shader = Shader.Find("Sprites/Other");
            scene.Template(3, false, shader);
            scene.Template(5, false, shader);
        }

        [TearDown]
        public void DestroyScene() { scene.Dispose(); }

        SpriteLayerBatchRenderer Batch()
        {
            var batch = scene.Builder<SpriteLayerBatchRenderer>("batch");
            batch.updateMode = SpriteUpdateMode.None;
            batch.layerMask = 1 << Layer;
            return batch;
        }

        SpritePrimitive[] Primitives(int count)
        {
            var primitives = new SpritePrimitive[count];
            for (int i = 0; i < count; ++i)
                primitives[i] = SpriteScene.Primitive(3, 7, texture, 0);
            return primitives;
        }

        [Test]
        public void RunsOfModeAndTextureBecomeSubMeshes()
        {
            SpriteLayerBatchRenderer batch = Batch();
            SpritePrimitive five = SpriteScene.Primitive(5, 7, texture, 3L << 59);
            SpritePrimitive hidden = SpriteScene.Primitive(3, 7, texture, 0);
            hidden.visible = false;
            SpritePrimitive blank = SpriteScene.Primitive(3, 0, texture, 0);
            scene.Member(Layer, five, SpriteScene.Primitive(3, 7, texture, 1), hidden, blank, SpriteScene.Primitive(3, 7, texture, 2));
            batch.Rebuild(false, origin, 0);

            Assert.AreEqual(3, batch.primitiveCount);
            Assert.AreEqual(6, batch.triangleCount);
            Assert.AreEqual(2, batch.subMeshCount);
            Assert.AreEqual(4, SpriteMeshBuilder.SubMesh(0).triangleCount);
            Assert.AreEqual(0, SpriteMeshBuilder.SubMesh(0).firstIndex);
            Assert.AreEqual(2, SpriteMeshBuilder.SubMesh(1).triangleCount);
            Assert.AreEqual(12, SpriteMeshBuilder.SubMesh(1).firstIndex);

            Mesh built = batch.meshA;
            Assert.AreEqual(2, built.subMeshCount);
            int[] second = built.GetTriangles(1);
            CollectionAssert.AreEqual(new[] { 8, 9, 10, 8, 10, 11 }, new System.ArraySegment<int>(second, 0, 6));
            Assert.AreEqual(2, batch.materials.Length);
            Assert.IsNotNull(batch.materials[0]);
            Assert.AreNotSame(batch.materials[0], batch.materials[1]);
            Assert.AreSame(batch.meshB, batch.currentMesh, "the next rebuild fills the other mesh");
            Assert.Greater(built.BoundsGetter().ExtentsGetter().x, 100000.0f, "the batch keeps its far bounds");
        }

        [Test]
        public void UploadArraysGrowWithHeadroomAndShrinkByHalves()
        {
            SpriteLayerBatchRenderer batch = Batch();
            SpriteLayerMember member = scene.Member(Layer, Primitives(40));
            batch.Rebuild(false, origin, 0);
            Assert.AreEqual(288, batch.vertices.Length);
            Assert.AreEqual(288, batch.meshA.vertexCount);
            member.count.value = 10;
            batch.Rebuild(false, origin, 0);
            Assert.AreEqual(144, batch.vertices.Length);
            Assert.AreSame(batch.meshA, batch.currentMesh);

            // Nothing visible: the mesh keeps its vertices and draws nothing.
            member.active = false;
            batch.Rebuild(false, origin, 0);
            Assert.AreEqual(0, batch.primitiveCount);
            Assert.AreEqual(0, batch.meshA.subMeshCount);
            Assert.AreEqual(288, batch.meshA.vertexCount);
            Assert.IsNull(batch.materials[0]);
        }

        [Test]
        public void PrimitivesBeyondTheCapacityAreDroppedWithOneLogLine()
        {
            SpriteLayerBatchRenderer batch = Batch();
            scene.Member(Layer, Primitives(2049));
            batch.Rebuild(false, origin, 0);
            Assert.AreEqual(2048, batch.primitiveCount);
            Assert.AreEqual(1, scene.log.Count(SpriteMeshBuilder.CapacityMessageStart + "2048"));
            Assert.AreEqual(2048 * 2, batch.triangleCount);
            Assert.AreEqual(2048 * 6, batch.meshA.GetTriangles(0).Length);
        }

        [Test]
        public void RunsBeyondTheSubMeshRecordsAreDroppedWithOneLogLine()
        {
            SpriteLayerBatchRenderer batch = Batch();
            var primitives = new SpritePrimitive[600];
            for (int i = 0; i < primitives.Length; ++i)
                primitives[i] = SpriteScene.Primitive(3, (uint)(i + 1), texture, i);
            scene.Member(Layer, primitives);
            batch.Rebuild(false, origin, 0);
            Assert.AreEqual(SpriteMeshBuilder.MaxSubMeshes, batch.subMeshCount);
            Assert.AreEqual(1, scene.log.Count(SpriteMeshBuilder.SubMeshMessage));
        }

        [Test]
        public void ABuilderWithoutMeshComponentsSaysSoAndDrawsNothing()
        {
            var batch = scene.Make("bare", 0).AddComponentOfType<SpriteLayerBatchRenderer>();
            Assert.AreEqual(1, scene.log.Count(SpriteMeshBuilder.MissingComponentsMessage));
            batch.layerMask = 1 << Layer;
            scene.Member(Layer, Primitives(3));
            batch.Rebuild(false, origin, 0);
            Assert.AreEqual(0, batch.primitiveCount);
        }

        [Test]
        public void ABatchWithoutLayersDrawsNothing()
        {
            SpriteLayerBatchRenderer batch = Batch();
            batch.layerMask = 0;
            scene.Member(Layer, Primitives(3));
            batch.Rebuild(false, origin, 0);
            Assert.AreEqual(0, batch.primitiveCount);
            Assert.AreEqual(0, batch.subMeshCount);
        }

        [Test]
        public void TheSingleRendererBuilderRebuildsOnlyAfterAnApply()
        {
            SpriteRenderer renderer = scene.Renderer("r", Layer, scene.Template(3, false, shader));
            renderer.AddSprite(scene.MakeSprite(texture));
            renderer.TransformGetter().PositionSetter(new Vector3(100, 0, 0));
            GameObject holder = renderer.GameObjectGetter();
            holder.AddComponent("MeshFilter");
            holder.AddComponent("MeshRenderer");
            var builder = holder.AddComponentOfType<SpriteRendererMeshBuilder>();
            Assert.IsFalse(renderer.worldSpace);
            Assert.IsFalse(renderer.member.registered, "a local renderer leaves the layer registry");

            renderer.Apply();
            builder.RebuildIfApplied();
            Assert.AreEqual(1, builder.primitiveCount);
            Assert.IsFalse(renderer.dirty);
            Assert.IsFalse(renderer.layerDepthGroups);
            Assert.AreEqual(-2.0f, builder.meshA.BoundsGetter().MinGetter().x, 1e-4f, "local space, bounds fitted");

            builder.RebuildIfApplied();
            Assert.AreSame(builder.meshB, builder.currentMesh, "no apply, no rebuild");

            // Hidden renderers no longer apply: the last mesh stays.
            renderer.SetVisible(false);
            renderer.Apply();
            builder.RebuildIfApplied();
            Assert.AreSame(builder.meshB, builder.currentMesh);

            Object.DestroyImmediateDefault(builder);
            Assert.IsTrue(renderer.worldSpace);
        }
    }
}
