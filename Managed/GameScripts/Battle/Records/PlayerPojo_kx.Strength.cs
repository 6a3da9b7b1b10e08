// A monster's strength from its row's "level", "life", "attack" and "defence" cells: the fillers
// leave the scrambled attribute slots alone, so these columns are read by name into them. The level
// is its head bar's and target bar's number and counts in the hit rolls. The attack and the
// defence count for all three attack kinds; a blow deals at least a tenth of the attack. The row's
// "attackids" are its combo's attack steps (its action step ids are its AI entries).
using System;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        public const string LevelColumn = "level", LifeColumn = "life", AttackColumn = "attack", DefenceColumn = "defence", AttackStepsColumn = "attackids";
        public const int LeastBlowShare = 10;
        // The columns read by name rather than filled into fields.
        public static readonly string[] NamedColumns = { LevelColumn, LifeColumn, AttackColumn, DefenceColumn, AttackStepsColumn };

        // A missing column or cell leaves that part of the strength as it was.
        public void TakeStrength(ExlTable table, int id)
        {
            int value;
            if (NamedCell(table, id, LevelColumn, out value))
                SetBarLabelValue(value);
            if (NamedCell(table, id, LifeColumn, out value))
                SetGaugeMaximum(value);
            if (NamedCell(table, id, AttackColumn, out value))
            {
                SetAttackRating1(value);
                SetAttackRating2(value);
                SetAttackRating3(value);
                int least = Math.Max(1, value / LeastBlowShare);
                SetAttackPower1(least);
                SetAttackPower2(least);
                SetAttackPower3(least);
            }
            if (NamedCell(table, id, DefenceColumn, out value))
            {
                SetDefence1(value);
                SetDefence2(value);
                SetDefence3(value);
            }
        }

        public static string AttackSteps(ExlTable table, int id)
        {
            object cell = table != null ? table.GetCellByColumnName(id, AttackStepsColumn) : null;
            return cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null;
        }

        static bool NamedCell(ExlTable table, int id, string column, out int value)
        {
            value = 0;
            object cell = table != null ? table.GetCellByColumnName(id, column) : null;
            return cell != null && int.TryParse(Convert.ToString(cell, CultureInfo.InvariantCulture), NumberStyles.Integer,
                CultureInfo.InvariantCulture, out value);
        }
    }
}
