// One row of the training stage table.
using GameScripts.GameData.Achievements;
using GameScripts.Tables;

namespace GameScripts.GameData.Training
{
    public class TrainingStage
    {
        public static readonly string[] Columns =
        {
            "id", "name", "description", "cap", "costitem", "points", "costamount", "required", "base", "limit", "figure", "node",
            "currentx", "currenty", "nextx", "nexty", "currentscalex", "currentscaley", "nextscalex", "nextscaley",
        };

        public string name, description;
        public int levelCap, costItem, pointsPerAction, costAmount, pointsRequired, bonusBase, limitBonus, figureId, nodeId;
        public int currentX, currentY, nextX, nextY, currentScaleX, currentScaleY, nextScaleX, nextScaleY;

        public static TrainingStage Read(ExlTable table, ExlRow_kx row)
        {
            var c = new CheckedRow("Training stage", table, row);
            var stage = new TrainingStage
            {
                name = c.Text("name"), description = c.Text("description"), levelCap = c.Int("cap"), costItem = c.Int("costitem"),
                pointsPerAction = c.Int("points"), costAmount = c.Int("costamount"), pointsRequired = c.Int("required"),
                bonusBase = c.Int("base"), limitBonus = c.Int("limit"), figureId = c.Int("figure"), nodeId = c.Int("node"),
                currentX = c.Int("currentx"), currentY = c.Int("currenty"), nextX = c.Int("nextx"), nextY = c.Int("nexty"),
                currentScaleX = c.Int("currentscalex"), currentScaleY = c.Int("currentscaley"),
                nextScaleX = c.Int("nextscalex"), nextScaleY = c.Int("nextscaley"),
            };
            return c.Ok ? stage : null;
        }
    }
}
