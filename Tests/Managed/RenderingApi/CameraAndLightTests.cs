// Cameras and lights from scripts: the main camera, the list of all cameras, stored values,
// rays through screen points and a render at once, read back from the offscreen surface.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace RenderingApiTests
{
    [TestFixture]
    public class CameraAndLightTests
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        static Camera NewCamera(string name)
        {
            return (Camera)new GameObject(name).AddComponent("Camera");
        }

        static GameObject Spawn(string prefab)
        {
            GameObject gameObject = (GameObject)Object.Clone(Resources.Load(prefab, typeof(GameObject)));
            gameObject.SetActive(true);
            return gameObject;
        }

        [TearDown]
        public void DestroyCameras()
        {
            foreach (Camera camera in Camera.allCameras)
                Object.DestroyImmediateDefault(camera.GameObjectGetter());
            GameObject tagged;
            while ((tagged = GameObject.FindByTag("MainCamera")) != null)
                Object.DestroyImmediateDefault(tagged);
        }

        [Test]
        public void TheMainCameraIsTheEnabledCameraTaggedMainCamera()
        {
            Camera untagged = NewCamera("untagged");
            Assert.IsNull(Camera.main, "no camera carries tag 5");
            Camera tagged = NewCamera("tagged");
            tagged.GameObjectGetter().tag = "MainCamera";
            Assert.AreSame(tagged, Camera.main);
            tagged.enabled = false;
            Assert.IsNull(Camera.main, "the tagged camera is disabled");
            Assert.IsNotNull(untagged);
        }

        [Test]
        public void AllCamerasListsScreenCamerasFirstEachByDepth()
        {
            Assert.AreEqual(0, Camera.allCameras.Length);
            GameObject texture0 = Spawn("texture camera 0");
            GameObject screen2 = Spawn("screen camera 2");
            GameObject screen1 = Spawn("screen camera 1");
            Camera[] cameras = Camera.allCameras;
            Assert.AreEqual(3, cameras.Length);
            Assert.AreSame(screen1, cameras[0].GameObjectGetter());
            Assert.AreSame(screen2, cameras[1].GameObjectGetter());
            Assert.AreSame(texture0, cameras[2].GameObjectGetter());
            Assert.AreEqual(1f, cameras[0].depth);
            Assert.IsNotNull(cameras[2].targetTexture);
            Assert.IsNull(cameras[0].targetTexture);
            Assert.AreNotSame(cameras, Camera.allCameras, "every call makes a new array");
        }

        [Test]
        public void StoredValuesReadBack()
        {
            Camera camera = NewCamera("values");
            Color colour = new Color(0.25f, 0.5f, 2f, 0.75f);
            camera.BackgroundColorSetter(colour);
            Assert.AreEqual(colour, camera.BackgroundColorGetter(), "stored as given, unclamped");
            camera.orthographic = true;
            Assert.IsTrue(camera.IsOrthographicGetter());
            Assert.AreEqual(camera.orthographic, camera.IsOrthographicGetter());
            camera.orthographicSize = 3f;
            Assert.AreEqual(3f, camera.orthographicSize);
            camera.cullingMask = 5;
            Assert.AreEqual(5, camera.cullingMask);
            camera.clearFlags = (int)CameraClearMode.DepthOnly;
            Assert.AreEqual(3, camera.clearFlags);
            float fullWidth = camera.pixelWidth;
            Assert.Greater(fullWidth, 0f);
            camera.ViewportRectSetter(new Rect(0f, 0f, 0.5f, 1f));
            Assert.AreEqual(0.5f, camera.ViewportRectGetter().WidthGetter());
            Assert.AreEqual(fullWidth / 2, camera.pixelWidth);
            Assert.AreEqual(camera.pixelHeight, camera.PixelRectGetter().HeightGetter());
        }

        [Test]
        public void ConversionsRoundTripAndTheRayIgnoresZ()
        {
            Camera camera = NewCamera("rays");
            Vector3 world = new Vector3(1f, -0.5f, 6f);
            Vector3 screen = camera.WorldToScreenPoint(world);
            Assert.AreEqual(6f, screen.z, 1e-4f);
            Vector3 back = camera.ScreenToWorldPoint(screen);
            Assert.AreEqual(world.x, back.x, 1e-3f);
            Assert.AreEqual(world.y, back.y, 1e-3f);
            Vector3 viewport = camera.WorldToViewportPoint(world);
            Vector3 fromScreen = camera.ScreenToViewportPoint(screen);
            Assert.AreEqual(viewport.x, fromScreen.x, 1e-4f);
            Assert.AreEqual(world.y, camera.ViewportToWorldPoint(viewport).y, 1e-3f);

            Ray near = camera.ScreenPointToRay(new Vector3(10f, 20f, 0f));
            Ray far = camera.ScreenPointToRay(new Vector3(10f, 20f, 500f));
            Assert.AreEqual(near.OriginGetter(), far.OriginGetter());
            Assert.AreEqual(near.DirectionGetter(), far.DirectionGetter());
            Assert.Greater(near.DirectionGetter().z, 0f);
        }

        [Test]
        public void RenderDrawsADisabledCameraOutsideTheFrame()
        {
            Camera camera = NewCamera("render");
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0f, 1f, 0f, 1f));
            camera.enabled = false;
            camera.Render();
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(8, 8, pixel));
            CollectionAssert.AreEqual(new byte[] { 0, 255, 0, 255 }, pixel);
        }

        [Test]
        public void ALightsColourRoundTrips()
        {
            GameObject gameObject = new GameObject("light");
            Light light = (Light)gameObject.AddComponent("Light");
            Color colour = new Color(0.1f, 0.2f, 0.3f, 1f);
            light.ColorSetter(colour);
            Assert.AreEqual(colour, light.ColorGetter());
            Object.DestroyImmediateDefault(gameObject);
            Assert.Throws<System.NullReferenceException>(() => light.ColorGetter());
        }
    }
}
