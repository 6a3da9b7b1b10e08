// The hub's achievement book: emptied at every game-state reset, built from the tables when the game is entered.
using GameScripts.GameData.Achievements;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        AchievementBook achievementBookMade;
        public AchievementBook achievementBook { get { return Made(ref achievementBookMade); } }
    }
}
