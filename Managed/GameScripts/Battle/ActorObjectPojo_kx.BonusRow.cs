// The bonus of an appearance row (a worn look) on the actor's launch component: the row's bonus
// slots (columns "kind1"/"value1", "kind2"/"value2", ...) set its row bonus, a flat amount
// (FlatBonusKind) or a share of its move's base speed (ScaledBonusKind); only positive values count.
using System;
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        public const int FlatBonusKind = 17000, ScaledBonusKind = 22000;
        public const string BonusKindColumn = "kind", BonusValueColumn = "value";
        public const string BadBonusText = "An appearance row's bonus slot holds no number: row ";

        // The row bonus is cleared first; a negative id or a missing row only clears it.
        public void ApplyBonusRow(ExlTable table, int rowId)
        {
            if (movement == null)
                return;
            movement.ApplySpeedBonus(0, 0, true);
            ExlRow_kx row = rowId >= 0 && table != null ? table.GetRow(rowId) : null;
            if (row == null)
                return;
            int kindColumn, valueColumn;
            for (int slot = 1; table.TryGetColumnIndex(BonusKindColumn + slot, out kindColumn) &&
                               table.TryGetColumnIndex(BonusValueColumn + slot, out valueColumn); slot++)
            {
                int kind;
                string value = Convert.ToString(row.GetCell(valueColumn), CultureInfo.InvariantCulture);
                if (!int.TryParse(Convert.ToString(row.GetCell(kindColumn), CultureInfo.InvariantCulture), NumberStyles.Integer,
                                  CultureInfo.InvariantCulture, out kind) || !ApplyBonusSlot(kind, value))
                    Debug.LogWarningMessage(BadBonusText + rowId);
            }
        }

        // False when a bonus kind's value is no number; other kinds are not read.
        bool ApplyBonusSlot(int kind, string value)
        {
            if (kind == FlatBonusKind)
            {
                int amount;
                if (!int.TryParse(value, NumberStyles.Integer, CultureInfo.InvariantCulture, out amount))
                    return false;
                if (amount > 0)
                    movement.ApplySpeedBonus(amount, 0, true);
            }
            else if (kind == ScaledBonusKind)
            {
                float share;
                if (!float.TryParse(value, NumberStyles.Float, CultureInfo.InvariantCulture, out share))
                    return false;
                if (share > 0f && !float.IsInfinity(share))
                    movement.ApplyScaled(share, 0, true);
            }
            return true;
        }
    }
}
