// A named list of engine objects (in use: the sprite kit's sprites) kept as an asset in a bundle,
// whose items stand in for another set's items by position (SpriteSetSwap). Every change makes a
// new items array, so a caller holding the old one keeps what it saw.
using System;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace GameScripts.Sprites
{
    public class SpriteSetAsset : ScriptableObject
    {
        public Object[] items;

        public void Add(Object item)
        {
            int count = items != null ? items.Length : 0;
            var grown = new Object[count + 1];
            if (count > 0)
                Array.Copy(items, grown, count);
            grown[count] = item;
            items = grown;
        }

        // The items as sprites by position; an item that is no sprite matches nothing.
        public Sprite[] GetSprites()
        {
            if (items == null)
                return new Sprite[0];
            var sprites = new Sprite[items.Length];
            for (int i = 0; i < items.Length; i++)
                sprites[i] = items[i] as Sprite;
            return sprites;
        }

        public bool Contains(Object item) { return IndexOf(item) >= 0; }

        public Object FindByName(string itemName)
        {
            if (items == null)
                return null;
            foreach (Object item in items)
                if (item != null && item.name == itemName)
                    return item;
            return null;
        }

        // Without the first item equal to the object; the same items in a new array when none is.
        public void Remove(Object item)
        {
            if (items == null || items.Length == 0)
                return;
            int at = IndexOf(item);
            var kept = new Object[at < 0 ? items.Length : items.Length - 1];
            for (int i = 0, k = 0; i < items.Length; i++)
                if (i != at)
                    kept[k++] = items[i];
            items = kept;
        }

        int IndexOf(Object item)
        {
            if (items == null)
                return -1;
            for (int i = 0; i < items.Length; i++)
                if (items[i] == item)
                    return i;
            return -1;
        }
    }
}
