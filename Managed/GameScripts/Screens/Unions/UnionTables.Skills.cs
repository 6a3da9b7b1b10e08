// The union skill tables, by asset name: the skill table (row id = skill id: name, effect
// description with one argument, icon), the skill effect table (row id = skill id: effect kind, base
// value, value per further level) and the skill level table (row id = level: the level's text and
// the contribution that reaching it costs).
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Unions
{
    public partial class UnionTables
    {
        public const string SkillAsset = "tables/union_skill";
        public const string SkillEffectAsset = "tables/union_skill_effect";
        public const string SkillLevelAsset = "tables/union_skill_level";

        public const string NameColumn = "name";
        public const string DescriptionColumn = "description";
        public const string IconColumn = "icon";
        public const string KindColumn = "kind";
        public const string BaseColumn = "base";
        public const string PerLevelColumn = "perLevel";
        public const string TextColumn = "text";
        public const string CostColumn = "cost";

        public ExlTable skillTable;
        public ExlTable skillEffectTable;
        public ExlTable skillLevelTable;

        public ExlTable Skills { get { return named.Loaded(ref skillTable, SkillAsset); } }
        public ExlTable SkillEffects { get { return named.Loaded(ref skillEffectTable, SkillEffectAsset); } }
        public ExlTable SkillLevels { get { return named.Loaded(ref skillLevelTable, SkillLevelAsset); } }

        // The text form of a cell of the row; empty without the table, the row or the column.
        public static string TextCell(ExlTable table, int id, string column)
        {
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            object cell = row != null ? PlayerTables.Cell(table, row, column) : null;
            return cell != null ? System.Convert.ToString(cell, System.Globalization.CultureInfo.InvariantCulture) : "";
        }

        public static int IntCell(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = row != null ? PlayerTables.Cell(table, row, column) : null;
            return cell is int ? (int)cell : 0;
        }
    }
}
