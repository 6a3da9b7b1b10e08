// A point, direction or scale in 3D; its layout (x, y, z) is what the internal calls read and
// write. The operators compare with a tolerance, Equals exactly.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A 3D point, direction or scale (x, y, z); the operators compare with a tolerance, Equals exactly.</summary>
    public struct Vector3
    {
        /// <summary>The x component.</summary>
        public float x;
        /// <summary>The y component.</summary>
        public float y;
        /// <summary>The z component.</summary>
        public float z;

        /// <summary>The 2D vector with z = 0.</summary>
        public static implicit operator Vector3(Vector2 v) { return new Vector3(v.x, v.y, 0.0f); }

        /// <summary>A vector of the three components.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Vector3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
        /// <summary>A vector of x and y, z = 0.</summary>
        public Vector3(float x, float y) { this.x = x; this.y = y; z = 0.0f; }

        /// <summary>The vector from a to b at t, t clamped to 0..1.</summary>
        public static Vector3 LerpClamped(Vector3 a, Vector3 b, float t)
        {
            float u = Mathf.ClampToUnit(t);
            return new Vector3(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u);
        }

        /// <summary>Overwrites the three components.</summary>
        public void Set(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }

        /// <summary>The component-wise product of a and b.</summary>
        public static Vector3 ComponentProduct(Vector3 a, Vector3 b) { return new Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }

        /// <summary>Multiplies each component by the matching component of s.</summary>
        public void ScaleInPlace(Vector3 s) { x *= s.x; y *= s.y; z *= s.z; }

        /// <summary>bits(x) XOR (bits(y) shifted left by 2) XOR (bits(z) shifted right by 2).</summary>
        public override int GetHashCode() { return ValueBits.Of(x) ^ (ValueBits.Of(y) << 2) ^ (ValueBits.Of(z) >> 2); }

        /// <summary>True only for a boxed Vector3 with exactly equal components (NaN equals NaN); no tolerance.</summary>
        public override bool Equals(object other)
        {
            if (!(other is Vector3))
                return false;
            Vector3 v = (Vector3)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z);
        }

        /// <summary>v scaled to length 1; the zero vector for a length of at most 1e-5 (or NaN).</summary>
        public static Vector3 NormalizeValue(Vector3 v)
        {
            float length = Length(v);
            return length > 1e-5f ? v / length : Zero;
        }

        /// <summary>Scales the vector in place to length 1; one of length at most 1e-5 (or NaN) becomes zero.</summary>
        public void Normalize() { this = NormalizeValue(this); }

        /// <summary>The vector scaled to length 1; the zero vector for a length of at most 1e-5 (or NaN).</summary>
        public Vector3 NormalizedGetter() { return NormalizeValue(this); }

        /// <summary>The text "(x, y, z)" with one decimal per component.</summary>
        public override string ToString() { return TextFormatHelper.Format("({0:F1}, {1:F1}, {2:F1})", x, y, z); }

        /// <summary>The dot product of a and b.</summary>
        public static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
        /// <summary>The distance between a and b.</summary>
        public static float Distance(Vector3 a, Vector3 b) { return Mathf.Sqrt(SquaredLength(a - b)); }
        /// <summary>The length of v.</summary>
        public static float Length(Vector3 v) { return Mathf.Sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
        /// <summary>The length of the vector.</summary>
        public float LengthGetter() { return Length(this); }
        /// <summary>The squared length of v.</summary>
        public static float SquaredLength(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

        /// <summary>The component-wise minimum; a NaN component gives b's.</summary>
        public static Vector3 Min(Vector3 a, Vector3 b) { return new Vector3(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Min(a.z, b.z)); }
        /// <summary>The component-wise maximum; a NaN component gives b's.</summary>
        public static Vector3 Max(Vector3 a, Vector3 b) { return new Vector3(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y), Mathf.Max(a.z, b.z)); }

        /// <summary>The zero vector (0, 0, 0).</summary>
        public static Vector3 Zero { get { return new Vector3(0.0f, 0.0f, 0.0f); } }
        /// <summary>The vector (1, 1, 1).</summary>
        public static Vector3 One { get { return new Vector3(1.0f, 1.0f, 1.0f); } }
        /// <summary>The unit z axis (0, 0, 1), forward.</summary>
        public static Vector3 AxisZ { get { return new Vector3(0.0f, 0.0f, 1.0f); } }
        /// <summary>The negative z axis (0, 0, -1), back.</summary>
        public static Vector3 NegativeAxisZ { get { return new Vector3(0.0f, 0.0f, -1.0f); } }
        /// <summary>The unit y axis (0, 1, 0), up.</summary>
        public static Vector3 AxisY { get { return new Vector3(0.0f, 1.0f, 0.0f); } }
        /// <summary>The unit x axis (1, 0, 0), right.</summary>
        public static Vector3 AxisX { get { return new Vector3(1.0f, 0.0f, 0.0f); } }

        /// <summary>The component-wise sum.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator +(Vector3 a, Vector3 b) { a.x += b.x; a.y += b.y; a.z += b.z; return a; }
        /// <summary>The component-wise difference a - b.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator -(Vector3 a, Vector3 b) { return new Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
        /// <summary>Each component times d.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator *(Vector3 a, float d) { return new Vector3(a.x * d, a.y * d, a.z * d); }
        /// <summary>Each component times d.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static Vector3 operator *(float d, Vector3 a) { return new Vector3(a.x * d, a.y * d, a.z * d); }
        /// <summary>Each component divided by d; d is not checked.</summary>
        public static Vector3 operator /(Vector3 a, float d) { return new Vector3(a.x / d, a.y / d, a.z / d); }

        /// <summary>True when the squared distance of a and b is at least 1e-10; false when it is NaN.</summary>
        public static bool operator !=(Vector3 a, Vector3 b) { return SquaredLength(a - b) >= 1e-10f; }
        /// <summary>True when the squared distance of a and b is below 1e-10; false when it is NaN.</summary>
        public static bool operator ==(Vector3 a, Vector3 b) { return SquaredLength(a - b) < 1e-10f; }
    }
}
