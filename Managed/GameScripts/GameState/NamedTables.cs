// Tables kept outside the numbered slots, each loaded from its table asset by name on first use and
// kept; a table without an asset stays null (logged once).
using System.Collections.Generic;
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public class NamedTables
    {
        readonly HashSet<string> tried = new HashSet<string>();
        readonly string owner;

        public NamedTables(string owner) { this.owner = owner; }

        public ExlTable Loaded(ref ExlTable table, string assetName)
        {
            if (table != null || !tried.Add(assetName))
                return table;
            table = Singleton<ExlTableSet>.instance.LoadTableByName(assetName);
            if (table == null)
                ExlTableLog.Warning(owner + " table " + assetName + " is not loaded: no table asset");
            else if (table.idIndex == null)
                table.BuildIdIndex();
            return table;
        }
    }
}
