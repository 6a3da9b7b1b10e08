// A stage's content as the stage content table lists it, row by row: its monster groups (type and
// count), its goods and its emitters.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;

namespace GameScripts.GameState
{
    // One monster group of a stage: the monster type id and how many of it.
    public class StageMonsterEntry
    {
        public int monsterId;
        public int count;
    }

    public partial class GameEventHub
    {
        public const int MonsterContent = 1, GoodsContent = 2, EmitterContent = 3;
        public const string ContentStageCell = "stage", ContentKindCell = "kind", ContentIdCell = "contentid", ContentCountCell = "count";

        // Fills the collections given (a null one is left out) in table order; false when the table
        // is not loaded or lists nothing for the stage.
        public static bool GetStageMonsters(int stageId, List<StageMonsterEntry> monsters, List<int> goods, List<int> emitters)
        {
            ExlTable table = BattleTableSet.Instance.StageContents;
            bool found = false;
            for (int r = 0; table != null && r < table.RowCount; r++)
            {
                ExlRow_kx row = table.GetRowAt(r);
                if (ContentInt(table, row, ContentStageCell) != stageId)
                    continue;
                found = true;
                int id = ContentInt(table, row, ContentIdCell);
                switch (ContentInt(table, row, ContentKindCell))
                {
                    case MonsterContent:
                        if (monsters != null)
                            monsters.Add(new StageMonsterEntry { monsterId = id, count = ContentInt(table, row, ContentCountCell) });
                        break;
                    case GoodsContent:
                        if (goods != null)
                            goods.Add(id);
                        break;
                    case EmitterContent:
                        if (emitters != null)
                            emitters.Add(id);
                        break;
                }
            }
            return found;
        }

        // 0 for a missing cell; a cell of another type than an integer is a fault of the table.
        static int ContentInt(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = SharedSceneTables.Cell(table, row, column);
            return cell != null ? (int)cell : 0;
        }
    }
}
