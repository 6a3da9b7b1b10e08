// A widget's geometry buffer: the unit box placed by an offset, moved into panel space with its
// normal and tangent, and appended vertex by vertex to a panel's lists.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class WidgetGeometryTests
    {
        // The unit box [0, 1] x [-1, 0] as a widget's fill leaves it, one colour per corner.
        static WidgetGeometry FilledBox()
        {
            WidgetGeometry geometry = new WidgetGeometry();
            Vector3[] corners = { new Vector3(0, -1, 0), new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(1, -1, 0) };
            for (int i = 0; i < corners.Length; ++i)
            {
                geometry.positions.Add(corners[i]);
                geometry.uvs.Add(new Vector2(corners[i].x, corners[i].y + 1));
                geometry.colors.Add(new Color(i * 0.25f, 0, 0, 1));
            }
            return geometry;
        }

        // Scales x by 2 and y by 3, turns a quarter about z (x onto y) and moves by (10, 20, 5).
        static Matrix4x4 ScaledTurnedMoved()
        {
            Matrix4x4 m = Matrix4x4.IdentityGetter();
            m.m00 = 0; m.m01 = -3; m.m10 = 2; m.m11 = 0;
            m.m03 = 10; m.m13 = 20; m.m23 = 5;
            return m;
        }

        [Test]
        public void ACentredBoxIsMovedIntoPanelSpaceWithItsNormalAndTangent()
        {
            WidgetGeometry geometry = FilledBox();
            Assert.IsTrue(geometry.HasVertices());
            Assert.IsFalse(geometry.HasTransformed(), "filled but not transformed yet");
            geometry.ApplyOffset(new Vector3(-0.5f, 0.5f, 0));
            Assert.AreEqual(new Vector3(-0.5f, -0.5f, 0), geometry.positions[0]);
            Assert.AreEqual(new Vector3(0.5f, 0.5f, 0), geometry.positions[2]);

            geometry.ApplyTransform(ScaledTurnedMoved(), false);
            Assert.IsTrue(geometry.HasTransformed());
            Assert.AreEqual(new Vector3(10 + 1.5f, 20 - 1.0f, 5), geometry.panelPositions[0]);
            Assert.AreEqual(new Vector3(10 - 1.5f, 20 + 1.0f, 5), geometry.panelPositions[2]);
            Assert.AreEqual(new Vector3(0, 0, -1), geometry.panelNormal);
            Assert.AreEqual(new Vector4(0, 1, 0, -1), geometry.panelTangent);

            GrowList<Vector3> positions = new GrowList<Vector3>();
            GrowList<Vector2> uvs = new GrowList<Vector2>();
            GrowList<Color> colours = new GrowList<Color>();
            positions.Add(Vector3.One);
            uvs.Add(Vector2.One);
            colours.Add(new Color(1, 1, 1, 1));
            geometry.AppendTo(positions, uvs, colours);
            Assert.AreEqual(5, positions.count);
            Assert.AreEqual(geometry.panelPositions[3], positions[4]);
            Assert.AreEqual(new Vector2(1, 0), uvs[4]);
            Assert.AreEqual(new Color(0.75f, 0, 0, 1), colours[4]);
        }

        [Test]
        public void ClearingOrTransformingNothingLeavesNoPanelVertices()
        {
            WidgetGeometry geometry = FilledBox();
            geometry.ApplyTransform(ScaledTurnedMoved(), true);
            Vector3[] kept = geometry.positions.items;
            geometry.Clear();
            Assert.IsFalse(geometry.HasVertices());
            Assert.IsFalse(geometry.HasTransformed());
            Assert.AreSame(kept, geometry.positions.items, "the arrays are kept for the next fill");

            geometry.panelPositions.Add(Vector3.One);
            geometry.ApplyTransform(Matrix4x4.IdentityGetter(), true);
            Assert.AreEqual(0, geometry.panelPositions.count);
            Assert.AreEqual(new Vector3(0, 0, -1), geometry.panelNormal, "normal kept from the last transform");
            Assert.AreEqual(new Vector4(0, 1, 0, -1), geometry.panelTangent);

            GrowList<Vector3> positions = new GrowList<Vector3>();
            geometry.AppendTo(positions, new GrowList<Vector2>(), new GrowList<Color>());
            Assert.AreEqual(0, positions.count);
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
            for (int i = 0; i < expected.panelPositions.count; ++i)
            {
                Vector3 a = expected.panelPositions[i], b = actual.panelPositions[i];
                Assert.IsTrue(a.x == b.x && a.y == b.y && a.z == b.z, step + ": vertex " + i);
            }
            Vector3 n = expected.panelNormal, m = actual.panelNormal;
            Assert.IsTrue(n.x == m.x && n.y == m.y && n.z == m.z, step + ": normal");
            Vector4 t = expected.panelTangent, u = actual.panelTangent;
            Assert.IsTrue(t.x == u.x && t.y == u.y && t.z == u.z && t.w == u.w, step + ": tangent");
        }

        // The panel places a widget by its world-to-panel and local-to-world matrices without forming
        // their product: the result must be the product's to the bit, also after a move (which keeps
        // normal and tangent) and after a turn (which must derive them again).
        [Test]
        public void PlacingByTwoMatricesGivesTheBitsOfTheirProduct()
        {
            Matrix4x4 toPanel = Awkward(0.31f), toWorld = Awkward(-1.7f);
            WidgetGeometry byPair = FilledBox();
            string[] steps = { "first", "moved", "turned" };
            foreach (string step in steps)
            {
                if (step == "moved")
                    toWorld.m03 += 3.0f;
                else if (step == "turned")
                    toWorld.m00 += 0.5f;
                    toWorld.m12 -= 0.25f;
                // A fresh buffer derives everything; the kept one may reuse what it derived before.
                WidgetGeometry byProduct = FilledBox();
                byProduct.ApplyTransform(toPanel * toWorld, false);
                byPair.ApplyTransform(ref toPanel, ref toWorld);
                AssertSamePlacing(byProduct, byPair, step);
            }
        }
    }
}
