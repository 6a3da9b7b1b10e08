// The signed-in player as the battle scene reads it: id, level, display name and class value.
namespace GameScripts.GameState
{
    public class LocalPlayerInfo
    {
        public long id;
        public int level;
        public string displayName;
        public int classValue;

        public LocalPlayerInfo(long id, int level, string displayName, int classValue)
        {
            this.id = id;
            this.level = level;
            this.displayName = displayName;
            this.classValue = classValue;
        }
    }
}
