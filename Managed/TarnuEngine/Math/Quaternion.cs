// A rotation; its layout (x, y, z, w) is what the internal calls read and write. Products and the
// rotation of vectors are computed here, everything needing trigonometry or a normalisation by
// the engine's math (internal calls). Euler members take and give degrees.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A rotation as a quaternion (x, y, z, w); the identity is (0, 0, 0, 1), the default value all zero.</summary>
    public struct Quaternion
    {
        const float DegreesToRadians = 0.017453292f;
        const float RadiansToDegrees = 57.29578f;

        /// <summary>The x of the vector part.</summary>
        public float x;
        /// <summary>The y of the vector part.</summary>
        public float y;
        /// <summary>The z of the vector part.</summary>
        public float z;
        /// <summary>The scalar part.</summary>
        public float w;

        /// <summary>A quaternion of the four components; nothing is normalised.</summary>
        public Quaternion(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }

        /// <summary>The identity rotation (0, 0, 0, 1).</summary>
        public static Quaternion IdentityGetter() { return new Quaternion(0.0f, 0.0f, 0.0f, 1.0f); }

        /// <summary>The four-component dot product of a and b.</summary>
        public static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

        /// <summary>The rotation of angle degrees about the axis; a zero-length axis gives the identity.</summary>
        public static Quaternion AngleAxis(float angle, Vector3 axis)
        {
            Quaternion result;
            INTERNAL_CALL_AngleAxis(angle, ref axis, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_AngleAxis(float angle, ref Vector3 axis, out Quaternion value);

        /// <summary>The rotation that turns the first direction into the second.</summary>
        public static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection)
        {
            Quaternion result;
            INTERNAL_CALL_FromToRotation(ref fromDirection, ref toDirection, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_FromToRotation(ref Vector3 fromDirection, ref Vector3 toDirection, out Quaternion value);

        /// <summary>The rotation whose z axis points along forward, with (0, 1, 0) as up; a zero forward logs "Look rotation viewing vector is zero" and gives the identity.</summary>
        public static Quaternion LookRotation(Vector3 forward)
        {
            Vector3 up = Vector3.AxisY;
            Quaternion result;
            INTERNAL_CALL_LookRotation(ref forward, ref up, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_LookRotation(ref Vector3 forward, ref Vector3 up, out Quaternion value);

        /// <summary>The spherical interpolation from from to to at t, t clamped to 0..1.</summary>
        public static Quaternion Slerp(Quaternion from, Quaternion to, float t)
        {
            Quaternion result;
            INTERNAL_CALL_Slerp(ref from, ref to, t, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Slerp(ref Quaternion from, ref Quaternion to, float t, out Quaternion value);

        /// <summary>The inverse of a unit rotation: the conjugate (-x, -y, -z, w); a non-unit quaternion is not normalised.</summary>
        public static Quaternion Inverse(Quaternion rotation)
        {
            Quaternion result;
            INTERNAL_CALL_Inverse(ref rotation, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Inverse(ref Quaternion rotation, out Quaternion value);

        /// <summary>The four components in the Vector4 text form.</summary>
        public override string ToString() { return TextFormatHelper.Format(Vector4.TextFormat, x, y, z, w); }

        /// <summary>The rotation as Euler angles in degrees.</summary>
        public Vector3 EulerAnglesGetter() { return Internal_ToEulerRad(this) * RadiansToDegrees; }

        /// <summary>The rotation from Euler angles in degrees about x, y and z.</summary>
        public static Quaternion FromEulerDegrees(float x, float y, float z) { return Internal_FromEulerRad(new Vector3(x, y, z) * DegreesToRadians); }
        /// <summary>The rotation from Euler angles in degrees about x, y and z.</summary>
        public static Quaternion FromEulerDegrees(Vector3 euler) { return Internal_FromEulerRad(euler * DegreesToRadians); }

        static Vector3 Internal_ToEulerRad(Quaternion rotation)
        {
            Vector3 result;
            INTERNAL_CALL_Internal_ToEulerRad(ref rotation, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Internal_ToEulerRad(ref Quaternion rotation, out Vector3 value);

        static Quaternion Internal_FromEulerRad(Vector3 euler)
        {
            Quaternion result;
            INTERNAL_CALL_Internal_FromEulerRad(ref euler, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Internal_FromEulerRad(ref Vector3 euler, out Quaternion value);

        /// <summary>The hash of the four components' bit patterns, as for Vector4.</summary>
        public override int GetHashCode() { return ValueBits.Combine4(ValueBits.Of(x), ValueBits.Of(y), ValueBits.Of(z), ValueBits.Of(w)); }

        /// <summary>True only for a boxed Quaternion with exactly equal components (NaN equals NaN); no tolerance.</summary>
        public override bool Equals(object other)
        {
            if (!(other is Quaternion))
                return false;
            Quaternion q = (Quaternion)other;
            return x.Equals(q.x) && y.Equals(q.y) && z.Equals(q.z) && w.Equals(q.w);
        }

        /// <summary>The product of two rotations; applied to a vector it rotates by rhs first, then by lhs.</summary>
        public static Quaternion operator *(Quaternion lhs, Quaternion rhs)
        {
            return new Quaternion(
                lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z);
        }

        /// <summary>The point rotated by the rotation; the rotation is not normalised first.</summary>
        public static Vector3 operator *(Quaternion rotation, Vector3 point)
        {
            float x2 = rotation.x * 2.0f, y2 = rotation.y * 2.0f, z2 = rotation.z * 2.0f;
            float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
            float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
            float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
            return new Vector3(
                (1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z);
        }

        /// <summary>True when the dot product of a and b exceeds 0.999999; q and -q compare unequal, and both operators are false for a NaN dot product.</summary>
        public static bool operator ==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
        /// <summary>True when the dot product of a and b is at most 0.999999; false for a NaN dot product.</summary>
        public static bool operator !=(Quaternion a, Quaternion b) { return Dot(a, b) <= 0.999999f; }
    }
}
