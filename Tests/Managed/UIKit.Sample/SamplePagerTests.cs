// The sample pager swiped by a scripted touch through an interface camera: the content glides to
// the next page, the tab highlight follows, and the new page's square is drawn at the screen's
// centre (offscreen, read back).
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SamplePagerTests
    {
        SampleScreen sample;
        UITabGroup pages;

        [SetUp]
        public void LoadPager()
        {
            sample = new SampleScreen("ui/sample pager");
            pages = sample.Find("pages").GetComponent<UITabGroup>();
        }

        [TearDown]
        public void DropPager() { sample.Dispose(); }

        // The tab's third child, its highlight, is shown.
        bool Highlighted(int tab) { return sample.Find("tabs/tab " + tab).transform.GetChild(2).GameObjectGetter().activeSelf; }

        static void AssertCentre(int r, int g, int b, string what)
        {
            SamplePixels.AssertColour(r, g, b, SamplePixels.DrawAndRead(new[] { 0 }, new[] { 0 })[0], what);
        }

        [Test]
        public void ASwipeLeftShowsTheNextPageAndItsTab()
        {
            AssertCentre(255, 0, 0, "the first page's square");
            Assert.IsTrue(Highlighted(0));

            Vector3 from = ScriptedInput.ScreenPointOf(sample.Find("pages/page 0"));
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

        [Test]
        public void TappingATabSelectsItsPage()
        {
            ScriptedInput.Tap(sample.Find("tabs/tab 2"));
            Assert.AreEqual(2, pages.Current);
            Assert.IsTrue(Highlighted(2));
            Assert.IsFalse(Highlighted(0));
            Assert.IsTrue(pages.Pages[2].activeSelf);
            Assert.IsFalse(pages.Pages[0].activeSelf);
        }
    }
}
