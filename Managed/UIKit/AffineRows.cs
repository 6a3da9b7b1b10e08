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
    }
}
