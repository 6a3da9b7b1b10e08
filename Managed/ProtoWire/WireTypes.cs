namespace ProtoWire
{
    /// <summary>Wire forms of a field; None and ZigZagVarint exist only inside the runtime.</summary>
    public enum WireType
    {
        None = -1,
        Varint = 0,
        Fixed64 = 1,
        LengthDelimited = 2,
        GroupStart = 3,
        GroupEnd = 4,
        Fixed32 = 5,
        /// <summary>A varint holding a zig-zag encoded value; written to the wire as Varint.</summary>
        ZigZagVarint = 8,
    }

    /// <summary>How a whole item is prefixed in a stream of items.</summary>
    public enum LengthPrefixStyle
    {
        None = 0,
        Varint = 1,
        Int32LittleEndian = 2,
        Int32BigEndian = 3,
    }

    /// <summary>
    /// Returned by EnterNested and handed back to LeaveNested: the enclosing block end (or the reserved
    /// prefix index) for a length-delimited item, the negated field number for a group.
    /// </summary>
    public struct SubItemToken
    {
        internal readonly int Value;

        internal SubItemToken(int value) { Value = value; }
    }
}
