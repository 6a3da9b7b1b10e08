// The hub's achievement book, rebuilt from the table at every game-state reset.
using GameScripts.GameData.Achievements;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public readonly AchievementBook achievementBook = new AchievementBook();
    }
}
