// The open rooms of the lobby's dungeon group, asked for every 3000 ms (server time) while the list
// is shown, one item per room id; the selected room is joined by the join button or a touch. A list
// without rooms says so.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class PveRoomList : MonoBehaviour
    {
        public const int TitleText = 4045;
        public const int InRoomText = 4044;
        public const int NoRoomChosenText = 4055;

        public UIGridLayout itemParent;
        public GameObject itemPrefab;
        public PveRoomLobby lobby;
        // The line shown in place of the items when the server lists no room.
        public GameObject emptyLine;
        public List<PveRoomListItem> items;
        public PveRoomListItem selected;
        public long refreshIntervalMs;
        public long lastRequestMs;

        public PveRoomList() { refreshIntervalMs = 3000; }

        public void Init(PveRoomLobby owner)
        {
            lobby = owner;
            GameObjectGetter().SetActiveRecursively(true);
            // Said only once the server has listed no room.
            WidgetSetters.Active(emptyLine, false);
            if (lobby != null)
                WidgetSetters.Text(lobby.titleLabel, RoomScreens.Text(TitleText));
        }

        void OnEnable()
        {
            selected = null;
            Refresh();
            if (lobby != null)
                WidgetSetters.Text(lobby.titleLabel, RoomScreens.Text(TitleText));
        }

        void Update()
        {
            if (GameEventHub.GetServerTimeMs() - lastRequestMs >= refreshIntervalMs)
                Refresh();
        }

        public void Refresh()
        {
            if (lobby == null || lobby.groupId <= 0)
                return;
            MsgSender.Send37(lobby.groupId);
            lastRequestMs = GameEventHub.GetServerTimeMs();
        }

        public PveRoomListItem FindItem(int roomId)
        {
            return items != null ? items.Find(item => item != null && item.roomId == roomId) : null;
        }

        public PveRoomListItem GetOrCreateItem(int roomId)
        {
            PveRoomListItem found = FindItem(roomId);
            if (found != null || itemPrefab == null || itemParent == null)
                return found;
            GameObject made = UIKitTools.AddChild(itemParent.GameObjectGetter(), itemPrefab);
            PveRoomListItem item = made != null ? made.GetComponent<PveRoomListItem>() : null;
            if (item == null)
                return null;
            var drag = made.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = itemParent.TransformGetter();
            if (items == null)
                items = new List<PveRoomListItem>();
            items.Add(item);
            return item;
        }

        public void Fill(List<StructPveRoomEntry> entries)
        {
            WidgetSetters.Active(emptyLine, entries != null && !entries.Exists(entry => entry != null));
            if (entries == null)
                return;
            foreach (StructPveRoomEntry entry in entries)
                if (entry != null)
                    ShowEntry(entry);
            if (itemParent != null)
                itemParent.repositionNow = true;
        }

        public PveRoomListItem ShowEntry(StructPveRoomEntry entry)
        {
            if (entry == null)
                return null;
            PveRoomListItem item = GetOrCreateItem(entry.Field2);
            if (item == null)
                return null;
            GameObject shown = item.GameObjectGetter();
            if (!shown.activeSelf)
                shown.SetActiveRecursively(true);
            item.Set(entry, this);
            return item;
        }

        public void HideAll()
        {
            if (items != null)
                foreach (PveRoomListItem item in items)
                    if (item != null)
                        item.GameObjectGetter().SetActiveRecursively(false);
        }

        public void Select(int roomId)
        {
            if (items == null)
                return;
            foreach (PveRoomListItem item in items)
                if (item != null && item.GameObjectGetter().activeSelf)
                    item.SetMarked(false);
            PveRoomListItem found = FindItem(roomId);
            if (found != null)
            {
                found.SetMarked(true);
                selected = found;
            }
        }

        public void OnQuickJoin() { MsgSender.Send48(); }

        // Without a chosen room the player is told to choose one, not left with a tap that does nothing.
        public void OnJoin()
        {
            if (selected != null)
                Join(lobby, selected.roomId);
            else
                RoomScreens.TextMessage(NoRoomChosenText);
        }

        // Refused while the player is in a room.
        public static void Join(PveRoomLobby owner, int roomId)
        {
            if (owner != null && owner.mode == PveRoomLobby.RoomMode)
                RoomScreens.TextMessage(InRoomText);
            else
                MsgSender.Send39(roomId);
        }
    }
}
