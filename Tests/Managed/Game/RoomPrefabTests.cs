// The room screens' sample prefabs: each loads with its script wired to its widgets, the room list
// fills from the item prefab, and a member slot made from its prefab shows its free card and asks to
// move there only when free and unlocked.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.BattleViews;
using GameScripts.Screens;
using GameScripts.Screens.Rooms;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RoomPrefabTests
    {
        static T Open<T>(RoomBench rooms, string name) where T : Component
        {
            GameObject prefab = ScreenResources.LoadPrefab("ui/rooms/" + name);
            Assert.IsNotNull(prefab, name);
            GameObject made = UIKitTools.AddChild(rooms.bench.root, prefab);
            T script = made.GetComponent<T>();
            Assert.IsNotNull(script, name + " carries its script");
            return script;
        }

        [Test]
        public void ThePrefabsCarryTheirWiredScripts()
        {
            using (var rooms = new RoomBench())
            {
                PveDungeonRow row = Open<PveDungeonRow>(rooms, "dungeon row");
                Assert.IsNotNull(row.nameLabel);
                Assert.IsNotNull(row.enterButton);
                TeamRoomListRow teamRow = Open<TeamRoomListRow>(rooms, "team room row");
                Assert.IsNotNull(teamRow.countLabel);
                Assert.IsNotNull(teamRow.highlight);
                TeamRoomPanel panel = Open<TeamRoomPanel>(rooms, "room panel");
                Assert.AreEqual(4, panel.slots.Count);
                Assert.IsNotNull(panel.leaderCaption, "the leader's button's caption");
                Assert.IsNotNull(panel.memberCaption, "the member's button's caption");
                for (int i = 0; i < 4; i++)
                {
                    Assert.AreEqual(i, panel.slots[i].position);
                    Assert.AreSame(panel.TransformGetter(), panel.slots[i].TransformGetter().parent, "the slots find their panel");
                }
                TeamRewardCards cards = Open<TeamRewardCards>(rooms, "reward cards");
                Assert.AreEqual(3, cards.cards.Count);
                Assert.IsTrue(cards.cards.TrueForAll(c => c.face != null));
                TeamBattleResultPanel result = Open<TeamBattleResultPanel>(rooms, "result panel");
                Assert.IsNotNull(result.backdrop);
                Assert.IsNotNull(result.firstRewardLabel);
                Assert.AreEqual(5f, result.countdown);
                TeamHallPanel hall = Open<TeamHallPanel>(rooms, "hall page");
                Assert.IsNotNull(hall.roomList.grid);
                Assert.IsNotNull(hall.roomList.rowPrefab.GetComponent<TeamRoomListRow>());
                Assert.IsNotNull(hall.optionList.container);
                var detail = Open<GameScripts.Screens.TeamBattles.TeamDetailPanel>(rooms, "detail panel");
                Assert.IsNotNull(detail.memberSlot2.valueLabel);
                Assert.AreEqual(-1, detail.member1Id);
                Assert.IsNotNull(detail.actionButton.SearchComponentInChildren<UITextWidget>());
                var teamHall = Open<GameScripts.Screens.TeamBattles.TeamHallScreen>(rooms, "team hall");
                Assert.AreEqual(5, teamHall.teamSlots.Length);
                Assert.IsNotNull(teamHall.detailPanel.memberSlot1);
                Assert.IsNotNull(teamHall.memberListPanel);
                teamHall.OpenTeam(new GameScripts.Screens.TeamBattles.TeamInfoContract { id = 2, state = 1 }, 0f);
                Assert.IsTrue(teamHall.joinPanel.GameObjectGetter().activeSelf);
                TeamRoomCreateDialog dialog = Open<TeamRoomCreateDialog>(rooms, "create dialog");
                ScriptedInput.Frame();
                Assert.AreEqual(2, dialog.grid.TransformGetter().childCount, "a row per stage");
                Assert.AreEqual("Lv.1-9", dialog.grid.SearchComponentInChildren<UITextWidget>().GetText());
                Assert.IsNotNull(dialog.modeButtonB);
                TeamRewardCard card = Open<TeamRewardCard>(rooms, "reward card");
                Assert.IsNotNull(card.face);
                var effect = Resources.LoadByPath(GameScripts.Screens.TeamBattles.TeamBattlingEffectTable.EffectPrefabPath) as GameObject;
                Assert.IsNotNull(effect);
                var mgr = effect.GetComponent<GameScripts.Screens.TeamBattles.TeamBattlingEffectMgr>();
                Assert.IsNotNull(mgr.spriteAnimation);
                Assert.IsNotNull(mgr.effectRenderer);
            }
        }

        [Test]
        public void TheRoomListFillsFromItsItemPrefab()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                lobby.roomList.itemPrefab = ScreenResources.LoadPrefab("ui/rooms/room list item");
                lobby.roomList.Fill(new List<StructPveRoomEntry> { RoomBench.Entry(31, 502, 2, 4) });
                PveRoomListItem item = lobby.roomList.items[0];
                Assert.AreEqual("31", item.roomNumberLabel.GetText());
                Assert.AreEqual("Mine", item.nameLabel.GetText());
                Assert.AreEqual("2/4", item.countLabel.GetText());
                Assert.AreEqual("Mira", item.leaderLabel.GetText());
                Assert.AreEqual(lobby.roomList.itemParent.TransformGetter(), item.GetComponent<UIDragObject>().target);
            }
        }

        [Test]
        public void TheLobbyPrefabShowsItsDungeonsAndRooms()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = Open<PveRoomLobby>(rooms, "lobby");
                ScriptedInput.Frame();
                Assert.IsFalse(lobby.roomView.GameObjectGetter().activeSelf, "the list first");
                Assert.AreEqual(4, lobby.roomView.places.Length);
                Assert.AreSame(lobby, lobby.roomList.lobby);
                lobby.FillDungeonRows();
                Assert.AreEqual(4, lobby.dungeonGrid.ComponentsInChildren<PveDungeonRow>(false).Length);
                lobby.OnRoomList(new S2CStructPveRoomList { Field1 = { RoomBench.Entry(31, 502, 2, 4) } });
                Assert.AreEqual("Mine", lobby.roomList.items[0].nameLabel.GetText());
                lobby.OnRoomCreated(new S2CStructPveRoomCreate { Field1 = 31, Field3 = 502 });
                Assert.IsTrue(lobby.roomView.GameObjectGetter().activeSelf);
                Assert.AreEqual(RoomBench.OwnName, lobby.roomView.places[0].nameLabel.GetText());
                Assert.IsTrue(lobby.roomView.places[0].leaderLabel.TransformGetter().parent.GameObjectGetter().activeSelf, "the leader's line");
                CollectionAssert.AreEqual(new[] { false, true, true, true }, lobby.roomView.places.Select(p => p.freeMark.activeInHierarchy).ToArray(), "the open places' cards");
                Assert.AreEqual(FixtureTexts.Format(4052), lobby.roomView.places[3].freeMark.transform.Find("caption").GetComponent<UITextWidget>().GetText());
            }
        }

        // The hall's and the lobby's room lists say so when the server lists no room.
        [Test]
        public void AListWithoutRoomsSaysSo()
        {
            using (var rooms = new RoomBench())
            {
                TeamRoomList teamRooms = Open<TeamHallPanel>(rooms, "hall page").roomList;
                PveRoomLobby lobby = Open<PveRoomLobby>(rooms, "lobby");
                ScriptedInput.Frame();
                var lines = new[] { teamRooms.emptyLine, lobby.roomList.emptyLine };
                CollectionAssert.AreEqual(new[] { false, false }, lines.Select(l => l.activeSelf).ToArray(), "nothing is said before the server answers");
                teamRooms.Fill(new List<StructPvpBattleRoom>());
                lobby.OnRoomList(new S2CStructPveRoomList());
                foreach (GameObject line in lines)
                {
                    Assert.IsTrue(line.activeSelf, line.transform.parent.name);
                    Assert.AreEqual(FixtureTexts.Format(4053), line.GetComponent<UITextWidget>().GetText());
                }
                teamRooms.Fill(new List<StructPvpBattleRoom> { new StructPvpBattleRoom { Field1 = 7, Field2 = "Mira", Field5 = 1 } });
                lobby.OnRoomList(new S2CStructPveRoomList { Field1 = { RoomBench.Entry(31, 502, 2, 4) } });
                Assert.IsFalse(lines.Any(l => l.activeSelf), "a listed room takes the line's place");
            }
        }

        // The bench's stages 71 (levels 1-9) and 72; the player is at level 5.
        [Test]
        public void TheCreateDialogMarksTheChosenStageAndMode()
        {
            using (var rooms = new RoomBench())
            {
                TeamRoomCreateDialog dialog = Open<TeamRoomCreateDialog>(rooms, "create dialog");
                ScriptedInput.Frame();
                System.Func<string> marks = () =>
                {
                    var shown = new List<string>();
                    foreach (Transform row in dialog.grid.TransformGetter())
                        shown.Add(row.GetComponent<UITextWidget>().GetColor() == Color.Yellow ? "chosen" : "plain");
                    foreach (GameObject mode in new[] { dialog.modeButtonA, dialog.modeButtonB })
                        shown.Add(mode.SearchComponentInChildren<UIImageWidget>().GetSpriteName());
                    return string.Join(" ", shown.ToArray());
                };
                Assert.AreEqual("chosen plain green blue", marks(), "before a pick: the stage of the player's level, which the server takes, and the first mode");
                dialog.OnArrow(null);
                dialog.OnModeB(null);
                Assert.AreEqual("plain chosen blue green", marks());
                dialog.OnArrow(null);
                Assert.AreEqual(1, dialog.index, "the up arrow stops at the last stage");
                dialog.OnArrow(new GameObject(TeamRoomCreateDialog.DownArrowName));
                Assert.AreEqual("chosen plain blue green", marks(), "one step down from the last: the first again");
            }
        }

        [Test]
        public void AFreeSlotShowsItselfAndAsksToMoveThereUnlessItIsLocked()
        {
            using (var rooms = new RoomBench())
            using (BenchServer server = rooms.bench.StartServer())
            {
                server.Connect();
                TeamMemberSlot slot = Open<TeamMemberSlot>(rooms, "member slot");
                ScriptedInput.Frame();
                slot.position = 2;
                Assert.IsTrue(slot.isEmpty);
                Assert.IsTrue(slot.freeMark.activeInHierarchy, "a free slot shows its card");
                Assert.AreEqual(FixtureTexts.Format(4052), slot.freeMark.transform.Find("caption").GetComponent<UITextWidget>().GetText());
                slot.SetLocked(true);
                Assert.IsFalse(slot.freeMark.activeInHierarchy, "a locked slot shows its padlock instead");
                slot.OnClick();
                slot.SetLocked(false);
                Assert.IsTrue(slot.freeMark.activeInHierarchy);
                slot.OnClick();
                slot.Show(RoomBench.Member(42, "Mira"), false, false);
                Assert.IsFalse(slot.freeMark.activeInHierarchy, "a taken slot shows its member");
                slot.OnClick();
                List<BenchRequest> moves = UnionBench.SentBeforeFence(server, 11108);
                Assert.AreEqual(1, moves.Count, "only the free, unlocked slot asks");
                Assert.AreEqual("2", moves[0].Field(1));
                slot.SetReady(true);
                Assert.IsTrue(slot.readyMark.GameObjectGetter().activeSelf);
                slot.SetLeader();
                slot.SetReady(false);
                Assert.IsFalse(slot.readyMark.GameObjectGetter().activeSelf, "the leader shows no ready mark");
                Assert.IsTrue(slot.leaderMark.activeSelf, "SetReady on the leader's slot leaves the marks");
                slot.Clear();
                Assert.IsTrue(slot.isEmpty);
                Assert.IsTrue(slot.freeMark.activeInHierarchy, "cleared, the slot is free again");
                Assert.IsNull(slot.member);
                Assert.AreEqual(0, slot.bonusPercent);
            }
        }
    }
}
