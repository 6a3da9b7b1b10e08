// A sprite drawn as a nine-slice panel: the atlas entry's inner rectangle cuts it into four corners
// that keep their pixel size, four edges that stretch along one axis and a middle cell that
// stretches along both. When the widget is smaller than its two borders, the borders keep their
// size and the geometry grows away from the anchored edge.
using TarnuEngine;

namespace UIKit
{
    public class UISlicedImageWidget : UIImageWidget
    {
        // The local scale at the last texture-coordinate refresh: a resize alone refills the cells.
        protected Vector3 lastScale = Vector3.One;
        // The entry's inner rectangle in texture coordinates.
        protected Rect innerUV;
        // The entry's inner rectangle as last applied, in the atlas's own unit.
        protected Rect lastInnerRect;
        [SerializeField] bool fillCenter = true;

        // Grid scratch of the fill (main thread only): column and row edges in unit-box units, and
        // the texture coordinates at those edges.
        static readonly float[] columns = new float[4];
        static readonly float[] rows = new float[4];
        static readonly float[] texColumns = new float[4];
        static readonly float[] texRows = new float[4];

        public bool GetFillCenter() { return fillCenter; }

        public void SetFillCenter(bool value)
        {
            if (fillCenter == value)
                return;
            fillCenter = value;
            Invalidate();
        }

        public Rect GetInnerUV()
        {
            UpdateUVs();
            return innerUV;
        }

        // Takes both rectangles of the entry when either of them or the widget's scale changed.
        public override bool UpdateUVs()
        {
            EnsureSprite();
            Texture texture = GetMainTexture();
            if (texture == null)
                return false;
            SpriteEntry entry = GetSprite();
            if (entry == null)
                return false;
            Vector3 scale = GetCachedTransform().LocalScaleGetter();
            if (entry.inner == lastInnerRect && entry.outer == lastOuterRect && scale == lastScale)
                return false;
            lastInnerRect = entry.inner;
            lastOuterRect = entry.outer;
            lastScale = scale;
            innerUV = entry.inner;
            outerUV = entry.outer;
            UISpriteAtlas atlas = GetAtlas();
            if (atlas != null && atlas.GetCoordinates() == AtlasCoordinates.Pixels)
            {
                int width = texture.WidthGetter(), height = texture.HeightGetter();
                innerUV = UIKitMath.ConvertToTexCoords(innerUV, width, height);
                outerUV = UIKitMath.ConvertToTexCoords(outerUV, width, height);
            }
            changed = true;
            return true;
        }

        // Nine quads column by column (top-left, middle-left, bottom-left, top-centre, ...), eight
        // without the middle cell; one quad for a sprite without borders. A widget without size in
        // either direction draws nothing until it has one: its borders would be infinitely large.
        public override void FillGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors)
        {
            if (outerUV == innerUV)
            {
                base.FillGeometry(positions, uvs, colors);
                return;
            }
            columns[0] = 0.0f; columns[1] = 0.0f; columns[2] = 1.0f; columns[3] = 1.0f;
            rows[0] = 0.0f; rows[1] = 0.0f; rows[2] = -1.0f; rows[3] = -1.0f;
            for (int i = 0; i < 4; ++i)
                texColumns[i] = texRows[i] = 0.0f;
            Texture texture = GetMainTexture();
            if (texture != null && !PlaceGrid(texture))
                return;
            Color color = GetColor();
            for (int c = 0; c < 3; ++c)
            {
                for (int r = 0; r < 3; ++r)
                {
                    if (!fillCenter && c == 1 && r == 1)
                        continue;
                    positions.Add(new Vector3(columns[c + 1], rows[r], 0.0f));
                    positions.Add(new Vector3(columns[c + 1], rows[r + 1], 0.0f));
                    positions.Add(new Vector3(columns[c], rows[r + 1], 0.0f));
                    positions.Add(new Vector3(columns[c], rows[r], 0.0f));
                    uvs.Add(new Vector2(texColumns[c + 1], texRows[r]));
                    uvs.Add(new Vector2(texColumns[c + 1], texRows[r + 1]));
                    uvs.Add(new Vector2(texColumns[c], texRows[r + 1]));
                    uvs.Add(new Vector2(texColumns[c], texRows[r]));
                    colors.Add(color);
                    colors.Add(color);
                    colors.Add(color);
                    colors.Add(color);
                }
            }
        }

        // Even whole-unit width and height (halves to the even neighbour), whole-unit position.
        public override void SnapToPixels()
        {
            Vector3 scale = GetCachedTransform().LocalScaleGetter();
            PlaceOnWholeUnits(2.0f * Mathf.Round(scale.x * 0.5f), 2.0f * Mathf.Round(scale.y * 0.5f));
        }

        // Rounds the local position to whole units and sets the size (z 1).
        protected void PlaceOnWholeUnits(float width, float height)
        {
            Transform placed = GetCachedTransform();
            Vector3 position = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(Mathf.Round(position.x), Mathf.Round(position.y), Mathf.Round(position.z)));
            placed.LocalScaleSetter(new Vector3(width, height, 1.0f));
        }

        // The grid edges from the borders' pixel sizes at the widget's scale; false while the scale
        // has no positive width or height.
        bool PlaceGrid(Texture texture)
        {
            Vector3 scale = GetCachedTransform().LocalScaleGetter();
            if (!(scale.x > 0.0f) || !(scale.y > 0.0f))
                return false;
            Rect inner = innerUV, outer = outerUV;
            float left = inner.XGetter() - outer.XGetter();
            float right = outer.MaxXGetter() - inner.MaxXGetter();
            float top = inner.MaxYGetter() - outer.MaxYGetter();
            float bottom = outer.YGetter() - inner.YGetter();
            float perPixelX = scale.x / texture.WidthGetter();
            float perPixelY = scale.y / texture.HeightGetter();
            float l = left / perPixelX, r = right / perPixelX;
            float t = top / perPixelY, b = bottom / perPixelY;

            bool rightColumn = (int)GetAnchorPoint() % 3 == 2;
            float shiftX = rightColumn ? Mathf.Min(0.0f, 1.0f - (l + r)) : 0.0f;
            columns[0] = shiftX;
            columns[1] = shiftX + l;
            columns[2] = shiftX + Mathf.Max(l, 1.0f - r);
            columns[3] = shiftX + Mathf.Max(l + r, 1.0f);

            bool bottomRow = (int)GetAnchorPoint() / 3 == 2;
            float shiftY = bottomRow ? Mathf.Max(0.0f, -1.0f - (b + t)) : 0.0f;
            rows[0] = shiftY;
            rows[1] = shiftY + t;
            rows[2] = shiftY + Mathf.Min(t, -1.0f - b);
            rows[3] = shiftY + Mathf.Min(t + b, -1.0f);

            texColumns[0] = outer.XGetter();
            texColumns[1] = inner.XGetter();
            texColumns[2] = inner.MaxXGetter();
            texColumns[3] = outer.MaxXGetter();
            texRows[0] = outer.MaxYGetter();
            texRows[1] = inner.MaxYGetter();
            texRows[2] = inner.YGetter();
            texRows[3] = outer.YGetter();
            return true;
        }
    }
}
