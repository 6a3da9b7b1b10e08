// The growth board as the server last described it: the stock of the three item kinds, the offer
// page each of kinds 1 and 2 was left on, and one record per slot in board order.
using System.Collections.Generic;

namespace GameScripts.GameData.Upgrades
{
    public class GrowthSlotRecord
    {
        public const int Idle = 1;
        public const int Holding = 2;
        public const int Cooling = 3;

        public int status;
        public int level;
        // The kind of the item the slot holds (1-3).
        public int itemKind;
        public long startMs;
        // The kind whose cool-down runs.
        public int kind;
    }

    public class GrowthBoardRecord
    {
        public const int KindCount = 3;

        public readonly int[] stockCounts = new int[KindCount];
        public int pageOfKind1 = 1;
        public int pageOfKind2 = 1;
        public readonly List<GrowthSlotRecord> slots = new List<GrowthSlotRecord>();

        // The count of kind 1-3; 0 for any other kind.
        public int Stock(int kind) { return kind >= 1 && kind <= KindCount ? stockCounts[kind - 1] : 0; }

        public void SetPage(int mode, int page)
        {
            if (mode == 1)
                pageOfKind1 = page;
            else if (mode == 2)
                pageOfKind2 = page;
        }
    }
}
