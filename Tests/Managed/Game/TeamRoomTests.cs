// The team rooms: the price of extra attempts by the server's purchase count, the create request
// sent once, the member slots' partner bonus, capacity and positions, the slot sequence against the
// team room state, the server's room players found by their member record, the join refused with a
// full bag, and the hall's bonus claim shown only for a bonus the server lists.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rooms;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TeamRoomTests
    {
        static PvaiModel State { get { return RoomBench.Hub.pvaiModel; } }

        [Test]
        public void ExtraAttemptsArePricedByThePurchasesTheServerCounted()
        {
            using (var rooms = new RoomBench())
            {
                Assert.AreEqual(5, TeamHallPanel.AttemptPrice(), "no record: none bought");
                foreach (var c in new[] { new { bought = 0, price = 5 }, new { bought = 1, price = 10 }, new { bought = 39, price = 200 }, new { bought = 50, price = 200 } })
                {
                    TeamRoomWidgets.Count(10, c.bought);
                    Assert.AreEqual(c.price, TeamHallPanel.AttemptPrice(), c.bought + " bought");
                }
                RoomBench.Hub.teamBattle.purchaseLimit = 51;
                GameObject holder = rooms.bench.Child("hall");
                var hall = holder.AddComponentOfType<TeamHallPanel>();
                hall.OnAttemptsChanged(3);
                hall.OnAttemptsChanged(4);
                Assert.AreEqual(50, TeamBattleRecord.Purchases(), "an attempts change is no purchase");
                Assert.IsTrue(RoomBench.Hub.teamBattle.CanBuyAttempt());
                TeamRoomWidgets.Count(10, 51);
                Assert.IsFalse(RoomBench.Hub.teamBattle.CanBuyAttempt());
                FixtureTexts.SetRow(TeamHallPanel.PurchaseLimitText, "T49", 0);
                hall.OnBuy();
                Assert.AreEqual("T49", holder.ComponentsInChildren<ToastPopup>(true).Single().GetText(),
                    "the limit's refusal shows, though its text raises no message");
            }
        }

        [Test]
        public void TheHallsClaimStandsOnlyWhileTheServersBonusListHoldsItsKind()
        {
            using (var rooms = new RoomBench())
            {
                var hall = rooms.bench.Child("hall").AddComponentOfType<TeamHallPanel>();
                hall.actionButton = RewardWidgets.Button(rooms.bench, "claim");
                hall.actionLabel = RewardWidgets.TextUnder(hall.actionButton.GameObjectGetter(), "caption");
                // The bonus kinds and states the server lists -> the claim shown, enabled.
                var cases = new[]
                {
                    new { records = new[] { 1, 0, 2, 1 }, shown = false, enabled = false },
                    new { records = new[] { 1, 0, TeamHallPanel.PendingKind, 0 }, shown = true, enabled = true },
                    new { records = new[] { TeamHallPanel.PendingKind, 1 }, shown = true, enabled = false },
                    new { records = new int[0], shown = false, enabled = false },
                };
                foreach (var c in cases)
                {
                    var records = new List<StructKeyValue>();
                    for (int i = 0; i < c.records.Length; i += 2)
                        records.Add(new StructKeyValue { Field1 = c.records[i], Field2 = c.records[i + 1] });
                    hall.OnPendingRecords(-1, records, null, 0);
                    string which = string.Join(",", c.records.Select(v => v.ToString()).ToArray());
                    Assert.AreEqual(c.shown, hall.actionButton.GameObjectGetter().activeSelf, which);
                    if (c.shown)
                        Assert.AreEqual(c.enabled, hall.actionButton.IsEnabled, which);
                }
            }
        }

        [Test]
        public void OnlyTheSlotTwoPositionsAwayEarnsTheBonusAndTheCapacityLocksTheRest()
        {
            using (var rooms = new RoomBench())
            {
                TeamRoomPanel panel = TeamRoomWidgets.Panel(rooms.bench);
                ScriptedInput.Frame();
                foreach (TeamMemberSlot slot in panel.slots)
                {
                    slot.otherBonus = 5;
                    slot.friendBonus = 15;
                }
                var entries = new List<TeamMemberEntry>();
                for (int i = 0; i < 4; i++)
                    entries.Add(new TeamMemberEntry { member = i == 1 ? RoomBench.Member(RoomBench.OwnId, RoomBench.OwnName) : RoomBench.Member(40 + i, "M" + i), position = i, leader = i == 0 ? 1 : 0 });
                entries.Add(new TeamMemberEntry { member = RoomBench.Member(50, "far"), position = 4 });
                entries.Add(new TeamMemberEntry { member = RoomBench.Member(51, "before"), position = -1 });
                panel.ShowRoom(entries, 4, 12);
                Assert.AreEqual(1, panel.localPosition, "the player's slot by id");
                panel.slots.ForEach(s => s.UpdateBonus());
                CollectionAssert.AreEqual(new[] { 0, 0, 0, 5 }, panel.slots.Select(s => s.bonusPercent).ToArray(), "only position 3 is a partner of 1");
                Assert.AreEqual(4, State.slots.Count, "positions 4 and -1 are ignored");
                Assert.AreEqual("4132", panel.totalLabel.GetText(), "the four slots' power: 1040 + 1007 + 1042 + 1043");

                panel.SetCapacity(2);
                CollectionAssert.AreEqual(new[] { false, false, true, true }, panel.slots.Select(s => s.IsLocked()).ToArray());
                panel.SetCapacity(4);
                Assert.IsTrue(panel.slots.All(s => !s.IsLocked()));
            }
        }

        static long[] Listed() { return State.slots.Cast<TeamMemberSlot>().Select(s => s.member != null ? s.member.Field1 : 0).ToArray(); }

        [Test]
        public void TheSlotsFollowTheRoomFromCreationToTheLeadersLeaving()
        {
            using (var rooms = new RoomBench())
            {
                TeamRoomPanel panel = TeamRoomWidgets.Panel(rooms.bench);
                ScriptedInput.Frame();
                panel.CreateRoom(3, 12);
                Assert.IsTrue(panel.isLeader);
                Assert.IsTrue(State.firstFlag);
                CollectionAssert.AreEqual(new[] { RoomBench.OwnId }, Listed());
                Assert.IsTrue(panel.slots[3].IsLocked());

                panel.ShowRoom(new List<TeamMemberEntry> { new TeamMemberEntry { member = RoomBench.Member(42, "Mira"), position = 1, ready = 1 } }, 3, 12);
                CollectionAssert.AreEqual(new[] { RoomBench.OwnId, 42L }, Listed());
                panel.MoveMember(42, 2);
                CollectionAssert.AreEqual(new[] { RoomBench.OwnId, 42L }, Listed());
                Assert.IsTrue(panel.slots[1].isEmpty);
                Assert.AreEqual(42, panel.slots[2].member.Field1);
                Assert.IsTrue(panel.slots[2].isReady);
                panel.MoveMember(42, 9);
                Assert.AreEqual(42, panel.slots[2].member.Field1, "no slot at 9");

                panel.LeaderLeft(42, RoomBench.OwnId);
                CollectionAssert.AreEqual(new[] { RoomBench.OwnId }, Listed(), "the other left");
                Assert.IsTrue(panel.slots[2].isEmpty);
                panel.ShowRoom(new List<TeamMemberEntry> { new TeamMemberEntry { member = RoomBench.Member(43, "Oswin"), position = 3 } }, 4, 12);
                panel.RemoveMember(43);
                CollectionAssert.AreEqual(new[] { RoomBench.OwnId }, Listed());
                panel.LeaderLeft(RoomBench.OwnId, 43);
                Assert.IsFalse(panel.GameObjectGetter().activeSelf, "the player left: the room closes");
                Assert.AreEqual(0, State.slots.Count);
                Assert.IsFalse(State.firstFlag);
            }
        }

        // The button says what a tap does and the status names the state, as in the dungeon room.
        [Test]
        public void TheButtonsNameTheirActionAndTheStatusTheState()
        {
            using (var rooms = new RoomBench())
            {
                TeamRoomPanel panel = TeamRoomWidgets.Panel(rooms.bench);
                ScriptedInput.Frame();
                System.Func<string[]> Member = () => new[] { panel.statusLabel.GetText(), panel.memberCaption.GetText() };
                Assert.AreEqual(new[] { FixtureTexts.Format(RoomReadyTexts.NotReadyStatusText), FixtureTexts.Format(RoomReadyTexts.ReadyCaptionText) }, Member(), "not ready");
                panel.SetReady(true, RoomBench.OwnId);
                Assert.AreEqual(new[] { FixtureTexts.Format(RoomReadyTexts.ReadyStatusText), FixtureTexts.Format(RoomReadyTexts.UnreadyCaptionText) }, Member(), "ready");
                panel.SetReady(true, 44);
                Assert.AreEqual(FixtureTexts.Format(RoomReadyTexts.ReadyStatusText), panel.statusLabel.GetText(), "another's ready is not ours");
                panel.SetReady(false, RoomBench.OwnId);
                Assert.AreEqual(FixtureTexts.Format(RoomReadyTexts.ReadyCaptionText), panel.memberCaption.GetText(), "not ready again");

                panel.CreateRoom(4, 12);
                Assert.AreEqual(new[] { FixtureTexts.Format(RoomReadyTexts.LeaderStatusText), FixtureTexts.Format(RoomReadyTexts.StartCaptionText) },
                                new[] { panel.statusLabel.GetText(), panel.leaderCaption.GetText() }, "leader");
                Assert.IsTrue(panel.leaderButton.GameObjectGetter().activeSelf);
                Assert.IsFalse(panel.memberButton.GameObjectGetter().activeSelf);
            }
        }

        // The room players the server lists carry their member record: the updates find them by its id.
        [Test]
        public void TheServersRoomPlayersAreFoundByTheirMemberRecord()
        {
            using (var rooms = new RoomBench())
            {
                TeamRoomPanel panel = TeamRoomWidgets.Panel(rooms.bench);
                ScriptedInput.Frame();
                panel.CreateRoom(4, 12);
                var players = new List<StructBattleRoomPlayer>
                {
                    new StructBattleRoomPlayer { Field1 = RoomBench.Member(RoomBench.OwnId, RoomBench.OwnName), Field2 = 0, Field3 = 1 },
                    new StructBattleRoomPlayer { Field1 = RoomBench.Member(44, "Tam"), Field2 = 1, Field4 = 0 },
                    new StructBattleRoomPlayer { Field2 = 2 },
                };
                List<TeamMemberEntry> entries = TeamHallController.Entries(players);
                Assert.AreEqual(3, entries.Count);
                Assert.AreEqual("Tam", entries[1].member.Field2);
                Assert.AreEqual(0, entries[2].member.Field1, "a player without its record: an empty one");
                panel.ShowRoom(entries.Take(2).ToList(), 4, 12);
                panel.SetReady(true, 44);
                Assert.IsTrue(panel.slots[1].isReady);
                panel.MoveMember(44, 3);
                Assert.AreEqual(44, panel.slots[3].member.Field1);
                panel.RemoveMember(44);
                CollectionAssert.AreEqual(new[] { RoomBench.OwnId }, Listed());
            }
        }

        [Test]
        public void CreatingTwiceSendsOneRequestAndAFullBagRefusesToJoin()
        {
            using (var rooms = new RoomBench())
            using (BenchServer server = rooms.bench.StartServer())
            {
                server.Connect();
                TeamRoomWidgets.MainBag(4, false);
                TeamRoomWidgets.Count(1, 2);
                GameObject holder = rooms.bench.Child("create dialog");
                var dialog = holder.AddComponentOfType<TeamRoomCreateDialog>();
                ScriptedInput.Frame();
                dialog.OnArrow(null);
                Assert.AreEqual(72, dialog.selectedStageId, "the up arrow steps to the second stage");
                dialog.OnArrow(new GameObject(TeamRoomCreateDialog.DownArrowName));
                dialog.OnArrow(new GameObject(TeamRoomCreateDialog.DownArrowName));
                Assert.AreEqual(0, dialog.index, "the down arrow stops at 0");
                dialog.OnModeB(null);
                RoomBench.MessageRows(2104, 4042);
                CollectionAssert.IsEmpty(RoomBench.TextMessages(dialog.CreateStep));
                dialog.CreateStep();
                List<BenchRequest> sent = UnionBench.SentBeforeFence(server, 11103);
                Assert.AreEqual(1, sent.Count, "the second create waits for the answer");
                Assert.AreEqual("Room1,1001,2,71,", UnionBench.Fields(sent[0]), "name, 1001, mode, stage; the empty text is not sent");
                Assert.AreEqual("Room1", RoomBench.Hub.teamRoomName);

                TeamRoomWidgets.MainBag(4, true);
                RoomBench.MessageRows(2104, 4042);
                GameObject rowHolder = rooms.bench.Child("row");
                var row = rowHolder.AddComponentOfType<TeamRoomListRow>();
                row.roomId = 12;
                CollectionAssert.AreEqual(new[] { 2104 }, RoomBench.TextMessages(row.Join), "a full bag, although attempts are left");
                TeamRoomWidgets.MainBag(4, false);
                TeamRoomWidgets.Count(1, 0);
                CollectionAssert.AreEqual(new[] { 4042 }, RoomBench.TextMessages(row.Join));
                Assert.AreEqual(0, UnionBench.SentBeforeFence(server, 11104).Count);
            }
        }
    }
}
