// A point, offset or texture coordinate in 2D; its layout (x, y) is what the internal calls read
// and write. The operators compare with a tolerance, Equals exactly.
namespace TarnuEngine
{
    public struct Vector2
    {
        public float x;
        public float y;

        public Vector2(float x, float y) { this.x = x; this.y = y; }

        public void Set(float x, float y) { this.x = x; this.y = y; }

        public static Vector2 LerpClamped(Vector2 a, Vector2 b, float t)
        {
            float u = Mathf.ClampToUnit(t);
            return new Vector2(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u);
        }

        public void Normalize()
        {
            float length = LengthGetter();
            this = length > 1e-5f ? this / length : Zero;
        }

        public override string ToString() { return TextFormatHelper.Format("({0:F1}, {1:F1})", x, y); }

        public override int GetHashCode() { return ValueBits.Of(x) ^ (ValueBits.Of(y) << 2); }

        public override bool Equals(object other)
        {
            if (!(other is Vector2))
                return false;
            Vector2 v = (Vector2)other;
            return x.Equals(v.x) && y.Equals(v.y);
        }

        public static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

        public float LengthGetter() { return Mathf.Sqrt(x * x + y * y); }
        public float SquaredLengthGetter() { return x * x + y * y; }

        public static float Distance(Vector2 a, Vector2 b) { return (a - b).LengthGetter(); }
        public static float SquaredLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

        public static Vector2 Zero { get { return new Vector2(0.0f, 0.0f); } }
        public static Vector2 One { get { return new Vector2(1.0f, 1.0f); } }
        public static Vector2 AxisX { get { return new Vector2(1.0f, 0.0f); } }

        public static Vector2 operator +(Vector2 a, Vector2 b) { return new Vector2(a.x + b.x, a.y + b.y); }
        public static Vector2 operator -(Vector2 a, Vector2 b) { return new Vector2(a.x - b.x, a.y - b.y); }
        public static Vector2 operator -(Vector2 a) { return new Vector2(-a.x, -a.y); }
        public static Vector2 operator *(Vector2 a, float d) { return new Vector2(a.x * d, a.y * d); }
        public static Vector2 operator /(Vector2 a, float d) { return new Vector2(a.x / d, a.y / d); }

        // Both are false when the squared distance is NaN.
        public static bool operator ==(Vector2 a, Vector2 b) { return SquaredLength(a - b) < 1e-10f; }
        public static bool operator !=(Vector2 a, Vector2 b) { return SquaredLength(a - b) >= 1e-10f; }
    }
}
