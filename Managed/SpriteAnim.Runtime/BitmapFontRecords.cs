// The records of a bitmap font, one per block of the font descriptor its import tool reads (info,
// common, page, char, kerning), their attributes in the descriptor's order.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    // The descriptor's info block: how the font was rendered. Kept for reference only.
    [Serializable]
    public class FontInfo
    {
        public string face = "";
        public int size;
        public int bold;
        public int italic;
        public string charset = "";
        public int unicode;
        public int stretchHeight;
        public int smooth;
        public int antialiasing;
        // Top, right, bottom, left.
        public int[] padding = new int[4];
        // Horizontal, vertical.
        public int[] spacing = new int[2];
        public int outline;
    }

    // The descriptor's common block; only the line height is read by the text renderer.
    [Serializable]
    public class FontCommon
    {
        public int lineHeight;
        public int lineBase;
        public int scaleWidth;
        public int scaleHeight;
        public int pages;
        public int packed;
        public int alphaChannel;
        public int redChannel;
        public int greenChannel;
        public int blueChannel;
    }

    // A texture page; its texture id is issued when the font is enabled, so it is not stored.
    [Serializable]
    public class FontPage
    {
        public Texture texture;
        public int id;
        [NonSerialized] public uint textureId;
    }

    // A glyph: its sprite, cut out of its page, and its placement metrics.
    [Serializable]
    public class FontChar
    {
        public Sprite sprite;
        public int id;
        public int x;
        public int y;
        public int width;
        public int height;
        public int xOffset;
        public int yOffset;
        public int xAdvance;
        public int page;
        public int channel;
    }

    [Serializable]
    public class FontKerning
    {
        public int first;
        public int second;
        public int amount;
    }
}
