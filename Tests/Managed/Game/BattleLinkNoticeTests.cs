// The battle's notices of a lost link on the bench: the hub's texts stay off the battle's message
// line while the link stands; a lost link starts the reconnection, whose progress shows there, and
// so does a request refused while it is at work.
using System.Net;
using System.Net.Sockets;
using System.Reflection;
using GameScreenBench;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.BattleViews;
using GameScripts.Screens.Host;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class BattleLinkNoticeTests
    {
        ScreenBench bench;
        GlobalController global;
        BattleLinkNotice notice;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            global = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            global.networkStarted = true;
            ServerAddressConfig.SelectedHost = "127.0.0.1";
            var listener = new TcpListener(IPAddress.Loopback, 0);
            listener.Start();
            ServerAddressConfig.SelectedPort = (ushort)((IPEndPoint)listener.LocalEndpoint).Port;
            listener.Stop();
            notice = bench.root.AddComponentOfType<BattleLinkNotice>();
            notice.messageParent = bench.Child("messages");
            GameEventHub.connectionLostShown = false;
            Hub.currentScene = 4;
        }

        [TearDown]
        public void Close()
        {
            Hub.currentScene = 0;
            Hub.netClient.SetStatusMuted(false);
            Hub.netClient.Disconnect();
            TarnuEngine.Object.DestroyImmediateDefault(global.GameObjectGetter());
            GlobalController.Instance = null;
            bench.Dispose();
        }

        [Test]
        public void ALostLinkShowsTheReconnectionAndTheRefusalsOnTheBattleLineAndNothingElse()
        {
            FixtureTexts.SetRow(MainScreenPopupHost.ServerResultTextId, "a server's text", GameEventHub.GeneralBit);
            GameEventHub.RaiseTextMessage(MainScreenPopupHost.ServerResultTextId, null);
            Assert.IsNull(notice.messagePopup, "the battle shows no text of the hub while the link stands");

            Hub.OnConnectionStatus(NetState.Failed, "127.0.0.1", 1);
            ReconnectController controller = ReconnectController.Active;
            Assert.IsNotNull(controller, "the reconnection starts");
            Assert.AreEqual(4, controller.lostScene);
            Assert.AreEqual(GameEventHub.LinkLostScene, Hub.currentScene);
            ReconnectNotice progress = notice.GetComponent<ReconnectNotice>();
            Assert.AreSame(notice, progress.Host);
            typeof(ReconnectNotice).GetMethod("Update", BindingFlags.Instance | BindingFlags.NonPublic).Invoke(progress, null);
            Assert.AreEqual(string.Format(ReconnectNotice.ProgressText, 1, ReconnectController.AttemptCount), notice.messagePopup.label.GetText());
            Assert.IsTrue(notice.LinkNoticeShown);

            Hub.OnRequestRefusedWhileDown(10603);
            Assert.AreEqual(GameEventHub.LinkDownText, notice.messagePopup.label.GetText());
        }
    }
}
