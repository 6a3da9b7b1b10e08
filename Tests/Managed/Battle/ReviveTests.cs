using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ReviveTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        Action<string> loaderBefore;
        object selfBefore;
        readonly List<int> answers = new List<int>();

        [SetUp]
        public void HoldSceneLoads()
        {
            loaderBefore = GameEventHub.levelLoader;
            GameEventHub.levelLoader = name => {};
            answers.Clear();
            selfBefore = Hub.selfInfo;
        }

        [TearDown]
        public void Restore()
        {
            GameEventHub.levelLoader = loaderBefore;
            Hub.selfInfo = selfBefore;
            PlayerPrefs.DeleteKey(BattleDialogs.AutoReviveKey);
        }

        // A started stage battle with the dialog parent and a dialog prefab placed at (1, 2, 3), scale 2.
        static ResultRegistry Started(BattleScene scene)
        {
            var registry = scene.Open<ResultRegistry>();
            scene.Frames(1);
            registry.calls.Clear();
            scene.stage.Keep(new GameObject(BattleDialogs.ParentName));
            GameObject prefab = scene.stage.Keep(new GameObject("dialog prefab"));
            prefab.transform.PositionSetter(new Vector3(1f, 2f, 3f));
            prefab.transform.LocalScaleSetter(new Vector3(2f, 2f, 2f));
            registry.dialogPrefab = prefab;
            return registry;
        }

        [TestCase(0, 150)]
        [TestCase(1, 200)]
        [TestCase(2, 300)]
        [TestCase(7, 300)]
        public void TheRevivePriceRisesWithTheRevivesBought(int revives, int price)
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.state.reviveCount = revives;
                registry.state.continueCount = 4;
                registry.ShowReviveOffer(answers.Add);
                // One price, the server's, in both places; then the unit and limit of the rules.
                Assert.AreEqual(new[] { "Revive " + price + " 1 " + revives + " 4 3 " + price }, registry.Calls("Revive").ToArray());
            }
        }

        [Test]
        public void TheOfferPutsTheDialogUnderItsParentAndASecondDefeatOpensNothingNew()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.ShowReviveOffer(answers.Add);
                registry.ShowReviveOffer(answers.Add);
                Assert.AreEqual(1, registry.Calls("Revive").Count);
                Transform dialog = registry.ui.reviveDialog.transform;
                Assert.AreEqual(BattleDialogs.ParentName, dialog.parent.GameObjectGetter().name);
                Assert.AreEqual(new Vector3(1f, 2f, 3f), dialog.LocalPositionGetter());
                Assert.AreEqual(new Vector3(2f, 2f, 2f), dialog.LocalScaleGetter());
                Assert.AreEqual(new[] { "Buttons False True" }, registry.Calls("Buttons").ToArray(), "the local controls hide");
            }
        }

        [Test]
        public void WithoutItsParentOrUnderTheSpecialEntryNoDialogOpens()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                var registry = scene.Open<ResultRegistry>();
                scene.Frames(1);
                registry.dialogPrefab = scene.stage.Keep(new GameObject("dialog prefab"));
                registry.ShowReviveOffer(answers.Add);
                Assert.IsNull(registry.ui.reviveDialog, "no parent object");
                scene.stage.Keep(new GameObject(BattleDialogs.ParentName));
                registry.ui.resultPanel = scene.stage.Keep(new GameObject("result"));
                GameEventHub.specialEntry = true;
                try
                {
                    registry.ShowReviveOffer(answers.Add);
                }
                finally
                {
                    GameEventHub.specialEntry = false;
                }
                Assert.IsNull(registry.ui.reviveDialog);
                Assert.AreEqual(new[] { "View 0 0 0 0 0 -1 0" }, registry.Calls("View").ToArray());
            }
        }

        // (automatic battle, automatic revive setting, revive requests after 3.5 s)
        [TestCase(true, 1, 1)]
        [TestCase(true, 0, 0)]
        [TestCase(false, 1, 0)]
        public void TheAutomaticReviveBuysOnlyWithTheSettingOnAfterThreeSeconds(bool auto, int setting, int requests)
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Started(scene);
                registry.state.autoBattle = auto;
                PlayerPrefs.StoreInt(BattleDialogs.AutoReviveKey, setting);
                registry.ShowReviveOffer(answers.Add);
                scene.Frames(23);
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10603), "not before 3.0 s");
                scene.Frames(5);
                var sent = server.Requests().FindAll(r => r.id == 10603);
                Assert.AreEqual(requests, sent.Count);
                if (requests > 0)
                    Assert.AreEqual("31", sent[0].Field(1));
            }
        }

        [Test]
        public void AnAnswerStopsTheAutomaticReviveAndAcceptingSendsTheRequest()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                Hub.selfInfo = new SocketStruct102 { Field14 = 150 };
                ResultRegistry registry = Started(scene);
                registry.state.autoBattle = true;
                PlayerPrefs.StoreInt(BattleDialogs.AutoReviveKey, 1);
                registry.ShowReviveOffer(answers.Add);
                scene.Frames(4);
                registry.OnReviveAnswer(1);
                scene.Frames(30);
                Assert.AreEqual(1, server.Requests().Count(r => r.id == 10603), "the answer's request only");
                Assert.IsNotNull(registry.ui.reviveDialog, "the dialog waits for the server");
                registry.OnRevived(1);
                Assert.IsNull(registry.ui.reviveDialog);
                Assert.AreEqual(1, registry.state.reviveCount);
                Assert.AreEqual(new[] { 1 }, answers.ToArray());
            }
        }

        // Revive taken with 149 of its 150 diamonds: no revive asked for, the stage reported lost and
        // its result view in its lost form, in the battle scene (the notice's text is the play's).
        [Test]
        public void ARevivePastTheDiamondsEndsInTheLostResult()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                Hub.selfInfo = new SocketStruct102 { Field14 = 149 };
                ResultRegistry registry = Started(scene);
                registry.ui.resultPanel = scene.stage.Keep(new GameObject("result"));
                registry.ShowReviveOffer(answers.Add);
                int sceneBefore = Hub.currentScene;
                registry.OnReviveAnswer(1);
                scene.Frames(5);
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10603), "no revive asked for");
                Assert.IsNull(server.Single(10602).Field(7), "lost");
                Assert.AreEqual(1, registry.Calls("View 0 ").Count, "the lost result view");
                Assert.AreEqual(new[] { 0 }, answers.ToArray());
                Assert.IsNull(registry.ui.reviveDialog);
                Assert.AreEqual(sceneBefore, Hub.currentScene, "still in the battle");
            }
        }

        // Declining reports the stage lost and opens its lost result view in the battle scene, which
        // the player leaves by its way back; so does an offer that runs out, with the kills made before
        // it, and the battle is not released under the result view.
        [TestCase(1000, false)]
        [TestCase(31, false)]
        [TestCase(31, true)]
        public void DecliningEndsTheStageAsLostInItsResultView(int stage, bool lapsed)
        {
            using (var scene = new BattleScene(0, stage, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Started(scene);
                registry.ui.resultPanel = scene.stage.Keep(new GameObject("result"));
                registry.kills.AddKillRecord(19);
                registry.kills.AddKillRecord(19);
                registry.ShowReviveOffer(answers.Add);
                int sceneBefore = Hub.currentScene;
                if (lapsed)
                {
                    var dialog = scene.stage.Keep(new GameObject("revive offer")).AddComponentOfType<BattleCountdownDialog>();
                    dialog.Show(1, 0, 2, 150, 1f, 0, accepted => registry.OnReviveAnswer(accepted ? 1 : 0));
                    dialog.Step(1.5f);
                }
                else
                    registry.OnReviveAnswer(0);
                var result = server.Single(10602);
                Assert.AreEqual(stage.ToString(), result.Field(2));
                Assert.IsNull(result.Field(7), "won 0");
                Assert.AreEqual("field1: 19 field2: 2", result.Field(6), "the two miners");
                Assert.AreEqual(new[] { 0 }, answers.ToArray());
                Assert.IsNull(registry.ui.reviveDialog);
                Assert.IsTrue(registry.state.resultShown);
                Assert.AreEqual(1, registry.Calls("View 0 ").Count, "the lost result view");
                Assert.AreEqual(sceneBefore, Hub.currentScene, "still in the battle");
                Assert.IsNotNull(registry.ui.resultPanel, "not released");
                Assert.AreEqual(stage == 1000 ? 0 : 1, registry.Calls("DefeatTips").Count, "the first stage has no defeat tips");
            }
        }

        [Test]
        public void ARandomLivePlayerIsTheOnlyLiveOne()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                Assert.IsNull(registry.PickRandomLivePlayer(), "no players");
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, false, 1, 2, 3, 4);
                Assert.IsNull(registry.PickRandomLivePlayer(), "none alive");
                registry.scene.playerActors[2].alive = true;
                for (int seed = 0; seed < 20; seed++)
                {
                    TarnuEngine.Random.seed = seed;
                    Assert.AreSame(registry.scene.playerActors[2], registry.PickRandomLivePlayer());
                }
            }
        }

        [Test]
        public void ARevivedRoomMemberReturnsBesideTheFollowedPlayerAndTakesTheCamera()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000, 6000, 7000);
                ActorObjectPojo_kx local = registry.scene.playerActors[5000], other = registry.scene.playerActors[7000];
                registry.scene.playerActors[6000].alive = false;
                registry.scene.localActor = local;
                registry.GiveCameraFollow(registry.scene.playerActors[6000]);
                registry.GiveCameraFollow(other);
                other.rootObject.transform.PositionSetter(new Vector3(640f, 220f, 0f));
                registry.state.promptState = 1;
                Assert.AreSame(other, registry.FindOtherLivePlayer(), "the dead one and the local one do not count");
                registry.OnRevived(2);
                Assert.IsFalse(registry.HasCameraFollow(other));
                Assert.IsTrue(registry.HasCameraFollow(local));
                Assert.AreEqual(new Vector3(640f, 220f, 0f), local.rootObject.transform.PositionGetter());
                Assert.IsTrue(local.AreActionsEnabled());
                Assert.AreEqual(new[] { "Buttons True True", "HeadBar 5000 True" }, registry.calls.ToArray());
                Assert.AreEqual(-1, registry.state.promptState);
            }
        }
        [Test]
        public void TheContinueOfferOpensOnceAndAcceptingAsksForARevive()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Started(scene);
                registry.state.continueCount = 2;
                registry.state.reviveCount = 1;
                registry.ShowContinueOffer(answers.Add);
                registry.ShowContinueOffer(answers.Add);
                Assert.AreEqual(new[] { "Continue 2 1" }, registry.Calls("Continue").ToArray());
                Assert.IsNotNull(registry.ui.continueDialog);
                registry.OnContinueAnswer(0);
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10603), "declining does nothing here");
                registry.OnContinueAnswer(1);
                Assert.AreEqual("31", server.Single(10603).Field(1));
            }
        }

        [Test]
        public void ATimedStageOffersNoReviveAndReportsItsDefeat()
        {
            using (var scene = new BattleScene(4, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Started(scene);
                registry.ui.resultPanel = scene.stage.Keep(new GameObject("result"));
                registry.state.elapsedTime = 42.5f;
                registry.ShowReviveOffer(answers.Add);
                Assert.IsNull(registry.ui.reviveDialog);
                Assert.AreEqual("42", server.Single(11705).Field(3));
                Assert.AreEqual(1, registry.Calls("View 0 42").Count);
            }
        }
    }
}
