// The baked curve of one animated property of a component. Properties: 0 the ordinal of the active
// key frame, 1-2 position, 3 rotation, 4-5 scale, 6-9 colour, 10-11 shear; the sample vector has a
// 13th entry without a curve.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    [Serializable]
    public class SpriteAnimationCurve
    {
        public const int KeyFrameProperty = 0;
        public const int CurvedPropertyCount = 12;
        public const int SampleCount = 13;

        // The neutral sample of each entry when sampling absolutely (entry 0 and 12 are not values).
        public static readonly float[] NeutralValues = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0 };

        public AnimationCurve curve;
        public int property;
        public bool interpolated = true;
        // The key count while the curve varies; 0 for a constant curve sampled as its base value.
        public int animated;
        public float baseValue;

        public SpriteAnimationCurve() {}

        public SpriteAnimationCurve(int property)
        {
            this.property = property;
            curve = new AnimationCurve();
        }
    }
}
