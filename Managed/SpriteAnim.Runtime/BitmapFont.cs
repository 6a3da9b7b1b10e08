// A stored bitmap font: one sprite per glyph, the font's metrics and its kerning pairs, as the font
// import tool writes it. Glyphs are found by id through an index built at run time.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    public class BitmapFont : ScriptableObject
    {
        // Stored fields: their order is the asset's data format.
        public FontInfo info = new FontInfo();
        public FontCommon common = new FontCommon();
        public FontPage[] pages = new FontPage[0];
        public FontChar[] chars = new FontChar[0];
        public FontKerning[] kernings = new FontKerning[0];

        // The ids of the chars, in the same order; built by BuildCharIndex.
        [NonSerialized] public int[] charIndex;

        void OnEnable()
        {
            foreach (FontPage page in pages)
                page.textureId = SpriteTextureIdRegistry.Instance.GetId(page.texture);
            BuildCharIndex();
        }

        // The lookup bisects the index, so the chars are first sorted by id (stably: of chars with
        // one id the first is kept, the others are dropped with a warning).
        public void BuildCharIndex()
        {
            if (charIndex != null && charIndex.Length > 0)
                return;
            FontChar[] source = chars ?? new FontChar[0];
            var order = new List<int>(source.Length);
            for (int i = 0; i < source.Length; ++i)
                if (source[i] != null)
                    order.Add(i);
            order.Sort((a, b) => source[a].id != source[b].id ? source[a].id.CompareTo(source[b].id) : a.CompareTo(b));

            var sorted = new List<FontChar>(order.Count);
            foreach (int i in order)
            {
                if (sorted.Count > 0 && sorted[sorted.Count - 1].id == source[i].id)
                {
                    Debug.LogWarningMessage(SpriteAnimConstants.DuplicateFontCharMessage + source[i].id + " (" + name + ")");
                    continue;
                }
                sorted.Add(source[i]);
            }
            chars = sorted.ToArray();
            charIndex = new int[chars.Length];
            for (int i = 0; i < chars.Length; ++i)
                charIndex[i] = chars[i].id;
        }

        // The glyph of the id, or none.
        public FontChar GetChar(ushort id)
        {
            if (charIndex == null || charIndex.Length == 0)
                BuildCharIndex();
            if (charIndex == null || charIndex.Length == 0)
                return null;
            int low = 0, high = charIndex.Length - 1;
            while (low <= high)
            {
                int middle = (low + high) >> 1;
                int found = charIndex[middle];
                if (found == id)
                    return chars[middle];
                if (id < found)
                    high = middle - 1;
                else
                    low = middle + 1;
            }
            return null;
        }

        // The amount of the first pair (first, second); 0 without one, and always 0 after no character.
        public int GetKerning(ushort first, ushort second)
        {
            if (first == 0 || kernings == null)
                return 0;
            foreach (FontKerning pair in kernings)
                if (pair != null && pair.first == first && pair.second == second)
                    return pair.amount;
            return 0;
        }
    }
}
