// One marker a player wears over its head: its kind (1 to 6) and its level.
namespace GameScripts.Battle
{
    public class MarkerEntry
    {
        public int kind;
        public int level;

        public MarkerEntry() {}

        public MarkerEntry(int kind, int level)
        {
            this.kind = kind;
            this.level = level;
        }
    }
}
