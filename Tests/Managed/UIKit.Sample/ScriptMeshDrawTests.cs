// A mesh filled from a script, its filter given the mesh before the mesh renderer is added, drawn by
// a camera render and read back: the quad's colour inside, the clear colour outside.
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
            var white = new Texture2D(1, 1);
            white.SetPixels(0, 0, 1, 1, new[] { new Color(1, 1, 1, 1) });
            white.Apply();
            var material = new Material(Shader.Find("UI/Sprite"));
            material.MainTextureSetter(white);
            renderer.sharedMaterial = material;

            SampleView.Render();
            CollectionAssert.AreEqual(new byte[] { 255, 0, 0, 255 }, SampleView.ReadPixel(0, 0));
            CollectionAssert.AreEqual(new byte[] { 0, 0, 0, 255 }, SampleView.ReadPixel(-118, -118));
            Object.DestroyImmediateDefault(quad);
        }
    }
}
