// The number display of the interface: six or more digits are shown in ten-thousands (text 5208),
// shorter numbers as they are.
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.GameData
{
    public static class NumberDisplay
    {
        public const int TenThousandsTextId = 5208;
        public const int ShortestShortened = 6;

        public static string Format(int number)
        {
            string digits = number.ToString(CultureInfo.InvariantCulture);
            if (digits.Length < ShortestShortened)
                return digits;
            return string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(TenThousandsTextId), number / 10000);
        }
    }
}
