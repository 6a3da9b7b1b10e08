// The stage table's scene data names: the only names a scene-load event may make the battle load.
using System;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public bool ListsSceneData(string name)
        {
            ExlTable stages = Stages;
            int column;
            if (stages == null || string.IsNullOrEmpty(name) || !stages.TryGetColumnIndex(StageRowReader.SceneDataColumn, out column))
                return false;
            for (int r = 0; r < stages.RowCount; r++)
            {
                object cell = stages.GetRowAt(r).GetCell(column);
                if (cell != null && Convert.ToString(cell, CultureInfo.InvariantCulture) == name)
                    return true;
            }
            return false;
        }
    }
}
