// A sample screen loaded by its resource path and cloned into the scene, under an interface camera
// at one unit per pixel on the 256 x 256 surface (the screen's origin at its centre, black clear;
// drawn only when a test renders it), on the stepped clock; disposed with its panel's batches.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    public sealed class SampleScreen
    {
        public readonly GameObject screen;
        public readonly Camera camera;

        public SampleScreen(string resourcePath)
        {
            ScriptedInput.Start();
            Object prefab = Resources.Load(resourcePath, typeof(GameObject));
            Assert.IsNotNull(prefab, resourcePath + " is a resource");
            screen = (GameObject)Object.Clone(prefab);
            var cameraObject = new GameObject("interface camera");
            camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            cameraObject.AddComponentOfType<UICamera>();
            ScriptedInput.Frames(2);
        }

        public GameObject Find(string path) { return screen.transform.Find(path).GameObjectGetter(); }

        public void Dispose()
        {
            ScriptedInput.ReleaseAll();
            foreach (UIDrawBatch batch in screen.GetComponent<UIDrawPanel>().GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Object.DestroyImmediate(screen, false);
            Object.DestroyImmediate(camera.GameObjectGetter(), false);
            ScriptedInput.Stop();
        }
    }
}
