// The lobby's answers to the server's room messages and hub notices, and the dungeon rows.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public partial class PveRoomLobby
    {
        public void OnRoomList(S2CStructPveRoomList message)
        {
            if (message != null)
                UpdateMemberLine(message.Field1);
            if (roomList == null)
                return;
            roomList.HideAll();
            if (message != null)
                roomList.Fill(message.Field1);
        }

        public void OnRoomCreated(S2CStructPveRoomCreate message)
        {
            if (message == null)
                return;
            mode = RoomMode;
            if (roomList != null)
                ShowListOrRoom(1);
            PveDungeonRecord record = FindRecord(message.Field3);
            WidgetSetters.Text(titleLabel, record != null ? record.name : "");
            if (roomView != null)
                roomView.OnRoomCreated(message);
            if (roomList != null)
                roomList.GameObjectGetter().SetActive(false);
        }

        public void OnRoomEntered(S2CStructPveRoomEnter message)
        {
            if (message == null)
                return;
            mode = RoomMode;
            ShowListOrRoom(1);
            PveRoomListItem item = roomList != null ? roomList.GetOrCreateItem(message.Field1) : null;
            WidgetSetters.Text(titleLabel, item != null ? RoomScreens.GetText(item.nameLabel) : "");
            if (roomView != null)
                roomView.OnRoomEntered(message);
        }

        // A room of the player's own (room 1) with the player on place 0 as its leader.
        public void EnterPracticeRoom()
        {
            var message = new S2CStructPveRoomEnter { Field1 = 1 };
            message.Field2.Add(new SocketStruct136 { Field1 = TeamMemberFields.OwnMember(), Field3 = PveRoomPlace.Open, Field4 = 1 });
            OnRoomEntered(message);
        }

        void OnPlaceEntered(S2CStructPveEnterRoomPlace message)
        {
            if (mode == RoomMode && roomView != null && message != null)
                roomView.OnPlaceEntered(message.Field2);
        }

        // A true answer: the local player lost the place.
        void OnPlaceOperated(S2CStructPveOperateRoomPlace message)
        {
            if (mode == RoomMode && roomView != null && message != null && roomView.OnPlaceOperated(message.Field2, message.Field3))
                BackToList();
        }

        // The start of a listed room or of the room the view shows: the leader's own room was made
        // after its list was filled and is not listed there.
        public void OnRoomStarted(S2CStructPveRoomStart message)
        {
            if (message == null || roomList == null)
                return;
            if (roomList.FindItem(message.Field1) == null && (roomView == null || roomView.roomId != message.Field1))
                return;
            mode = StartingMode;
            GameEventHub hub = Hub;
            hub.currentRoom = message.Field1;
            hub.pveBattleEntry.Start(message.Field1, message.Field2, message.Field3, roomView != null && roomView.isLeader);
        }

        void OnBonusChanged(int first, int second)
        {
            bonusB = first;
            bonusA = second;
        }

        void OnNotice(string text)
        {
            if (noticePanel == null)
                return;
            GameObject panel = noticePanel.GameObjectGetter();
            if (!panel.activeSelf)
                panel.SetActiveRecursively(true);
            noticePanel.ShowAtDefault(0, text, NoticeStyle);
        }

        void OnCleanup() { ScreenResources.CleanUp(CleanupEventName); }

        // The view's member line from the list entry of its room, while the view is shown.
        public void UpdateMemberLine(List<StructPveRoomEntry> entries)
        {
            if (roomView == null || entries == null || !roomView.GameObjectGetter().activeSelf)
                return;
            foreach (StructPveRoomEntry entry in entries)
                if (entry != null && entry.Field2 == roomView.roomId)
                    WidgetSetters.Text(roomView.memberLabel, RoomScreens.Text(MemberLineText) + MemberSeparator + RoomScreens.Decimal(entry.Field6)
                                                              + CountSeparator + RoomScreens.Decimal(entry.Field5));
        }

        // Every reachable dungeon and the first locked level: a locked record is shown, later
        // records of a higher level are skipped until one below both it and the player's level.
        // The rows of an earlier filling go first, so that enabling the lobby again repeats none.
        public void FillDungeonRows()
        {
            if (records == null)
                return;
            if (dungeonGrid != null)
                UIKitTools.DestroyChildrenImmediate(dungeonGrid.TransformGetter());
            int level = RoomScreens.OwnLevel();
            firstLocked = null;
            foreach (PveDungeonRecord record in records)
            {
                if (firstLocked == null)
                {
                    if (level < record.level)
                        firstLocked = record;
                    MakeRow(record);
                }
                else if (firstLocked.level != record.level)
                {
                    if (record.level >= firstLocked.level || record.level >= level)
                        continue;
                    MakeRow(record);
                    firstLocked = null;
                }
                else
                {
                    MakeRow(record);
                    firstLocked = record;
                }
            }
            if (dungeonGrid != null)
                dungeonGrid.repositionNow = true;
        }

        void MakeRow(PveDungeonRecord record)
        {
            if (dungeonGrid == null || rowPrefab == null)
                return;
            GameObject row = UIKitTools.AddChild(dungeonGrid.GameObjectGetter(), rowPrefab);
            if (row == null)
                return;
            var drag = row.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = dungeonGrid.TransformGetter();
            var script = row.GetComponent<PveDungeonRow>();
            if (script != null)
                script.Set(record, null, this);
        }
    }
}
