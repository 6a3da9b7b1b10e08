using System;
using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineMathTests
{
    [TestFixture]
    public class MatrixQuaternionTests
    {
        static Matrix4x4 Sequence()
        {
            Matrix4x4 m = new Matrix4x4();
            m.m00 = 1; m.m10 = 2; m.m20 = 3; m.m30 = 4;
            m.m01 = 5; m.m11 = 6; m.m21 = 7; m.m31 = 8;
            m.m02 = 9; m.m12 = 10; m.m22 = 11; m.m32 = 12;
            m.m03 = 13; m.m13 = 14; m.m23 = 15; m.m33 = 16;
            return m;
        }

        [Test]
        public void ElementsAreStoredColumnByColumn()
        {
            Matrix4x4 m = Sequence();
            for (int i = 0; i < 16; ++i)
                Assert.AreEqual(i + 1, m[i]);
            Assert.AreEqual(13f, m[0, 3]);
            Assert.AreEqual(m[0, 1], m.ElementAt(4, 0));
            Assert.Throws<IndexOutOfRangeException>(() => { float f = m[16]; });
            Assert.Throws<IndexOutOfRangeException>(() => { float f = m.ElementAtIndex(-1); });
            Assert.IsTrue(m.ColumnAt(3).Equals(new Vector4(13, 14, 15, 16)));
            Assert.IsTrue(m.ToString().StartsWith("1.00000\t5.00000\t9.00000\t13.00000\n"));
        }

        [Test]
        public void ProductsAndTransforms()
        {
            Matrix4x4 m = Sequence();
            Assert.AreEqual(m, Matrix4x4.IdentityGetter() * m);
            Assert.AreEqual(m, m * Matrix4x4.IdentityGetter());
            Matrix4x4 square = m * m;
            Assert.AreEqual(1 * 1 + 5 * 2 + 9 * 3 + 13 * 4, square[0, 0]);
            Assert.AreEqual(4 * 13 + 8 * 14 + 12 * 15 + 16 * 16, square[3, 3]);
            Vector3 p = new Vector3(1f, 2f, 3f);
            Assert.IsTrue(Matrix4x4.IdentityGetter().TransformPointAffine(p).Equals(p));
            Assert.IsTrue(m.TransformPointAffine(Vector3.Zero).Equals(new Vector3(13f, 14f, 15f)));
            Assert.IsTrue(m.TransformVector3x3(Vector3.AxisX).Equals(new Vector3(1f, 2f, 3f)));
        }

        [Test]
        public void MatrixEqualityAndHashFollowTheColumns()
        {
            Matrix4x4 m = Sequence();
            Matrix4x4 nan = m;
            nan.m22 = float.NaN;
            Assert.IsTrue(nan.Equals(nan));
            Assert.IsFalse(m.Equals(nan));
            Assert.IsFalse(m.Equals(m.ColumnAt(0)));
            int h0 = m.ColumnAt(0).GetHashCode(), h1 = m.ColumnAt(1).GetHashCode();
            int h2 = m.ColumnAt(2).GetHashCode(), h3 = m.ColumnAt(3).GetHashCode();
            Assert.AreEqual(h0 ^ (h1 << 2) ^ (h2 >> 2) ^ (h3 >> 1), m.GetHashCode());
        }

        [Test]
        public void QuaternionProductsAndComparisons()
        {
            Quaternion q = new Quaternion(0f, 0.70710677f, 0f, 0.70710677f);
            Assert.IsTrue((Quaternion.IdentityGetter() * q).Equals(q));
            Assert.IsTrue((Quaternion.IdentityGetter() * new Vector3(1f, 2f, 3f)).Equals(new Vector3(1f, 2f, 3f)));
            Vector3 turned = q * new Vector3(1f, 0f, 0f);
            Assert.AreEqual(0f, turned.x, 1e-6f);
            Assert.AreEqual(-1f, turned.z, 1e-6f);
            Quaternion twice = q * q;
            Assert.AreEqual(1f, twice.y, 1e-6f);
            Assert.IsTrue(q == q);
            Quaternion negated = new Quaternion(-q.x, -q.y, -q.z, -q.w);
            Assert.IsFalse(q == negated);
            Assert.IsTrue(q != negated);
            Quaternion zero = new Quaternion();
            Assert.IsFalse(zero == zero);
            Quaternion nudged = new Quaternion(q.x, q.y + 1e-7f, q.z, q.w);
            Assert.IsTrue(q == nudged);
            Assert.IsFalse(q.Equals(nudged));
            Assert.AreEqual(ValueBitsOf(1f) >> 1, Quaternion.IdentityGetter().GetHashCode());
            Assert.IsFalse(Quaternion.IdentityGetter().Equals(new Vector4(0f, 0f, 0f, 1f)));
        }

        static int ValueBitsOf(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0); }
    }
}
