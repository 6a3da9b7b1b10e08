// The hub's records of the character pages: the union record and the player book, made anew by
// every reset, and the attribute record (the hub's playerHeader).
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public UnionRecord unionRecord = new UnionRecord();
        public PlayerBook playerBook = new PlayerBook();

        public SocketStruct088 AttributeRecord { get { return playerHeader; } }

        void ResetCharacterRecords()
        {
            unionRecord = new UnionRecord();
            playerBook = new PlayerBook();
        }
    }
}
