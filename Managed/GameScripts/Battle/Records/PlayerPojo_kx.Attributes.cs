// The server's live attribute set copied into the record, the monsters' level scaling and the
// attribute table's row of each class.
using System;
using socket_struct;

namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        // Ratings (penetration, critical, accuracy, evasion and their resistances) take any value of 0
        // or more; attack, defence, power, the gauge maximum and the extra attack only values above 0,
        // so a 0 keeps the table's value. Negative values mean "no value" and are skipped; values
        // beyond the 32-bit range saturate.
        public void ApplyAttributes(SocketStruct088 update)
        {
            if (update == null)
                return;
            if (update.Field13 >= 0) SetPenetration(Saturated(update.Field13));
            if (update.Field14 >= 0) SetPenetrationResist(Saturated(update.Field14));
            if (update.Field11 >= 0) SetCritical(Saturated(update.Field11));
            if (update.Field16 >= 0) SetCriticalResist(Saturated(update.Field16));
            if (update.Field12 >= 0) SetAccuracy(Saturated(update.Field12));
            if (update.Field15 >= 0) SetEvasion(Saturated(update.Field15));
            if (update.Field9 > 0) SetAttackRating3(Saturated(update.Field9));
            if (update.Field10 > 0) SetDefence3(Saturated(update.Field10));
            if (update.Field8 > 0) SetDefence2(Saturated(update.Field8));
            if (update.Field7 > 0) SetAttackRating2(Saturated(update.Field7));
            if (update.Field6 > 0) SetDefence1(Saturated(update.Field6));
            if (update.Field5 > 0) SetAttackRating1(Saturated(update.Field5));
            if (update.Field4 > 0) SetAttackPower3(Saturated(update.Field4));
            if (update.Field3 > 0) SetAttackPower2(Saturated(update.Field3));
            if (update.Field2 > 0) SetAttackPower1(Saturated(update.Field2));
            if (update.Field1 > 0) SetGaugeMaximum(Saturated(update.Field1));
            if (update.Field18 > 0) SetExtraAttack(Saturated(update.Field18));
            if (update.Field19 >= 0) SetAltGaugeMaximum(Saturated(update.Field19));
        }

        static int Saturated(long value) { return (int)Math.Max(int.MinValue, Math.Min(int.MaxValue, value)); }

        // Defence 2 and 3, the gauge maximum, attack ratings 1 and 3, defence 1 and attack rating 2,
        // each times the factor in double precision, truncated toward zero.
        public void ScaleAttributes(float factor)
        {
            SetDefence2(Scaled(GetDefence2(), factor));
            SetDefence3(Scaled(GetDefence3(), factor));
            SetGaugeMaximum(Scaled(GetGaugeMaximum(), factor));
            SetAttackRating1(Scaled(GetAttackRating1(), factor));
            SetAttackRating3(Scaled(GetAttackRating3(), factor));
            SetDefence1(Scaled(GetDefence1(), factor));
            SetAttackRating2(Scaled(GetAttackRating2(), factor));
        }

        static int Scaled(int value, float factor) { return (int)((double)(float)value * (double)factor); }

        // The player attribute table's row of a class; 0 (no row) for an unknown class.
        public static int RowIdForClass(int classValue)
        {
            switch (classValue)
            {
                case 0: return 1;
                case 1: return 3;
                case 2: return 2;
                case 3: return 4;
                default: return 0;
            }
        }
    }
}
