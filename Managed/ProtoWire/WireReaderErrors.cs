using System;
using System.IO;

namespace ProtoWire
{
    // Errors raised inside a read carry the reader's state: field number, wire type, position, depth.
    public sealed partial class WireReader
    {
        /// <summary>The key under which an exception's data holds the reader's state.</summary>
        public const string ReaderStateKey = "ProtoWire.ReaderState";

        public static Exception AttachPositionInfo(Exception exception, WireReader reader)
        {
            if (exception != null && reader != null && !exception.Data.Contains(ReaderStateKey))
            {
                exception.Data.Add(ReaderStateKey, "field " + reader.fieldNumber + ", wire type " + reader.wireType
                    + ", position " + reader.position + ", depth " + reader.depth);
            }
            return exception;
        }

        public static Exception EndOfDataError(WireReader reader)
        {
            return AttachPositionInfo(new EndOfStreamException("The data ended before the value was complete"), reader);
        }

        public static Exception FormatError(string message, WireReader reader)
        {
            return AttachPositionInfo(new ContractException(message), reader);
        }

        public static Exception WrongWireTypeError(WireReader reader)
        {
            return FormatError("Unexpected wire type for this field", reader);
        }

        public static void UnmappedEnumValueError(WireReader reader, Type enumType, int value)
        {
            throw AttachPositionInfo(new ContractException("No enumeration value of "
                + (enumType == null ? "(unknown enumeration)" : enumType.FullName) + " has the wire value " + value), reader);
        }
    }
}
