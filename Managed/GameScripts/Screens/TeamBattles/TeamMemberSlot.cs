// The two texts of one member place of the team detail panel: name and number.
using GameScripts.Screens.Rooms;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamMemberSlot : MonoBehaviour
    {
        public UITextWidget nameLabel;
        public UITextWidget valueLabel;

        public void SetTexts(string name, string value)
        {
            WidgetSetters.Text(nameLabel, name);
            WidgetSetters.Text(valueLabel, value);
        }
    }
}
