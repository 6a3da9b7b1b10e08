// One dungeon of the lobby's list: name, picture and the entries left, or the level it needs; its
// enter button asks the server for the dungeon's rooms. A dungeon whose entries the server counts
// none of (it has sent no count for it) is entered without limit, and the row says so.
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class PveDungeonRow : MonoBehaviour
    {
        public const string LevelPrefix = "";
        public const int NeedsLevelText = 5416;
        public const int RemainingCountText = 4021;
        public const int LevelTooLowMessage = 2018;
        public const int NoLimitText = 4054;

        public UITextWidget nameLabel;
        public UITextureWidget icon;
        public PveRoomLobby lobby;
        public UITextWidget statusLabel;
        public UITextWidget extraLabel;
        public UIStateButton enterButton;
        public PveDungeonRecord record;
        public int dungeonId;

        public PveDungeonRow() { dungeonId = -1; }

        public void Set(PveDungeonRecord shown, string unused, PveRoomLobby owner)
        {
            GameObjectGetter().SetActive(true);
            WidgetSetters.Text(extraLabel, "");
            WidgetSetters.Text(nameLabel, shown.name);
            if (icon != null)
                icon.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(shown.icon ?? "", icon, true));
            dungeonId = shown.id;
            lobby = owner;
            bool locked = RoomScreens.OwnLevel() < shown.level;
            WidgetSetters.Enabled(enterButton, !locked);
            WidgetSetters.Text(statusLabel, locked ? LevelPrefix + RoomScreens.Text(NeedsLevelText) + RoomScreens.Decimal(shown.level)
                                                    : RemainingText(shown.id));
            record = shown;
            WidgetSetters.Active(statusLabel, true);
        }

        // The count the hub keeps for the dungeon; 0 when it keeps none.
        public static int RemainingCount(int id)
        {
            int count;
            return RoomScreens.Hub.dungeonCounts.TryGetValue(id, out count) ? count : 0;
        }

        // A dungeon the hub keeps no count for reads as having no limit, not as none left: no
        // message of the game fills the counts, and the server lets the player in.
        public static string RemainingText(int id)
        {
            return RoomScreens.Hub.dungeonCounts.ContainsKey(id) ? RoomScreens.Text(RemainingCountText, RemainingCount(id)) : RoomScreens.Text(NoLimitText);
        }

        public void OnEnter()
        {
            if (dungeonId <= 0 || lobby == null)
                return;
            PveDungeonRecord found = lobby.FindRecord(dungeonId);
            if (found != null && RoomScreens.OwnLevel() < found.level)
                RoomScreens.TextMessage(LevelTooLowMessage, found.level);
            else
                MsgSender.Send38(dungeonId);
        }
    }
}
