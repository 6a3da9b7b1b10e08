// The reward screen's pending record: its owner (a flag and a level), the uses made of it and the
// limit of uses for the owner's level; it stays active while uses are left.
namespace GameScripts.GameState
{
    public class PendingRecord
    {
        public sealed class Owner
        {
            public bool flag;
            public int level;
        }

        public readonly Owner owner = new Owner();
        public int usedCount;
        public int limit;

        public bool IsActive() { return limit - usedCount > 0; }
    }
}
