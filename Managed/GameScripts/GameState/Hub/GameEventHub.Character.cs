// The hub's records of the character pages: the union record and the player book, made anew by
// every reset, and the attribute record (the hub's playerHeader).
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        UnionRecord unionRecordMade;
        public UnionRecord unionRecord { get { return Made(ref unionRecordMade); } set { unionRecordMade = value; } }
        PlayerBook playerBookMade;
        public PlayerBook playerBook { get { return Made(ref playerBookMade); } set { playerBookMade = value; } }

        public SocketStruct088 AttributeRecord { get { return playerHeader; } }

        void ResetCharacterRecords()
        {
            unionRecordMade = null;
            playerBookMade = null;
        }
    }
}
