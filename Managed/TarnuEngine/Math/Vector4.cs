// Four floats (x, y, z, w), the layout the internal calls read and write; also the column type of
// Matrix4x4 and the vector form of Color.
namespace TarnuEngine
{
    /// <summary>A four-component vector (x, y, z, w); the operators compare with a tolerance, Equals exactly.</summary>
    public struct Vector4
    {
        // Shared with Quaternion.
        internal const string TextFormat = "({0:F1}, {1:F1}, {2:F1}, {3:F1})";

        /// <summary>The x component.</summary>
        public float x;
        /// <summary>The y component.</summary>
        public float y;
        /// <summary>The z component.</summary>
        public float z;
        /// <summary>The w component.</summary>
        public float w;

        /// <summary>A vector of the four components.</summary>
        public Vector4(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }

        /// <summary>The hash of the four components' bit patterns.</summary>
        public override int GetHashCode() { return ValueBits.Combine4(ValueBits.Of(x), ValueBits.Of(y), ValueBits.Of(z), ValueBits.Of(w)); }

        /// <summary>True only for a boxed Vector4 with exactly equal components (NaN equals NaN); no tolerance.</summary>
        public override bool Equals(object other)
        {
            if (!(other is Vector4))
                return false;
            Vector4 v = (Vector4)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z) && w.Equals(v.w);
        }

        /// <summary>The four components in text, the form Quaternion shares.</summary>
        public override string ToString() { return TextFormatHelper.Format(TextFormat, x, y, z, w); }

        /// <summary>The sum of the four component products.</summary>
        public static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
        /// <summary>The squared length of v: Dot(v, v).</summary>
        public static float SquaredLength(Vector4 v) { return Dot(v, v); }

        /// <summary>The zero vector (0, 0, 0, 0).</summary>
        public static Vector4 Zero { get { return new Vector4(0.0f, 0.0f, 0.0f, 0.0f); } }

        /// <summary>The component-wise difference a - b.</summary>
        public static Vector4 operator -(Vector4 a, Vector4 b) { return new Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }

        /// <summary>True when the squared distance of a and b is at least 1e-10; false when it is NaN.</summary>
        public static bool operator !=(Vector4 a, Vector4 b) { return SquaredLength(a - b) >= 1e-10f; }
        /// <summary>True when the squared distance of a and b is below 1e-10; false when it is NaN.</summary>
        public static bool operator ==(Vector4 a, Vector4 b) { return SquaredLength(a - b) < 1e-10f; }

        /// <summary>The 2D vector with z and w 0.</summary>
        public static implicit operator Vector4(Vector2 v) { return new Vector4(v.x, v.y, 0.0f, 0.0f); }
    }
}
