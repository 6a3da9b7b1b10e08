namespace JsonKit
{
    /// <summary>What a <see cref="JsonValue"/> holds. The codes are part of the contract.</summary>
    public enum JsonKind
    {
        None = 0,
        Object = 1,
        Array = 2,
        String = 3,
        Int = 4,
        Long = 5,
        Double = 6,
        Boolean = 7,
    }
}
