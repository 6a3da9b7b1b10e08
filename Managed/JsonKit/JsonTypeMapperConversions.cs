using System;
using System.Globalization;

namespace JsonKit
{
    // The built-in conversions: how values of further platform types are written, and how the
    // values JSON yields (int, long, double, text) become other types, with overflow detection.
    public partial class JsonTypeMapper
    {
        static readonly IFormatProvider Invariant = CultureInfo.InvariantCulture;

        static void RegisterBaseExporters()
        {
            baseExporters[typeof(byte)] = (value, writer) => writer.WriteInt((byte)value);
            baseExporters[typeof(char)] = (value, writer) => writer.WriteText(((char)value).ToString());
            baseExporters[typeof(DateTime)] = (value, writer) => writer.WriteText(((DateTime)value).ToString("G", dateTimeFormat));
            baseExporters[typeof(decimal)] = (value, writer) => writer.WriteDecimal((decimal)value);
            baseExporters[typeof(sbyte)] = (value, writer) => writer.WriteInt((sbyte)value);
            baseExporters[typeof(short)] = (value, writer) => writer.WriteInt((short)value);
            baseExporters[typeof(ushort)] = (value, writer) => writer.WriteInt((ushort)value);
            baseExporters[typeof(uint)] = (value, writer) => writer.WriteUnsignedLong((uint)value);
            baseExporters[typeof(ulong)] = (value, writer) => writer.WriteUnsignedLong((ulong)value);
            baseExporters[typeof(float)] = (value, writer) => writer.WriteDouble(ShortestDouble((float)value));
        }

        // Every numeric target takes a JSON number that fits it, whether it was read as an int, a
        // long or (for the floating and decimal targets) a double.
        static void RegisterBaseImporters()
        {
            Base<int>(typeof(byte), v => Convert.ToByte(v));
            Base<int>(typeof(ulong), v => Convert.ToUInt64(v));
            Base<int>(typeof(sbyte), v => Convert.ToSByte(v));
            Base<int>(typeof(short), v => Convert.ToInt16(v));
            Base<int>(typeof(ushort), v => Convert.ToUInt16(v));
            Base<int>(typeof(uint), v => Convert.ToUInt32(v));
            Base<int>(typeof(float), v => Convert.ToSingle(v));
            Base<int>(typeof(double), v => Convert.ToDouble(v));
            Base<int>(typeof(long), v => Convert.ToInt64(v));
            Base<int>(typeof(decimal), v => Convert.ToDecimal(v));
            Base<double>(typeof(decimal), v => Convert.ToDecimal(v));
            Base<double>(typeof(float), NarrowToSingle);
            Base<long>(typeof(uint), v => Convert.ToUInt32(v));
            Base<long>(typeof(ulong), v => Convert.ToUInt64(v));
            Base<long>(typeof(float), v => Convert.ToSingle(v));
            Base<long>(typeof(double), v => Convert.ToDouble(v));
            Base<long>(typeof(decimal), v => Convert.ToDecimal(v));
            Base<string>(typeof(char), v => Convert.ToChar(v, Invariant));
            Base<string>(typeof(DateTime), v => Convert.ToDateTime(v, dateTimeFormat));
        }

        static void Base<TJson>(Type target, Func<TJson, object> convert)
        {
            AddImporter(baseImporters, typeof(TJson), target, value => convert((TJson)value));
        }

        /// <summary>The double of a float's shortest text, so 0.1f is written as 0.1 and reads back as 0.1f.
        /// Zeros keep their sign.</summary>
        static double ShortestDouble(float value)
        {
            if (float.IsNaN(value) || float.IsInfinity(value) || value == 0.0f)
                return value;
            foreach (string format in new[] { "G7", "G8", "G9" })
            {
                string text = value.ToString(format, Invariant);
                float parsed;
                if (float.TryParse(text, NumberStyles.Float, Invariant, out parsed) && parsed == value)
                    return double.Parse(text, NumberStyles.Float, Invariant);
            }
            return value;
        }

        static object NarrowToSingle(double value)
        {
            float narrowed = (float)value;
            if (float.IsInfinity(narrowed) && !double.IsInfinity(value))
                throw new OverflowException("Value was either too large or too small for a Single.");
            return narrowed;
        }
    }
}
