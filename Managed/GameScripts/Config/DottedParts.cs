// The three numbers of a four-part dotted text ("label.1.2.3"), shared by the version classes.
using System.Globalization;

namespace GameScripts.Config
{
    public static class DottedParts
    {
        // Split at '.' keeping empty parts; only exactly four parts give numbers (parts 1 to 3,
        // part 0 is a label). A part that is no decimal integer raises the format error.
        public static bool TryRead(string text, out int first, out int second, out int third)
        {
            first = second = third = 0;
            string[] parts = text.Split('.');
            if (parts.Length != 4)
                return false;
            first = int.Parse(parts[1], CultureInfo.InvariantCulture);
            second = int.Parse(parts[2], CultureInfo.InvariantCulture);
            third = int.Parse(parts[3], CultureInfo.InvariantCulture);
            return true;
        }

        public static string Join(int first, int second, int third)
        {
            return first.ToString(CultureInfo.InvariantCulture) + "." + second.ToString(CultureInfo.InvariantCulture) + "."
                   + third.ToString(CultureInfo.InvariantCulture);
        }
    }
}
