// The kit's pure functions: frame-rate independent springs (integrated in 1 ms steps), angle
// wrapping, the box of a widget hierarchy, rectangle overlap and clamping, sprite rectangles between pixels and texture
// coordinates, half-pixel offsets and colours packed into integers. Rounding is to the nearest
// integer with halves to the even neighbour.
using System.Text;
using TarnuEngine;

namespace UIKit
{
    public static class UIKitMath
    {
        // The platforms (codes 2, 5 and 7) whose rasteriser samples at pixel corners and so needs
        // half-pixel offsets.
        public static bool NeedsHalfPixelOffset()
        {
            int platform = Application.platform;
            return platform == 2 || platform == 5 || platform == 7;
        }

        // The number of 1 ms steps in a frame's delta.
        static int SpringSteps(float deltaTime) { return Mathf.RoundInt(deltaTime * 1000.0f); }

        public static float SpringFactor(float strength, float deltaTime)
        {
            int steps = SpringSteps(deltaTime);
            float step = 0.001f * strength;
            float factor = 0.0f;
            for (int i = 0; i < steps; ++i)
                factor = Mathf.LerpClamped(factor, 1.0f, step);
            return factor;
        }

        public static float SpringLerp(float from, float to, float strength, float deltaTime)
        {
            int steps = SpringSteps(deltaTime);
            float step = 0.001f * strength;
            for (int i = 0; i < steps; ++i)
                from = Mathf.LerpClamped(from, to, step);
            return from;
        }

        public static Vector2 SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime)
        {
            return Vector2.LerpClamped(from, to, SpringFactor(strength, deltaTime));
        }

        public static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime)
        {
            return Vector3.LerpClamped(from, to, SpringFactor(strength, deltaTime));
        }

        public static Quaternion SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime)
        {
            return Quaternion.Slerp(from, to, SpringFactor(strength, deltaTime));
        }

        // The distance a velocity carries in the frame while it decays; the decayed velocity is
        // written back.
        public static Vector3 SpringDampen(ref Vector3 velocity, float strength, float deltaTime)
        {
            int steps = SpringSteps(deltaTime);
            float decay = 1.0f - strength * 0.001f;
            Vector3 offset = Vector3.Zero;
            for (int i = 0; i < steps; ++i)
            {
                offset += velocity * 0.06f;
                velocity *= decay;
            }
            return offset;
        }

        // Degrees into -180..180.
        public static float WrapAngle(float angle)
        {
            while (angle > 180.0f)
                angle -= 360.0f;
            while (angle < -180.0f)
                angle += 360.0f;
            return angle;
        }

        // Turns from towards to the shorter way, at most maxStep degrees.
        public static float RotateTowards(float from, float to, float maxStep)
        {
            float diff = WrapAngle(to - from);
            if (maxStep < Mathf.Abs(diff))
                diff = maxStep * Mathf.Sign(diff);
            return from + diff;
        }

        // The world-space box around the placed unit boxes of the widgets on the transform and below
        // it; a zero-sized box at the transform's position without widgets.
        public static Bounds CalculateAbsoluteWidgetBounds(Transform transform)
        {
            UIWidget[] widgets = transform.ComponentsInChildren<UIWidget>();
            if (widgets.Length == 0)
                return new Bounds(transform.PositionGetter(), Vector3.Zero);
            return WidgetCornerBounds(widgets, Matrix4x4.IdentityGetter());
        }

        // The same box in root's local space, over the widgets on child and below it; a zero-sized
        // box at the origin without widgets.
        public static Bounds CalculateRelativeWidgetBounds(Transform root, Transform child)
        {
            UIWidget[] widgets = child.ComponentsInChildren<UIWidget>();
            if (widgets.Length == 0)
                return new Bounds(Vector3.Zero, Vector3.Zero);
            return WidgetCornerBounds(widgets, root.WorldToLocalMatrixGetter());
        }

        public static Bounds CalculateRelativeWidgetBounds(Transform transform)
        {
            return CalculateRelativeWidgetBounds(transform, transform);
        }

        // Grows a box from the first corner over the four corners of every widget's placed unit box,
        // each taken to world space and then through the matrix (affine part).
        static Bounds WidgetCornerBounds(UIWidget[] widgets, Matrix4x4 worldToResult)
        {
            Bounds box = new Bounds();
            bool started = false;
            foreach (UIWidget widget in widgets)
            {
                Vector2 size = widget.GetUnitSize();
                Vector2 offset = widget.GetPivotOffset();
                float centreX = (offset.x + 0.5f) * size.x;
                float centreY = (offset.y - 0.5f) * size.y;
                float halfX = size.x * 0.5f;
                float halfY = size.y * 0.5f;
                Transform placed = widget.GetCachedTransform();
                for (int corner = 0; corner < 4; ++corner)
                {
                    Vector3 local = new Vector3(corner < 2 ? centreX - halfX : centreX + halfX,
                                                (corner & 1) == 0 ? centreY - halfY : centreY + halfY, 0.0f);
                    Vector3 point = worldToResult.TransformPointAffine(placed.TransformPoint(local));
                    if (!started)
                    {
                        box = new Bounds(point, Vector3.Zero);
                        started = true;
                    }
                    else
                    {
                        box.GrowToPoint(point);
                    }
                }
            }
            return box;
        }

        // The overlap of two rectangles given by corners (z ignored): its lower and upper corner, or
        // none when they are disjoint.
        public static Vector2[] GetOverlapCorners(Vector3 min1, Vector3 max1, Vector3 min2, Vector3 max2)
        {
            if (max2.x < min1.x || max1.x < min2.x || max2.y < min1.y || max1.y < min2.y)
                return null;
            float[] xs = { min1.x, max1.x, min2.x, max2.x };
            float[] ys = { min1.y, max1.y, min2.y, max2.y };
            System.Array.Sort(xs);
            System.Array.Sort(ys);
            return new Vector2[] { new Vector2(xs[1], ys[1]), new Vector2(xs[2], ys[2]) };
        }

        // The overlap of two rectangles given as (centre x, centre y, height, width), in that layout;
        // all zero when they are disjoint.
        public static Vector4 GetOverlapArea(Vector4 a, Vector4 b)
        {
            Vector2[] corners = GetOverlapCorners(
                new Vector3(a.x - a.w * 0.5f, a.y - a.z * 0.5f, 0.0f), new Vector3(a.x + a.w * 0.5f, a.y + a.z * 0.5f, 0.0f),
                new Vector3(b.x - b.w * 0.5f, b.y - b.z * 0.5f, 0.0f), new Vector3(b.x + b.w * 0.5f, b.y + b.z * 0.5f, 0.0f));
            if (corners == null)
                return new Vector4(0.0f, 0.0f, 0.0f, 0.0f);
            Vector2 lower = corners[0];
            Vector2 upper = corners[1];
            return new Vector4((lower.x + upper.x) * 0.5f, (lower.y + upper.y) * 0.5f, upper.y - lower.y, upper.x - lower.x);
        }

        // The offset that moves the smaller area (minX, minY, maxX, maxY) back inside the larger one;
        // a larger area narrower than the smaller one is first widened to it on both sides.
        public static Vector2 ConstrainRect(Vector4 minArea, Vector4 maxArea)
        {
            float widen = (minArea.z - minArea.x) - (maxArea.z - maxArea.x);
            if (widen > 0.0f)
            {
                maxArea.x -= widen;
                maxArea.z += widen;
            }
            widen = (minArea.w - minArea.y) - (maxArea.w - maxArea.y);
            if (widen > 0.0f)
            {
                maxArea.y -= widen;
                maxArea.w += widen;
            }
            Vector2 offset = Vector2.Zero;
            if (minArea.x < maxArea.x)
                offset.x += maxArea.x - minArea.x;
            if (maxArea.z < minArea.z)
                offset.x -= minArea.z - maxArea.z;
            if (minArea.y < maxArea.y)
                offset.y += maxArea.y - minArea.y;
            if (maxArea.w < minArea.w)
                offset.y -= minArea.w - maxArea.w;
            return offset;
        }

        // Texture coordinates (origin bottom left) to pixels (y growing downward; UVRectToPixels).
        public static Rect ConvertToPixels(Rect rect, int width, int height, bool round)
        {
            float xMin = rect.MinXGetter() * width;
            float xMax = rect.MaxXGetter() * width;
            float yMin = (1.0f - rect.MaxYGetter()) * height;
            float yMax = (1.0f - rect.MinYGetter()) * height;
            if (round)
            {
                xMin = Mathf.Round(xMin);
                xMax = Mathf.Round(xMax);
                yMin = Mathf.Round(yMin);
                yMax = Mathf.Round(yMax);
            }
            return Rect.FromEdges(xMin, yMin, xMax, yMax);
        }

        // Pixels back to texture coordinates; unchanged for a texture without size
        // (UIKitTools::PixelRectToUV).
        public static Rect ConvertToTexCoords(Rect rect, int width, int height)
        {
            if (width == 0 || height == 0)
                return rect;
            return Rect.FromEdges(rect.MinXGetter() / width, 1.0f - rect.MaxYGetter() / height,
                                  rect.MaxXGetter() / width, 1.0f - rect.MinYGetter() / height);
        }

        public static Rect SnapRect(Rect rect)
        {
            return Rect.FromEdges(Mathf.Round(rect.MinXGetter()), Mathf.Round(rect.MinYGetter()),
                                  Mathf.Round(rect.MaxXGetter()), Mathf.Round(rect.MaxYGetter()));
        }

        public static Rect SnapTexRect(Rect rect, int width, int height)
        {
            return ConvertToTexCoords(SnapRect(ConvertToPixels(rect, width, height, true)), width, height);
        }

        public static Vector3 ApplyHalfPixelOffset(Vector3 position)
        {
            if (NeedsHalfPixelOffset())
            {
                position.x -= 0.5f;
                position.y += 0.5f;
            }
            return position;
        }

        // Offsets only the axes whose rounded scale is even.
        public static Vector3 ApplyHalfPixelOffset(Vector3 position, Vector3 scale)
        {
            if (NeedsHalfPixelOffset())
            {
                if (Mathf.RoundInt(scale.x) == Mathf.RoundInt(scale.x * 0.5f) * 2)
                    position.x -= 0.5f;
                if (Mathf.RoundInt(scale.y) == Mathf.RoundInt(scale.y * 0.5f) * 2)
                    position.y += 0.5f;
            }
            return position;
        }

        // Red in the top byte, alpha in the lowest.
        public static int ColorToInt(Color colour)
        {
            return (Mathf.RoundInt(colour.r * 255.0f) << 24) | (Mathf.RoundInt(colour.g * 255.0f) << 16) |
                   (Mathf.RoundInt(colour.b * 255.0f) << 8) | Mathf.RoundInt(colour.a * 255.0f);
        }

        public static Color IntToColor(int value)
        {
            const float inverse = 0.003921569f;
            return new Color(((value >> 24) & 255) * inverse, ((value >> 16) & 255) * inverse,
                             ((value >> 8) & 255) * inverse, (value & 255) * inverse);
        }

        public static Color IntToColor(uint value) { return IntToColor(unchecked((int)value)); }

        // The lowest bits of a value as binary digits, most significant first, with a space between
        // the bytes.
        public static string IntToBitString(int value, int bits)
        {
            StringBuilder text = new StringBuilder(bits + 3);
            for (int i = bits - 1; i >= 0; --i)
            {
                if (i == 23 || i == 15 || i == 7)
                    text.Append(' ');
                text.Append((value & (1 << i)) != 0 ? '1' : '0');
            }
            return text.ToString();
        }

        public static int HexDigitValue(char character)
        {
            if (character >= '0' && character <= '9')
                return character - '0';
            if (character >= 'A' && character <= 'F')
                return character - 'A' + 10;
            if (character >= 'a' && character <= 'f')
                return character - 'a' + 10;
            return 15;
        }
    }
}
