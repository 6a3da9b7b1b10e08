// A layout parameter that a script passes to change an item's size limits or stretch.
namespace TarnuEngine
{
    /// <summary>One layout parameter of an automatic control: an exact, minimum or maximum size, a stretch weight or a gap.</summary>
    public sealed class GUILayoutParam
    {
        /// <summary>What a layout parameter sets.</summary>
        public enum Kind
        {
            /// <summary>Exact width: minimum and maximum width the value, no horizontal stretch.</summary>
            ExactWidth = 0,
            /// <summary>Exact height: minimum and maximum height the value, no vertical stretch.</summary>
            ExactHeight = 1,
            /// <summary>Minimum width.</summary>
            WidthAtLeast = 2,
            /// <summary>Maximum width; no horizontal stretch.</summary>
            WidthAtMost = 3,
            /// <summary>Minimum height.</summary>
            HeightAtLeast = 4,
            /// <summary>Maximum height; no vertical stretch.</summary>
            HeightAtMost = 5,
            /// <summary>Horizontal stretch weight (an int).</summary>
            StretchX = 6,
            /// <summary>Vertical stretch weight (an int).</summary>
            StretchY = 7,
            /// <summary>Extra space between a box's items (an int).</summary>
            Gap = 13
        }

        // A float for the size kinds, an int for the stretch kinds and the gap.
        internal object value;
        internal Kind kind;

        /// <summary>A parameter of the kind with its value: a float for sizes, an int for stretch weights and gaps.</summary>
        public GUILayoutParam(Kind kind, object value)
        {
            this.value = value;
            this.kind = kind;
        }
    }
}
