// A mesh filled from a script, its filter given the mesh before the mesh renderer is added, drawn by
// a camera render and read back: the quad's colour inside, the clear colour outside. Its material
// has no texture of its own.
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class ScriptMeshDrawTests
    {
        [Test]
        public void AScriptMadeMeshRendererDraws()
        {
            var quad = new GameObject("quad");
            var mesh = new Mesh();
            mesh.vertices = new[] { new Vector3(-50, -50, 0), new Vector3(-50, 50, 0), new Vector3(50, 50, 0), new Vector3(50, -50, 0) };
            mesh.uv = new[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 1), new Vector2(1, 0) };
            mesh.colors = new[] { new Color(1, 0, 0, 1), new Color(1, 0, 0, 1), new Color(1, 0, 0, 1), new Color(1, 0, 0, 1) };
            mesh.SetTriangles(new[] { 0, 1, 2, 2, 3, 0 }, 0);
            ((MeshFilter)quad.AddComponent("MeshFilter")).mesh = mesh;
            var renderer = (Renderer)quad.AddComponent("MeshRenderer");
            // No texture set: the shader's default "white" leaves the vertex colour as it is.
            renderer.sharedMaterial = new Material(Shader.Find("UI/Sprite"));

            byte[][] pixels = SamplePixels.DrawAndRead(new[] { 0, -118 }, new[] { 0, -118 });
            CollectionAssert.AreEqual(new byte[] { 255, 0, 0, 255 }, pixels[0], "inside the quad");
            CollectionAssert.AreEqual(new byte[] { 0, 0, 0, 255 }, pixels[1], "the clear colour outside");
            Object.DestroyImmediateDefault(quad);
        }
    }
}
