// One room of the dungeon room list: number, dungeon, leader, members of capacity (or the full
// text), required level (red above the player's) and state; touching it selects and joins it.
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class PveRoomListItem : MonoBehaviour
    {
        public const string LobbyObjectName = "PveRoomLobby";
        public const string CountSeparator = "/";
        public const int InBattleText = 4018;
        public const int WaitingText = 4109;
        public const int FullText = 4019;

        public UITextWidget nameLabel;
        public UITextWidget countLabel;
        public UITextWidget levelLabel;
        public UITextWidget leaderLabel;
        public UITextWidget roomNumberLabel;
        public string dungeonName;
        public PveRoomLobby lobby;
        public UITextWidget statusLabel;
        public GameObject selectionMark;
        public PveRoomList list;
        public int roomId;
        public int requiredLevel;
        public int dungeonId;

        void Start()
        {
            GameObject holder = GameObject.Find(LobbyObjectName);
            if (holder != null)
                lobby = holder.GetComponent<PveRoomLobby>();
        }

        public void Set(StructPveRoomEntry entry, PveRoomList owner)
        {
            if (entry == null)
                return;
            roomId = entry.Field2;
            WidgetSetters.Text(roomNumberLabel, RoomScreens.Decimal(roomId));
            if (lobby == null && owner != null)
                lobby = owner.lobby;
            if (entry.Field3 <= 0 && lobby == null)
                return;
            list = owner;
            SetMarked(false);
            if (owner != null && owner.selected != null && owner.selected.roomId == roomId)
                SetMarked(true);
            PveDungeonRecord record = lobby != null ? lobby.FindRecord(entry.Field3) : null;
            if (record != null)
            {
                dungeonId = record.id;
                dungeonName = record.name;
                requiredLevel = record.level;
            }
            WidgetSetters.Text(nameLabel, dungeonName);
            WidgetSetters.Text(statusLabel, RoomScreens.Text(entry.Field4 != 0 ? InBattleText : WaitingText));
            WidgetSetters.Text(leaderLabel, entry.Field1 ?? "");
            WidgetSetters.Text(countLabel, entry.Field6 == entry.Field5 ? RoomScreens.Text(FullText)
                                                                          : RoomScreens.Decimal(entry.Field6) + CountSeparator + RoomScreens.Decimal(entry.Field5));
            WidgetSetters.Text(levelLabel, RoomScreens.Decimal(requiredLevel));
            if (levelLabel != null && RoomScreens.OwnLevel() < requiredLevel)
                levelLabel.SetColor(Color.Red);
        }

        public void OnClick()
        {
            if (list == null)
                return;
            list.Select(roomId);
            PveRoomList.Join(lobby, roomId);
        }

        public void SetMarked(bool marked) { WidgetSetters.Active(selectionMark, marked); }

        public int RoomId { get { return roomId; } }
        public int DungeonId { get { return dungeonId; } }
    }
}
