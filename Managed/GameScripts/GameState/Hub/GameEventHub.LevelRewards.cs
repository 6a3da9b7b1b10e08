// The level rewards the player has claimed: the set of claimed levels, filled as the server confirms
// each claim. Both level reward screens read it, so a claim in one shows in the other. Also the level
// record of the level reward book: the accumulated points and the reached level.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int LevelRewardsOpenedCounter = 22;
        public const int ClaimedLevelBitsCounter = 14;

        public readonly List<int> claimedLevelRewards = new List<int>();
        LevelRecord levelRecordMade;
        public LevelRecord levelRecord { get { return Made(ref levelRecordMade); } set { levelRecordMade = value; } }

        public bool IsLevelRewardClaimed(int level) { return claimedLevelRewards.Contains(level); }

        // The player record's level; 0 without a record.
        public static int GetPlayerLevel() { return Hub.Player != null ? Hub.Player.Field3 : 0; }

        // The server's confirmation of a claimed level (reply 11005): kept, then announced as Signal045.
        public static void MarkLevelRewardClaimed(int level)
        {
            GameEventHub hub = Hub;
            if (!hub.claimedLevelRewards.Contains(level))
                hub.claimedLevelRewards.Add(level);
            RaiseSignal045(level);
        }

        // The level record's new points and level, announced as LevelProgressChanged.
        public static void SetLevelProgress(int points, int level)
        {
            Hub.levelRecord = new LevelRecord { points = points, level = level };
            RaiseLevelProgressChanged();
        }

        // The player's class index (0, 1 or 2 for the three classes); -1 without a record.
        public static int GetPlayerClassIndex() { return Hub.Player != null ? PlayerFields.CharacterKind(Hub.Player) : -1; }
    }

    public class LevelRecord
    {
        public int points;
        public int level;
    }
}
