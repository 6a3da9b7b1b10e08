// The local name table of role creation (family names and two sets of given names), loaded from
// its table asset on first use; tests set it directly.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Roles
{
    public static class RoleNameTable
    {
        public const string AssetName = "tables/role_names";
        public const string FamilyColumn = "family";
        public const string FirstGivenColumn = "givenfirst";
        public const string SecondGivenColumn = "givensecond";

        public static ExlTable table;
        static readonly NamedTables named = new NamedTables("Role creation");

        public static ExlTable Table { get { return named.Loaded(ref table, AssetName); } }
    }
}
