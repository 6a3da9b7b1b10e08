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
    }
}
