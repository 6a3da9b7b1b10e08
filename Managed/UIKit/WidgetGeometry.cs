// One widget's vertices twice: as its fill left them in the widget's unit box, and moved into the
// panel's space ready to be appended to the panel's batch, with the panel-space normal and tangent.
using TarnuEngine;

namespace UIKit
{
    public class WidgetGeometry
    {
        public GrowList<Vector3> positions = new GrowList<Vector3>();
        public GrowList<Vector2> uvs = new GrowList<Vector2>();
        public GrowList<Color> colors = new GrowList<Color>();
        public GrowList<Vector3> panelPositions = new GrowList<Vector3>();
        public Vector4 panelTangent;
        public Vector3 panelNormal;
        // The rows the normal and tangent were last derived from.
        AffineRows derivedFrom;
        bool derivedFromValid;

        // Empties the four lists and keeps their arrays.
        public void Clear()
        {
            positions.Clear();
            uvs.Clear();
            colors.Clear();
            panelPositions.Clear();
        }

        public bool HasVertices() { return positions.count > 0; }

        public bool HasTransformed()
        {
            return panelPositions != null && panelPositions.count > 0 && panelPositions.count == positions.count;
        }

        public void ApplyOffset(Vector3 offset)
        {
            Vector3[] items = positions.items;
            for (int i = 0; i < positions.count; ++i)
                items[i] += offset;
        }

        // Moves the positions into panel space (the affine part of the matrix) and derives the
        // panel-space normal (from -z) and tangent (from +x, w -1). Normal and tangent are always
        // derived while there are positions, whatever generateNormals says.
        public void ApplyTransform(Matrix4x4 widgetToPanel, bool generateNormals)
        {
            var affine = new AffineRows();
            affine.Take(ref widgetToPanel);
            Place(ref affine);
        }

        // ApplyTransform of worldToPanel * the widget transform's local-to-world matrix: the engine
        // forms the product and places the positions in one call, with the same sums (the same bits).
        public void ApplyTransform(ref Matrix4x4 worldToPanel, Transform widgetTransform)
        {
            panelPositions.Clear();
            int n = positions.count;
            if (n == 0)
                return;
            Vector3[] placed = panelPositions.items;
            if (placed == null || n > placed.Length)
                placed = Reserve(panelPositions, n);
            Matrix4x4 widgetToPanel;
            widgetTransform.PlacePoints(ref worldToPanel, positions.items, placed, n, out widgetToPanel);
            panelPositions.count = n;
            var affine = new AffineRows();
            affine.Take(ref widgetToPanel);
            DeriveDirections(ref affine);
        }

        // The matrix products are written out (the same sums as Matrix4x4.TransformPointAffine and
        // TransformVector3x3): the runtime does not inline those calls.
        void Place(ref AffineRows m)
        {
            panelPositions.Clear();
            if (positions.count == 0)
                return;
            Vector3[] items = positions.items;
            int n = positions.count;
            Vector3[] placed = panelPositions.items;
            if (placed == null || n > placed.Length)
                placed = Reserve(panelPositions, n);
            for (int i = 0; i < n; ++i)
            {
                float x = items[i].x, y = items[i].y, z = items[i].z;
                placed[i].x = m.m00 * x + m.m01 * y + m.m02 * z + m.m03;
                placed[i].y = m.m10 * x + m.m11 * y + m.m12 * z + m.m13;
                placed[i].z = m.m20 * x + m.m21 * y + m.m22 * z + m.m23;
            }
            panelPositions.count = n;
            DeriveDirections(ref m);
        }

        // Normal and tangent depend on the 3 by 3 part alone: a widget that only moved keeps them
        // (the same inputs give the same bits).
        void DeriveDirections(ref AffineRows m)
        {
            if (derivedFromValid && m.m00 == derivedFrom.m00 && m.m01 == derivedFrom.m01 && m.m02 == derivedFrom.m02 &&
                m.m10 == derivedFrom.m10 && m.m11 == derivedFrom.m11 && m.m12 == derivedFrom.m12 &&
                m.m20 == derivedFrom.m20 && m.m21 == derivedFrom.m21 && m.m22 == derivedFrom.m22)
                return;
            derivedFrom = m;
            derivedFromValid = true;
            panelNormal = Normalized(m.m00 * 0.0f + m.m01 * 0.0f + m.m02 * -1.0f, m.m10 * 0.0f + m.m11 * 0.0f + m.m12 * -1.0f,
                                     m.m20 * 0.0f + m.m21 * 0.0f + m.m22 * -1.0f);
            Vector3 tangent = Normalized(m.m00 * 1.0f + m.m01 * 0.0f + m.m02 * 0.0f, m.m10 * 1.0f + m.m11 * 0.0f + m.m12 * 0.0f,
                                         m.m20 * 1.0f + m.m21 * 0.0f + m.m22 * 0.0f);
            panelTangent = new Vector4(tangent.x, tangent.y, tangent.z, -1.0f);
        }

        // Vector3.NormalizeValue of (x, y, z), the same operations in the same order.
        static Vector3 Normalized(float x, float y, float z)
        {
            float length = (float)System.Math.Sqrt(x * x + y * y + z * z);
            Vector3 result;
            if (length > 1e-5f)
            {
                result.x = x / length;
                result.y = y / length;
                result.z = z / length;
            }
            else
                result.x = result.y = result.z = 0.0f;
            return result;
        }

        // Appends the panel-space vertices, each with its texture coordinate and colour. A plain loop:
        // Array.Copy costs more than the few vertices of a widget.
        public void AppendTo(GrowList<Vector3> positionsOut, GrowList<Vector2> uvsOut, GrowList<Color> colorsOut)
        {
            int n = panelPositions.count;
            if (n == 0)
                return;
            Append(panelPositions.items, positionsOut, n);
            Append(uvs.items, uvsOut, n);
            Append(colors.items, colorsOut, n);
        }

        static void Append<T>(T[] from, GrowList<T> to, int n)
        {
            T[] items = to.items;
            int at = to.count;
            if (items == null || at + n > items.Length)
                items = Reserve(to, n);
            for (int i = 0; i < n; ++i)
                items[at + i] = from[i];
            to.count = at + n;
        }

        // The list's array with room for n more items after its count, grown as Add grows it.
        static T[] Reserve<T>(GrowList<T> list, int n)
        {
            while (list.items == null || list.count + n > list.items.Length)
                list.AllocateMore();
            return list.items;
        }

    }
}
