using System;
using System.Globalization;

namespace JsonKit
{
    // Number texts read back as the doubles they were written from. The runtime's own parse drops
    // the sign of a zero ("-0.0" reads as +0.0); it is restored from the text.
    static class JsonNumberText
    {
        public static bool TryParseDouble(string text, NumberStyles styles, IFormatProvider format, out double value)
        {
            if (!double.TryParse(text, styles, format, out value))
                return false;
            if (value == 0.0 && text.TrimStart().StartsWith("-", StringComparison.Ordinal))
                value = -Math.Abs(value);
            return true;
        }
    }
}
