// The game's colour list that the frame animations tint with: entry 0 the plain (white) tint, the
// entries above it the item quality colours of the same index.
using GameScripts.GameData.Items;
using TarnuEngine;

namespace GameScripts.GameState
{
    public class ColorTable
    {
        public static readonly Color DefaultColor = new Color(1f, 1f, 1f, 1f);

        public readonly Color[] colors;

        public ColorTable(Color[] colors) { this.colors = colors ?? new Color[0]; }

        public static ColorTable Standard()
        {
            var list = (Color[])ClientItemSeed.qualityColors.Clone();
            list[0] = DefaultColor;
            return new ColorTable(list);
        }

        // The default colour for no table or an index outside the list.
        public static Color GetColor(ColorTable table, int index)
        {
            return table != null && index >= 0 && index < table.colors.Length ? table.colors[index] : DefaultColor;
        }
    }
}
