// The battle room's panel: shows the text of the room's info record (11507) when the battle-room
// state keeps a new one, while the panel is enabled.
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class RoomPanel : MonoBehaviour
    {
        public const string ObjectName = "RoomPanel";

        public UITextWidget infoLabel;

        static BattleRoomState State { get { return Singleton<GameEventHub>.instance.battleRoomState; } }

        void OnEnable()
        {
            State.InfoChanged += Refresh;
            Refresh();
        }

        void OnDisable() { State.InfoChanged -= Refresh; }

        public void Refresh()
        {
            SocketStruct007 info = State.info;
            if (infoLabel != null)
                infoLabel.SetText(info != null ? info.Field2 ?? "" : "");
        }
    }
}
