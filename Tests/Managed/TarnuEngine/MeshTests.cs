// Meshes, bone weights and skinned renderers from scripts, through their internal calls.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace TarnuEngineTests
{
    [TestFixture]
    public class MeshTests
    {
        List<string> m_Messages;

        [SetUp]
        public void Listen()
        {
            m_Messages = new List<string>();
            Application.SetLogHandler((message, trace, type) => m_Messages.Add(message));
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        static Mesh Cube()
        {
            var mesh = new Mesh();
            var vertices = new Vector3[24];
            var normals = new Vector3[24];
            var uv = new Vector2[24];
            var uv2 = new Vector2[24];
            for (int i = 0; i < 24; ++i)
            {
                vertices[i] = new Vector3(i, -i, 2 * i);
                normals[i] = new Vector3(0, 1, 0);
                uv[i] = new Vector2(i, 0.5f);
                uv2[i] = new Vector2(-i, 0.25f);
            }
            mesh.vertices = vertices;
            Assert.AreEqual(0, mesh.normals.Length, "no normals yet");
            mesh.normals = normals;
            mesh.uv = uv;
            mesh.uv2 = uv2;
            mesh.triangles = new[] { 0, 1, 2, 2, 1, 3 };
            return mesh;
        }

        [Test]
        public void ChannelsReadBackWhateverTheirStride()
        {
            Mesh mesh = Cube();
            Assert.AreEqual(24, mesh.vertexCount);
            Assert.AreEqual(24, mesh.normals.Length);
            Assert.AreEqual(new Vector3(23, -23, 46), mesh.vertices[23]);
            Assert.AreEqual(new Vector2(23, 0.5f), mesh.uv[23]);
            Assert.AreEqual(new Vector2(-23, 0.25f), mesh.SecondUvAliasGetter()[23]);
            CollectionAssert.AreEqual(new[] { 0, 1, 2, 2, 1, 3 }, mesh.triangles);
            mesh.RecalculateBounds();
            Assert.AreEqual(new Vector3(11.5f, -11.5f, 23), mesh.BoundsGetter().CentreGetter());
            Object.DestroyImmediateDefault(mesh);
        }

        [Test]
        public void SubMeshCountsTopologiesAndStrips()
        {
            Mesh mesh = Cube();
            Assert.AreEqual(0, mesh.GetTopology(-1));
            Assert.AreEqual(0, mesh.GetTopology(1));
            Assert.AreEqual(2, m_Messages.FindAll(m => m == "Failed getting topology. Submesh index is out of bounds.").Count);

            mesh.subMeshCount = -1;
            Assert.Contains("subMeshCount can't be set to negative value", m_Messages);
            Assert.AreEqual(1, mesh.subMeshCount);
            mesh.subMeshCount = 3;
            mesh.SetTriangles(new[] { 4, 5, 6 }, 2);
            mesh.triangles = new[] { 7, 8, 9 };
            Assert.AreEqual(1, mesh.subMeshCount);
            CollectionAssert.AreEqual(new[] { 7, 8, 9 }, mesh.GetTriangles(0));

            mesh.SetTriangleStrip(new[] { 0, 1, 2, 3 }, 0);
            CollectionAssert.AreEqual(new[] { 0, 1, 2, 2, 1, 3 }, mesh.GetTriangles(0));
            Assert.AreEqual(4, mesh.GetTriangleStrip(0).Length);
            mesh.SetTriangles(new int[0], 0);
            Assert.AreEqual(0, mesh.GetTriangleStrip(0).Length, "no triangles make no strip");

            mesh.subMeshCount = 0;
            Assert.AreEqual(0, mesh.subMeshCount);
            Object.DestroyImmediateDefault(mesh);
        }

        [Test]
        public void BoneWeightsAndBindPosesRoundTrip()
        {
            Mesh mesh = Cube();
            Assert.AreEqual(0, mesh.boneWeights.Length);
            mesh.boneWeights = new BoneWeight[24];
            Assert.AreEqual(24, mesh.boneWeights.Length);
            mesh.boneWeights = new BoneWeight[3];
            Assert.Contains("Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.", m_Messages);
            mesh.bindposes = new[] { Matrix4x4.IdentityGetter(), Matrix4x4.IdentityGetter() };
            Assert.AreEqual(2, mesh.bindposes.Length);

            var zero = new BoneWeight();
            Assert.AreEqual(0, zero.GetHashCode());
            Assert.IsTrue(zero.Equals(mesh.boneWeights[5]));
            Assert.IsFalse(zero.Equals(0));
            Object.DestroyImmediateDefault(mesh);
        }

        [Test]
        public void CombiningNullInstancesWarnsAndEmptiesTheTarget()
        {
            Mesh mesh = Cube();
            mesh.CombineMeshes(new CombineInstance[2]);
            Assert.Contains("Combine mesh instance 1 is null.", m_Messages);
            Assert.AreEqual(0, mesh.vertexCount);
            Object.DestroyImmediateDefault(mesh);
        }

        [Test]
        public void SkinnedRendererBonesMeshAndBaking()
        {
            var gameObject = new GameObject("skinned");
            var renderer = gameObject.AddComponentOfType<SkinnedMeshRenderer>();
            var bone = new GameObject("bone");
            renderer.bones = new[] { bone.transform, null };
            Transform[] bones = renderer.bones;
            Assert.AreEqual(2, bones.Length);
            Assert.AreEqual(bone.transform, bones[0]);
            Assert.IsNull(bones[1]);
            renderer.bones = null;
            Assert.AreEqual(0, renderer.bones.Length);

            renderer.rootBone = bone.transform;
            Assert.AreEqual(bone.transform, renderer.rootBone);
            renderer.quality = 3;
            Assert.AreEqual(4, renderer.quality);
            renderer.LegacyFlagSetter(false);
            Assert.IsTrue(renderer.LegacyFlagGetter());

            Mesh mesh = Cube();
            renderer.sharedMesh = mesh;
            Assert.AreEqual(mesh, renderer.sharedMesh);
            renderer.LocalBoundsSetter(new Bounds(new Vector3(1, 2, 3), new Vector3(2, 2, 2)));
            Assert.AreEqual(new Vector3(1, 2, 3), renderer.LocalBoundsGetter().CentreGetter());
            Assert.Throws<System.NullReferenceException>(() => renderer.BakeMesh(null));
            Object.DestroyImmediateDefault(gameObject);
            Object.DestroyImmediateDefault(bone);
            Object.DestroyImmediateDefault(mesh);
        }
    }
}
