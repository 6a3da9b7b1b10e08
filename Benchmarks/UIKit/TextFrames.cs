// The frames the text benchmark times: glyph cells written into the font texture in one block call
// (as the glyph cache does) against texel by texel, and a label's text laid out into glyph quads
// by the interface font. Each frame reports the managed bytes it allocated.
using System;
using TarnuEngine;
using UIKit;

namespace UIKitBenchmarks
{
    public static class TextFrames
    {
        const int Cells = 64;
        const int CellSize = 20;
        const string LabelText = "The quick brown fox jumps over the lazy dog";

        static Texture2D texture;
        static Color[] cellPixels;
        static UIBitmapFont font;
        static readonly GrowList<Vector3> positions = new GrowList<Vector3>();
        static readonly GrowList<Vector2> uvs = new GrowList<Vector2>();
        static readonly GrowList<Color> colors = new GrowList<Color>();

        public static bool Prepare()
        {
            texture = new Texture2D(512, 512, 1, false);
            cellPixels = new Color[CellSize * CellSize];
            for (int i = 0; i < cellPixels.Length; ++i)
                cellPixels[i] = new Color(1, 1, 1, (i % 7) / 7.0f);
            font = new GameObject("font").AddComponentOfType<UIBitmapFont>();
            font.Size = 20;
            font.FontMaterial = new Material(Shader.Find("Test/Textured"));
            font.RefreshTexture();
            return font.texture != null && FreeTypeFont.FaceReady;
        }

        public static long CellsInOneCall()
        {
            long before = GC.GetTotalMemory(false);
            for (int cell = 0; cell < Cells; ++cell)
                texture.SetPixels(cell % 24 * 21, 512 - cell / 24 * 21 - CellSize, CellSize, CellSize, cellPixels);
            return GC.GetTotalMemory(false) - before;
        }

        public static long CellsTexelByTexel()
        {
            long before = GC.GetTotalMemory(false);
            for (int cell = 0; cell < Cells; ++cell)
            {
                int x0 = cell % 24 * 21, y0 = 512 - cell / 24 * 21 - CellSize;
                for (int row = 0; row < CellSize; ++row)
                    for (int c = 0; c < CellSize; ++c)
                        texture.SetPixel(x0 + c, y0 + row, cellPixels[row * CellSize + c]);
            }
            return GC.GetTotalMemory(false) - before;
        }

        // The label's layout with its glyphs cached: what a changed label costs each frame.
        public static long LabelPrint()
        {
            long before = GC.GetTotalMemory(false);
            positions.Clear();
            uvs.Clear();
            colors.Clear();
            font.Print(LabelText, Color.White, Color.White, Color.White, positions, uvs, colors, true, 1, 600, 0);
            return GC.GetTotalMemory(false) - before;
        }

        public static int LabelVertexCount() { return positions.count; }
    }
}
