using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorRegistrySetUpTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [Test]
        public void AStandAloneStartMakesPlayerOneAndLoadsTheFixedMap()
        {
            using (var scene = new BattleScene(3, 0, null))
            {
                ActorRegistry registry = scene.Open();
                scene.Frames(1);
                LocalPlayerInfo player = Hub.localPlayerInfo;
                Assert.IsNotNull(player);
                Assert.AreEqual(new object[] { 1L, 2, 1 }, new object[] { player.id, player.classValue, player.level });
                Assert.AreEqual(0, registry.state.battleType, "the stand-alone battle is type 0");
                Assert.AreEqual("", registry.scene.sceneDataName);
                Assert.AreEqual(ActorRegistry.StandaloneMapName, registry.scene.mapName);
                Assert.IsNotNull(registry.scene.mapView, "the fixed map's view is found");
                Assert.AreEqual(0, registry.state.rowBaseX);
                Assert.AreEqual(1250f, registry.state.segmentWidth);
                Assert.IsNotNull(registry.scene.sceneView);
                Assert.IsNotNull(registry.scene.sceneViewExtra);
                Assert.AreEqual(1, registry.state.localPlayerRecordId, "left at its default");
            }
        }

        [Test]
        public void ASignedInStartReadsTheStageRowAndTheClassRow()
        {
            using (var scene = new BattleScene(1, BattleScene.FixtureStage, BattleScene.Player(1)))
            {
                var registry = scene.Open<RecordingRegistry>();
                scene.Frames(1);
                Assert.AreEqual(3, registry.state.localPlayerRecordId, "class 1 plays row 3");
                Assert.AreEqual(new object[] { 1, 1, "fixture_scene", "fixture_scene", "fixture", 7, 300, 2500, 2, 1.5f, 40 },
                    new object[] { registry.state.battleType, registry.state.stageId, registry.scene.sceneDataName, registry.scene.sceneMapName, registry.scene.mapName,
                        registry.state.stageExtraValue, registry.state.goodsTotal, registry.state.dropChance, registry.state.continueCount,
                        registry.state.monsterLevelFactor, registry.state.revivePriceBase });
                Assert.AreEqual(new[] { "EnterAreaBounds 1", "ResetStage", "SelectArea 0", "SetUpBattleByType" }, registry.calls.GetRange(0, 4).ToArray(), "the map first, then the stage");
                Assert.IsNotNull(registry.scene.mapView);
            }
        }

        [Test]
        public void EmptyStageCellsAndAMissingMapLeaveTheDefaults()
        {
            using (var scene = new BattleScene(2, BattleScene.BareStage, BattleScene.Player(0)))
            {
                var registry = scene.Open<RecordingRegistry>();
                scene.Frames(1);
                Assert.AreEqual(new object[] { null, null, 0, 0, 1f, 0 },
                    new object[] { registry.scene.mapName, registry.scene.sceneDataName, registry.state.goodsTotal, registry.state.dropChance,
                        registry.state.monsterLevelFactor, registry.state.revivePriceBase });
                Assert.IsNull(registry.scene.mapView);
                Assert.AreEqual(2, scene.stage.Logged(ActorRegistry.MissingMapViewText), "the map load and the first area's right bound log it");
                Assert.AreEqual(0, registry.Count("ResetStage"), "a duel resets no stage");
            }
        }

        [Test]
        public void TheHubPromptHandlerLastsOnlyWhileTheRegistryIsEnabled()
        {
            using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
            {
                var registry = scene.Open<RecordingRegistry>();
                scene.Frames(1);
                var messages = new List<string>();
                BattleMessageHandler listen = (kind, text) => messages.Add(kind + " " + text);
                Hub.BattleMessage += listen;
                try
                {
                    GameEventHub.RaiseRosterCleared();
                    Assert.AreEqual(4, registry.state.promptState);
                    Assert.AreEqual(1, registry.Count("StopForSceneChange"), "the interrupt stops the battle");
                    Assert.AreEqual(new[] { "0 " + ActorRegistry.InterruptText }, messages.ToArray());
                    registry.state.promptState = -1;
                    scene.Close();
                    GameEventHub.RaiseRosterCleared();
                    Assert.AreEqual(-1, registry.state.promptState, "the destroyed registry hears nothing more");
                    Assert.AreEqual(1, registry.Count("StopForSceneChange"));
                }
                finally
                {
                    Hub.BattleMessage -= listen;
                }
            }
        }

        [Test]
        public void OnDestroyClearsTheHostAndResumeFlags()
        {
            using (var scene = new BattleScene(1, 0, BattleScene.Player(2), roomHost: true))
            {
                scene.Open<RecordingRegistry>();
                scene.Frames(1);
                Hub.resumeFlag = true;
                scene.Close();
                Assert.IsFalse(Hub.battleInfo.roomHost);
                Assert.IsFalse(Hub.resumeFlag);
            }
        }
    }
}
