// A widget that draws one named sprite of an atlas as a textured quad. It keeps the name, the atlas
// entry the name resolved to, and the entry's outer rectangle in texture coordinates; a name or
// atlas change looks the entry up again, and the coordinates are recomputed only when the entry's
// rectangle changed.
using TarnuEngine;

namespace UIKit
{
    public class UIImageWidget : UIWidget, IUsesSpriteAtlas
    {
        string lastSpriteName = "";
        SpriteEntry sprite;
        [SerializeField] string spriteName;
        [SerializeField] UISpriteAtlas atlas;
        // While false, sprite is treated as empty.
        bool spriteResolved;
        // The entry's outer rectangle in texture coordinates (0..1, origin bottom left).
        protected Rect outerUV;
        // The entry's outer rectangle as last applied, in the atlas's own unit.
        protected Rect lastOuterRect;

        public string GetSpriteName() { return spriteName; }

        public void SetSpriteName(string name)
        {
            if (string.IsNullOrEmpty(name))
            {
                if (string.IsNullOrEmpty(spriteName))
                    return;
                spriteName = "";
                sprite = null;
                spriteResolved = true;
                changed = true;
                return;
            }
            if (string.Equals(name, spriteName, System.StringComparison.Ordinal))
                return;
            spriteName = name;
            sprite = atlas != null ? atlas.GetSprite(spriteName) : null;
            spriteResolved = true;
            changed = true;
            if (sprite != null)
                UpdateUVs();
        }

        public UISpriteAtlas GetAtlas() { return atlas; }

        // A new atlas brings its material and, for a widget without a name, its first sprite; the
        // name is then looked up in the new atlas.
        public void SetAtlas(UISpriteAtlas value)
        {
            if (atlas == value)
                return;
            atlas = value;
            SetMaterial(value != null ? value.GetMaterial() : null);
            if (string.IsNullOrEmpty(spriteName) && value != null)
            {
                var sprites = value.GetSpriteList();
                if (sprites != null && sprites.Count > 0)
                {
                    sprite = sprites[0];
                    spriteResolved = true;
                    spriteName = sprite.name;
                }
            }
            if (string.IsNullOrEmpty(spriteName))
                return;
            string name = spriteName;
            spriteName = "";
            SetSpriteName(name);
            changed = true;
            lastOuterRect = new Rect(0.0f, 0.0f, 0.0f, 0.0f);
            UpdateUVs();
        }

        public SpriteEntry GetSprite()
        {
            if (!spriteResolved)
                sprite = null;
            return sprite;
        }

        public void SetSprite(SpriteEntry entry)
        {
            sprite = entry;
            spriteResolved = true;
        }

        // Takes the atlas's material when the widget has none, and looks the entry up when none is
        // resolved.
        public void EnsureSprite()
        {
            if (atlas == null)
                return;
            if (GetMaterial() == null)
                SetMaterial(atlas.GetMaterial());
            if (GetSprite() == null)
                LookUpSprite();
        }

        public Rect GetOuterUV()
        {
            UpdateUVs();
            return outerUV;
        }

        // Refreshes the texture coordinates from the entry; true when they changed. Nothing is taken
        // while the material has no main texture.
        public virtual bool UpdateUVs()
        {
            EnsureSprite();
            SpriteEntry entry = GetSprite();
            if (entry == null)
                return false;
            Rect outer = entry.outer;
            if (outer.XGetter() == lastOuterRect.XGetter() && outer.YGetter() == lastOuterRect.YGetter() &&
                outer.WidthGetter() == lastOuterRect.WidthGetter() && outer.HeightGetter() == lastOuterRect.HeightGetter())
                return false;
            Texture texture = GetMainTexture();
            if (texture == null)
                return false;
            lastOuterRect = outer;
            outerUV = atlas.GetCoordinates() == AtlasCoordinates.Pixels
                ? UIKitMath.ConvertToTexCoords(outer, texture.WidthGetter(), texture.HeightGetter())
                : outer;
            changed = true;
            return true;
        }

        public override void OnWidgetStart()
        {
            if (atlas != null)
                UpdateUVs();
        }

        public override bool OnWidgetUpdate()
        {
            if (!string.Equals(lastSpriteName, spriteName, System.StringComparison.Ordinal))
            {
                sprite = null;
                changed = true;
                lastSpriteName = spriteName;
                UpdateUVs();
                return true;
            }
            UpdateUVs();
            return false;
        }

        // One quad over the unit box, corners top-right, bottom-right, bottom-left, top-left.
        public override void FillGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors)
        {
            float xMin = outerUV.XGetter(), yMin = outerUV.YGetter();
            float xMax = xMin + outerUV.WidthGetter(), yMax = yMin + outerUV.HeightGetter();
            positions.Add(new Vector3(1.0f, 0.0f, 0.0f));
            positions.Add(new Vector3(1.0f, -1.0f, 0.0f));
            positions.Add(new Vector3(0.0f, -1.0f, 0.0f));
            positions.Add(new Vector3(0.0f, 0.0f, 0.0f));
            uvs.Add(new Vector2(xMax, yMax));
            uvs.Add(new Vector2(xMax, yMin));
            uvs.Add(new Vector2(xMin, yMin));
            uvs.Add(new Vector2(xMin, yMax));
            Color color = GetColor();
            for (int i = 0; i < 4; ++i)
                colors.Add(color);
        }

        // The anchor's offset with the sprite's trimmed margins taken into the box.
        public override Vector2 GetPivotOffset()
        {
            if (GetSprite() == null && atlas != null && !string.IsNullOrEmpty(spriteName))
                LookUpSprite();
            SpriteEntry entry = GetSprite();
            if (entry == null)
                return Vector2.Zero;
            float left = entry.paddingLeft, right = entry.paddingRight, top = entry.paddingTop, bottom = entry.paddingBottom;
            int column = (int)GetAnchorPoint() % 3;
            int row = (int)GetAnchorPoint() / 3;
            float x = column == 1 ? (-1.0f - right + left) * 0.5f : column == 2 ? -1.0f - right : left;
            float y = row == 1 ? (1.0f + bottom - top) * 0.5f : row == 2 ? 1.0f + bottom : -top;
            return new Vector2(x, y);
        }

        // Looks the current name up again, so the entry follows the atlas's present content. A
        // material set on the widget (a texture drawn in the atlas sprite's place) is kept; the
        // atlas's is taken only when none is set.
        public override void RefreshImageSprite()
        {
            if ((Application.isEditor && !Application.isPlaying) || atlas == null)
                return;
            string name = spriteName;
            SetSpriteName("");
            SetSpriteName(name);
            EnsureSprite();
        }

        void LookUpSprite()
        {
            sprite = string.IsNullOrEmpty(spriteName) ? null : atlas.GetSprite(spriteName);
            spriteResolved = true;
        }
    }
}
