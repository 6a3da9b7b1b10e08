// The room screens on the screen bench: the player (id 7, "Tester", level 5), the dungeon table of
// one group (500: dungeons 501-505 at levels 1, 1, 10, 10, 20) and the team stage table, a scene
// loader that only records, and the lobby, its room view with four places and its room list built
// from widgets; the team room panel with four slots and the hall panel beside it.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Screens.Rooms;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public sealed class RoomBench : IDisposable
    {
        public const long OwnId = 7;
        public const string OwnName = "Tester";
        // The test server's triggers of the room conversation (see the bench scenario).
        public const int PushPlaceLocked = 911900;
        public const int PushPlaceOpened = 911901;

        public readonly ScreenBench bench = new ScreenBench();
        public readonly List<string> loadedScenes = new List<string>();
        readonly Action<string> previousLoader = GameEventHub.levelLoader;

        public RoomBench()
        {
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field1 = OwnId, Field2 = OwnName, Field3 = 5 };
            GameEventHub.levelLoader = loadedScenes.Add;
            RoomTables.Instance.dungeonTable = RewardWidgets.Table(
                new[] { "id", "name", "icon", "level", RoomTables.GroupColumn, "firstValue", "secondValue" },
                new object[] { 500, "group", "", 0, 1, "", "" },
                new object[] { 501, "Cave", "icons/cave", 1, 500, "10", "20" },
                new object[] { 502, "Mine", "icons/mine", 1, 500, "11", "21" },
                new object[] { 503, "Keep", "icons/keep", 10, 500, "12", "22" },
                new object[] { 504, "Tower", "icons/tower", 10, 500, "13", "23" },
                new object[] { 505, "Crypt", "icons/crypt", 20, 500, "14", "24" },
                new object[] { 600, "other", "", 1, 600, "", "" });
            RoomTables.Instance.rateTable = RewardWidgets.Table(new[] { "id", RoomTables.ValueColumn }, new object[] { 5, 50 });
            RoomTables.Instance.stageTable = RewardWidgets.Table(
                new[] { "id", RoomTables.UnlockedColumn, RoomTables.LowColumn, RoomTables.HighColumn },
                new object[] { 71, 1, 1, 9 }, new object[] { 72, 0, 10, 19 });
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        static UITextWidget Text(GameObject parent, string name) { return RewardWidgets.TextUnder(parent, name); }

        static GameObject Child(GameObject parent, string name)
        {
            GameObject child = UIKitTools.AddChild(parent);
            child.name = name;
            return child;
        }

        public PveRoomLobby Lobby()
        {
            GameObject holder = bench.Child(PveRoomListItem.LobbyObjectName);
            holder.SetActive(false);
            var lobby = holder.AddComponentOfType<PveRoomLobby>();
            lobby.titleLabel = Text(holder, "title");
            lobby.dungeonGrid = Child(holder, "dungeons").AddComponentOfType<UIGridLayout>();
            lobby.rowPrefab = Child(holder, "row prefab");
            var row = lobby.rowPrefab.AddComponentOfType<PveDungeonRow>();
            row.nameLabel = Text(lobby.rowPrefab, "name");
            row.statusLabel = Text(lobby.rowPrefab, "status");
            row.extraLabel = Text(lobby.rowPrefab, "extra");
            row.enterButton = RewardWidgets.Button(Child(lobby.rowPrefab, "enter"));
            lobby.rowPrefab.AddComponentOfType<UIDragObject>();
            lobby.roomView = View(holder, lobby);
            lobby.roomList = List(holder, lobby);
            holder.SetActive(true);
            return lobby;
        }

        static PveRoomView View(GameObject parent, PveRoomLobby lobby)
        {
            GameObject holder = Child(parent, "room view");
            var view = holder.AddComponentOfType<PveRoomView>();
            view.lobby = lobby;
            view.statusLabel = Text(holder, "status");
            view.dungeonLine = Text(holder, "dungeon");
            view.memberLabel = Text(holder, "members");
            view.infoLabel = Text(holder, "info");
            view.hintLabel = Text(holder, "hint");
            view.rateLabel = Text(holder, "rate");
            view.captionLabel = Text(holder, "caption");
            view.noteLabel = Text(holder, "note");
            view.countdownLabel = Text(holder, "countdown");
            view.bonusLabel = Text(holder, "bonus");
            view.startButton = Child(holder, "start");
            view.startCaption = Text(view.startButton, "caption");
            for (int i = 0; i < view.places.Length; i++)
                view.places[i] = Place(holder, i);
            return view;
        }

        static PveRoomPlace Place(GameObject parent, int index)
        {
            GameObject holder = Child(parent, "place " + index);
            var place = holder.AddComponentOfType<PveRoomPlace>();
            place.levelLabel = Text(Child(holder, "level line"), "level");
            place.leaderLabel = Text(Child(holder, "leader line"), "leader");
            place.nameLabel = Text(holder, "name");
            place.powerLabel = Text(holder, "power");
            place.kickButton = Child(holder, "kick");
            Text(place.kickButton, "caption");
            place.lockMark = Child(holder, "lock");
            place.readyMark = Child(holder, "ready");
            place.friendMark = Child(holder, "friend");
            place.freeMark = Child(holder, "free");
            place.state = PveRoomPlace.Open;
            return place;
        }

        static PveRoomList List(GameObject parent, PveRoomLobby lobby)
        {
            GameObject holder = Child(parent, "room list");
            var list = holder.AddComponentOfType<PveRoomList>();
            list.lobby = lobby;
            list.itemParent = Child(holder, "items").AddComponentOfType<UIGridLayout>();
            list.itemPrefab = Child(holder, "item prefab");
            var item = list.itemPrefab.AddComponentOfType<PveRoomListItem>();
            item.nameLabel = Text(list.itemPrefab, "name");
            item.countLabel = Text(list.itemPrefab, "count");
            item.levelLabel = Text(list.itemPrefab, "level");
            item.leaderLabel = Text(list.itemPrefab, "leader");
            item.roomNumberLabel = Text(list.itemPrefab, "number");
            item.statusLabel = Text(list.itemPrefab, "status");
            item.selectionMark = Child(list.itemPrefab, "mark");
            list.itemPrefab.SetActive(false);
            return list;
        }

        public static SocketStruct093 Member(long id, string name, int level = 9)
        {
            return new SocketStruct093 { Field1 = id, Field2 = name, Field3 = level, Field4 = 2, Field5 = 3, Field8 = new SocketStruct088 { Field17 = 1000 + id } };
        }

        public static SocketStruct136 PlaceRecord(SocketStruct093 member, int position, int state, int leader = 0)
        {
            return new SocketStruct136 { Field1 = member, Field2 = position, Field3 = state, Field4 = leader };
        }

        public static StructPveRoomEntry Entry(int roomId, int dungeonId, int members, int capacity, string leader = "Mira")
        {
            return new StructPveRoomEntry { Field1 = leader, Field2 = roomId, Field3 = dungeonId, Field4 = 0, Field5 = capacity, Field6 = members };
        }

        // The ids of the text messages raised while the action ran.
        public static List<int> TextMessages(Action action)
        {
            var ids = new List<int>();
            GameScripts.GameState.TextMessageHandler handler = (id, text, kind) => ids.Add(id);
            Hub.TextMessage += handler;
            try { action(); }
            finally { Hub.TextMessage -= handler; }
            return ids;
        }

        public static void MessageRows(params int[] ids)
        {
            foreach (int id in ids)
                FixtureTexts.SetRow(id, FixtureTexts.Format(id), 2);
        }

        public void Dispose()
        {
            GameEventHub.levelLoader = previousLoader;
            bench.Dispose();
            RoomTables.Instance.dungeonTable = RoomTables.Instance.rateTable = RoomTables.Instance.stageTable = null;
            Hub.ResetState();
        }
    }
}
