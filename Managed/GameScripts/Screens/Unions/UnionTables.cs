// The union screens' tables, loaded by asset name on first use: the union level table (row id = the
// union's level: experience needed for the next level, member capacity, the seats of the other
// positions and of position 1, two feature flags) and the union settings table (rows 1-4, one
// permission per position as a decimal text: the leader's, position 2's, position 1's and every
// other position's). Tests set the fields directly.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.Unions
{
    public partial class UnionTables
    {
        public const string LevelAsset = "tables/union_level";
        public const string SettingsAsset = "tables/union_settings";

        public const string ExperienceColumn = "experience";
        public const string CapacityColumn = "capacity";
        public const string FeatureAColumn = "featureA";
        public const string FeatureBColumn = "featureB";
        public const string LeaderColumn = "leader";
        public const string SecondColumn = "second";
        public const string FirstColumn = "first";
        public const string OtherColumn = "other";

        // The settings row of the main panel's permission.
        public const int PermissionRow = 4;

        public ExlTable levelTable;
        public ExlTable settingsTable;

        readonly NamedTables named = new NamedTables("Union");

        public static UnionTables Instance { get { return Singleton<UnionTables>.instance; } }

        public ExlTable Levels { get { return named.Loaded(ref levelTable, LevelAsset); } }
        public ExlTable Settings { get { return named.Loaded(ref settingsTable, SettingsAsset); } }

        // The model reads its seat counts from the same level table.
        public void AttachTo(UnionModel model)
        {
            if (model.levelTable == null)
                model.levelTable = Levels;
        }

        public ExlRow_kx LevelRow(int level) { return Levels != null ? Levels.GetRow(level) : null; }

        public int LevelInt(ExlRow_kx row, string column)
        {
            object cell = row != null ? PlayerTables.Cell(Levels, row, column) : null;
            return cell is int ? (int)cell : 0;
        }

        // The settings column of a position: 3, 2 and 1 have their own, every other value shares one.
        public static string PositionColumn(int position)
        {
            switch (position)
            {
                case 3: return LeaderColumn;
                case 2: return SecondColumn;
                case 1: return FirstColumn;
                default: return OtherColumn;
            }
        }

        // The permission of settings row for the position; 0 without the row, the column or a
        // decimal text (logged once per read).
        public int Permission(int row, int position)
        {
            ExlTable table = Settings;
            ExlRow_kx found = table != null ? table.GetRow(row) : null;
            object cell = found != null ? PlayerTables.Cell(table, found, PositionColumn(position)) : null;
            if (cell is int)
                return (int)cell;
            int value;
            string text = cell as string;
            if (text != null && int.TryParse(text.Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                return value;
            if (found != null)
                Debug.LogWarningMessage("union settings row " + row + " has no decimal value for position " + position);
            return 0;
        }
    }
}
