// One row of a team option list: a text and a number; a touch highlights it in the list two levels
// up.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamOptionRow : MonoBehaviour
    {
        public UITextWidget textLabel;
        public UITextWidget numberLabel;
        public GameObject highlight;
        public int index;

        public void Set(int rowIndex, string text, int number, Transform parent)
        {
            index = rowIndex;
            WidgetSetters.Text(textLabel, text);
            WidgetSetters.Text(numberLabel, RoomScreens.Decimal(number));
            TransformGetter().parent = parent;
            TransformGetter().LocalScaleSetter(new Vector3(235f, 3f, 1f));
            HideHighlight();
        }

        public void OnClick()
        {
            TeamOptionList list = TeamRoomListRow.TwoLevelsUp<TeamOptionList>(TransformGetter());
            if (list != null)
                list.Highlight(index);
        }

        public void HideHighlight() { WidgetSetters.Active(highlight, false); }
    }
}
