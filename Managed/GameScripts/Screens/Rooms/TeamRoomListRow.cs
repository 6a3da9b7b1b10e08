// One row of the team room list: the room's number, leader, stage, kind, level and members; its
// touch highlights it, its join button asks to join the room.
using System.Globalization;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamRoomListRow : MonoBehaviour
    {
        public const string NumberFormat = "No.{0}";
        public const string LevelPrefix = "Lv.";

        public UITextWidget numberLabel;
        public UITextWidget nameLabel;
        public UITextWidget stageLabel;
        public UITextWidget kindLabel;
        public UITextWidget levelLabel;
        public UITextWidget countLabel;
        public GameObject highlight;
        public int rowIndex;
        public int roomId;

        public void Set(int roomNumber, string name, string stageText, string kindText, int memberCount, int level, Transform parent)
        {
            WidgetSetters.Text(numberLabel, string.Format(CultureInfo.InvariantCulture, NumberFormat, roomNumber));
            rowIndex = parent != null ? parent.childCount : 0;
            roomId = roomNumber;
            WidgetSetters.Text(nameLabel, name);
            WidgetSetters.Text(stageLabel, stageText);
            WidgetSetters.Text(kindLabel, kindText);
            WidgetSetters.Text(countLabel, RoomScreens.Decimal(memberCount));
            WidgetSetters.Text(levelLabel, LevelPrefix + RoomScreens.Decimal(level));
            TransformGetter().parent = parent;
            TransformGetter().LocalScaleSetter(new Vector3(1f, 1f, 1f));
            if (highlight != null)
                highlight.SetActiveRecursively(false);
        }

        public static T TwoLevelsUp<T>(Transform start) where T : Component
        {
            Transform parent = start.parent;
            Transform above = parent != null ? parent.parent : null;
            return above != null ? above.GetComponent<T>() : null;
        }

        public void OnClick()
        {
            TeamRoomList list = TwoLevelsUp<TeamRoomList>(TransformGetter());
            if (list != null)
                list.Select(rowIndex);
        }

        public void HideHighlight() { WidgetSetters.Active(highlight, false); }

        public void Join()
        {
            RoomScreens.Hub.teamRoomName = RoomScreens.GetText(nameLabel);
            if (TeamHallController.CanEnterRoom())
                MsgSender.Send11104(roomId);
        }
    }
}
