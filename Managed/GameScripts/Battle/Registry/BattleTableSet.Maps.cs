// The battle-map table: the maps a map-load event may name, by the name column of their row.
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public bool NamesMap(string name)
        {
            ExlTable maps = Maps;
            if (maps == null || string.IsNullOrEmpty(name))
                return false;
            for (int r = 0; r < maps.RowCount; r++)
            {
                var row = new MapRowName();
                if (PojoBase.FillRecordFromRow(row, maps, maps.GetRowAt(r)) == null && row.name == name)
                    return true;
            }
            return false;
        }

        class MapRowName : PojoBase {}
    }
}
