// The handshakes of the battle start and the room's area flow, under the names the battle uses:
//   SendRoomReady     11309  room id (32 bits): this member's scene is loaded
//   SendAreaReached   11310  room id, area index, scene id: this member reached the area's end
//   SendDuelReady     11112  no body: this duellist's scene is loaded
//   SendDuelResume    20104  the land number and the hub's intD: a duel re-entered after a loss of connection
namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        public static void SendRoomReady(long roomId) { Send45((int)roomId); }

        public static void SendAreaReached(long roomId, int area, int scene) { Send46((int)roomId, area, scene); }

        public static void SendDuelReady() { Send11112(); }

        public static void SendDuelResume() { Send20104(NewLandNumber(), Hub.intD); }
    }
}
