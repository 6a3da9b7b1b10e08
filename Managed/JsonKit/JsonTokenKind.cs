namespace JsonKit
{
    /// <summary>One token handed out by <see cref="JsonTokenReader"/>.</summary>
    public enum JsonTokenKind
    {
        NoToken = 0,
        BeginObject = 1,
        MemberName = 2,
        EndObject = 3,
        BeginArray = 4,
        EndArray = 5,
        IntNumber = 6,
        LongNumber = 7,
        DoubleNumber = 8,
        TextValue = 9,
        BooleanLiteral = 10,
        NullLiteral = 11,
    }
}
