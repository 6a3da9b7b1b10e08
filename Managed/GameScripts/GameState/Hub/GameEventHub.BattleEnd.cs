// What the end of a battle reads and writes of the hub besides the battle info: the special-entry
// flag (a stage requested through the one entry screen that offers no revive and returns to scene
// 15), the battle descriptor's side and the busy flag of a running type-3 battle, cleared with its result.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static bool specialEntry;
        // The side value of the battle descriptor: 2 starts the battle camera at the map's right end.
        public static int battleSide;
        public bool type3BattleBusy;

        // The signed-in player's id; 0 before sign-in.
        public long OwnPlayerId() { return localPlayerInfo != null ? localPlayerInfo.id : 0; }
    }
}
