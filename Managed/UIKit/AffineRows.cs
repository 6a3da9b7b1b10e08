// The top three rows of a 4 by 4 matrix: all a point placed with the affine part needs.
using TarnuEngine;

namespace UIKit
{
    public struct AffineRows
    {
        public float m00, m01, m02, m03;
        public float m10, m11, m12, m13;
        public float m20, m21, m22, m23;

        public void Take(ref Matrix4x4 m)
        {
            m00 = m.m00; m01 = m.m01; m02 = m.m02; m03 = m.m03;
            m10 = m.m10; m11 = m.m11; m12 = m.m12; m13 = m.m13;
            m20 = m.m20; m21 = m.m21; m22 = m.m22; m23 = m.m23;
        }

        // The rows of lhs * rhs, each entry the sum Matrix4x4's product forms, term for term.
        public void TakeProduct(ref Matrix4x4 lhs, ref Matrix4x4 rhs)
        {
            ProductRow(lhs.m00, lhs.m01, lhs.m02, lhs.m03, ref rhs, out m00, out m01, out m02, out m03);
            ProductRow(lhs.m10, lhs.m11, lhs.m12, lhs.m13, ref rhs, out m10, out m11, out m12, out m13);
            ProductRow(lhs.m20, lhs.m21, lhs.m22, lhs.m23, ref rhs, out m20, out m21, out m22, out m23);
        }

        // One row (l0, l1, l2, l3) of the left matrix times the right one.
        static void ProductRow(float l0, float l1, float l2, float l3, ref Matrix4x4 rhs, out float c0, out float c1, out float c2, out float c3)
        {
            c0 = l0 * rhs.m00 + l1 * rhs.m10 + l2 * rhs.m20 + l3 * rhs.m30;
            c1 = l0 * rhs.m01 + l1 * rhs.m11 + l2 * rhs.m21 + l3 * rhs.m31;
            c2 = l0 * rhs.m02 + l1 * rhs.m12 + l2 * rhs.m22 + l3 * rhs.m32;
            c3 = l0 * rhs.m03 + l1 * rhs.m13 + l2 * rhs.m23 + l3 * rhs.m33;
        }
    }
}
