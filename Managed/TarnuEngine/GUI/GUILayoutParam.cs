// A layout parameter that a script passes to change an item's size limits or stretch.
namespace TarnuEngine
{
    public sealed class GUILayoutParam
    {
        public enum Kind
        {
            ExactWidth = 0,
            ExactHeight = 1,
            WidthAtLeast = 2,
            WidthAtMost = 3,
            HeightAtLeast = 4,
            HeightAtMost = 5,
            StretchX = 6,
            StretchY = 7,
            Gap = 13
        }

        // A float for the size kinds, an int for the stretch kinds and the gap.
        internal object value;
        internal Kind kind;

        public GUILayoutParam(Kind kind, object value)
        {
            this.value = value;
            this.kind = kind;
        }
    }
}
