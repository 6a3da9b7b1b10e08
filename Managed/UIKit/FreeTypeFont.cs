// Glyphs rendered at run time by FreeType from the interface font shipped beside the data: a cache
// of one glyph record per character code, each glyph drawn into a cell of a shared alpha texture;
// when the texture is full the least recently used glyph gives up its cell. The native face is
// shared by every instance, so each sets its own size before it renders.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using TarnuEngine;

namespace UIKit
{
    public class FreeTypeFont
    {
        // The record the native renderer fills; 28 bytes, no padding.
        [StructLayout(LayoutKind.Sequential)]
        public struct WordInfo
        {
            public int width;
            public int rows;
            public int reserved0;
            public int reserved1;
            public float left;
            public float top;
            public int advance;
        }

        // The font file's name in the application folder.
        public const string FontResourceName = "InterfaceFont.ttf";
        // One rendered glyph: a line of BufferStride bytes per glyph column, its rows top to bottom.
        public const int BufferStride = 64;
        const int BufferLength = BufferStride * BufferStride;

        [DllImport("__Internal")] static extern int InitFreeType();
        [DllImport("__Internal")] static extern int InitFontFace(string name);
        [DllImport("__Internal")] static extern int SetFontSize(int width, int height);
        [DllImport("__Internal")] static extern int RenderGraph(int charCode, int stride, byte[] buffer, int bufferLength, ref WordInfo info);

        static bool faceReady;

        readonly byte[] glyphBuffer = new byte[BufferLength];
        readonly LinkedList<WordData> useList = new LinkedList<WordData>();
        readonly Dictionary<int, WordData> glyphs = new Dictionary<int, WordData>(64);
        WordInfo info;
        bool textureDirty;
        int fontSize;
        Color glyphColor = new Color(1.0f, 1.0f, 1.0f, 0.0f);
        // Kept for the font's users; rendering does not read it.
        int storedValue;
        // One cell's texels, bottom row first, written in one call.
        Color[] cellPixels;

        // FreeType and the face are open (process-wide).
        public static bool FaceReady { get { return faceReady; } }

        public int FontSize { get { return fontSize; } }

        public int StoredValue
        {
            get { return storedValue; }
            set { storedValue = value; }
        }

        // Opens FreeType and the face on the first successful call; a failed face is tried again by
        // the next call, which keeps reporting the failure until it opens.
        public bool Init(int size)
        {
            if (!faceReady)
            {
                if (InitFreeType() != 0)
                    return false;
                fontSize = size;
                if (InitFontFace(FontResourceName) != 0)
                    return false;
                faceReady = true;
            }
            fontSize = size;
            return true;
        }

        // The cached glyph of the code, rendered into a cell of the texture when it has none. A glyph
        // that cannot be rendered is cached empty: no texels and no advance.
        public WordData GetWord(int charCode, Texture2D texture, GlyphGrid grid)
        {
            WordData entry;
            if (!glyphs.TryGetValue(charCode, out entry))
            {
                entry = new WordData();
                glyphs[charCode] = entry;
                if (Render(charCode))
                {
                    entry.left = info.left;
                    entry.top = info.top;
                    entry.width = Math.Min(Math.Max(info.width, 0), Math.Min(BufferStride, grid.CellWidth));
                    entry.rows = Math.Min(Math.Max(info.rows, 0), Math.Min(BufferStride - 1, grid.CellHeight));
                    entry.advance = info.advance;
                }
                entry.inTexture = true;
                DrawWord(entry, texture, grid);
                entry.node = new LinkedListNode<WordData>(entry);
                useList.AddLast(entry.node);
            }
            else if (!entry.inTexture)
            {
                entry.inTexture = true;
                if (!Render(charCode))
                {
                    entry.width = 0;
                    entry.rows = 0;
                    entry.advance = 0;
                }
                DrawWord(entry, texture, grid);
                useList.AddLast(entry.node);
            }
            else
            {
                useList.Remove(entry.node);
                useList.AddLast(entry.node);
            }
            entry.lastUsedFrame = Time.frameCount;
            return entry;
        }

        public void TouchWord(int charCode)
        {
            WordData entry;
            if (!glyphs.TryGetValue(charCode, out entry) || !entry.inTexture)
                return;
            useList.Remove(entry.node);
            useList.AddLast(entry.node);
        }

        public bool TryGetWord(int charCode, out WordData entry) { return glyphs.TryGetValue(charCode, out entry); }

        // Uploads the texture once after a batch of requests drew into it.
        public void ApplyIfDirty(Texture2D texture)
        {
            if (!textureDirty || texture == null)
                return;
            texture.Apply(true, false);
            textureDirty = false;
        }

        // Every glyph leaves the texture and the use list; the records keep their metrics.
        public void ClearCache()
        {
            foreach (WordData entry in useList)
                entry.inTexture = false;
            useList.Clear();
        }

        // The glyph into glyphBuffer and info; false (and an empty glyph) when FreeType fails.
        bool Render(int charCode)
        {
            SetFontSize(fontSize, fontSize);
            if (RenderGraph(charCode, BufferStride, glyphBuffer, BufferLength, ref info) == 0)
                return true;
            Array.Clear(glyphBuffer, 0, BufferLength);
            return false;
        }

        // Takes a free cell, or the least recently used glyph's, and writes the whole cell: the glyph's
        // coverage in its box, clear texels around it. The glyph's top row lands on the cell's
        // highest texel row.
        void DrawWord(WordData entry, Texture2D texture, GlyphGrid grid)
        {
            if (grid.IsFull() && useList.Count > 0)
            {
                WordData evicted = useList.First.Value;
                evicted.inTexture = false;
                useList.RemoveFirst();
                entry.cellX = evicted.cellX;
                entry.cellY = evicted.cellY;
            }
            else
            {
                // A full grid without glyphs in it was emptied by ClearCache alone.
                if (grid.IsFull())
                    grid.Reset();
                grid.NextCell(0.0f, 0.0f, out entry.cellX, out entry.cellY);
            }
            int cellWidth = grid.CellWidth;
            int cellHeight = grid.CellHeight;
            if (cellPixels == null || cellPixels.Length != cellWidth * cellHeight)
                cellPixels = new Color[cellWidth * cellHeight];
            for (int row = 0; row < cellHeight; ++row)
            {
                // Block rows run bottom up: glyph row r is block row cellHeight - 1 - r.
                int r = cellHeight - 1 - row;
                for (int c = 0; c < cellWidth; ++c)
                {
                    glyphColor.a = c < entry.width && r < entry.rows ? glyphBuffer[c * BufferStride + r] / 255.0f : 0.0f;
                    cellPixels[row * cellWidth + c] = glyphColor;
                }
            }
            texture.SetPixels(entry.cellX, texture.HeightGetter() - entry.cellY - cellHeight, cellWidth, cellHeight, cellPixels);
            textureDirty = true;
        }
    }
}
