// The channel callbacks of the sign-in panel: which payloads sign in with which values, which are
// refused (too many or empty pieces, the marker, null), quitting only through its own callback, and
// no callback reachable by a SendMessage to the panel, only through the channel glue's forwarder and
// only for what the native message queue delivers.
using System.Runtime.InteropServices;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.SignIn;
using NUnit.Framework;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class SignInChannelCallbackTests
    {
        // callback, payload, token, user id, extra (null: no sign-in, nothing written)
        static readonly object[] Payloads =
        {
            new object[] { "OnUserAndToken", "u1#t1", "t1", "u1", null },
            new object[] { "OnUserAndToken", "u1#t1#x", null, null, null },
            new object[] { "OnUserAndToken", "#t1", null, null, null },
            new object[] { "OnUserAndTokenColon", "u2:t2", "t2", "u2", null },
            new object[] { "OnTokenAndUser", "t3#u3", "t3", "u3", null },
            new object[] { "OnTokenAndUserColon", "t4:u4", "t4", "u4", null },
            new object[] { "OnExtraUserToken", "e5:u5:t5", "t5", "u5", "e5" },
            new object[] { "OnExtraUserToken", "e5:u5", null, null, null },
            new object[] { "OnTokenUnlessMarker", SignInPanel.PayloadMarker, null, null, null },
            new object[] { "OnTokenUnlessMarker", "t6", "t6", null, null },
            new object[] { "OnUserTokenOrQuit", "u7:t7", "t7", "u7", null },
            new object[] { "OnUserTokenOrQuit", "", null, null, null },
            new object[] { "OnUserTokenOrQuit", null, null, null, null },
        };

        [TestCaseSource("Payloads")]
        public void APayloadSignsInOrIsRefused(string callback, string payload, string token, string user, string extra)
        {
            int quits = 0;
            System.Action previousQuit = GlobalController.quit;
            GlobalController.quit = () => quits++;
            try
            {
                using (var road = new SignInBench("signInChannel", "6"))
                {
                    SignInPanel panel = road.Panel(6);
                    GameEventHub.channelUserId = "before";
                    ChannelCallbacks callbacks = panel.ChannelCallbacksGetter();
                    typeof(ChannelCallbacks).GetMethod(callback).Invoke(callbacks, new object[] { payload });
                    Assert.AreEqual(token, panel.channelToken, "token");
                    Assert.AreEqual(user, panel.channelUserId, "user id");
                    Assert.AreEqual(extra, panel.channelExtra, "extra");
                    Assert.AreEqual(token != null, AccountRoad.MaskShown, "the waiting mask");
                    Assert.AreEqual(callback == "OnUserTokenOrQuit" && token != null ? user : "before", GameEventHub.channelUserId);
                    Assert.AreEqual(0, quits, "no payload quits");
                    callbacks.QuitRequested();
                    Assert.AreEqual(1, quits, "the explicit quit");
                }
            }
            finally
            {
                GlobalController.quit = previousQuit;
            }
        }

        [Test]
        public void TheMarkedPayloadKeepsItsTextAndOnlyAUserSignsIn()
        {
            using (var road = new SignInBench("signInChannel", "20"))
            {
                SignInPanel panel = road.Panel(20);
                ChannelCallbacks callbacks = panel.ChannelCallbacksGetter();
                string marked = SignInPanel.PayloadMarker + "#a;b;c";
                callbacks.OnMarkedPayload(marked);
                Assert.AreEqual(marked, panel.channelToken);
                Assert.IsFalse(panel.channelSignInStarted);
                Assert.IsFalse(AccountRoad.MaskShown);
                callbacks.OnMarkedPayload("who#a;b;c");
                Assert.IsTrue(panel.channelSignInStarted);
                Assert.IsTrue(AccountRoad.MaskShown);
                callbacks.OnChannelClosed();
                Assert.IsTrue(AccountRoad.MaskShown, "a started sign-in keeps its mask");
            }
        }

        [DllImport("__Internal")]
        static extern void QueueScriptMessage(string objectName, string methodName, string text);

        [Test]
        public void OnlyTheChannelGluesEntryReachesTheCallbacks()
        {
            using (var road = new SignInBench("signInChannel", "6"))
            {
                SignInPanel panel = road.Panel(6);
                foreach (string name in new[] { "OnUserAndToken", "SignInWithToken", "OnUserTokenOrQuit", "QuitRequested" })
                    panel.GameObjectGetter().SendMessage(name, "u#t", 1);
                Assert.IsNull(panel.channelToken);
                Assert.IsFalse(panel.channelSignInStarted);
                var forwarder = road.bench.Child("channel glue").AddComponentOfType<ChannelCallbackForwarder>();
                forwarder.signInPanel = panel;
                forwarder.GameObjectGetter().SendMessage("OnChannelToken", "script-token", 1);
                Assert.IsNull(panel.channelToken, "another script's message is refused");
                string glue = ScreenNames.InterfaceRoot + "/channel glue";
                QueueScriptMessage(glue, "OnChannelToken", SignInPanel.PayloadMarker);
                ScriptedInput.Frame();
                Assert.IsNull(panel.channelToken, "the marker is no token");
                QueueScriptMessage(glue, "OnChannelToken", "glue-token");
                ScriptedInput.Frame();
                Assert.AreEqual("glue-token", panel.channelToken, "the native queue's message reaches the callbacks");
                Assert.IsTrue(panel.channelSignInStarted);
            }
        }

        [Test]
        public void ChannelStatusesShowTheirNotices()
        {
            using (var road = new SignInBench("signInChannel", "6"))
            {
                FixtureTexts.SetRow(9454, "status 214", GameEventHub.GeneralBit);
                SignInPanel panel = road.Panel(6);
                ChannelCallbacks callbacks = panel.ChannelCallbacksGetter();
                callbacks.OnChannelStatus("{error={code=214}}");
                Assert.AreEqual(1, road.Notices("status 214").Count);
                callbacks.OnChannelStatus("{error={code=110}}");
                callbacks.OnChannelStatus("{other=1}");
                Assert.AreEqual(1, road.bench.root.ComponentsInChildren<GameScripts.Screens.Notices.ToastPopup>(true).Length, "nothing more");
            }
        }
    }
}
