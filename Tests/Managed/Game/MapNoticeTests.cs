// The sample's map notice on the screen bench, put up by the upgrade panel for the server's result
// notices: one at a time with its text and value, taken away by its button, after which the next
// one shows; nothing once the panel has gone.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.ProgressMap;
using GameScripts.Screens.Upgrades;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class MapNoticeTests
    {
        ScreenBench bench;
        BenchScreen screen;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            screen = new BenchScreen(480, 320);
            bench.AddInterfaceCamera();
            Hub.progressMapBook.noticeOpen = false;
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            screen.Dispose();
            bench.Dispose();
        }

        Transform Notice() { return bench.root.transform.Find("map notice(Clone)"); }

        string NoticeText() { return Notice().Find("text").GameObjectGetter().GetComponent<UITextWidget>().GetText(); }

        [Test]
        public void TheUpgradePanelsResultNoticesShowOneAtATimeUntilClosed()
        {
            GameObject panel = bench.Child("upgrade detail");
            panel.AddComponentOfType<UpgradeDetailPanel>();
            GameEventHub.RaiseSignal077(1, "The network is not available.");
            Assert.IsNotNull(Notice(), "the notice is up under the interface root");
            Assert.AreEqual("The network is not available.", NoticeText());
            Assert.AreEqual(1, Notice().GameObjectGetter().GetComponent<MapNoticeHolder>().value);
            Assert.AreEqual(-150f, Notice().LocalPositionGetter().z);

            GameEventHub.RaiseSignal078(2, "The server is under maintenance.");
            Assert.AreEqual("The network is not available.", NoticeText(), "a second notice waits for the first to go");

            ScriptedInput.Tap(Notice().Find("close").GameObjectGetter());
            ScriptedInput.Frames(1);
            Assert.IsNull(Notice(), "the button took it away");
            Assert.IsFalse(Hub.progressMapBook.noticeOpen);
            GameEventHub.RaiseSignal078(2, "The server is under maintenance.");
            Assert.AreEqual("The server is under maintenance.", NoticeText());
            Assert.AreEqual(2, Notice().GameObjectGetter().GetComponent<MapNoticeHolder>().value);

            ScriptedInput.Tap(Notice().Find("close").GameObjectGetter());
            ScriptedInput.Frames(1);
            TarnuEngine.Object.DestroyImmediateDefault(panel);
            GameEventHub.RaiseSignal077(1, "The network is not available.");
            Assert.IsNull(Notice(), "without the panel no one puts it up");
            CollectionAssert.IsEmpty(screen.errors);
        }
    }
}
