// The player-versus-AI relays, the battle entries of 11110, 11206 and 12601, the player's removal
// outside a battle (11114) and the group-room messages handed to the hub whole.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameData;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        static IEnumerable<object[]> PvaiCases()
        {
            yield return new object[] { Frame(11102, new SocketStruct190 { Field1 = 4 }), "11102(4,List`1)" };
            yield return new object[] { Frame(11103, new SocketStruct054 { Field1 = (1L << 32) + 2, Field2 = 3 }), "11103(3,2)" };
            yield return new object[] { Frame(11104, new SocketStruct192 { Field2 = 5, Field3 = 6 }), "11104(List`1,5,6)" };
            yield return new object[] { Frame(11105, new SocketStruct193 { Field1 = 1L << 40, Field2 = 9 }), "11105(1099511627776,9)" };
            yield return new object[] { Frame(11106, new SocketStruct084 { Field1 = 1L << 33 }), "11106(8589934592)" };
            yield return new object[] { Frame(11107, new SocketStruct195 { Field1 = 8, Field2 = 2 }), "11107(8,2)" };
            yield return new object[] { Frame(11108, new SocketStruct084 { Field1 = 12 }), "11108(True,12)" };
            yield return new object[] { Frame(11109, new SocketStruct084 { Field1 = 12 }), "11108(False,12)" };
            yield return new object[] { Frame(11115, new SocketStruct191 { Field1 = new StructPvpBattleRoom() }), "11115(StructPvpBattleRoom,List`1)" };
            yield return new object[] { IntFrame(11117, 3), "FirstCount(3)" };
            yield return new object[] { Frame(11203, new S2CStructPvaiEnd { Field1 = 1, Field2 = "won" }), "LogAdded(1,won)" };
        }

        [TestCaseSource("PvaiCases")]
        public void PlayerVersusAiMessagesReachTheirModelEvent(Message_kx frame, string expected)
        {
            var raised = new List<string>();
            PvaiModel model = Hub.pvaiModel;
            model.SetLogs(new List<StructPvaiLog>());
            model.On11102 += (a, b) => raised.Add("11102(" + a + "," + b.GetType().Name + ")");
            model.On11103 += (a, b) => raised.Add("11103(" + a + "," + b + ")");
            model.On11104 += (a, b, c) => raised.Add("11104(" + a.GetType().Name + "," + b + "," + c + ")");
            model.On11105 += (a, b) => raised.Add("11105(" + a + "," + b + ")");
            model.On11106 += a => raised.Add("11106(" + a + ")");
            model.On11107 += (a, b) => raised.Add("11107(" + a + "," + b + ")");
            model.On11108 += (a, b) => raised.Add("11108(" + a + "," + b + ")");
            model.On11115 += (a, b) => raised.Add("11115(" + a.GetType().Name + "," + b.GetType().Name + ")");
            model.FirstCountChanged += n => raised.Add("FirstCount(" + n + ")");
            model.LogAdded += end => raised.Add("LogAdded(" + model.Logs[0].Field1 + "," + model.Logs[0].Field3 + ")");
            Dispatch(frame);
            CollectionAssert.AreEqual(new[] { expected }, raised);
        }

        [Test]
        public void TheAiBattleTakesTheFilledSlotsAndDefaultsItsStage()
        {
            var member = new SocketStruct093 { Field1 = 41 };
            var objects = new List<GameObject>();
            foreach (int index in new[] { 2, 0 })
            {
                var slotObject = new GameObject("slot " + index);
                objects.Add(slotObject);
                PvaiSlotWidget slot = slotObject.AddComponentOfType<PvaiSlotWidget>();
                slot.slotIndex = index;
                slot.member = index == 2 ? member : null;
                Hub.pvaiModel.slots.Add(slot);
            }
            Hub.battleMembers.Add(new SocketStruct093());
            Assert.IsTrue(MsgSender.Send11203(78, 1));
            CollectionAssert.IsEmpty(Dispatch(IntFrame(11110, 0)));
            CollectionAssert.AreEqual(new[] { member }, Hub.battleMembers, "only the filled slot, the old list cleared");
            Assert.AreEqual(new[] { 1001, 2 }, new[] { Hub.sceneChoice.nextScene, Hub.sceneChoice.mode });
            Assert.AreEqual(MsgDispatcher.PvaiBattleEntry, Hub.currentScene);
            Assert.AreEqual(SceneChoice.BattleSceneName, GameEventHub.GetTargetSceneName());

            Hub.pvaiModel.slots.Clear();
            foreach (GameObject o in objects)
                Object.DestroyImmediateDefault(o);
            Assert.IsTrue(MsgSender.Send11111());
            Dispatch(IntFrame(11110, 7));
            CollectionAssert.IsEmpty(Hub.battleMembers, "no slots: no members, the scene entered all the same");
            Assert.AreEqual(7, Hub.sceneChoice.nextScene);
        }

        [Test]
        public void RoomBattlesKeepTheMessagesListAndOnlyTheRoomAnnouncesItself()
        {
            GameDataClock.range = (min, max) => max - 1;
            try
            {
                int expectedCopy = GameCopyCatalog.PickRandomCategory5();
                var members = new SocketStruct215();
                members.Field1.Add(new SocketStruct093 { Field1 = 5 });
                members.Field1.Add(new SocketStruct093 { Field1 = 6 });
                var cases = new[] { new { id = 11206, mode = 3, scene = 7, events = new[] { "RoomBattleEntered()" }, ask = (System.Func<bool>)MsgSender.Send11206 },
                                    new { id = 12601, mode = 5, scene = 11, events = new string[0], ask = (System.Func<bool>)(() => MsgSender.Send12601(5)) } };
                foreach (var c in cases)
                {
                    Assert.IsTrue(c.ask());
                    CollectionAssert.AreEqual(c.events, Dispatch(Frame(c.id, members)), c.id.ToString());
                    Assert.AreEqual(new long[] { 5, 6 }, Hub.battleMembers.ConvertAll(m => m.Field1).ToArray());
                    Assert.AreEqual(new[] { c.mode, expectedCopy, c.scene }, new[] { Hub.sceneChoice.mode, Hub.sceneChoice.nextScene, Hub.currentScene });
                }
            }
            finally { GameDataClock.UseEngine(); }
        }

        [Test]
        public void ThePlayersOwnRemovalOutsideABattleReturnsHome()
        {
            Hub.currentScene = 5;
            Hub.sceneChoice.mode = 3;
            Dispatch(Frame(11114, new SocketStruct194 { Field1 = 2, Field2 = 78 }));
            Assert.AreEqual(new[] { 5, 3 }, new[] { Hub.currentScene, Hub.sceneChoice.mode }, "another player's id");

            var battle = new GameObject("battle registry");
            battle.AddComponentOfType<ActorRegistry>();
            Dispatch(Frame(11114, new SocketStruct194 { Field1 = 1, Field2 = 77 }));
            Assert.AreEqual(5, Hub.currentScene, "inside a battle the home scene is not entered");
            Object.DestroyImmediateDefault(battle);
            Assert.IsTrue(ActorRegistry.current == null);

            Dispatch(Frame(11114, new SocketStruct194 { Field1 = 1, Field2 = 77 }));
            Assert.AreEqual(new[] { MsgDispatcher.HomeScene, 0 }, new[] { Hub.currentScene, Hub.sceneChoice.mode });
            Assert.AreEqual(GameEventHub.HomeSceneName, GameEventHub.GetTargetSceneName());
        }

        static IEnumerable<object[]> RoomCases()
        {
            yield return new object[] { Frame(11301, new S2CStructPveRoomList()), "PveRoomListReceived(S2CStructPveRoomList)" };
            yield return new object[] { Frame(11302, new S2CStructPveRoomEnter { Field1 = 1 }), "PveRoomEnterReceived(S2CStructPveRoomEnter)" };
            yield return new object[] { Frame(11303, new S2CStructPveEnterRoomPlace { Field1 = 1 }), "PveEnterRoomPlaceReceived(S2CStructPveEnterRoomPlace)" };
            yield return new object[] { Frame(11304, new S2CStructPveRoomStart { Field1 = 1 }), "PveRoomStartReceived(S2CStructPveRoomStart)" };
            yield return new object[] { Frame(11306, new S2CStructPveRoomCreate { Field2 = "room" }), "PveRoomCreateReceived(S2CStructPveRoomCreate)" };
            yield return new object[] { Frame(11309, new S2CStructPveOperateRoomPlace { Field3 = 2 }), "PveOperateRoomPlaceReceived(S2CStructPveOperateRoomPlace)" };
        }

        [TestCaseSource("RoomCases")]
        public void GroupRoomMessagesReachTheHubWhole(Message_kx frame, string expected)
        {
            CollectionAssert.AreEqual(new[] { expected }, Dispatch(frame));
        }
    }
}
