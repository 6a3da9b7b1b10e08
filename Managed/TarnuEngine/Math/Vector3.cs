// A point, direction or scale in 3D; its layout (x, y, z) is what the internal calls read and
// write. The operators compare with a tolerance, Equals exactly.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public struct Vector3
    {
        public float x;
        public float y;
        public float z;

        public static implicit operator Vector3(Vector2 v) { return new Vector3(v.x, v.y, 0.0f); }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Vector3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
        public Vector3(float x, float y) { this.x = x; this.y = y; z = 0.0f; }

        public static Vector3 LerpClamped(Vector3 a, Vector3 b, float t)
        {
            float u = Mathf.ClampToUnit(t);
            return new Vector3(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u);
        }

        public void Set(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }

        public static Vector3 ComponentProduct(Vector3 a, Vector3 b) { return new Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }

        public void ScaleInPlace(Vector3 s) { x *= s.x; y *= s.y; z *= s.z; }

        public override int GetHashCode() { return ValueBits.Of(x) ^ (ValueBits.Of(y) << 2) ^ (ValueBits.Of(z) >> 2); }

        public override bool Equals(object other)
        {
            if (!(other is Vector3))
                return false;
            Vector3 v = (Vector3)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z);
        }

        // The zero vector for a length of at most 1e-5 (or NaN).
        public static Vector3 NormalizeValue(Vector3 v)
        {
            float length = Length(v);
            return length > 1e-5f ? v / length : Zero;
        }

        public void Normalize() { this = NormalizeValue(this); }

        public Vector3 NormalizedGetter() { return NormalizeValue(this); }

        public override string ToString() { return TextFormatHelper.Format("({0:F1}, {1:F1}, {2:F1})", x, y, z); }

        public static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
        public static float Distance(Vector3 a, Vector3 b) { return Mathf.Sqrt(SquaredLength(a - b)); }
        public static float Length(Vector3 v) { return Mathf.Sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
        public float LengthGetter() { return Length(this); }
        public static float SquaredLength(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

        public static Vector3 Min(Vector3 a, Vector3 b) { return new Vector3(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Min(a.z, b.z)); }
        public static Vector3 Max(Vector3 a, Vector3 b) { return new Vector3(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y), Mathf.Max(a.z, b.z)); }

        public static Vector3 Zero { get { return new Vector3(0.0f, 0.0f, 0.0f); } }
        public static Vector3 One { get { return new Vector3(1.0f, 1.0f, 1.0f); } }
        public static Vector3 AxisZ { get { return new Vector3(0.0f, 0.0f, 1.0f); } }
        public static Vector3 NegativeAxisZ { get { return new Vector3(0.0f, 0.0f, -1.0f); } }
        public static Vector3 AxisY { get { return new Vector3(0.0f, 1.0f, 0.0f); } }
        public static Vector3 AxisX { get { return new Vector3(1.0f, 0.0f, 0.0f); } }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator +(Vector3 a, Vector3 b) { a.x += b.x; a.y += b.y; a.z += b.z; return a; }
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator -(Vector3 a, Vector3 b) { return new Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator *(Vector3 a, float d) { return new Vector3(a.x * d, a.y * d, a.z * d); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator *(float d, Vector3 a) { return new Vector3(a.x * d, a.y * d, a.z * d); }
        public static Vector3 operator /(Vector3 a, float d) { return new Vector3(a.x / d, a.y / d, a.z / d); }

        // False when the squared distance is NaN. The language pairs it with ==, the same tolerance.
        public static bool operator !=(Vector3 a, Vector3 b) { return SquaredLength(a - b) >= 1e-10f; }
        public static bool operator ==(Vector3 a, Vector3 b) { return SquaredLength(a - b) < 1e-10f; }
    }
}
