// The small scene scripts: the level gate of the scene entry button, the group switcher's one-time
// argument and its flip, the level price, the scene enter marker, the periodic reactivator's
// frames and the scene message receiver's notices and re-login.
using System;
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.SceneScripts;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameTests
{
    // Counts the messages the group switcher sends, and can hide itself when told to hide.
    public class SwitchRecorder : MonoBehaviour
    {
        public readonly List<object> shown = new List<object>();
        public bool hideItselfOnHide;

        void OnShownWith(object argument) { shown.Add(argument); }

        void OnHiddenBySwitch()
        {
            if (hideItselfOnHide)
                GameObjectGetter().SetActiveRecursively(false);
        }
    }

    [TestFixture]
    public class SceneScriptTests
    {
        ScreenBench bench;
        readonly List<string> loaded = new List<string>();
        Action<string> previousLoader;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            previousLoader = GameEventHub.levelLoader;
            loaded.Clear();
            GameEventHub.levelLoader = loaded.Add;
        }

        [TearDown]
        public void Close()
        {
            GameEventHub.levelLoader = previousLoader;
            Singleton<ClientConfig>.instance.config = null;
            GameEventHub.ReloginPending = false;
            Hub.selfInfo = null;
            bench.Dispose();
        }

        [TestCase("Town", 3, true, "Loading", "")]
        [TestCase("Town", 3, false, "Town", "")]
        [TestCase("Town", 4, true, null, "T8000|4")]
        [TestCase("", 1, true, null, "")]
        public void TheSceneEntryButtonEntersFromTheRequiredLevelOn(string scene, int requiredLevel, bool transition, string load, string text)
        {
            Hub.selfInfo = new SocketStruct102 { Field3 = 3 };
            FixtureTexts.SetRow(SceneEntryButton.LevelTooLowTextId, "T8000|{0}", GameEventHub.GeneralBit);
            var messages = new List<string>();
            Hub.TextMessage += (id, shown, kind) => messages.Add(shown);
            var button = bench.Child("enter").AddComponentOfType<SceneEntryButton>();
            button.sceneName = scene;
            button.requiredLevel = requiredLevel;
            button.useTransition = transition;
            button.sceneNumber = 12;
            Hub.currentScene = 5;
            button.Enter();
            Assert.AreEqual(load == null ? new string[0] : new[] { load }, loaded.ToArray());
            Assert.AreEqual(load == null ? 5 : 12, Hub.currentScene);
            Assert.AreEqual(text.Length == 0 ? new string[0] : new[] { text }, messages.ToArray());
        }

        [Test]
        public void TheSwitchersArgumentIsSentOnce()
        {
            var switcher = bench.Child("switcher").AddComponentOfType<ObjectGroupSwitcher>();
            GameObject shown = bench.Child("shown");
            var recorder = shown.AddComponentOfType<SwitchRecorder>();
            GameObject hidden = bench.Child("hidden");
            GameObject flipping = bench.Child("flipping");
            flipping.AddComponentOfType<SwitchRecorder>().hideItselfOnHide = true;
            shown.SetActiveRecursively(false);
            switcher.showList.Add(null);
            switcher.showList.Add(shown);
            switcher.hideList.Add(hidden);
            switcher.toggleList.Add(flipping);
            switcher.messageName = "OnShownWith";
            switcher.RunWith("first");
            Assert.AreEqual(new object[] { "first" }, recorder.shown.ToArray());
            Assert.IsTrue(shown.active);
            Assert.IsFalse(hidden.active);
            Assert.IsTrue(flipping.active, "hidden by its own hide message, then flipped back on");
            Assert.IsNull(switcher.argument);
            shown.SetActiveRecursively(false);
            switcher.Run();
            Assert.AreEqual(1, recorder.shown.Count, "the second run has no argument");
            Assert.IsTrue(shown.active);
        }

        [TestCase(0, 25)]
        [TestCase(4, 125)]
        public void TheLevelPriceIsTheBaseTimesTheNextLevel(int level, int price)
        {
            var config = new KeyValueConfig();
            config.table[PricedItemSlot.PriceBaseKey] = "25";
            Singleton<ClientConfig>.instance.config = config;
            Assert.AreEqual(price, PricedItemSlot.CostForLevel(level));
        }

        [Test]
        public void TheSceneEnterMarkerNamesTheHomeScene()
        {
            Hub.currentScene = 7;
            bench.Child("marker").AddComponentOfType<SceneEnterMarker>().Enter();
            Assert.AreEqual(GameEventHub.HomeSceneName, Hub.currentSceneName);
            Assert.AreEqual(GameEventHub.HomeSceneName, Hub.targetSceneName);
            Assert.AreEqual(5, Hub.currentScene);
            Assert.AreEqual(7, Hub.GetPreviousScene());
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
        }

        [TestCase(2.0f, 0.5f, new[] { 4, 8, 12 })]
        [TestCase(0f, 0.5f, new[] { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 })]
        [TestCase(float.NaN, 0.5f, new int[0])]
        public void TheReactivatorActivatesItsTargetEachInterval(float interval, float frame, int[] frames)
        {
            GameObject holder = bench.Child("reactivator");
            var reactivator = holder.AddComponentOfType<PeriodicReactivator>();
            GameObject notice = bench.Child("notice");
            reactivator.target = notice.AddComponentOfType<StartOnce>();
            reactivator.target.visible = true;
            reactivator.interval = interval;
            reactivator.Start();
            Assert.IsFalse(reactivator.target.visible);
            var active = new List<int>();
            for (int i = 1; i <= 12; i++)
            {
                notice.SetActiveRecursively(false);
                reactivator.Step(frame);
                if (notice.active)
                    active.Add(i);
            }
            Assert.AreEqual(frames, active.ToArray());
        }

        [TestCase("0", 0)]
        [TestCase("12", 1)]
        [TestCase("abc", 0)]
        [TestCase("", 0)]
        [TestCase(null, 0)]
        public void TheReceiverShowsNumberedNoticesOnly(string text, int notices)
        {
            var receiver = bench.Child("receiver").AddComponentOfType<SceneMessageReceiver>();
            receiver.ShowNotice(text);
            ToastPopup[] shown = bench.root.ComponentsInChildren<ToastPopup>(true);
            Assert.AreEqual(notices, shown.Length);
            if (notices > 0)
                Assert.AreEqual("12", shown[0].GetText());
        }

        [Test]
        public void TheReloginSendsTheLeaveNoticeAndReturnsToSignIn()
        {
            var controller = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            try
            {
                controller.networkStarted = true;
                using (BenchServer server = bench.StartServer())
                {
                    server.Connect();
                    bench.Child("receiver").AddComponentOfType<SceneMessageReceiver>().Relogin();
                    Assert.IsTrue(GameEventHub.ReloginPending);
                    Assert.AreEqual(1, server.WaitFor(10107, 1).Count);
                    Assert.AreEqual(new[] { ClientConfig.GetString(GlobalController.SignInSceneKey, GlobalController.SignInSceneName) }, loaded.ToArray());
                }
            }
            finally
            {
                TarnuEngine.Object.DestroyImmediateDefault(controller.GameObjectGetter());
                GlobalController.Instance = null;
            }
        }
    }
}
