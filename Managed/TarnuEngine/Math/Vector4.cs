// Four floats (x, y, z, w), the layout the internal calls read and write; also the column type of
// Matrix4x4 and the vector form of Color.
namespace TarnuEngine
{
    public struct Vector4
    {
        // Shared with Quaternion.
        internal const string TextFormat = "({0:F1}, {1:F1}, {2:F1}, {3:F1})";

        public float x;
        public float y;
        public float z;
        public float w;

        public Vector4(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }

        public override int GetHashCode() { return ValueBits.Combine4(ValueBits.Of(x), ValueBits.Of(y), ValueBits.Of(z), ValueBits.Of(w)); }

        public override bool Equals(object other)
        {
            if (!(other is Vector4))
                return false;
            Vector4 v = (Vector4)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z) && w.Equals(v.w);
        }

        public override string ToString() { return TextFormatHelper.Format(TextFormat, x, y, z, w); }

        public static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
        public static float SquaredLength(Vector4 v) { return Dot(v, v); }

        public static Vector4 Zero { get { return new Vector4(0.0f, 0.0f, 0.0f, 0.0f); } }

        public static Vector4 operator -(Vector4 a, Vector4 b) { return new Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }

        // False when the squared distance is NaN. The language pairs it with ==, the same tolerance.
        public static bool operator !=(Vector4 a, Vector4 b) { return SquaredLength(a - b) >= 1e-10f; }
        public static bool operator ==(Vector4 a, Vector4 b) { return SquaredLength(a - b) < 1e-10f; }

        public static implicit operator Vector4(Vector2 v) { return new Vector4(v.x, v.y, 0.0f, 0.0f); }
    }
}
