// One key of a component: the sprite shown from this frame on, its 2D transform, shear, colour and
// layer, and a sub-clip that plays inside the component from here.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    [Serializable]
    public class SpriteAnimationKeyFrame
    {
        public Sprite sprite;
        public SpriteAnimationClip subClip;
        public int frame;
        // The key's authoring duration hint, carried along by copies.
        public float duration;
        public bool hasSprite;
        public Vector2 position;
        public float rotation;
        public Vector2 scale = new Vector2(1.0f, 1.0f);
        public Vector2 shear;
        public Color color = new Color(1.0f, 1.0f, 1.0f, 1.0f);
        public int layer;
        public int subClipStartFrame;
        public float subClipSpeed = 1.0f;
        public bool subClipActive;

        public SpriteAnimationKeyFrame() {}

        // Copies all but the layer, the sub-clip start frame and the sub-clip speed.
        public SpriteAnimationKeyFrame(SpriteAnimationKeyFrame source) { CopyFrom(source); }

        public void CopyFrom(SpriteAnimationKeyFrame source)
        {
            sprite = source.sprite;
            subClip = source.subClip;
            frame = source.frame;
            duration = source.duration;
            hasSprite = source.hasSprite;
            position = source.position;
            rotation = source.rotation;
            scale = source.scale;
            shear = source.shear;
            color = source.color;
            subClipActive = source.subClipActive;
        }

        // The value of property 1 to 11 (SpriteAnimationCurve).
        public float PropertyValue(int property)
        {
            switch (property)
            {
            case 1: return position.x;
            case 2: return position.y;
            case 3: return rotation;
            case 4: return scale.x;
            case 5: return scale.y;
            case 6: return color.r;
            case 7: return color.g;
            case 8: return color.b;
            case 9: return color.a;
            case 10: return shear.x;
            case 11: return shear.y;
            default: return 0.0f;
            }
        }
    }
}
