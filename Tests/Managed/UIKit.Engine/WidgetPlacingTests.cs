// A widget's geometry placed into panel space by the engine from the widget's transform: the bits
// must be those of the managed product of the two matrices, as the kit placed them before.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class WidgetPlacingTests
    {
        static WidgetGeometry Box()
        {
            WidgetGeometry geometry = new WidgetGeometry();
            Vector3[] corners = { new Vector3(0, -1, 0), new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(1, -1, 0) };
            foreach (Vector3 corner in corners)
                geometry.positions.Add(corner);
            return geometry;
        }

        // A full matrix of awkward values, so that any other order of the sums shows in the last bits.
        static Matrix4x4 Awkward(float seed)
        {
            var m = new Matrix4x4();
            float v = seed;
            float[] entries = new float[16];
            for (int i = 0; i < 16; ++i)
            {
                v = v * 1.37f + 0.113f;
                if (v > 3) v -= 5.29f;
                entries[i] = v;
            }
            m.m00 = entries[0]; m.m01 = entries[1]; m.m02 = entries[2]; m.m03 = entries[3];
            m.m10 = entries[4]; m.m11 = entries[5]; m.m12 = entries[6]; m.m13 = entries[7];
            m.m20 = entries[8]; m.m21 = entries[9]; m.m22 = entries[10]; m.m23 = entries[11];
            m.m30 = entries[12]; m.m31 = entries[13]; m.m32 = entries[14]; m.m33 = entries[15];
            return m;
        }

        static void AssertSamePlacing(WidgetGeometry expected, WidgetGeometry actual, string step)
        {
            Assert.AreEqual(expected.panelPositions.count, actual.panelPositions.count, step);
            for (int i = 0; i < expected.panelPositions.count; ++i)
                Assert.IsTrue(expected.panelPositions[i].Equals(actual.panelPositions[i]), step + ": vertex " + i);
            Assert.IsTrue(expected.panelNormal.Equals(actual.panelNormal), step + ": normal");
            Assert.IsTrue(expected.panelTangent.Equals(actual.panelTangent), step + ": tangent");
        }

        // Also after a move (which keeps normal and tangent) and after a turn (which derives them again).
        [Test]
        public void PlacingFromTheTransformGivesTheBitsOfTheManagedProduct()
        {
            Transform parent = new GameObject("placing parent").transform;
            Transform widget = new GameObject("placing widget").transform;
            widget.parent = parent;
            parent.LocalRotationSetter(Quaternion.AngleAxis(23f, new Vector3(0.2f, 0.9f, -0.4f)));
            parent.LocalScaleSetter(new Vector3(1.7f, 0.3f, 1.1f));
            widget.LocalPositionSetter(new Vector3(0.77f, -3.1f, 12.5f));
            Matrix4x4 toPanel = Awkward(0.31f);
            WidgetGeometry byTransform = Box();
            string[] steps = { "first", "moved", "turned" };
            foreach (string step in steps)
            {
                if (step == "moved")
                    widget.LocalPositionSetter(widget.LocalPositionGetter() + new Vector3(3.3f, 0f, -0.1f));
                else if (step == "turned")
                    widget.LocalRotationSetter(Quaternion.AngleAxis(-67f, new Vector3(1f, 0.1f, 0.5f)));
                // A fresh buffer derives everything; the kept one may reuse what it derived before.
                WidgetGeometry byProduct = Box();
                byProduct.ApplyTransform(toPanel * widget.LocalToWorldMatrixGetter(), false);
                byTransform.ApplyTransform(ref toPanel, widget);
                AssertSamePlacing(byProduct, byTransform, step);
            }
            Object.DestroyImmediateDefault(parent.GameObjectGetter());
        }
    }
}
