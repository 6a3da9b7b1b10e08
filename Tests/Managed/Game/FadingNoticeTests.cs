// The fading notice: widgets shown at full alpha, held 2 s and faded out over 3 s, then the done
// message; a second Show restarts the hold; a notice without widgets never reports done.
using GameScreenBench;
using GameScripts.Screens.Effects;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    public class NoticeDoneCounter : MonoBehaviour
    {
        public int done;

        void OnNoticeDone() { done++; }
    }

    [TestFixture]
    public class FadingNoticeTests
    {
        ScreenBench bench;
        GameObject notice;
        StartOnce script;
        NoticeDoneCounter owner;
        UIWidget[] widgets;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            notice = bench.Child("notice");
            script = notice.AddComponentOfType<StartOnce>();
            owner = notice.AddComponentOfType<NoticeDoneCounter>();
            widgets = new UIWidget[2];
            for (int i = 0; i < widgets.Length; ++i)
            {
                GameObject child = UIKitTools.AddChild(notice);
                widgets[i] = child.AddComponentOfType<UIWidget>();
                widgets[i].SetColor(new Color(0.5f, 0.25f, 1f, 0f));
            }
            GameObject hidden = UIKitTools.AddChild(notice);
            hidden.AddComponentOfType<UIWidget>();
            hidden.SetActive(false);
        }

        [TearDown] public void Close() { bench.Dispose(); }

        float Alpha(int i) { return widgets[i].GetColor().a; }

        [Test]
        public void ItHoldsTwoSecondsFadesThreeAndReportsOnce()
        {
            script.Show();
            Assert.AreEqual(2, script.fadingCount, "the active children's widgets");
            Assert.AreEqual(1f, Alpha(0), "full alpha at once");
            Assert.AreEqual(0.25f, widgets[1].GetColor().g, "keeping its colour");
            BenchScreen.Run(1.9);
            Assert.IsTrue(script.visible);
            Assert.AreEqual(1f, Alpha(1));
            Assert.AreEqual(2, script.fadingCount, "fade-ins count nothing down");
            BenchScreen.Run(0.2);
            Assert.IsFalse(script.visible, "fading out");
            BenchScreen.Run(1.5);
            Assert.AreEqual(0.5f, Alpha(0), 0.05f);
            Assert.AreEqual(0, owner.done);
            BenchScreen.Run(1.6);
            Assert.AreEqual(0f, Alpha(0), 1e-6f);
            Assert.AreEqual(1, owner.done);
            Assert.AreEqual(0, script.fadingCount);
        }

        [Test]
        public void ASecondShowRestartsTheHoldWithoutANewFade()
        {
            script.Show();
            BenchScreen.Run(1.5);
            widgets[0].SetColor(new Color(0.5f, 0.25f, 1f, 0.75f));
            script.Show();
            Assert.AreEqual(0.75f, Alpha(0), "no new fade-in while visible");
            BenchScreen.Run(1.9);
            Assert.IsTrue(script.visible, "held 2 s from the second Show");
            BenchScreen.Run(0.2);
            Assert.IsFalse(script.visible);
        }

        [Test]
        public void WithoutWidgetsItHoldsButNeverReportsDone()
        {
            Object.DestroyImmediateDefault(notice);
            notice = bench.Child("empty notice");
            script = notice.AddComponentOfType<StartOnce>();
            owner = notice.AddComponentOfType<NoticeDoneCounter>();
            script.Show();
            BenchScreen.Run(2.1);
            Assert.IsFalse(script.visible, "the hold ran");
            BenchScreen.Run(3.5);
            Assert.AreEqual(0, owner.done);
        }
    }
}
