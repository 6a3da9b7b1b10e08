// The battle scene's events and the battle-flow steps: the registry operation each one calls and its
// values, nothing at all (not even a decode) without a battle scene, short bodies dropped with a log
// line, relayed events about the client's own actor ignored, removals by side, a player's
// departure from a room's battle, and the battle-end notice.
using System.Collections.Generic;
using System.IO;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameNetTests;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        const long OwnActorId = 77;

        static Message_kx Raw<T>(int id, T value) where T : struct, IRawStruct
        {
            var body = new MemoryStream();
            byte[] bytes = RawStructCodec.StructToBytes(value);
            body.Write(bytes, 0, bytes.Length);
            return new Message_kx(id, 0, body);
        }

        // A body of one byte: any decode of it fails and is logged.
        static Message_kx Garbage(int id) { return new Message_kx(id, 0, new MemoryStream(new byte[] { 0xFF })); }

        static IEnumerable<object[]> SceneEventCases()
        {
            var at = new UnSafeVector_kx(1.5f, 2f, 3f);
            yield return new object[] { Raw(1018, new UnSafeAddMonster_kx { actorId = 5, monsterKind = 3 }), "ApplyAddMonster 5 3" };
            yield return new object[] { Raw(1019, new UnSafeInitScene_kx { initKind = 2, slot = 1, actorId = 6, initParam1 = 7, position = at,
                initParam2 = 8, initParam3 = 9, initFactor = 0.5f, initParam4 = 10 }), "ApplyInitSceneKind2 2 1 6 7 (1.5,2,3) 8 9 0.5 10" };
            yield return new object[] { Raw(1019, new UnSafeInitScene_kx { initKind = 1, slot = 1, actorId = 6, initParam1 = 7, position = at,
                initParam2 = 8, initParam3 = 9, initFactor = 0.5f, initParam4 = 10 }), "ApplyInitScene 1 1 6 7 (1.5,2,3) 8 9 0.5" };
            yield return new object[] { Raw(1020, new UnSafeGo_kx { step = 4 }), "ApplyGo 4" };
            yield return new object[] { Raw(1021, new UnSafeAddCross_kx { ownerId = 12 }), "ApplyAddCross 12" };
            yield return new object[] { Raw(1023, new UnSafeInitGame_kx { index = 2 }), "ApplyInitGame 2" };
            yield return new object[] { Raw(1024, new UnSafeCrossClear_kx { ownerId = 13 }), "ApplyCrossClear 13" };
            yield return new object[] { Raw(1026, new UnSafeSetArea_kx { actorId = 14, area = 3 }), "OnSetArea 14 3" };
            yield return new object[] { Raw(11311, new UnSafeMultiplePVEEnd_kx { endParam4 = 6 }), "ApplyMultiplePVEEnd 6" };
            yield return new object[] { Frame(11310, new SocketStruct162 { Field1 = 1, Field2 = -2, Field3 = 3 }), "ApplyMsg46 1 -2 3" };
            yield return new object[] { Frame(11312, new SocketStruct211 { Field1 = 4, Field2 = 5, Field3 = -6 }), "ApplyMsg48 4 5 -6" };
            yield return new object[] { IntFrame(10603, 8), "ApplyMsg10603 8" };
            yield return new object[] { Empty(20106), "ApplyMsg20106 180" };
            yield return new object[] { IntFrame(11111, 9), "Apply11111 9" };
            yield return new object[] { Frame(11113, new SocketStruct256 { Field1 = 4 }), "Apply11113 4 List`1" };
            yield return new object[] { Empty(11118), "Apply11118" };
            yield return new object[] { Empty(11305), "Apply11305" };
        }

        [TestCaseSource("SceneEventCases")]
        public void BattleMessagesReachTheirRegistryOperationAndNothingWithoutABattle(Message_kx frame, string expected)
        {
            var log = new LogRecorder();
            log.Start(true);
            try
            {
                var garbage = Garbage(frame.messageId);
                CollectionAssert.IsEmpty(Dispatch(garbage), "no battle: no event");
                CollectionAssert.IsEmpty(log.messages, "no battle: the body is not even decoded");

                var battle = new GameObject("battle registry");
                var registry = battle.AddComponentOfType<StepRecordingRegistry>();
                Dispatch(frame);
                CollectionAssert.AreEqual(new[] { expected }, registry.calls);
                Object.DestroyImmediateDefault(battle);
            }
            finally { log.Stop(); }
        }

        [Test]
        public void TheStepValueIsAnnouncedAfterTheRegistryTookIt()
        {
            var battle = new GameObject("battle registry");
            var registry = battle.AddComponentOfType<StepRecordingRegistry>();
            var order = new List<string>();
            BattleStepValueHandler note = v => order.Add("raised " + v + " after " + registry.calls.Count);
            Hub.BattleStepValue += note;
            Dispatch(IntFrame(11111, 3));
            Hub.BattleStepValue -= note;
            CollectionAssert.AreEqual(new[] { "raised 3 after 1" }, order);
            Object.DestroyImmediateDefault(battle);
        }

        [Test]
        public void ShortEventsAreLoggedAndTheClientsOwnActorIgnored()
        {
            var battle = new GameObject("battle registry");
            var registry = battle.AddComponentOfType<StepRecordingRegistry>();
            registry.scene.localActor = registry.AddActor(OwnActorId, false);
            var log = new LogRecorder();
            log.Start(true);
            try
            {
                Dispatch(new Message_kx(1020, 0, new MemoryStream(new byte[3])));
                CollectionAssert.AreEqual(new[] { "Message dispatcher: a battle event shorter than its structure, message id 1020" }, log.messages);
                Dispatch(Raw(1026, new UnSafeSetArea_kx { actorId = OwnActorId, area = 2 }));
                Dispatch(Raw(1027, new UnSafePlayerPos_kx { actorId = OwnActorId, posParam = 1 }));
                CollectionAssert.IsEmpty(registry.calls, "relayed events about the own actor");
                Dispatch(Raw(1026, new UnSafeSetArea_kx { actorId = 80, area = 2 }));
                CollectionAssert.AreEqual(new[] { "OnSetArea 80 2" }, registry.calls);
            }
            finally { log.Stop(); }
            Object.DestroyImmediateDefault(battle);
        }

        [Test]
        public void ARemovalInABattleTakesTheActorOffItsSide()
        {
            var battle = new GameObject("battle registry");
            var registry = battle.AddComponentOfType<StepRecordingRegistry>();
            registry.AddActor(30, true);
            registry.AddActor(31, false);
            Dispatch(Frame(11114, new SocketStruct194 { Field1 = 1, Field2 = 30 }));
            Dispatch(Frame(11114, new SocketStruct194 { Field1 = 2, Field2 = 99 }));
            CollectionAssert.IsEmpty(registry.calls, "kind 1, and an id no actor has");
            Dispatch(Frame(11114, new SocketStruct194 { Field1 = 2, Field2 = 30 }));
            Dispatch(Frame(11114, new SocketStruct194 { Field1 = 2, Field2 = 31 }));
            CollectionAssert.AreEqual(new[] { "RemoveOpponent 30 True", "ForgetActor 30", "OnPlayerLeft 31 True", "ForgetActor 31" }, registry.calls);
            Assert.IsNull(registry.GetActor(30));
            Assert.IsNull(registry.GetActor(31));
            Object.DestroyImmediateDefault(battle);
        }

        [Test]
        public void APlayersDepartureFromARoomBattle()
        {
            Hub.currentScene = 3;
            Hub.currentCopy.copyId = 12;
            Dispatch(Frame(11313, new SocketStruct140 { Field1 = 2, Field2 = 78 }));
            Assert.AreEqual(new[] { 3, 12 }, new[] { Hub.currentScene, Hub.currentCopy.copyId }, "another player outside a battle");
            Dispatch(Frame(11313, new SocketStruct140 { Field1 = 1, Field2 = 77 }));
            Assert.AreEqual(new[] { MsgDispatcher.RoomHallScene, 0 }, new[] { Hub.currentScene, Hub.currentCopy.copyId });
            Assert.AreEqual(BattleExit.RoomSceneName, GameEventHub.GetTargetSceneName());

            var battle = new GameObject("battle registry");
            var registry = battle.AddComponentOfType<StepRecordingRegistry>();
            registry.AddActor(40, false);
            registry.AddActor(41, false).visible = false;
            Dispatch(Frame(11313, new SocketStruct140 { Field1 = 1, Field2 = 40 }));
            Dispatch(Frame(11313, new SocketStruct140 { Field1 = 2, Field2 = 40 }));
            Dispatch(Frame(11313, new SocketStruct140 { Field1 = 2, Field2 = 41 }));
            CollectionAssert.AreEqual(new[] { "ApplyMsg49Near 40", "ApplyMsg49Finish 40", "ApplyMsg49Far 41", "ApplyMsg49Finish 41" }, registry.calls);
            Object.DestroyImmediateDefault(battle);
        }

        [Test]
        public void TheFinishMessageLeavesARunningBattleAndTheNoticeWaitsForItsPanel()
        {
            Hub.currentScene = 6;
            Dispatch(Empty(11112));
            Assert.AreEqual(6, Hub.currentScene, "no battle: nothing");
            var battle = new GameObject("battle registry");
            battle.AddComponentOfType<StepRecordingRegistry>();
            Dispatch(Empty(11112));
            Assert.AreEqual(BattleExit.DefaultReturnScene, Hub.currentScene, "the battle was left");
            Object.DestroyImmediateDefault(battle);

            var notices = new GameObject(MsgDispatcher.BattleEndParentName);
            Dispatch(Empty(11314));
            Assert.AreEqual(0, notices.transform.GetChildCount(), "no battle panel: no notice");
            var panel = new GameObject(MsgDispatcher.BattleEndHostName);
            Dispatch(Empty(11314));
            Assert.AreEqual(1, notices.transform.GetChildCount());
            var popup = notices.transform.GetChild(0).GameObjectGetter().GetComponent<ToastPopup>();
            Assert.AreEqual("the battle ends", popup.GetText());

            Hub.currentScene = 6;
            battle = new GameObject("battle registry");
            battle.AddComponentOfType<StepRecordingRegistry>();
            popup.OnSecondButton();
            Assert.AreEqual(BattleExit.DefaultReturnScene, Hub.currentScene, "its button leaves the battle");
            Object.DestroyImmediateDefault(battle);
            Object.DestroyImmediateDefault(panel);
            Object.DestroyImmediateDefault(notices);
        }
    }
}
