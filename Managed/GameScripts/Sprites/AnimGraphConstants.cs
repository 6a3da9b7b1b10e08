// The fixed texts and numbers that the animation graphs, their runtime nodes and the configuration
// tables share: the graph data and the tables are written with the same values.
namespace GameScripts.Sprites
{
    public static class AnimGraphConstants
    {
        // A node's link under this key is its default link; a pending event of this text means none.
        public const string NoEvent = "default";
        // A clip path, attach node or sprite set name of this text names nothing.
        public const string NoneMarker = "none";
        // The actor animation table's effect columns are the node's key column followed by these.
        public static readonly string[] EffectColumnSuffixes = { "Effect1", "Effect2", "Effect3" };
        public static readonly int[] EffectDepthOffsets = { -1, -2, -3 };
        // The scrambling swaps the first length / ScrambleDivisor bytes with their mirror.
        public const int ScrambleDivisor = 3;

        public const string NullEventMessage = "An animation event without a name was asked for";
        public const string LinkLookupFailedText = "The animation link lookup failed (";
        public const string LinkLookupEventText = ") for the event ";
        public const string LinkCycleMessage = "The default links from a non-playable animation node end without a link or go round in a cycle; dropped: the event ";
        public const string BadEffectCellMessage = "The actor animation table's effect cell is no effect id, the effect is skipped: column ";
    }
}
