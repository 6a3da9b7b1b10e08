// The battle room's panel: shows the text of the room's info record (11507) when the battle-room
// state keeps a new one. The state finds it by its object name.
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class RoomPanel : MonoBehaviour
    {
        public const string ObjectName = "RoomPanel";

        public UITextWidget infoLabel;

        public void Refresh()
        {
            SocketStruct007 info = Singleton<GameState.GameEventHub>.instance.battleRoomState.info;
            if (infoLabel != null)
                infoLabel.SetText(info != null ? info.Field2 ?? "" : "");
        }
    }
}
