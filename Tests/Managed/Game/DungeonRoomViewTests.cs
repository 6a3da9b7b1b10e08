// The dungeon room view and list: no kick offered in a new room and its reward line, the start or
// ready button's caption and the status beside it, the all-ready countdown (started by locked places, stopped by an
// un-ready member), kicks that do nothing, an operation outside the places, the bonus line with
// friends and others, two members of one name told apart by id, and the room list's full text,
// refresh, item reuse and join refusal.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Rooms;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DungeonRoomViewTests
    {
        // A room entered as a member (not the leader) on place 1, Mira (42) leading on place 0.
        static PveRoomView Entered(RoomBench rooms, params SocketStruct136[] others)
        {
            PveRoomLobby lobby = rooms.Lobby();
            ScriptedInput.Frame();
            var message = new S2CStructPveRoomEnter { Field1 = 31, Field3 = 502 };
            message.Field2.Add(RoomBench.PlaceRecord(RoomBench.Member(42, "Mira"), 0, 1, 1));
            message.Field2.Add(RoomBench.PlaceRecord(RoomBench.Member(RoomBench.OwnId, RoomBench.OwnName), 1, 0));
            message.Field2.AddRange(others);
            lobby.OnRoomEntered(message);
            return lobby.roomView;
        }

        [Test]
        public void TheCountdownRunsWhileEveryOtherPlaceIsReadyOrLocked()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                lobby.OnRoomCreated(new S2CStructPveRoomCreate { Field1 = 31, Field3 = 502 });
                PveRoomView view = lobby.roomView;
                Assert.IsFalse(view.counting, "open places");
                foreach (PveRoomPlace place in view.places.Skip(1))
                    place.SetLocked(true);
                view.CheckAllReady();
                Assert.IsTrue(view.counting, "every other place locked starts it at once");
                Assert.AreEqual(10f, view.countdownLeft);
                view.Tick(2.5f);
                Assert.AreEqual(FixtureTexts.Format(9610) + " 7", view.countdownLabel.GetText());

                view.places[1].Set(RoomBench.PlaceRecord(RoomBench.Member(42, "Mira"), 1, 1), view);
                view.CheckAllReady();
                Assert.IsTrue(view.counting, "a ready member keeps it running");
                Assert.IsFalse(view.OnPlaceOperated(1, PveRoomPlace.NotReady), "un-ready");
                Assert.IsFalse(view.counting);
                Assert.AreEqual(-1f, view.countdownLeft);
            }
        }

        [Test]
        public void ANewRoomOffersNoKickAndSpacesItsRewardValues()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                lobby.OnRoomCreated(new S2CStructPveRoomCreate { Field1 = 31, Field3 = 502 });
                ScriptedInput.Frame();
                PveRoomView view = lobby.roomView;
                foreach (PveRoomPlace place in view.places)
                {
                    Assert.IsFalse(place.kickButton.activeSelf, "the leader's own place and the open places are not kicked once the places start");
                    Assert.AreEqual(FixtureTexts.Format(501), place.kickButton.transform.Find("caption").GetComponent<UITextWidget>().GetText());
                }
                Assert.AreEqual(FixtureTexts.Format(3016) + FixtureTexts.Format(3004) + " 11 " + FixtureTexts.Format(3003) + " 21", view.infoLabel.GetText());
            }
        }

        [Test]
        public void KicksOfFreePlacesAndOperationsOutsideThePlacesChangeNothing()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                lobby.OnRoomCreated(new S2CStructPveRoomCreate { Field1 = 31, Field3 = 502 });
                PveRoomView view = lobby.roomView;
                view.places[2].SetLocked(true);
                CollectionAssert.AreEqual(new[] { false, true, false, true }, view.places.Select(p => p.freeMark.activeInHierarchy).ToArray(),
                                          "only the open places show their card: not the leader's, not the locked one");
                int[] before = view.places.Select(p => p.state).ToArray();
                view.Kick(view.places[1]);
                view.Kick(view.places[2]);
                CollectionAssert.AreEqual(before, view.places.Select(p => p.state).ToArray(), "open and locked places are not kicked");
                Assert.IsFalse(view.OnPlaceOperated(9, PveRoomPlace.Open));
                Assert.IsFalse(view.OnPlaceOperated(-1, PveRoomPlace.Locked));
                CollectionAssert.AreEqual(before, view.places.Select(p => p.state).ToArray());
            }
        }

        [Test]
        public void TheBonusLineCountsFriendsAndOthersButNotThePlayer()
        {
            using (var rooms = new RoomBench())
            {
                var roster = new SocketStruct261();
                RoomBench.Hub.contactRoster.SetRosterHolder(roster);
                foreach (string friend in new[] { "Ada", "Bo" })
                    roster.Field1.Add(new StructFriend { Field2 = friend, Field4 = 1 });
                PveRoomView view = Entered(rooms, RoomBench.PlaceRecord(RoomBench.Member(43, "Ada"), 2, 1), RoomBench.PlaceRecord(RoomBench.Member(44, "Bo"), 3, 0));
                Assert.AreEqual(15, view.friendBonus, "setting 104 absent: the default");
                Assert.AreEqual(5, view.otherBonus, "setting 103 absent: the default");
                view.UpdateLines(200);
                Assert.AreEqual("+70%", view.bonusLabel.GetText(), "200 x (5 + 15 + 15) / 100; the player's own place earns nothing");
                Assert.AreEqual(FixtureTexts.Format(4004) + " 4/4", view.memberLabel.GetText());
                Assert.IsFalse(view.isLeader);
                Assert.AreSame(view.places[1], view.myPlace);
                Assert.IsTrue(view.places[0].isLeaderPlace);
            }
        }

        [Test]
        public void APracticeRoomPutsThePlayerOnTheLeadersPlace()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                lobby.EnterPracticeRoom();
                PveRoomView view = lobby.roomView;
                Assert.AreEqual(PveRoomLobby.RoomMode, lobby.mode);
                Assert.AreEqual(1, view.roomId);
                Assert.IsTrue(view.isLeader);
                Assert.AreSame(view.places[0], view.myPlace);
                Assert.AreEqual(RoomBench.OwnName, view.places[0].nameLabel.GetText());
                Assert.IsTrue(view.GameObjectGetter().activeSelf);
                Assert.IsFalse(lobby.roomList.GameObjectGetter().activeSelf);
            }
        }

        // The button says what a tap does: the leader starts, a member gets ready and takes it back.
        [Test]
        public void TheStartButtonNamesItsActionAndTheStatusTheState()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomView view = Entered(rooms);
                System.Func<string[]> Shown = () => new[] { view.statusLabel.GetText(), view.startCaption.GetText() };
                Assert.AreEqual(new[] { FixtureTexts.Format(RoomReadyTexts.NotReadyStatusText), FixtureTexts.Format(RoomReadyTexts.ReadyCaptionText) }, Shown(), "not ready");
                view.OnPlaceOperated(1, PveRoomPlace.Ready);
                Assert.AreEqual(new[] { FixtureTexts.Format(RoomReadyTexts.ReadyStatusText), FixtureTexts.Format(RoomReadyTexts.UnreadyCaptionText) }, Shown(), "ready");
                view.OnPlaceOperated(1, PveRoomPlace.NotReady);
                Assert.AreEqual(FixtureTexts.Format(RoomReadyTexts.ReadyCaptionText), view.startCaption.GetText(), "not ready again");

                PveRoomLobby lobby = view.lobby;
                lobby.OnRoomCreated(new S2CStructPveRoomCreate { Field1 = 32, Field3 = 502 });
                Assert.AreEqual(new[] { FixtureTexts.Format(RoomReadyTexts.LeaderStatusText), FixtureTexts.Format(RoomReadyTexts.StartCaptionText) }, Shown(), "leader");
            }
        }

        [Test]
        public void TwoMembersOfOneNameAreToldApartById()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomView view = Entered(rooms, RoomBench.PlaceRecord(RoomBench.Member(8, RoomBench.OwnName), 2, 0));
                Assert.AreSame(view.places[1], view.myPlace, "the own place by id");
                Assert.AreEqual(5, view.places[2].bonusPercent, "the other Tester earns the other bonus");
                Assert.AreEqual(0, view.places[1].bonusPercent);
                Assert.IsFalse(view.OnPlaceOperated(2, PveRoomPlace.Locked), "locking the namesake's place is no loss");
                Assert.IsTrue(view.OnPlaceOperated(1, PveRoomPlace.Open), "opening the own place is");
            }
        }

        [Test]
        public void TheRoomListShowsFullRoomsReusesItsItemsAndRefusesToJoinFromARoom()
        {
            using (var rooms = new RoomBench())
            {
                PveRoomLobby lobby = rooms.Lobby();
                ScriptedInput.Frame();
                PveRoomList list = lobby.roomList;
                var entries = new List<StructPveRoomEntry> { RoomBench.Entry(31, 502, 4, 4), RoomBench.Entry(32, 505, 1, 4, null) };
                list.Fill(entries);
                Assert.AreEqual(FixtureTexts.Format(4019), list.items[0].countLabel.GetText(), "4 of 4");
                Assert.AreEqual("1/4", list.items[1].countLabel.GetText());
                Assert.AreEqual("", list.items[1].leaderLabel.GetText());
                Assert.AreEqual(Color.Red, list.items[1].levelLabel.GetColor(), "level 20 is above the player's");
                PveRoomListItem first = list.items[0];
                list.HideAll();
                list.Fill(entries);
                Assert.AreEqual(2, list.items.Count, "the second fill reuses the items");
                Assert.AreSame(first, list.items[0]);
                Assert.IsTrue(first.GameObjectGetter().activeSelf);

                RoomBench.MessageRows(4044, PveRoomList.NoRoomChosenText);
                CollectionAssert.AreEqual(new[] { PveRoomList.NoRoomChosenText }, RoomBench.TextMessages(list.OnJoin), "no room chosen: the player is told to choose one");
                list.Select(32);
                Assert.IsTrue(list.items[1].selectionMark.activeSelf);
                Assert.IsFalse(list.items[0].selectionMark.activeSelf);
                lobby.SetMode(PveRoomLobby.RoomMode);
                CollectionAssert.AreEqual(new[] { 4044 }, RoomBench.TextMessages(list.OnJoin), "refused in a room");

                lobby.groupId = 0;
                list.lastRequestMs = -100000;
                list.Refresh();
                Assert.AreEqual(-100000, list.lastRequestMs, "no refresh while the group is 0");
            }
        }
    }
}
