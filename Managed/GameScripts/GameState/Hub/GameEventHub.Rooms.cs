// What the room screens keep in the hub: the room a dungeon battle starts from, the entries left
// per dungeon (dungeon id -> count), and the record of team battles: its purchase limit (the
// client setting the game server's daily limit matches), against which the purchases the server
// counts (count id 10; none yet means none bought) are checked.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int TeamPurchasesCountId = 10;

        public int currentRoom;
        // The team room state's room name: the room the player opens or asks to join.
        public string teamRoomName = "";
        public readonly Dictionary<int, int> dungeonCounts = new Dictionary<int, int>();
        TeamBattleRecord teamBattleMade;
        public TeamBattleRecord teamBattle { get { return Made(ref teamBattleMade); } }
        // The team battle's known players and the last hall state the server sent.
        MemberDirectory memberDirectoryMade;
        public MemberDirectory memberDirectory { get { return Made(ref memberDirectoryMade); } }
        public int teamHallState;
    }

    public class TeamBattleRecord
    {
        public const string PurchaseLimitKey = "teamAttemptPurchases";

        public int purchaseLimit = GameScripts.Config.ClientConfig.GetInt(PurchaseLimitKey);

        public static int Purchases() { return System.Math.Max(0, Singleton<GameEventHub>.instance.GetPlayerCount(GameEventHub.TeamPurchasesCountId)); }

        public bool CanBuyAttempt() { return purchaseLimit - Purchases() > 0; }
    }
}
