// The main screen's popup host on the bench: its eight hub handlers, the text and confirmation
// popups made once and shown again, the reconnect panel (also when the test server drops the link),
// the forced-leave notice and the sign-in that lifts it, the prompt's preference key, the guide's
// windows and the object popup.
using System;
using System.Collections.Generic;
using System.Reflection;
using GameScreenBench;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.Chat;
using GameScripts.Screens.Host;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class PopupHostTests
    {
        static readonly string[] HandledEvents =
            { "Signal077", "Signal146", "Signal147", "TextMessage", "NoticeFallback", "ConnectionLost", "Signal189", "Signal023" };

        ScreenBench bench;
        MainScreenPopupHost host;
        WindowStack stack;
        Camera viewCamera;
        GameObject messages, confirms, reconnects;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            GameObject cameraObject = bench.Child(ScreenNames.CameraObject);
            viewCamera = (Camera)cameraObject.AddComponent("Camera");
            viewCamera.enabled = false;
            messages = bench.Child("messages");
            confirms = bench.Child("confirms");
            reconnects = bench.Child("reconnects");
            stack = bench.root.AddComponentOfType<WindowStack>();
            host = bench.root.AddComponentOfType<MainScreenPopupHost>();
            host.messageParent = messages;
            host.confirmParent = confirms;
            host.reconnectParent = reconnects;
            GameEventHub.connectionLostShown = false;
            Hub.currentScene = 5;
        }

        [TearDown]
        public void Close()
        {
            GameEventHub.connectionLostShown = false;
            Hub.currentScene = 0;
            Hub.netClient.SetStatusMuted(false);
            bench.Dispose();
        }

        static Delegate Subscribers(string eventName)
        {
            return (Delegate)typeof(GameEventHub).GetField(eventName, BindingFlags.Instance | BindingFlags.NonPublic).GetValue(Hub);
        }

        static bool StatusMuted()
        {
            return (bool)typeof(NetConnection).GetField("statusMuted", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(Hub.netClient.Connection);
        }

        [Test]
        public void TheEightHandlersComeWithActivationAndGoWithItAndTheSceneReferencesAreKept()
        {
            foreach (string name in HandledEvents)
            {
                Delegate subscribers = Subscribers(name);
                Assert.IsNotNull(subscribers, name);
                Assert.AreSame(host, subscribers.GetInvocationList()[0].Target, name);
            }
            Assert.AreSame(viewCamera, host.viewCamera);
            Assert.AreSame(bench.root, host.mainRoot);
            host.enabled = false;
            foreach (string name in HandledEvents)
                Assert.IsNull(Subscribers(name), name);
        }

        [Test]
        public void TwoTextEventsMakeOnePopupAndTheSecondShowsItAgain()
        {
            messages.SetActiveRecursively(false);
            GameEventHub.RaiseTextMessageEvent(5, "first", 2);
            TextMessagePopup popup = host.messagePopup;
            Assert.IsNotNull(popup);
            Assert.IsTrue(messages.activeSelf, "the parent is shown");
            Assert.AreEqual("first", popup.label.GetText());
            popup.GameObjectGetter().SetActiveRecursively(false);
            GameEventHub.RaiseTextMessageEvent(6, "second", 3);
            Assert.AreSame(popup, host.messagePopup);
            Assert.IsTrue(popup.GameObjectGetter().activeSelf, "shown again");
            Assert.AreEqual(new object[] { 6, "second", 3, false }, new object[] { popup.textId, popup.label.GetText(), popup.style, popup.confirmation });
            Assert.AreEqual(1, messages.transform.childCount);
        }

        // A chat line's code shows as the chat's sprite over the code's filler, measured from the
        // centred text's left edge; the next text takes the sprite away and keeps its markup.
        [Test]
        public void AnEmoticonCodeShowsAsTheChatsSpriteAndGoesWithTheNextText()
        {
            ChatTextFormatter.Shared.Init(ScreenResources.LoadPrefab(ChatBench.AtlasPath).GetComponent<UISpriteAtlas>());
            GameEventHub.RaiseTextMessageEvent(32, "Sela: /e002 good day", 0);
            TextMessagePopup popup = host.messagePopup;
            string shown = popup.label.GetText();
            StringAssert.DoesNotContain("/e002", shown);
            UIImageWidget[] sprites = popup.label.ComponentsInChildren<UIImageWidget>();
            Assert.AreEqual(1, sprites.Length);
            Assert.AreEqual("emo02", sprites[0].GetSpriteName());
            UIBitmapFont font = popup.label.GetFont();
            float expected = ChatTextFormatter.MeasureWidth(shown, "Sela: ".Length, font)
                             - 0.5f * ChatTextFormatter.MeasureWidth(shown, int.MaxValue, font);
            Assert.AreEqual(expected, sprites[0].TransformGetter().LocalPositionGetter().x, 0.001f);

            GameEventHub.RaiseTextMessageEvent(5, "[FF0000]red[-] /e", 0);
            Assert.AreEqual("[FF0000]red[-] /e", popup.label.GetText());
            ScriptedInput.Frame();
            Assert.AreEqual(0, popup.label.ComponentsInChildren<UIImageWidget>().Length);
        }

        [Test]
        public void ATextGivenAShowingTimeGoesAwayAfterItAndAConfirmationStays()
        {
            GameEventHub.RaiseTextMessageEvent(5, "brief", 2);
            TextMessagePopup popup = host.messagePopup;
            popup.shownSeconds = 2f;
            popup.Tick(1.5f);
            Assert.IsTrue(popup.GameObjectGetter().activeSelf, "still up");
            popup.Tick(0.5f);
            Assert.IsFalse(popup.GameObjectGetter().activeSelf, "gone after its time");
            GameEventHub.RaiseTextMessageEvent(6, "again", 2);
            popup.Tick(1.5f);
            Assert.IsTrue(popup.GameObjectGetter().activeSelf, "a new text starts its time again");

            GameEventHub.ShowNotice("sure?");
            host.confirmPopup.shownSeconds = 2f;
            host.confirmPopup.Tick(5f);
            Assert.IsTrue(host.confirmPopup.GameObjectGetter().activeSelf, "a confirmation waits for its answer");
        }

        [Test]
        public void AServerResultShowsText1102AndAHubNoticeTheConfirmation()
        {
            FixtureTexts.SetRow(MainScreenPopupHost.ServerResultTextId, "no arguments", GameEventHub.GeneralBit);
            GameEventHub.RaiseSignal077(1, "not shown");
            Assert.AreEqual("no arguments", host.messagePopup.label.GetText());
            Assert.AreEqual(MainScreenPopupHost.ServerResultTextId, host.messagePopup.textId);

            GameEventHub.ShowNotice("sure?");
            TextMessagePopup confirm = host.confirmPopup;
            Assert.AreSame(confirms.transform, confirm.TransformGetter().parent);
            Assert.AreEqual(new object[] { GameEventHub.NoticeFallbackCode, "sure?", 1, true },
                            new object[] { confirm.textId, confirm.label.GetText(), confirm.style, confirm.confirmation });
        }

        [Test]
        public void WithoutItsParentTheReconnectPanelIsNotShownButTheLossIsHandled()
        {
            host.reconnectParent = null;
            Hub.OnConnectionStatus(NetState.Failed, "127.0.0.1", 1);
            Assert.IsNull(host.reconnectPanel);
            Assert.IsTrue(StatusMuted(), "the reconnection's own notice tells the link's state");
            Assert.AreEqual(-1, Hub.currentScene);
            Assert.AreSame(host, host.GetComponent<GameScripts.Screens.Host.ReconnectNotice>().Host);

            host.reconnectParent = reconnects;
            Hub.OnConnectionStatus(NetState.Failed, "127.0.0.1", 1);
            Assert.IsTrue(host.reconnectPanel.activeSelf);
            Assert.AreSame(reconnects.transform, host.reconnectPanel.transform.parent);
            Assert.IsTrue(StatusMuted());
            Assert.AreEqual(-1, Hub.currentScene);
        }

        [Test]
        public void TheServerDroppingTheLinkPutsUpTheReconnectPanelOnce()
        {
            int texts = 0;
            Hub.TextMessage += (id, text, kind) => texts++;
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                server.Trigger(BenchServer.DropLink);
                Assert.IsTrue(server.Pump(() => host.reconnectPanel != null), "the loss reached the host");
                Assert.IsTrue(host.reconnectPanel.activeSelf);
                Assert.AreEqual(FixtureTexts.Format(GameEventHub.ConnectionTextId), host.messagePopup.label.GetText());
                Assert.AreEqual(1, texts);
                Hub.ReportConnectionFailure("again");
                Assert.AreEqual(1, texts, "the handled link reports no further status");
                Assert.AreEqual(BenchServer.DropLink, server.Requests()[0].id);
            }
        }

        [Test]
        public void AForcedLeaveNoticeHoldsBackTheReconnectPanelUntilTheNextSignIn()
        {
            var loaded = new List<string>();
            Action<string> previousLoader = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loaded.Add;
            var controller = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            try
            {
                using (BenchServer server = bench.StartServer())
                {
                    // The message line's parent stands near the interface's top, as the town's does.
                    messages.transform.LocalPositionSetter(new Vector3(0f, 112f, 0f));
                    GameEventHub.RaiseSignal023(77);
                    Assert.AreEqual(1, messages.transform.childCount);
                    ToastPopup notice = messages.transform.GetChild(0).GameObjectGetter().GetComponent<ToastPopup>();
                    Assert.AreEqual(FixtureTexts.Format(77), notice.GetText());
                    Assert.AreEqual(0f, ScreenBench.LocalPosition(notice.GameObjectGetter()).z);
                    Assert.AreEqual(-112f, ScreenBench.LocalPosition(notice.GameObjectGetter()).y, "the notice stands at the interface's middle");
                    Assert.IsTrue(GameEventHub.connectionLostShown);
                    Hub.OnConnectionStatus(NetState.Failed, "127.0.0.1", 1);
                    Assert.IsNull(host.reconnectPanel, "no panel after the forced leave");
                    Assert.IsFalse(notice.firstButton.GameObjectGetter().activeSelf, "the link's status on the message line keeps the notice's one button");

                    controller.networkStarted = true;
                    notice.OnSecondButton();
                    Assert.AreEqual(new[] { ClientConfig.GetString(GlobalController.SignInSceneKey, GlobalController.SignInSceneName) }, loaded.ToArray(),
                                    "the button leaves for the sign-in scene");

                    controller.memberId = "10001";
                    controller.loginToken = "bench-token";
                    controller.ConnectToServer();
                    List<BenchRequest> signIns = null;
                    Assert.IsTrue(server.Pump(() => { controller.Step(0f, false); return (signIns = server.Requests().FindAll(r => r.id == 10102)).Count == 1; }));
                    Assert.AreEqual("10001", signIns[0].Field(5));
                    Assert.IsFalse(GameEventHub.connectionLostShown, "the sign-in lifts the flag");
                    Hub.currentScene = 5;
                    Hub.OnConnectionStatus(NetState.Failed, "127.0.0.1", 1);
                    Assert.IsNotNull(host.reconnectPanel);
                }
            }
            finally
            {
                GameEventHub.levelLoader = previousLoader;
                TarnuEngine.Object.DestroyImmediateDefault(controller.GameObjectGetter());
                GlobalController.Instance = null;
            }
        }

        [Test]
        public void AForcedLeaveWithoutTheMessageParentDoesNothing()
        {
            host.messageParent = null;
            GameEventHub.RaiseSignal023(77);
            Assert.IsFalse(GameEventHub.connectionLostShown);
        }

        [Test]
        public void ThePromptValueIsKeptUnderTheAccountsKeyAndThePromptsCleared()
        {
            const long account = 1234567890123L;
            string key = MainScreenPopupHost.PromptKey(account);
            Assert.AreEqual("1234567890123" + ScreenNames.PromptKeySuffix, key);
            PlayerPrefs.DeleteKey(key);
            Hub.serverListId64 = account;
            Hub.modelG = new ModelG { value = 3 };
            Hub.modelT.flag = true;
            Hub.modelO = new ModelO { flag = true };
            GameEventHub.RaiseSignal189();
            Assert.AreEqual(3, PlayerPrefs.GetInt(key, 0));
            Assert.AreSame(stack, host.windowStack);
            Assert.AreEqual(new[] { true, true, false, false }, new[] { Hub.modelG.flagA, Hub.modelG.flagB, Hub.modelT.flag, Hub.modelO.flag });
            PlayerPrefs.DeleteKey(key);
        }

        [TestCase(1, "")]
        [TestCase(2, "pending target")]
        public void ThePendingWindowOpensAndOnlyASecondArgumentNamesTheTapTarget(int arguments, string pendingObject)
        {
            Hub.pendingWindow.windowName = WindowStackTests.Window;
            Hub.pendingWindow.arguments = arguments == 1 ? new object[] { "a" } : new object[] { "a", "pending target" };
            host.OpenPendingPanel();
            Assert.AreEqual(1, stack.windows.Count);
            Assert.AreEqual(pendingObject, stack.pendingObjectName);
            Assert.IsNull(Hub.pendingWindow.windowName);
            Assert.IsNull(Hub.pendingWindow.arguments);

            Hub.pendingWindow.windowName = WindowStackTests.Window;
            host.OpenPendingPanel();
            Assert.AreEqual(1, stack.GetOpenCount(), "a name without arguments opens nothing");
        }

        [Test]
        public void TheGuidesFixedWindowsOpenOnTheStack()
        {
            host.OpenFirstFixedPanel();
            Assert.AreEqual("first prompt window", stack.windows[0].name.Replace("(Clone)", ""));
            host.OpenSecondFixedPanel();
            Assert.AreEqual("second prompt window", stack.windows[0].name.Replace("(Clone)", ""));
        }

        [Test]
        public void TheObjectPopupIsMadeOnceAndFollowsEachAnchor()
        {
            GameObject first = bench.Child("first anchor");
            GameEventHub.RaiseSignal146(first, null, new Vector3(1f, 2f, 3f), 0.5f);
            GameObject made = host.objectPopup;
            Assert.AreSame(first.transform, made.transform.parent);
            ObjectPopup popup = made.GetComponent<ObjectPopup>();
            Assert.AreEqual(new object[] { 1, 2f, 0.5f }, new object[] { popup.variant, popup.point.y, popup.offset });
            Assert.AreSame(viewCamera, popup.viewCamera);
            Assert.AreSame(bench.root.transform, popup.mainRoot);
            Assert.AreSame(host.TransformGetter(), made.GetComponent<PopupAnchor>().target);

            GameObject second = bench.Child("second anchor");
            made.SetActiveRecursively(false);
            GameEventHub.RaiseSignal147(second, "text", new Vector3(4f, 5f, 6f), 1f);
            Assert.AreSame(made, host.objectPopup);
            Assert.AreSame(second.transform, made.transform.parent);
            Assert.IsTrue(made.activeSelf);
            Assert.AreEqual(new object[] { 2, "text" }, new object[] { popup.variant, popup.text });
        }

        [Test]
        public void TheNoticeLayerTakesANoticeReachedByName()
        {
            bench.root.SendMessage("ShowLayerNotice", "nowhere");
            GameObject layer = bench.Child(ScreenNames.NoticeLayer);
            bench.root.SendMessage("ShowLayerNotice", "layered");
            Assert.AreEqual(1, layer.transform.childCount);
            GameObject notice = layer.transform.GetChild(0).GameObjectGetter();
            Assert.AreEqual("layered", notice.GetComponent<ToastPopup>().GetText());
            Assert.AreEqual((float)Toast.DefaultDepth, ScreenBench.LocalPosition(notice).z);
        }
    }
}
