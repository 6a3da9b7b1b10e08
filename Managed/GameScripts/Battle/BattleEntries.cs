// The battle's entry table, set by the battle scene: rows of (kind, id, record id, value).
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public static class BattleEntries
    {
        public static ExlTable entryTable;

        // The value of the first row of the kind and id whose quest is in progress or completed; -1 when none
        // (or no table).
        public static int FindUnlockedEntryValue(int kind, int id)
        {
            if (entryTable == null)
                return -1;
            QuestManager quests = Singleton<GameEventHub>.instance.questManager;
            for (int i = 0; i < entryTable.RowCount; i++)
            {
                ExlRow_kx row = entryTable.GetRowAt(i);
                if (row.GetCell(0) is int && (int)row.GetCell(0) == kind && row.GetCell(1) is int && (int)row.GetCell(1) == id
                    && row.GetCell(2) is int && quests.ContainsInEitherList((int)row.GetCell(2)) && row.GetCell(3) is int)
                    return (int)row.GetCell(3);
            }
            return -1;
        }
    }
}
