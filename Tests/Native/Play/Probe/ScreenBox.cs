// A rectangle of the screen in pixels, y up from the bottom as the engine's screen points are.
using TarnuEngine;

namespace PlayProbe
{
    public struct ScreenBox
    {
        public float xMin, yMin, xMax, yMax;

        public static ScreenBox None
        {
            get { return new ScreenBox { xMin = float.MaxValue, yMin = float.MaxValue, xMax = float.MinValue, yMax = float.MinValue }; }
        }

        public static ScreenBox Unbounded
        {
            get { return new ScreenBox { xMin = float.MinValue, yMin = float.MinValue, xMax = float.MaxValue, yMax = float.MaxValue }; }
        }

        public static ScreenBox Screen
        {
            get { return new ScreenBox { xMin = 0, yMin = 0, xMax = TarnuEngine.Screen.width, yMax = TarnuEngine.Screen.height }; }
        }

        public bool IsNone { get { return xMax < xMin || yMax < yMin; } }
        public float Width { get { return IsNone ? 0 : xMax - xMin; } }
        public float Height { get { return IsNone ? 0 : yMax - yMin; } }
        public float CentreX { get { return (xMin + xMax) * 0.5f; } }
        public float CentreY { get { return (yMin + yMax) * 0.5f; } }
        public float Area { get { return Width * Height; } }

        public void Add(Vector3 point)
        {
            xMin = System.Math.Min(xMin, point.x);
            yMin = System.Math.Min(yMin, point.y);
            xMax = System.Math.Max(xMax, point.x);
            yMax = System.Math.Max(yMax, point.y);
        }

        public void Add(ScreenBox other)
        {
            if (other.IsNone)
                return;
            xMin = System.Math.Min(xMin, other.xMin);
            yMin = System.Math.Min(yMin, other.yMin);
            xMax = System.Math.Max(xMax, other.xMax);
            yMax = System.Math.Max(yMax, other.yMax);
        }

        public bool Contains(float x, float y) { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }

        // Lies within the outer box, give or take the slack in pixels.
        public bool Inside(ScreenBox outer, float slack)
        {
            return xMin >= outer.xMin - slack && xMax <= outer.xMax + slack && yMin >= outer.yMin - slack && yMax <= outer.yMax + slack;
        }

        // The two boxes share more than the slack in pixels along both axes.
        public bool Overlaps(ScreenBox other, float slack)
        {
            return System.Math.Min(xMax, other.xMax) - System.Math.Max(xMin, other.xMin) > slack &&
                   System.Math.Min(yMax, other.yMax) - System.Math.Max(yMin, other.yMin) > slack;
        }

        public ScreenBox Intersection(ScreenBox other)
        {
            return new ScreenBox { xMin = System.Math.Max(xMin, other.xMin), yMin = System.Math.Max(yMin, other.yMin),
                                   xMax = System.Math.Min(xMax, other.xMax), yMax = System.Math.Min(yMax, other.yMax) };
        }

        // From the top left, as a player reads the screen.
        public override string ToString()
        {
            return string.Format(System.Globalization.CultureInfo.InvariantCulture, "{0:0},{1:0} {2:0}x{3:0}", xMin,
                                 TarnuEngine.Screen.height - yMax, Width, Height);
        }
    }
}
