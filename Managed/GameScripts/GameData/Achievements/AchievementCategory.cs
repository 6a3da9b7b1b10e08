// One row of the achievement category table: the tab's name and the category's number.
namespace GameScripts.GameData.Achievements
{
    public class AchievementCategory
    {
        public string name;
        public int number;
    }
}
