// The sample pager swiped by a scripted touch through an interface camera: the content glides to
// the next page, the tab highlight follows, and the new page's square is drawn at the screen's
// centre (offscreen, read back).
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SamplePagerTests
    {
        GameObject screen;
        GameObject cameraObject;
        UITabGroup pages;

        [SetUp]
        public void LoadPager()
        {
            ScriptedInput.Start();
            Object prefab = Resources.Load("ui/sample pager", typeof(GameObject));
            Assert.IsNotNull(prefab, "the sample pager is a resource");
            screen = (GameObject)Object.Clone(prefab);
            pages = screen.transform.Find("pages").GetComponent<UITabGroup>();
            // One unit per pixel on the 256 x 256 surface, the pager's origin at its centre.
            cameraObject = new GameObject("interface camera");
            var camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            cameraObject.AddComponentOfType<UICamera>();
            ScriptedInput.Frames(2);
        }

        [TearDown]
        public void DropPager()
        {
            ScriptedInput.ReleaseAll();
            foreach (UIDrawBatch batch in screen.GetComponent<UIDrawPanel>().GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Object.DestroyImmediate(screen, false);
            Object.DestroyImmediate(cameraObject, false);
            ScriptedInput.Stop();
        }

        bool Highlighted(int tab)
        {
            return screen.transform.Find("tabs/tab " + tab + "/highlight") != null &&
                   screen.transform.Find("tabs/tab " + tab).GetChild(2).GameObjectGetter().activeSelf;
        }

        static void AssertCentre(int r, int g, int b, string what)
        {
            byte[] pixel = SamplePixels.DrawAndRead(new[] { 0 }, new[] { 0 })[0];
            Assert.AreEqual(r, pixel[0], 2, what + " red");
            Assert.AreEqual(g, pixel[1], 2, what + " green");
            Assert.AreEqual(b, pixel[2], 2, what + " blue");
        }

        [Test]
        public void ASwipeLeftShowsTheNextPageAndItsTab()
        {
            AssertCentre(255, 0, 0, "the first page's square");
            Assert.IsTrue(Highlighted(0));

            Vector3 from = ScriptedInput.ScreenPointOf(screen.transform.Find("pages/page 0").GameObjectGetter());
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, from);
            ScriptedInput.Frame();
            Vector3 end = ScriptedInput.Drag(0, from, new Vector2(-80.0f, 0.0f), 4);
            ScriptedInput.Release(0, end);
            Assert.AreEqual(1, pages.Current, "the flick chose the next page");
            Assert.IsTrue(Highlighted(1), "the tab highlight follows");
            Assert.IsFalse(Highlighted(0));

            for (int i = 0; i < 600 && pages.gliding; ++i)
                ScriptedInput.Frame();
            Assert.IsFalse(pages.gliding, "the glide settled");
            Assert.AreEqual(-256.0f, pages.TransformGetter().LocalPositionGetter().x);
            Assert.IsFalse(pages.Pages[0].activeSelf, "only the settled page stays active");
            ScriptedInput.Frame();
            AssertCentre(0, 255, 0, "the second page's square");
        }
    }
}
