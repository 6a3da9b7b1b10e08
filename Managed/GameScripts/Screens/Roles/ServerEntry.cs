// One server of the server list: its name, number, role count and state (text and icon by state),
// a flag mark and the marks of its place in the list. A tap picks it (and connects).
using System.Globalization;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Roles
{
    public class ServerEntry : MonoBehaviour
    {
        public const string NumberPrefix = "No. ";
        public const string NumberSuffix = "";
        public const string CountOpen = "Roles: ";
        public const string CountClose = "";
        public static readonly int[] StateTextIds = { 9433, 9434, 9435 };
        public const int OtherStateTextId = 9720;
        public static readonly string[] StateSprites = { "green", "blue", "red", "framed" };

        public UITextWidget nameLabel;
        public UITextWidget countLabel;
        public UITextWidget numberLabel;
        public UITextWidget stateLabel;
        public UIImageWidget stateIcon;
        public Component flagMark;
        public Component markA;
        public Component markB;
        public Component markC;
        public Component markD;
        public string serverName;
        public string numberText;
        public string address;
        public GameObject windowObject;
        public int shownCount;
        public int state;
        public int flagValue;
        public int serverId;
        public int position;

        public void Start() { Clear(); }

        public void Setup(string name, int count, string number, int serverState, int flag, int place, int id, string serverAddress, GameObject window)
        {
            serverName = name;
            shownCount = count;
            numberText = number;
            state = serverState;
            flagValue = flag;
            position = place;
            serverId = id;
            address = serverAddress;
            windowObject = window;
            Refresh();
        }

        public void Clear()
        {
            WidgetSetters.Text(stateLabel, "");
            WidgetSetters.Text(numberLabel, "");
            foreach (Component mark in new[] { flagMark, markA, markB, markC, markD })
                SetShown(mark, false);
            Refresh();
        }

        public void Refresh()
        {
            WidgetSetters.Text(nameLabel, serverName);
            WidgetSetters.Text(numberLabel, NumberPrefix + numberText + NumberSuffix);
            SetShown(flagMark, false);
            WidgetSetters.Text(countLabel, shownCount > 0 ? CountOpen + shownCount.ToString(CultureInfo.InvariantCulture) + CountClose : "");
            int kind = state >= 0 && state < StateTextIds.Length ? state : StateTextIds.Length;
            WidgetSetters.Text(stateLabel, ExlTableSet.GetText(kind < StateTextIds.Length ? StateTextIds[kind] : OtherStateTextId));
            if (stateIcon != null)
                stateIcon.SetSpriteName(StateSprites[kind]);
            if (flagValue > 0)
                SetShown(flagMark, true);
            if (position >= 2)
            {
                SetShown(markA, true);
                SetShown(markB, false);
                SetShown(markC, false);
            }
            else
            {
                SetShown(markB, true);
                SetShown(markC, true);
                if (position == 1)
                    SetShown(markD, true);
            }
        }

        public void OnTap()
        {
            if (windowObject == null)
                return;
            var window = windowObject.GetComponent(typeof(ServerListWindow)) as ServerListWindow;
            if (window != null)
                window.PickServer(serverId, address);
        }

        static void SetShown(Component mark, bool shown)
        {
            if (mark != null)
                mark.GameObjectGetter().active = shown;
        }
    }
}
