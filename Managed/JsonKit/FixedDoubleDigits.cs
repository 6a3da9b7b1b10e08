using System;

namespace JsonKit
{
    /// <summary>
    /// The 15-, 16- and 17-digit texts of a double as the invariant "G15", "G16" and "G17" formats
    /// give them, for magnitudes from 10^-4 to 10^15 (where those formats use fixed notation),
    /// computed exactly in 128-bit integer arithmetic instead of through the runtime's number
    /// formatting. A value outside that range, and one whose 17 digits fall exactly half-way
    /// between two roundings, is declined, so the caller formats it as before.
    /// </summary>
    sealed class FixedDoubleDigits
    {
        const int Digits17 = 17;
        const ulong Ten16 = 10000000000000000UL;
        const ulong Ten17 = 100000000000000000UL;

        // 10^k as a 128-bit integer (high and low words), k from 0 to 22: m * 10^22 still fits in 128 bits.
        static readonly ulong[] powerHigh = new ulong[23];
        static readonly ulong[] powerLow = new ulong[23];
        static readonly double[] powerAsDouble = new double[23];
        static readonly ulong[] smallPowers = { 1, 10, 100 };
        static readonly ulong[] precisionLimits = { 1000000000000000UL, Ten16, Ten17 };

        static FixedDoubleDigits()
        {
            ulong high = 0, low = 1;
            for (int k = 0; k <= 22; k++)
            {
                powerHigh[k] = high;
                powerLow[k] = low;
                powerAsDouble[k] = Math.Pow(10, k);
                ulong carry;
                low = MultiplyLow(low, 10, out carry);
                high = high * 10 + carry;
            }
        }

        readonly char[] significant = new char[Digits17];
        readonly char[] output = new char[32];
        bool negative;
        ulong digits17;      // floor(|value| * 10^(16 - exponent)): the first 17 digits
        ulong remainderHigh; // what the floor dropped, over 2^shift
        ulong remainderLow;
        ulong halfHigh;      // 2^(shift - 1): half of one unit of the 17th digit
        ulong halfLow;
        int shift;
        int exponent;        // the decimal exponent of the first digit
        double unitsPerUlp;  // one unit in the last place of the value, in units of the 17th digit

        /// <summary>False when the value is outside the handled range; then no text can be asked for.</summary>
        public bool Load(double value)
        {
            long bits = BitConverter.DoubleToInt64Bits(value);
            int biased = (int)((bits >> 52) & 0x7FF);
            double magnitude = Math.Abs(value);
            if (!(magnitude >= 1e-4 && magnitude < 1e15))
                return false;
            negative = bits < 0;
            ulong mantissa = ((ulong)bits & 0xFFFFFFFFFFFFFUL) | (1UL << 52);
            shift = 1075 - biased;
            if (shift <= 0)
                return false;
            exponent = (int)Math.Floor(Math.Log10(magnitude));
            // The estimate may be one off at powers of ten: the 17-digit floor tells.
            for (int attempt = 0; attempt < 3; attempt++)
            {
                int k = Digits17 - 1 - exponent;
                if (k < 0 || k > 22)
                    return false;
                Scale(mantissa, k);
                if (digits17 < Ten16)
                    exponent--;
                else if (digits17 >= Ten17)
                    exponent++;
                else
                {
                    unitsPerUlp = powerAsDouble[k] * BitConverter.Int64BitsToDouble((long)(1023 - shift) << 52);
                    return true;
                }
            }
            return false;
        }

        /// <summary>
        /// The text of the value at precision digits (15, 16 or 17), trailing zeros dropped, with
        /// ".0" when no fraction is left; null when the 17-digit rounding is a tie or the rounded
        /// value leaves fixed notation. far is true when the text is more than three units in the
        /// last place away from the value, so that it cannot read back as the value.
        /// </summary>
        public string Text(int precision, out bool far)
        {
            far = false;
            // The runtime's formats round the correctly rounded 17 digits again, half up, to fewer
            // digits: the same double rounding is done here.
            int half = Compare(remainderHigh, remainderLow, halfHigh, halfLow);
            if (half == 0)
                return null;
            ulong nearest17 = half > 0 ? digits17 + 1 : digits17;
            ulong divisor = smallPowers[Digits17 - precision];
            ulong rounded = nearest17 / divisor;
            if (2 * (nearest17 - rounded * divisor) >= divisor && divisor > 1)
                rounded++;
            double fraction = ((double)remainderHigh * 18446744073709551616.0 + remainderLow)
                * BitConverter.Int64BitsToDouble((long)(1023 - shift) << 52);
            double distance = Math.Abs((double)((long)(rounded * divisor) - (long)digits17) - fraction);
            far = distance > 3 * unitsPerUlp;
            int firstExponent = exponent;
            if (rounded == precisionLimits[precision - 15])
            {
                rounded /= 10;
                firstExponent++;
            }
            // 10^15 and up is written in exponent form by the 15-digit format.
            if (firstExponent >= 15)
                return null;
            return Layout(rounded, precision, firstExponent);
        }

        // Fixed notation of count digits whose first has the given decimal exponent.
        string Layout(ulong value, int count, int firstExponent)
        {
            int last = count;
            while (last > 1 && value % 10 == 0)
            {
                value /= 10;
                last--;
            }
            for (int i = last - 1; i >= 0; i--)
            {
                significant[i] = (char)('0' + (int)(value % 10));
                value /= 10;
            }
            int at = 0;
            if (negative)
                output[at++] = '-';
            if (firstExponent < 0)
            {
                output[at++] = '0';
                output[at++] = '.';
                for (int z = -1; z > firstExponent; z--)
                    output[at++] = '0';
                for (int i = 0; i < last; i++)
                    output[at++] = significant[i];
                return new string(output, 0, at);
            }
            int integerDigits = firstExponent + 1;
            for (int i = 0; i < integerDigits; i++)
                output[at++] = i < last ? significant[i] : '0';
            output[at++] = '.';
            if (integerDigits >= last)
                output[at++] = '0';
            else
            {
                for (int i = integerDigits; i < last; i++)
                    output[at++] = significant[i];
            }
            return new string(output, 0, at);
        }

        // digits17 and the remainder of mantissa * 10^k / 2^shift.
        void Scale(ulong mantissa, int k)
        {
            ulong carry;
            ulong low = MultiplyLow(mantissa, powerLow[k], out carry);
            ulong high = carry + mantissa * powerHigh[k];
            if (shift >= 64)
            {
                int s = shift - 64;
                digits17 = s == 0 ? high : high >> s;
                remainderHigh = s == 0 ? 0 : high & ((1UL << s) - 1);
                remainderLow = low;
                halfHigh = s == 0 ? 0 : 1UL << (s - 1);
                halfLow = s == 0 ? 1UL << 63 : 0;
            }
            else
            {
                digits17 = (high << (64 - shift)) | (low >> shift);
                if ((high >> shift) != 0)
                    digits17 = ulong.MaxValue;
                remainderHigh = 0;
                remainderLow = low & ((1UL << shift) - 1);
                halfHigh = 0;
                halfLow = 1UL << (shift - 1);
            }
        }

        static int Compare(ulong aHigh, ulong aLow, ulong bHigh, ulong bLow)
        {
            if (aHigh != bHigh)
                return aHigh > bHigh ? 1 : -1;
            if (aLow != bLow)
                return aLow > bLow ? 1 : -1;
            return 0;
        }

        // The low 64 bits of a * b, the high 64 in carry.
        static ulong MultiplyLow(ulong a, ulong b, out ulong carry)
        {
            ulong aLow = (uint)a, aHigh = a >> 32, bLow = (uint)b, bHigh = b >> 32;
            ulong lowLow = aLow * bLow;
            ulong highLow = aHigh * bLow;
            ulong lowHigh = aLow * bHigh;
            ulong highHigh = aHigh * bHigh;
            ulong middle = (lowLow >> 32) + (uint)highLow + (uint)lowHigh;
            carry = highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
            return (middle << 32) | (uint)lowLow;
        }
    }
}
