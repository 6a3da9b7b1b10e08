// A 4x4 float matrix stored column by column (element (r, c) at index r + 4c), the engine's native
// layout; points are columns, the translation is column 3.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A 4x4 float matrix stored column by column; the field mRC holds the element at row R, column C.</summary>
    public struct Matrix4x4
    {
        /// <summary>The element at row 0, column 0.</summary>
        public float m00;
        /// <summary>The element at row 1, column 0.</summary>
        public float m10;
        /// <summary>The element at row 2, column 0.</summary>
        public float m20;
        /// <summary>The element at row 3, column 0.</summary>
        public float m30;
        /// <summary>The element at row 0, column 1.</summary>
        public float m01;
        /// <summary>The element at row 1, column 1.</summary>
        public float m11;
        /// <summary>The element at row 2, column 1.</summary>
        public float m21;
        /// <summary>The element at row 3, column 1.</summary>
        public float m31;
        /// <summary>The element at row 0, column 2.</summary>
        public float m02;
        /// <summary>The element at row 1, column 2.</summary>
        public float m12;
        /// <summary>The element at row 2, column 2.</summary>
        public float m22;
        /// <summary>The element at row 3, column 2.</summary>
        public float m32;
        /// <summary>The element at row 0, column 3 (translation).</summary>
        public float m03;
        /// <summary>The element at row 1, column 3 (translation).</summary>
        public float m13;
        /// <summary>The element at row 2, column 3 (translation).</summary>
        public float m23;
        /// <summary>The element at row 3, column 3.</summary>
        public float m33;

        /// <summary>The element at the row and column (storage index row + 4 column); only the combined index is checked.</summary>
        public float this[int row, int column] { get { return this[row + column * 4]; } }

        /// <summary>The element at storage index 0 to 15, column by column; any other index raises IndexOutOfRangeException.</summary>
        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return m00;
                    case 1: return m10;
                    case 2: return m20;
                    case 3: return m30;
                    case 4: return m01;
                    case 5: return m11;
                    case 6: return m21;
                    case 7: return m31;
                    case 8: return m02;
                    case 9: return m12;
                    case 10: return m22;
                    case 11: return m32;
                    case 12: return m03;
                    case 13: return m13;
                    case 14: return m23;
                    case 15: return m33;
                    default: throw new IndexOutOfRangeException("Invalid matrix index!");
                }
            }
        }

        /// <summary>The element at the row and column (storage index row + 4 column).</summary>
        public float ElementAt(int row, int column) { return this[row, column]; }
        /// <summary>The element at storage index 0 to 15, column by column; any other index raises IndexOutOfRangeException.</summary>
        public float ElementAtIndex(int index) { return this[index]; }

        /// <summary>A hash of the four columns.</summary>
        public override int GetHashCode()
        {
            return ValueBits.Combine4(ColumnAt(0).GetHashCode(), ColumnAt(1).GetHashCode(), ColumnAt(2).GetHashCode(), ColumnAt(3).GetHashCode());
        }

        /// <summary>True only for a boxed Matrix4x4 whose sixteen elements are exactly equal (NaN equals NaN).</summary>
        public override bool Equals(object other)
        {
            if (!(other is Matrix4x4))
                return false;
            Matrix4x4 m = (Matrix4x4)other;
            for (int column = 0; column < 4; ++column)
            {
                if (!ColumnAt(column).Equals(m.ColumnAt(column)))
                    return false;
            }
            return true;
        }

        /// <summary>The column as a Vector4 (rows 0 to 3).</summary>
        public Vector4 ColumnAt(int column)
        {
            return new Vector4(this[0, column], this[1, column], this[2, column], this[3, column]);
        }

        /// <summary>The point transformed by rows 0 to 2 of the matrix, as (p, 1); no projective division.</summary>
        public Vector3 TransformPointAffine(Vector3 p)
        {
            return new Vector3(
                m00 * p.x + m01 * p.y + m02 * p.z + m03,
                m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23);
        }

        /// <summary>The direction transformed by the upper-left 3x3 part (no translation).</summary>
        public Vector3 TransformVector3x3(Vector3 v)
        {
            return new Vector3(
                m00 * v.x + m01 * v.y + m02 * v.z,
                m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z);
        }

        /// <summary>The identity matrix: 1 on the diagonal, 0 elsewhere.</summary>
        public static Matrix4x4 IdentityGetter()
        {
            Matrix4x4 m = new Matrix4x4();
            m.m00 = 1.0f;
            m.m11 = 1.0f;
            m.m22 = 1.0f;
            m.m33 = 1.0f;
            return m;
        }

        /// <summary>The matrix that scales, then rotates, then translates: translation times rotation times scale.</summary>
        public static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale)
        {
            Matrix4x4 result;
            INTERNAL_CALL_TRS(ref position, ref rotation, ref scale, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_TRS(ref Vector3 position, ref Quaternion rotation, ref Vector3 scale, out Matrix4x4 value);

        /// <summary>The sixteen elements in text, row by row, although the storage is column by column.</summary>
        public override string ToString()
        {
            return TextFormatHelper.Format(
                "{0:F5}\t{1:F5}\t{2:F5}\t{3:F5}\n{4:F5}\t{5:F5}\t{6:F5}\t{7:F5}\n{8:F5}\t{9:F5}\t{10:F5}\t{11:F5}\n{12:F5}\t{13:F5}\t{14:F5}\t{15:F5}\n",
                m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33);
        }

        // Returned by value: the one matrix result that does not cross by reference.
        /// <summary>An orthographic projection of the box between the planes left, right, bottom, top, zNear and zFar.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

        /// <summary>The matrix product lhs times rhs.</summary>
        public static Matrix4x4 operator *(Matrix4x4 lhs, Matrix4x4 rhs)
        {
            Matrix4x4 result = new Matrix4x4();
            result.m00 = lhs.m00 * rhs.m00 + lhs.m01 * rhs.m10 + lhs.m02 * rhs.m20 + lhs.m03 * rhs.m30;
            result.m01 = lhs.m00 * rhs.m01 + lhs.m01 * rhs.m11 + lhs.m02 * rhs.m21 + lhs.m03 * rhs.m31;
            result.m02 = lhs.m00 * rhs.m02 + lhs.m01 * rhs.m12 + lhs.m02 * rhs.m22 + lhs.m03 * rhs.m32;
            result.m03 = lhs.m00 * rhs.m03 + lhs.m01 * rhs.m13 + lhs.m02 * rhs.m23 + lhs.m03 * rhs.m33;
            result.m10 = lhs.m10 * rhs.m00 + lhs.m11 * rhs.m10 + lhs.m12 * rhs.m20 + lhs.m13 * rhs.m30;
            result.m11 = lhs.m10 * rhs.m01 + lhs.m11 * rhs.m11 + lhs.m12 * rhs.m21 + lhs.m13 * rhs.m31;
            result.m12 = lhs.m10 * rhs.m02 + lhs.m11 * rhs.m12 + lhs.m12 * rhs.m22 + lhs.m13 * rhs.m32;
            result.m13 = lhs.m10 * rhs.m03 + lhs.m11 * rhs.m13 + lhs.m12 * rhs.m23 + lhs.m13 * rhs.m33;
            result.m20 = lhs.m20 * rhs.m00 + lhs.m21 * rhs.m10 + lhs.m22 * rhs.m20 + lhs.m23 * rhs.m30;
            result.m21 = lhs.m20 * rhs.m01 + lhs.m21 * rhs.m11 + lhs.m22 * rhs.m21 + lhs.m23 * rhs.m31;
            result.m22 = lhs.m20 * rhs.m02 + lhs.m21 * rhs.m12 + lhs.m22 * rhs.m22 + lhs.m23 * rhs.m32;
            result.m23 = lhs.m20 * rhs.m03 + lhs.m21 * rhs.m13 + lhs.m22 * rhs.m23 + lhs.m23 * rhs.m33;
            result.m30 = lhs.m30 * rhs.m00 + lhs.m31 * rhs.m10 + lhs.m32 * rhs.m20 + lhs.m33 * rhs.m30;
            result.m31 = lhs.m30 * rhs.m01 + lhs.m31 * rhs.m11 + lhs.m32 * rhs.m21 + lhs.m33 * rhs.m31;
            result.m32 = lhs.m30 * rhs.m02 + lhs.m31 * rhs.m12 + lhs.m32 * rhs.m22 + lhs.m33 * rhs.m32;
            result.m33 = lhs.m30 * rhs.m03 + lhs.m31 * rhs.m13 + lhs.m32 * rhs.m23 + lhs.m33 * rhs.m33;
            return result;
        }
    }
}
