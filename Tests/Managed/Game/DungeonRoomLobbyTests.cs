// The dungeon lobby: its rows (the first locked level shown, higher ones skipped), groups that are
// refused, the back button, and a room conversation with the test server from the room list to the
// battle start.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rooms;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DungeonRoomLobbyTests
    {
        static string[] RowNames(PveRoomLobby lobby)
        {
            return lobby.dungeonGrid.ComponentsInChildren<PveDungeonRow>(false).Select(r => r.nameLabel.GetText()).ToArray();
        }

        [Test]
        public void TheRowsShowEveryReachableDungeonAndTheFirstLockedLevel()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                Assert.AreEqual(PveRoomLobby.ListMode, lobby.mode);
                Assert.AreEqual(500, lobby.groupId);
                CollectionAssert.AreEqual(new[] { 501, 502, 503, 504, 505 }, lobby.records.Select(r => r.id).ToArray(), "the group's rows, not 600");
                CollectionAssert.AreEqual(new[] { "Cave", "Mine", "Keep", "Tower" }, RowNames(lobby),
                                          "made at the start: levels 1, 1, 10, 10 for a level-5 player; 20 skipped");
                lobby.GameObjectGetter().SetActive(false);
                lobby.GameObjectGetter().SetActive(true);
                CollectionAssert.AreEqual(new[] { "Cave", "Mine", "Keep", "Tower" }, RowNames(lobby), "enabled again: the same rows, none twice");
                PveDungeonRow keep = lobby.dungeonGrid.ComponentsInChildren<PveDungeonRow>(false).First(r => r.dungeonId == 503);
                Assert.IsFalse(keep.enterButton.IsEnabled, "a locked dungeon cannot be entered");
                Assert.AreEqual(FixtureTexts.Format(5416) + "10", keep.statusLabel.GetText());
                Assert.AreEqual(lobby.dungeonGrid.TransformGetter(), keep.GetComponent<UIDragObject>().target);
                PveDungeonRow cave = lobby.dungeonGrid.ComponentsInChildren<PveDungeonRow>(false).First(r => r.dungeonId == 501);
                Assert.AreEqual(FixtureTexts.Format(PveDungeonRow.NoLimitText), cave.statusLabel.GetText(), "no count from the server: no limit, not 0 left");
                Singleton<GameEventHub>.instance.dungeonCounts[501] = 2;
                try
                {
                    cave.Set(cave.record, "", lobby);
                    Assert.AreEqual(FixtureTexts.Text(4021, "2"), cave.statusLabel.GetText(), "the count the server keeps");
                    Assert.AreEqual(new[] { 2, 0 }, new[] { PveDungeonRow.RemainingCount(501), PveDungeonRow.RemainingCount(502) }, "a dungeon without a count has 0");
                }
                finally
                {
                    Singleton<GameEventHub>.instance.dungeonCounts.Remove(501);
                }

                foreach (int group in new[] { 0, -3 })
                {
                    lobby.LoadGroup(group);
                    Assert.AreEqual(500, lobby.groupId, "group " + group + " keeps the old group");
                    Assert.AreEqual(5, lobby.records.Count);
                }
                Assert.IsNull(lobby.FindRecord(0));
                Assert.AreEqual("Crypt", lobby.FindRecord(505).name);
            }
        }

        [Test]
        public void BackFromTheListEntersTheHomeScene()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                lobby.OnBack();
                Assert.AreEqual(PveRoomLobby.HomeScene, RoomBench.Hub.currentScene);
                Assert.AreEqual(PveRoomLobby.HomeSceneName, RoomBench.Hub.targetSceneName);
            }
        }

        [Test]
        public void ARoomConversationRunsFromTheListToTheBattleStart()
        {
            using (var rooms = new RoomBench())
            using (BenchServer server = rooms.bench.StartServer())
            {
                server.Connect();
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                Assert.AreEqual("500", server.WaitFor(11301, 1)[0].Field(1), "the list asks for its group's rooms");
                Assert.IsTrue(server.Pump(() => lobby.roomList.items != null && lobby.roomList.items.Count == 1), "the room list arrived");
                PveRoomListItem item = lobby.roomList.items[0];
                Assert.AreEqual("Mine", item.nameLabel.GetText());
                Assert.AreEqual("1/4", item.countLabel.GetText());

                lobby.FillDungeonRows();
                PveDungeonRow mine = lobby.dungeonGrid.ComponentsInChildren<PveDungeonRow>(false).First(r => r.dungeonId == 502);
                mine.OnEnter();
                Assert.AreEqual("502", server.WaitFor(11302, 1)[0].Field(1), "the dungeon choice 38");
                PveRoomView view = lobby.roomView;
                Assert.IsTrue(server.Pump(() => view.places[1].memberId == 42), "room created, Mira entered place 1");
                Assert.AreEqual(PveRoomLobby.RoomMode, lobby.mode);
                Assert.IsTrue(view.isLeader);
                Assert.AreEqual(31, view.roomId);
                Assert.AreEqual("Mine", lobby.titleLabel.GetText());
                Assert.AreEqual(RoomBench.OwnId, view.places[0].memberId);
                Assert.AreSame(view.places[0], view.myPlace);
                Assert.IsFalse(lobby.roomList.GameObjectGetter().activeSelf);

                server.Trigger(RoomBench.PushPlaceLocked);
                Assert.IsTrue(server.Pump(() => view.places[2].state == PveRoomPlace.Locked), "operated 5");
                server.Trigger(RoomBench.PushPlaceOpened);
                Assert.IsTrue(server.Pump(() => view.places[1].state == PveRoomPlace.Open && view.places[1].memberId == 0), "operated 4: Mira left");
                Assert.AreEqual(PveRoomLobby.RoomMode, lobby.mode, "the leader kept the place");

                view.OnStartOrReady();
                Assert.AreEqual("31", server.WaitFor(11304, 1)[0].Field(1), "the start 40");
                Assert.IsTrue(server.Pump(() => lobby.mode == PveRoomLobby.StartingMode), "the room started");
                Assert.AreEqual(31, RoomBench.Hub.currentRoom);
                // The leader's start is a room battle of the dungeon's stage, the leader hosting it.
                GameEventHub hub = RoomBench.Hub;
                Assert.AreEqual(GameScripts.GameData.PveBattleEntry.BattleScene, hub.currentScene);
                Assert.IsTrue(hub.pveBattleEntry.starting);
                Assert.AreEqual(502, hub.pveBattleEntry.dungeonId);
                Assert.AreEqual(1, hub.battleInfo.battleType);
                Assert.AreEqual(502, hub.battleInfo.stageId);
                Assert.AreEqual(31, hub.battleInfo.roomId);
                Assert.IsTrue(hub.battleInfo.roomHost, "the leader hosts the monsters");
            }
        }
    }
}
