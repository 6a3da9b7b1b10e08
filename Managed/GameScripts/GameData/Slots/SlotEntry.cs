// One placed entry of the slot layout: a slot-table row and the level (server value) and place
// (assignment) the server gives it, the levels it requires and the values of its growth curve in
// the enhance table; and the pair of an assigned entry with the entries linked to it.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.Tables;
using C = GameScripts.Tables.ExlColumnIndex074;

namespace GameScripts.GameData.Slots
{
    public class SlotEntry : ExlRecord
    {
        public const int CurveScale = 80;
        public const int Unassigned = -1;

        public SlotEntry root;
        public int number = -1;
        public int serverValue;
        public int assignment = Unassigned;
        public bool flag = true;

        public static ExlTable Table { get { return ExlTableSet.ConfigTable074; } }

        public SlotEntry() {}

        public SlotEntry(ExlRow_kx row) { SetRow(row); }

        int Int(int column) { return (int)GetCell(column); }

        public int GetConfigId() { return Int(C.id); }
        public string GetTextA() { return (string)GetCell(C.textA); }
        public string GetTextB() { return (string)GetCell(C.textB); }
        public string GetTextC() { return (string)GetCell(C.textC); }
        public int GetValueA() { return Int(C.valueA); }
        public int GetBaseRequiredLevel() { return Int(C.baseLevel); }
        public SlotEntry GetRoot() { return root; }
        public void SetRoot(SlotEntry value) { root = value; }

        public bool IsActive() { return serverValue > 0; }
        public bool IsRootReady() { return root == null || root.serverValue > 0; }
        public bool IsPlayerLevelReached() { return ItemPlayer.Level >= GetBaseRequiredLevel(); }
        public bool CanLevelUp() { return IsRootReady() && IsPlayerLevelReached(); }
        public bool IsMaxLevel() { return serverValue >= Int(C.maxLevel); }

        public int GetNextRequiredLevel()
        {
            int step = Int(C.levelStep);
            return step == 1 ? serverValue + 1 : GetBaseRequiredLevel() + step * serverValue;
        }

        public int GetShownRequiredLevel() { return IsPlayerLevelReached() ? GetNextRequiredLevel() : GetBaseRequiredLevel(); }

        // Row 0 for a maximum level of 0 or less (there is no curve to climb).
        public int GetCurveRow()
        {
            int max = Int(C.maxLevel);
            return max > 0 ? (serverValue + 1) * CurveScale / max : 0;
        }

        public int GetCurveValueA() { return CurveValue(ExlColumnIndex028.GroupPositionB(Int(C.attrA))); }
        public int GetCurveValueB() { return CurveValue(ExlColumnIndex028.GroupPositionA(Int(C.attrB))); }

        int CurveValue(int column) { return (int)ItemTables.Enhancements.GetCell(GetCurveRow(), column); }
    }

    public class SlotLink
    {
        public SlotEntry entry;
        public readonly List<SlotEntry> linked = new List<SlotEntry>();

        public SlotLink(SlotEntry entry) { this.entry = entry; }
    }
}
