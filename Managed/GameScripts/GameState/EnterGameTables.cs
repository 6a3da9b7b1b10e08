// The two configuration tables the player's state reads at enter game and on unlocks: the unlock
// table (one row per unlock, its required level in the requirement column) and the scene table (the
// scene number of a return point's scene id). Each is loaded by asset name on first use and kept;
// tests set the fields.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public class EnterGameTables
    {
        public const string UnlockAsset = "tables/unlock";
        public const string SceneAsset = "tables/scene";
        public const string RequirementColumn = "required";
        public const string SceneNumberColumn = "number";
        const string NotNumberText = "{0} table: the {1} cell of row {2} is no number; the row is skipped";

        public ExlTable unlockTable;
        public ExlTable sceneTable;

        readonly NamedTables named = new NamedTables("Enter game");

        public static EnterGameTables Instance { get { return Singleton<EnterGameTables>.instance; } }

        public ExlTable UnlockTable { get { return named.Loaded(ref unlockTable, UnlockAsset); } }
        public ExlTable SceneTable { get { return named.Loaded(ref sceneTable, SceneAsset); } }

        // The unlock rows, walked by position, whose required level is not among the opened ids and
        // is at most the level. Without the table nothing is pending.
        public int CountPendingUnlocks(ICollection<int> opened, int level)
        {
            ExlTable table = UnlockTable;
            int count = 0;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                int required;
                if (TryInt(table, "Unlock", table.GetRowAt(i), RequirementColumn, i, out required) && !opened.Contains(required) && required <= level)
                    count++;
            }
            return count;
        }

        // The scene number of the scene row with the id; false without the table or the row.
        public bool TryGetSceneNumber(int id, out int number)
        {
            number = 0;
            ExlTable table = SceneTable;
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            return row != null && TryInt(table, "Scene", row, SceneNumberColumn, id, out number);
        }

        static bool TryInt(ExlTable table, string name, ExlRow_kx row, string column, int where, out int value)
        {
            object cell = PlayerTables.Cell(table, row, column);
            value = cell is int ? (int)cell : 0;
            if (cell is int)
                return true;
            ExlTableLog.Warning(string.Format(CultureInfo.InvariantCulture, NotNumberText, name, column, where));
            return false;
        }
    }
}
