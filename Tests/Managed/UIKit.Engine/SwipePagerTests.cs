// The swipe pager over a page container of four pages 100 apart: the page chosen on release by
// position and speed, wrapping when looping, jumps, disabled dragging, the glide's spring, and a
// drag through the dispatcher.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    [TestFixture]
    public class SwipePagerTests
    {
        InterfaceStage stage;
        UITabGroup group;
        UISwipeDrag swipe;
        Transform content;

        [SetUp]
        public void MakePager()
        {
            stage = new InterfaceStage();
            GameObject holder = stage.scene.Make("content", null);
            holder.layer = InterfaceStage.HighLayer;
            content = holder.transform;
            group = holder.AddComponentOfType<UITabGroup>();
            group.keepAllActive = true;
            group.pages = new GameObject[4];
            for (int i = 0; i < 4; ++i)
            {
                GameObject page = stage.scene.Make("page " + i, content);
                page.layer = InterfaceStage.HighLayer;
                page.transform.LocalPositionSetter(new Vector3(100.0f * i, 0.0f, 0.0f));
                var box = (BoxCollider)page.AddComponent("BoxCollider");
                box.SizeSetter(new Vector3(100.0f, 100.0f, 1.0f));
                group.pages[i] = page;
            }
            swipe = group.pages[0].AddComponentOfType<UISwipeDrag>();
            group.LayoutSwipe(100);
            ScriptedInput.Frame();
        }

        [TearDown]
        public void DropPager() { stage.Dispose(); }

        void SetX(float x) { content.LocalPositionSetter(new Vector3(x, 0.0f, 0.0f)); }

        // Pressed at pressX, released at x half a second later.
        void Swipe(float pressX, float x)
        {
            SetX(pressX);
            swipe.SendMessage(UIMessages.PressMessage, true);
            SetX(x);
            ScriptedInput.Frames(30);
            swipe.SendMessage(UIMessages.PressMessage, false);
        }

        float GlideTarget() { return content.GetComponent<SpringMover>().targetPosition.x; }

        [TestCase(-130.0f, -140.0f, 1, TestName = "A slow release at -140 goes to page 1")]
        [TestCase(10.0f, -140.0f, 2, TestName = "A flick left at -140 goes to page 2")]
        [TestCase(-290.0f, -140.0f, 1, TestName = "A flick right at -140 goes to page 1")]
        [TestCase(-340.0f, -350.0f, 3, TestName = "Beyond the last page it comes back to page 3")]
        [TestCase(-200.0f, -350.0f, 3, TestName = "A flick beyond the last page without looping stays on page 3")]
        [TestCase(20.0f, 30.0f, 0, TestName = "Before the first page it comes back to page 0")]
        public void TheReleaseGlidesToThePageOfPositionAndSpeed(float pressX, float x, int page)
        {
            Swipe(pressX, x);
            Assert.AreEqual(page, group.Current, "the page message selects the container's page");
            Assert.AreEqual(-100.0f * page, GlideTarget());
            Assert.AreEqual(1, swipe.Motion);
            Assert.IsTrue(group.gliding);
        }

        [Test]
        public void AFastSwipeBeyondTheLastPageWrapsToTheFirstWhenLooping()
        {
            swipe.Loop = true;
            Swipe(-200.0f, -350.0f);
            Assert.AreEqual(0, group.Current);
            Assert.AreEqual(0.0f, GlideTarget());
            Assert.AreEqual(50.0f, content.LocalPositionGetter().x, 1e-3f, "the picture does not jump");
            Assert.AreEqual(-100.0f, group.pages[3].transform.LocalPositionGetter().x, "the last page before page 0");
        }

        [Test]
        public void AFastSwipeBeforeTheFirstPageWrapsToTheLastWhenLooping()
        {
            swipe.Loop = true;
            Swipe(-100.0f, 40.0f);
            Assert.AreEqual(3, group.Current);
            Assert.AreEqual(-300.0f, GlideTarget());
            Assert.AreEqual(-360.0f, content.LocalPositionGetter().x, 1e-3f);
            Assert.AreEqual(400.0f, group.pages[0].transform.LocalPositionGetter().x, "page 0 after the last page");
        }

        [Test]
        public void TheGlideIsASpringOfStrengthFiveInRealTime()
        {
            Swipe(-130.0f, -140.0f);
            SpringMover mover = content.GetComponent<SpringMover>();
            Assert.AreEqual(5.0f, mover.strength);
            Assert.IsTrue(mover.ignoreTimeScale);
            Assert.IsFalse(mover.worldSpace);
            Time.timeScale = 0.0f;
            float x = -140.0f;
            for (int i = 0; i < 3; ++i)
            {
                ScriptedInput.Frame(0.05);
                x = UIKitMath.SpringLerp(x, -100.0f, 5.0f, 0.05f);
                Assert.AreEqual(x, content.LocalPositionGetter().x, 1e-3f, "frame " + i);
            }
        }

        [Test]
        public void AFinishedGlideSettlesExactlyOnThePage()
        {
            Swipe(-130.0f, -140.0f);
            for (int i = 0; i < 600 && group.gliding; ++i)
                ScriptedInput.Frame();
            Assert.IsFalse(group.gliding);
            Assert.AreEqual(-100.0f, content.LocalPositionGetter().x);
            Assert.AreEqual(1, swipe.CurrentPage());
        }

        [Test]
        public void JumpsOutsideThePagesAreIgnored()
        {
            SetX(-100.0f);
            swipe.JumpToPage(4);
            swipe.JumpToPage(-1);
            Assert.AreEqual(-100.0f, content.LocalPositionGetter().x);
            swipe.JumpToPage(2);
            Assert.AreEqual(-200.0f, content.LocalPositionGetter().x);
            Assert.AreEqual(2, swipe.CurrentPage());
            Assert.AreEqual(-300.0f, swipe.PageX(3));
            swipe.GlideToPage(3);
            Assert.AreEqual(-300.0f, GlideTarget());
        }

        [TestCase(100, 1)]
        [TestCase(0, 4)]
        public void OnePageOrNoWidthDisablesDragging(int width, int count)
        {
            swipe.SetSpacingAndCount(content, width, count);
            Vector3 from = InterfaceStage.Screen(0.0f, 0.0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, from);
            ScriptedInput.Frame();
            ScriptedInput.Release(0, ScriptedInput.Drag(0, from, new Vector2(-60.0f, 0.0f), 6));
            Assert.AreEqual(Vector3.Zero, content.LocalPositionGetter());
            Assert.AreEqual(-1, swipe.Motion, "no press was taken");
            Assert.IsNull(content.GetComponent<SpringMover>());
        }

        [Test]
        public void TheContentFollowsTheFingerAndASlowReleaseChoosesTheNearestPage()
        {
            Vector3 from = InterfaceStage.Screen(0.0f, 0.0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, from);
            ScriptedInput.Frame();
            Assert.AreEqual(0, swipe.Motion, "a press stops the pager");
            Vector3 end = ScriptedInput.Drag(0, from, new Vector2(-70.0f, 10.0f), 70);
            Assert.AreEqual(-70.0f, content.LocalPositionGetter().x, 1e-3f);
            Assert.AreEqual(10.0f, content.LocalPositionGetter().y, 1e-3f, "the drag scale keeps y");
            ScriptedInput.Release(0, end);
            Assert.AreEqual(1, group.Current);
            Assert.AreEqual(-100.0f, GlideTarget());
        }
    }
}
