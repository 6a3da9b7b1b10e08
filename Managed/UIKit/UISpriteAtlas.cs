// One texture atlas: the material whose main texture holds the images, and the named sprites in it.
// An atlas with a replacement forwards every query and change to the end of its replacement chain,
// so widgets naming it can be switched to another atlas by changing one field.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UISpriteAtlas : MonoBehaviour
    {
        [SerializeField] UISpriteAtlas replacement;
        [SerializeField] List<SpriteEntry> sprites = new List<SpriteEntry>();
        [SerializeField] Material material;
        [SerializeField] AtlasCoordinates coordinates = AtlasCoordinates.Pixels;

        // Longer replacement chains are taken for a chain that comes back on itself, which only
        // content can form (SetReplacement refuses one).
        const int LongestChain = 64;

        // The atlas that answers for this one: the last of the replacement chain, or this atlas itself
        // (reported) when the chain comes back on itself.
        UISpriteAtlas Effective()
        {
            UISpriteAtlas last = this;
            for (int steps = 0; last.replacement != null; ++steps)
            {
                if (steps == LongestChain)
                {
                    Debug.LogErrorWithContext("The atlas's replacements lead back to an atlas already on the chain", this);
                    return this;
                }
                last = last.replacement;
            }
            return last;
        }

        public List<SpriteEntry> GetSpriteList() { return Effective().sprites; }

        public void SetSpriteList(List<SpriteEntry> list) { Effective().sprites = list; }

        public Material GetMaterial() { return Effective().material; }

        public void SetMaterial(Material value)
        {
            UISpriteAtlas target = Effective();
            if (target.material == null)
            {
                target.material = value;
                return;
            }
            target.MarkAsDirty();
            target.material = value;
            target.MarkAsDirty();
        }

        // GetCoordinateMode.
        public AtlasCoordinates GetCoordinates() { return Effective().coordinates; }

        // Converts every sprite rectangle to the new unit with the atlas texture's size; paddings are
        // fractions and stay.
        public void SetCoordinates(AtlasCoordinates mode)
        {
            UISpriteAtlas target = Effective();
            if (target.coordinates == mode)
                return;
            Texture texture = target.material != null ? target.material.MainTextureGetter() : null;
            if (texture == null)
            {
                Debug.LogErrorWithContext("The atlas's coordinates cannot change without a material texture", this);
                return;
            }
            target.coordinates = mode;
            int width = texture.WidthGetter(), height = texture.HeightGetter();
            foreach (SpriteEntry entry in target.sprites)
            {
                if (mode == AtlasCoordinates.TexCoords)
                {
                    entry.outer = UIKitMath.ConvertToTexCoords(entry.outer, width, height);
                    entry.inner = UIKitMath.ConvertToTexCoords(entry.inner, width, height);
                }
                else
                {
                    entry.outer = UIKitMath.ConvertToPixels(entry.outer, width, height, true);
                    entry.inner = UIKitMath.ConvertToPixels(entry.inner, width, height, true);
                }
            }
        }

        // The first sprite of the name (ordinal comparison); none for an unknown name.
        public SpriteEntry GetSprite(string name)
        {
            UISpriteAtlas target = Effective();
            if (string.IsNullOrEmpty(name))
            {
                Debug.LogWarningWithContext("A sprite was asked for without a name", this);
                return null;
            }
            foreach (SpriteEntry entry in target.sprites)
                if (!string.IsNullOrEmpty(entry.name) && string.Equals(entry.name, name, System.StringComparison.Ordinal))
                    return entry;
            return null;
        }

        public List<string> GetSpriteNames()
        {
            var names = new List<string>();
            foreach (SpriteEntry entry in Effective().sprites)
                if (!string.IsNullOrEmpty(entry.name))
                    names.Add(entry.name);
            return names;
        }

        // The main texture of the replacement's own material when there is a replacement (not
        // followed further), else of this atlas's material.
        public Texture GetTexture()
        {
            Material source = replacement != null ? replacement.material : material;
            return source != null ? source.MainTextureGetter() : null;
        }

        public UISpriteAtlas GetReplacement() { return replacement; }

        // Refuses a replacement whose chain leads back to this atlas, which would forward forever.
        public void SetReplacement(UISpriteAtlas value)
        {
            if (replacement == value)
                return;
            if (value != null && value.References(this))
            {
                Debug.LogErrorWithContext("An atlas cannot be replaced by an atlas that leads back to it", this);
                return;
            }
            if (replacement != null)
                MarkAsDirty();
            replacement = value;
            MarkAsDirty();
        }

        // Whether the atlas is this one or on this one's replacement chain.
        public bool References(UISpriteAtlas atlas)
        {
            if (atlas == null)
                return false;
            UISpriteAtlas step = this;
            for (int steps = 0; step != null && steps <= LongestChain; ++steps, step = step.replacement)
                if (step == atlas)
                    return true;
            return false;
        }

        public static bool CheckIfRelated(UISpriteAtlas a, UISpriteAtlas b)
        {
            if (a == null || b == null)
                return false;
            return a == b || a.References(b) || b.References(a);
        }

        // Makes every widget in the scene whose atlas is related to this one name this atlas afresh,
        // so it looks its sprites up again, and every text widget take its font afresh.
        public void MarkAsDirty()
        {
            foreach (Object found in FindSceneObjectsOfType(typeof(UIWidget)))
            {
                var label = found as UITextWidget;
                if (label != null)
                {
                    UIBitmapFont font = label.GetFont();
                    if (font != null)
                    {
                        label.SetFont(null);
                        label.SetFont(font);
                    }
                    continue;
                }
                var user = found as IUsesSpriteAtlas;
                if (user == null || !CheckIfRelated(this, user.GetAtlas()))
                    continue;
                user.SetAtlas(null);
                user.SetAtlas(this);
            }
        }
    }
}
