// A point, offset or texture coordinate in 2D; its layout (x, y) is what the internal calls read
// and write. The operators compare with a tolerance, Equals exactly.
namespace TarnuEngine
{
    /// <summary>A 2D point, direction or texture coordinate (x, y); the operators compare with a tolerance, Equals exactly.</summary>
    public struct Vector2
    {
        /// <summary>The x component.</summary>
        public float x;
        /// <summary>The y component.</summary>
        public float y;

        /// <summary>A vector of the two components.</summary>
        public Vector2(float x, float y) { this.x = x; this.y = y; }

        /// <summary>Overwrites x and y.</summary>
        public void Set(float x, float y) { this.x = x; this.y = y; }

        /// <summary>The vector from a to b at t, t clamped to 0..1.</summary>
        public static Vector2 LerpClamped(Vector2 a, Vector2 b, float t)
        {
            float u = Mathf.ClampToUnit(t);
            return new Vector2(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u);
        }

        /// <summary>Scales the vector in place to length 1; one of length at most 1e-5 (or NaN) becomes zero.</summary>
        public void Normalize()
        {
            float length = LengthGetter();
            this = length > 1e-5f ? this / length : Zero;
        }

        /// <summary>The text "(x, y)" with one decimal per component.</summary>
        public override string ToString() { return TextFormatHelper.Format("({0:F1}, {1:F1})", x, y); }

        /// <summary>bits(x) XOR (bits(y) shifted left by 2).</summary>
        public override int GetHashCode() { return ValueBits.Of(x) ^ (ValueBits.Of(y) << 2); }

        /// <summary>True only for a boxed Vector2 with exactly equal components (NaN equals NaN); no tolerance.</summary>
        public override bool Equals(object other)
        {
            if (!(other is Vector2))
                return false;
            Vector2 v = (Vector2)other;
            return x.Equals(v.x) && y.Equals(v.y);
        }

        /// <summary>The dot product: a.x b.x + a.y b.y.</summary>
        public static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

        /// <summary>The length of the vector.</summary>
        public float LengthGetter() { return Mathf.Sqrt(x * x + y * y); }
        /// <summary>The squared length of the vector.</summary>
        public float SquaredLengthGetter() { return x * x + y * y; }

        /// <summary>The distance between a and b.</summary>
        public static float Distance(Vector2 a, Vector2 b) { return (a - b).LengthGetter(); }
        /// <summary>The squared length of v.</summary>
        public static float SquaredLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

        /// <summary>The zero vector (0, 0).</summary>
        public static Vector2 Zero { get { return new Vector2(0.0f, 0.0f); } }
        /// <summary>The vector (1, 1).</summary>
        public static Vector2 One { get { return new Vector2(1.0f, 1.0f); } }
        /// <summary>The unit x axis (1, 0).</summary>
        public static Vector2 AxisX { get { return new Vector2(1.0f, 0.0f); } }

        /// <summary>The component-wise sum.</summary>
        public static Vector2 operator +(Vector2 a, Vector2 b) { return new Vector2(a.x + b.x, a.y + b.y); }
        /// <summary>The component-wise difference a - b.</summary>
        public static Vector2 operator -(Vector2 a, Vector2 b) { return new Vector2(a.x - b.x, a.y - b.y); }
        /// <summary>The vector negated.</summary>
        public static Vector2 operator -(Vector2 a) { return new Vector2(-a.x, -a.y); }
        /// <summary>Each component times d.</summary>
        public static Vector2 operator *(Vector2 a, float d) { return new Vector2(a.x * d, a.y * d); }
        /// <summary>Each component divided by d; d is not checked.</summary>
        public static Vector2 operator /(Vector2 a, float d) { return new Vector2(a.x / d, a.y / d); }

        /// <summary>True when the squared distance of a and b is below 1e-10; false when it is NaN.</summary>
        public static bool operator ==(Vector2 a, Vector2 b) { return SquaredLength(a - b) < 1e-10f; }
        /// <summary>True when the squared distance of a and b is at least 1e-10; false when it is NaN.</summary>
        public static bool operator !=(Vector2 a, Vector2 b) { return SquaredLength(a - b) >= 1e-10f; }
    }
}
