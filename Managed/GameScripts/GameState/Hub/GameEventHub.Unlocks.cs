// The unlock count: the unlock-table rows the player's level reaches whose unlock is not yet among
// the opened unlock ids (no player record: nothing is pending); and the server's end of an unlock.
using System;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // The server ended an unlock (12810): the unlock panel shows its hint.
        public event Action UnlockEnded;

        public void RaiseUnlockEnded()
        {
            if (UnlockEnded != null)
                UnlockEnded();
        }

        public void RecountUnlocks()
        {
            socket_struct.SocketStruct102 player = Player;
            pendingUnlockCount = player != null ? EnterGameTables.Instance.CountPendingUnlocks(UnlockIds, player.Field3) : 0;
        }
    }
}
