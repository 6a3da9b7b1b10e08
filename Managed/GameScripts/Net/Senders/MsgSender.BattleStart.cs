// The battle-start handshake's requests, under the names the battle uses:
//   SendRoomReady     11309  room id (32 bits): this member's scene is loaded
//   SendDuelReady     11112  no body: this duellist's scene is loaded
//   SendDuelResume    20104  the land number and the hub's intD: a duel re-entered after a loss of connection
namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        public static void SendRoomReady(long roomId) { Send45((int)roomId); }

        public static void SendDuelReady() { Send11112(); }

        public static void SendDuelResume() { Send20104(NewLandNumber(), Hub.intD); }
    }
}
