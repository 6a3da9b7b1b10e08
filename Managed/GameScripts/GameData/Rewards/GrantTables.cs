// The grant table, loaded by asset name on first use: per grant id its title, description and
// reward (kind, item, amount), which the grant lists from the server name by id. Tests set the
// field directly.
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using T = GameScripts.GameData.LevelRewardTables;

namespace GameScripts.GameData
{
    public class GrantTables
    {
        public const string GrantAsset = "tables/event_grant";
        public const int ItemReward = 3;

        public ExlTable grantTable;

        readonly NamedTables named = new NamedTables("Grant");

        public static GrantTables Instance { get { return Singleton<GrantTables>.instance; } }

        public ExlTable Grants { get { return named.Loaded(ref grantTable, GrantAsset); } }

        public string Title(int id) { return T.Text(Grants, T.Row(Grants, id), "title"); }
        public string Description(int id) { return T.Text(Grants, T.Row(Grants, id), "description"); }

        // The grant's reward as the server sends rewards: the kind, then the item and its count for
        // an item, else the amount and 1; null without the grant's row.
        public StructReward Reward(int id)
        {
            ExlRow_kx row = T.Row(Grants, id);
            if (row == null)
                return null;
            int kind = T.Int(Grants, row, "kind"), amount = T.Int(Grants, row, "amount");
            bool item = kind == ItemReward;
            return new StructReward { Field1 = kind, Field2 = item ? T.Int(Grants, row, "item") : amount, Field3 = item ? amount : 1 };
        }
    }
}
