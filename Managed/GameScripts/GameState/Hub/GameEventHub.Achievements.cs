// The hub's achievement book: emptied at every game-state reset, built from the tables when the game is entered.
using GameScripts.GameData.Achievements;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public readonly AchievementBook achievementBook = new AchievementBook();
    }
}
