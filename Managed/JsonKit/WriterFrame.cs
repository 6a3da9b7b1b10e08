namespace JsonKit
{
    /// <summary>The writer's record of one open container (or of the root).</summary>
    sealed class WriterFrame
    {
        public int ItemCount;
        public bool IsArray;
        public bool IsObject;
        public bool AwaitingValue;
        public int NameWidth;
    }
}
