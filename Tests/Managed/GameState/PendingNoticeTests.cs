// The pending notice against real scene objects and the sample popup prefab: it waits for the host
// panel and for every blocking panel to close, looks only every 30th frame, reuses a popup already
// shown, and drops a notice whose prefab is missing or carries no popup script.
using System.Collections.Generic;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;

namespace GameStateEngineTests
{
    [TestFixture]
    public class PendingNoticeTests
    {
        readonly List<GameObject> made = new List<GameObject>();
        int frame;
        PendingNotice notice;

        [SetUp]
        public void UseFakeFrames()
        {
            ScreenServices.Install();
            frame = 1;
            GameDataClock.frameCount = () => frame;
            notice = Singleton<GameEventHub>.instance.pendingNotice;
            notice.Clear();
            notice.prefabPath = PendingNotice.DefaultPrefabPath;
        }

        [TearDown]
        public void DestroyObjects()
        {
            GameObject popup = GameObject.Find(PendingNotice.PopupName);
            if (popup != null)
                made.Add(popup);
            foreach (GameObject o in made)
                if (o != null)
                    Object.DestroyImmediateDefault(o);
            made.Clear();
            notice.Clear();
            notice.prefabPath = PendingNotice.DefaultPrefabPath;
            GameDataClock.UseEngine();
        }

        GameObject Make(string name)
        {
            var o = new GameObject(name);
            made.Add(o);
            return o;
        }

        void TickAt(int frameNumber)
        {
            frame = frameNumber;
            notice.Tick();
        }

        static NoticePopup Popup()
        {
            GameObject popup = GameObject.Find(PendingNotice.PopupName);
            return popup != null ? popup.GetComponent<NoticePopup>() : null;
        }

        [Test]
        public void TheNoticeWaitsForTheHostAndTheLastBlockingPanel()
        {
            notice.Set("server maintenance", 4, 9);
            TickAt(30);
            Assert.IsTrue(notice.pending, "no host panel yet");
            GameObject host = Make(FreeScreenPopup.HostPanelName);
            GameObject first = Make(FreeScreenPopup.BlockingPanelNames[0]);
            GameObject last = Make(FreeScreenPopup.BlockingPanelNames[7]);
            TickAt(60);
            Object.DestroyImmediateDefault(first);
            TickAt(90);
            Assert.IsTrue(notice.pending && Popup() == null, "a blocking panel is still open");
            Object.DestroyImmediateDefault(last);
            TickAt(91);
            Assert.IsTrue(notice.pending && Popup() == null, "only every 30th frame looks");
            TickAt(120);

            NoticePopup popup = Popup();
            Assert.IsNotNull(popup);
            Assert.AreSame(host.transform, popup.GameObjectGetter().transform.parent);
            Assert.AreEqual("server maintenance", popup.label.GetText());
            Assert.AreEqual(new[] { 4, 9 }, new[] { popup.firstValue, popup.secondValue });
            Assert.IsFalse(notice.pending);
            Assert.AreEqual("server maintenance", notice.text, "the values stay until the popup closes");

            notice.Set("second", 1, 2);
            TickAt(150);
            Assert.AreSame(popup, Popup(), "the shown popup is reused");
            Assert.AreEqual(1, host.transform.childCount);
            Assert.AreEqual("second", popup.label.GetText());

            popup.Close();
            Assert.AreEqual(new object[] { "", 0, 0, false }, new object[] { notice.text, notice.firstValue, notice.secondValue, notice.pending });
        }

        [Test]
        public void ClearingAWaitingNoticeCancelsIt()
        {
            Make(FreeScreenPopup.HostPanelName);
            notice.Set("gone", 1, 1);
            notice.Clear();
            TickAt(30);
            Assert.IsTrue(Popup() == null);
        }

        [Test]
        public void AMissingOrScriptlessPrefabDropsTheNotice()
        {
            foreach (string path in new[] { "ui/screens/no such popup", "ui/screens/wait mask", "config/keyedconfig" })
            {
                GameObject host = Make(FreeScreenPopup.HostPanelName);
                notice.prefabPath = path;
                notice.Set("text", 1, 2);
                TickAt(30);
                Assert.IsFalse(notice.pending, path + ": dropped, not retried");
                Assert.IsTrue(Popup() == null, path);
                Object.DestroyImmediateDefault(host);
            }
        }
    }
}
