// A table of one asset, loaded by name on first use (a missing asset is tried once and logged under
// the owner's name), with one shared instance per table class. Tests set `table` directly.

using GameScripts.Tables;

namespace GameScripts.GameState
{
    public abstract class AssetTable<TSelf> where TSelf : AssetTable<TSelf>, new()
    {
        public ExlTable table;

        readonly NamedTables named;
        readonly string asset;

        protected AssetTable(string owner, string asset)
        {
            named = new NamedTables(owner);
            this.asset = asset;
        }

        public static TSelf Instance { get { return Singleton<TSelf>.instance; } }

        public ExlTable Table { get { return named.Loaded(ref table, asset); } }
    }
}
