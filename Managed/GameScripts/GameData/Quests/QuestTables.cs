// The quest data's tables under their roles: the quest table, the NPC table (its name column) and
// the dialogue-text table (the text at column position 1).
using GameScripts.Tables;

namespace GameScripts.GameData.Quests
{
    public static class QuestTables
    {
        public const int ConditionWidth = 4;
        public const int RewardWidth = 3;
        public const int DialogueTextColumn = 1;
        // Read by position, whatever the column names.
        public const int PrerequisiteColumn = 3;

        public static ExlTable Quests { get { return ExlTableSet.ConfigTable033; } }
        public static ExlTable Npcs { get { return ExlTableSet.ConfigTable036; } }
        public static ExlTable Dialogues { get { return ExlTableSet.ConfigTable071; } }

        // The name of an NPC; null when it has no row.
        public static string NpcName(int npc)
        {
            ExlTable table = Npcs;
            return table != null ? (string)table.GetCell(npc, ExlColumnIndex036.name) : null;
        }

        // The resource path of an NPC's icon texture, from the NPC table's icon column when it has
        // one (the column is optional, so its absence is not logged); null otherwise.
        public const string NpcIconColumn = "icon";

        public static string NpcIcon(int npc)
        {
            ExlTable table = Npcs;
            int column;
            return table != null && table.TryGetColumnIndex(NpcIconColumn, out column) ? table.GetCell(npc, column) as string : null;
        }

        // Where a quest leads, from the quest table's target column: a scene target below 1000, a
        // copy id from 1000 on; -1 (nowhere) without the column or the cell.
        public const string TargetColumn = "target";

        public static int QuestTarget(int quest)
        {
            ExlTable table = Quests;
            object cell = table != null ? table.GetCellByColumnName(quest, TargetColumn) : null;
            return cell is int ? (int)cell : -1;
        }

        // The name of a quest; null when it has no row.
        public static string QuestName(int id)
        {
            ExlTable table = Quests;
            return table != null && table.GetRow(id) != null ? table.GetCell(id, ExlColumnIndex033.name) as string : null;
        }

        public static bool HasQuest(int id)
        {
            ExlTable table = Quests;
            return table != null && table.GetRow(id) != null;
        }

        // The prerequisite quest of a row (-1 = none); -1 for a quest without a row.
        public static int Prerequisite(int id)
        {
            ExlRow_kx row = Quests != null ? Quests.GetRow(id) : null;
            return row != null ? (int)row.GetCell(PrerequisiteColumn) : -1;
        }
    }
}
