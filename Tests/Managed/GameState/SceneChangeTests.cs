// Scene changes inside the engine: the scene numbers, the loading scene, the home-scene flags of a
// battle's return (in a Turkish culture too), the release of the battle's scene objects, and the
// sign-in return through the scene change. The level loads are recorded.
using System.Collections.Generic;
using System.Globalization;
using System.Threading;
using System;
using GameScripts;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace GameStateEngineTests
{
    [TestFixture]
    public class SceneChangeTests
    {
        static GameEventHub Hub { get { return HubScope.Hub; } }

        readonly List<string> loads = new List<string>();
        Action<string> previousLoader;
        HubScope scope;

        [SetUp]
        public void RecordLoads()
        {
            scope = new HubScope();
            loads.Clear();
            previousLoader = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loads.Add;
            GameEventHub.battleReturnArmed = false;
            GameEventHub.homeEntryPending = false;
            Hub.ResetState();
            // Each case starts in the sign-in scene, before any change.
            Hub.currentScene = Hub.previousScene = 0;
            Hub.targetSceneName = null;
        }

        [TearDown]
        public void RestoreLoads()
        {
            GameEventHub.levelLoader = previousLoader;
            BattleEntries.entryTable = null;
            scope.Dispose();
        }

        // The current copy 101 has an unlocked home entry (record 4 held).
        static void UnlockHomeEntry()
        {
            BattleEntries.entryTable = TableFixtures.Table(new[] { "kind", "id", "record", "value" }, new object[] { 1, 101, 4, 9 });
            Hub.questManager.GetInProgressSet().Add(4);
            Hub.currentCopy.copyId = 101;
        }

        [Test]
        public void EnteringAlwaysLoadsTheLoadingSceneAndADirectEntryTheNamedOne()
        {
            Assert.IsFalse(Hub.IsInGameScene(), "before any change");
            Hub.EnterScene("Arena", 7);
            Hub.EnterScene("Arena", 7);
            Assert.AreEqual(7, Hub.GetPreviousScene());
            Assert.AreEqual(7, Hub.GetCurrentScene());
            Assert.AreEqual("Arena", GameEventHub.GetTargetSceneName());
            Assert.IsTrue(Hub.IsInGameScene());
            Hub.EnterSceneDirect("Harbour", 3);
            Assert.AreEqual(7, Hub.previousScene);
            Assert.AreEqual("Arena", Hub.targetSceneName, "a direct entry names nothing for the loading scene");
            CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName, GameEventHub.LoadingSceneName, "Harbour" }, loads);
            foreach (int scene in new[] { 0, -1 })
            {
                Hub.EnterScene("Login", scene);
                Assert.IsFalse(Hub.IsInGameScene(), "scene " + scene);
            }
            Hub.SetCurrentScene(5);
            Assert.AreEqual(0, Hub.previousScene, "the setter leaves the previous scene alone");
        }

        [Test]
        public void ASceneChangeWithoutANameIsRefused()
        {
            Hub.EnterScene(null, 4);
            Assert.AreEqual(0, Hub.currentScene);
            CollectionAssert.IsEmpty(loads);
            Assert.AreEqual(1, scope.logged.Count);
        }

        [Test]
        public void TheHomeSceneMatchesInAnyLetterCaseAndAnyCulture()
        {
            UnlockHomeEntry();
            CultureInfo before = Thread.CurrentThread.CurrentCulture;
            Thread.CurrentThread.CurrentCulture = new CultureInfo("tr-TR");
            try
            {
                Hub.EnterScene(GameEventHub.HomeSceneName.ToUpperInvariant(), 6);
            }
            finally
            {
                Thread.CurrentThread.CurrentCulture = before;
            }
            Assert.IsTrue(GameEventHub.homeEntryPending);
        }

        [Test]
        public void ABattlesReturnIsDisarmedByTheFirstHomeEntryOnly()
        {
            UnlockHomeEntry();
            GameEventHub.battleReturnArmed = true;
            Hub.EnterScene(GameEventHub.HomeSceneName, 6);
            Assert.IsFalse(GameEventHub.battleReturnArmed);
            Assert.IsFalse(GameEventHub.homeEntryPending);
            Hub.EnterScene(GameEventHub.HomeSceneName, 6);
            Assert.IsTrue(GameEventHub.homeEntryPending);
        }

        [Test]
        public void WithoutAnUnlockedEntryTheFlagsStay()
        {
            UnlockHomeEntry();
            Hub.questManager.Reset();
            GameEventHub.battleReturnArmed = true;
            Hub.EnterScene(GameEventHub.HomeSceneName, 6);
            Assert.IsTrue(GameEventHub.battleReturnArmed);
            Assert.IsFalse(GameEventHub.homeEntryPending);
        }

        [Test]
        public void TheBattlesSceneObjectsAreReleasedOnlyWhenItsRootExists()
        {
            var registry = new GameObject("registry").AddComponentOfType<ActorRegistry>();
            ActorRegistry.current = registry;
            registry.releasePending = true;
            Hub.EnterScene("Arena", 2);
            Assert.AreEqual(0, registry.releasedPasses, "no battle root");
            var root = new GameObject(GameEventHub.BattleRootName);
            Hub.EnterScene("Arena", 2);
            Assert.AreEqual(1, registry.releasedPasses);
            Assert.IsNotNull(root);
            ActorRegistry.current = null;
        }

        [TestCase(true)]
        [TestCase(false)]
        public void TheSignInReturnGoesThroughTheLoadingSceneAfterASignOut(bool signedOut)
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            var controller = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            GameEventHub.logoutReturnPending = signedOut;
            Hub.currentScene = 5;
            Hub.targetSceneName = null;
            controller.ReturnToLogin();
            GameEventHub.logoutReturnPending = false;
            Assert.AreEqual(0, Hub.currentScene);
            Assert.AreEqual(5, Hub.previousScene);
            CollectionAssert.AreEqual(new[] { signedOut ? GameEventHub.LoadingSceneName : GlobalController.SignInSceneName }, loads);
            Assert.AreEqual(signedOut ? GlobalController.SignInSceneName : null, Hub.targetSceneName);
        }
    }
}
