// The role training's tables, loaded by asset name on first use: the stages, the figures, the
// stage nodes and their bonuses, and the attribute names. Tests set the fields directly.
using GameScripts.GameData.Achievements;
using GameScripts.GameData.ProgressMap;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Training
{
    public class TrainingTables
    {
        public const string StageAsset = "tables/training_stage";
        public const string FigureAsset = "tables/training_figure";
        public const string NodeAsset = "tables/training_node";
        public const string NodeBonusAsset = "tables/training_node_bonus";

        public ExlTable stageTable;
        public ExlTable figureTable;
        public ExlTable nodeTable;
        public ExlTable nodeBonusTable;
        public ExlTable attributeTable;

        readonly NamedTables named = new NamedTables("Role training");

        public static TrainingTables Instance { get { return Singleton<TrainingTables>.instance; } }

        public ExlTable Stages { get { return named.Loaded(ref stageTable, StageAsset); } }
        public ExlTable Figures { get { return named.Loaded(ref figureTable, FigureAsset); } }
        public ExlTable Nodes { get { return named.Loaded(ref nodeTable, NodeAsset); } }
        public ExlTable NodeBonuses { get { return named.Loaded(ref nodeBonusTable, NodeBonusAsset); } }
        public ExlTable Attributes { get { return named.Loaded(ref attributeTable, MapTables.AttributeAsset); } }

        // The stage's row; none when the table or the row is missing or a cell is of another kind.
        public TrainingStage Stage(int stage)
        {
            ExlTable table = Stages;
            ExlRow_kx row = table != null ? table.GetRow(stage) : null;
            return row != null ? TrainingStage.Read(table, row) : null;
        }

        // The text cell of a row of the table; none when the row is missing or the cell is no text.
        public static string Text(string tableName, ExlTable table, int id, string column)
        {
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            if (row == null)
                return null;
            var cells = new CheckedRow(tableName, table, row);
            string text = cells.Text(column);
            return cells.Ok ? text : null;
        }
    }
}
