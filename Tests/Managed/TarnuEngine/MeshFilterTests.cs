using System;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace TarnuEngineTests
{
    [TestFixture]
    public class MeshFilterTests
    {
        [Test]
        public void AFilterTakesAMeshUntilItIsDestroyed()
        {
            var owner = new GameObject("filtered");
            MeshFilter filter = owner.AddComponentOfType<MeshFilter>();
            Assert.IsNotNull(filter);
            var mesh = new Mesh();
            filter.sharedMesh = mesh;
            filter.mesh = null;
            filter.mesh = mesh;
            Object.DestroyImmediateDefault(filter);
            Assert.Throws<NullReferenceException>(() => filter.mesh = mesh);
            Assert.Throws<NullReferenceException>(() => filter.sharedMesh = mesh);
            Object.DestroyImmediateDefault(owner);
            Object.DestroyImmediateDefault(mesh);
        }
    }
}
