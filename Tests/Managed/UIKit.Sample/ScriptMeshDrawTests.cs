// A mesh filled from a script, its filter given the mesh before the mesh renderer is added, drawn by
// a camera render and read back: the quad's colour inside, the clear colour outside. Its material
// has no texture of its own.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class ScriptMeshDrawTests
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        [Test]
        public void AScriptMadeMeshRendererDraws()
        {
            var cameraObject = new GameObject("camera");
            var camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));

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

            camera.Render();
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(128, 128, pixel));
            CollectionAssert.AreEqual(new byte[] { 255, 0, 0, 255 }, pixel);
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(10, 10, pixel));
            CollectionAssert.AreEqual(new byte[] { 0, 0, 0, 255 }, pixel);
            Object.DestroyImmediateDefault(quad);
            Object.DestroyImmediateDefault(cameraObject);
        }
    }
}
