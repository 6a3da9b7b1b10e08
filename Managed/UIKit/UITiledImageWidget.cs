// Fills the widget with copies of its sprite's inner region side by side, row by row from the
// top-left; the copies at the right and bottom edges are cut and show the matching part of the
// region rather than a squeezed whole.
using TarnuEngine;

namespace UIKit
{
    public class UITiledImageWidget : UISlicedImageWidget
    {
        // A copy covers at least this fraction of the widget along each axis, so at most a hundred
        // copies are drawn in either direction.
        const float SmallestTile = 0.01f;
        const int MostCopies = 100;

        public override void FillGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors)
        {
            Material material = GetMaterial();
            Texture texture = material != null ? material.MainTextureGetter() : null;
            if (texture == null)
                return;
            int width = texture.WidthGetter(), height = texture.HeightGetter();
            UISpriteAtlas atlas = GetAtlas();
            Rect region = atlas != null && atlas.GetCoordinates() == AtlasCoordinates.TexCoords
                ? UIKitMath.ConvertToPixels(lastInnerRect, width, height, true)
                : lastInnerRect;
            Vector3 scale = GetCachedTransform().LocalScaleGetter();
            float tileW = Mathf.Abs(region.WidthGetter() / scale.x);
            float tileH = Mathf.Abs(region.HeightGetter() / scale.y);
            // Each axis is clamped on its own, so the other keeps its copies' true size; written so
            // that an undefined size (an empty region on a widget without size) is clamped too.
            bool narrow = !(tileW >= SmallestTile), flat = !(tileH >= SmallestTile);
            if (narrow || flat)
            {
                Debug.LogWarningWithContext("The tiled image's region is smaller than a hundredth of the widget " +
                                            UIKitTools.GetHierarchyPath(GameObjectGetter()), this);
                tileW = narrow ? SmallestTile : tileW;
                tileH = flat ? SmallestTile : tileH;
            }

            // Texture fractions of the region, measured from the top-left of the texture.
            float a0 = region.XGetter() / width, a1 = region.MaxXGetter() / width;
            float b0 = region.YGetter() / height, b1 = region.MaxYGetter() / height;
            Color color = GetColor();
            for (int row = 0; row < MostCopies; ++row)
            {
                float y = row * tileH;
                if (y >= 1.0f)
                    break;
                float y2 = y + tileH;
                float bRow = b1;
                if (y2 > 1.0f)
                {
                    bRow = b0 + (b1 - b0) * (1.0f - y) / (y2 - y);
                    y2 = 1.0f;
                }
                for (int column = 0; column < MostCopies; ++column)
                {
                    float x = column * tileW;
                    if (x >= 1.0f)
                        break;
                    float x2 = x + tileW;
                    float aCell = a1;
                    if (x2 > 1.0f)
                    {
                        aCell = a0 + (a1 - a0) * (1.0f - x) / (x2 - x);
                        x2 = 1.0f;
                    }
                    positions.Add(new Vector3(x2, -y, 0.0f));
                    positions.Add(new Vector3(x2, -y2, 0.0f));
                    positions.Add(new Vector3(x, -y2, 0.0f));
                    positions.Add(new Vector3(x, -y, 0.0f));
                    uvs.Add(new Vector2(aCell, 1.0f - b0));
                    uvs.Add(new Vector2(aCell, 1.0f - bRow));
                    uvs.Add(new Vector2(a0, 1.0f - bRow));
                    uvs.Add(new Vector2(a0, 1.0f - b0));
                    colors.Add(color);
                    colors.Add(color);
                    colors.Add(color);
                    colors.Add(color);
                }
            }
        }

        // Whole-unit position and size (halves to the even neighbour).
        public override void SnapToPixels()
        {
            Vector3 scale = GetCachedTransform().LocalScaleGetter();
            PlaceOnWholeUnits(Mathf.Round(scale.x), Mathf.Round(scale.y));
        }
    }
}
