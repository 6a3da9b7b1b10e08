// A picture that is not part of an atlas: the whole main texture of the widget's material drawn as
// one quad.
using TarnuEngine;

namespace UIKit
{
    public class UITextureWidget : UIWidget
    {
        public override void FillGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors)
        {
            positions.Add(new Vector3(1.0f, 0.0f, 0.0f));
            positions.Add(new Vector3(1.0f, -1.0f, 0.0f));
            positions.Add(new Vector3(0.0f, -1.0f, 0.0f));
            positions.Add(new Vector3(0.0f, 0.0f, 0.0f));
            uvs.Add(new Vector2(1.0f, 1.0f));
            uvs.Add(new Vector2(1.0f, 0.0f));
            uvs.Add(new Vector2(0.0f, 0.0f));
            uvs.Add(new Vector2(0.0f, 1.0f));
            Color color = GetColor();
            for (int i = 0; i < 4; ++i)
                colors.Add(color);
        }

        // One unit per texel, then the base snapping.
        public override void SnapToPixels()
        {
            Texture texture = GetMainTexture();
            if (texture != null)
                GetCachedTransform().LocalScaleSetter(new Vector3(texture.WidthGetter(), texture.HeightGetter(), 1.0f));
            base.SnapToPixels();
        }
    }
}
