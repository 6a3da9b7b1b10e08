// The one rule by which prices, balances and contributions are written: up to five characters as
// plain digits, longer ones in units of ten thousand through the text table's format.
using System.Globalization;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public class AmountText : MonoBehaviour
    {
        public const int TenThousandsText = 5208;
        public const int ShortLength = 6;

        // "-12345" has six characters and is written in units: the sign counts. 64-bit, so that a
        // balance of 2^31 or more keeps its value.
        public static string Format(long amount)
        {
            string digits = amount.ToString(CultureInfo.InvariantCulture);
            if (digits.Length < ShortLength)
                return digits;
            return InTenThousands(amount / 10000);
        }

        // Text 5208 with the number of ten thousands ("" when the table has no such row).
        public static string InTenThousands(long units)
        {
            string format = GameEventHub.GetTextOrEmpty(TenThousandsText) ?? "";
            return string.Format(CultureInfo.InvariantCulture, format, units);
        }
    }
}
