// The unlock count: the unlock-table rows the player's level reaches whose unlock is not yet among
// the opened unlock ids (no player record: nothing is pending).
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public void RecountUnlocks()
        {
            socket_struct.SocketStruct102 player = Player;
            pendingUnlockCount = player != null ? EnterGameTables.Instance.CountPendingUnlocks(UnlockIds, player.Field3) : 0;
        }
    }
}
