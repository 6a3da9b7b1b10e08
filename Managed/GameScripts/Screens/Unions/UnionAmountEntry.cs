// An amount typed into a label: a 32-bit decimal integer of 0 or more, with white space around it
// and a leading sign allowed, read under the invariant culture.
using System.Globalization;

namespace GameScripts.Screens.Unions
{
    public static class UnionAmountEntry
    {
        public const NumberStyles Style = NumberStyles.AllowLeadingWhite | NumberStyles.AllowTrailingWhite | NumberStyles.AllowLeadingSign;

        // False for a text that is no such integer or is negative.
        public static bool TryRead(string text, out int amount)
        {
            return int.TryParse(text ?? "", Style, CultureInfo.InvariantCulture, out amount) && amount >= 0;
        }
    }
}
