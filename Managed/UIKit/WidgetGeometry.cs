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
            panelPositions.Clear();
            if (positions.count == 0)
                return;
            Vector3[] items = positions.items;
            int n = positions.count;
            Vector3[] placed = Reserve(panelPositions, n);
            for (int i = 0; i < n; ++i)
                placed[i] = widgetToPanel.TransformPointAffine(items[i]);
            panelPositions.count = n;
            panelNormal = Vector3.NormalizeValue(widgetToPanel.TransformVector3x3(Vector3.NegativeAxisZ));
            Vector3 tangent = Vector3.NormalizeValue(widgetToPanel.TransformVector3x3(Vector3.AxisX));
            panelTangent = new Vector4(tangent.x, tangent.y, tangent.z, -1.0f);
        }

        // Appends the panel-space vertices, each with its texture coordinate and colour.
        public void AppendTo(GrowList<Vector3> positionsOut, GrowList<Vector2> uvsOut, GrowList<Color> colorsOut)
        {
            int n = panelPositions.count;
            if (n == 0)
                return;
            int at = positionsOut.count;
            Vector3[] positionsTo = Reserve(positionsOut, n);
            Vector2[] uvsTo = Reserve(uvsOut, n);
            Color[] colorsTo = Reserve(colorsOut, n);
            Vector3[] placed = panelPositions.items;
            Vector2[] uvsFrom = uvs.items;
            Color[] colorsFrom = colors.items;
            for (int i = 0; i < n; ++i)
            {
                positionsTo[at + i] = placed[i];
                uvsTo[uvsOut.count + i] = uvsFrom[i];
                colorsTo[colorsOut.count + i] = colorsFrom[i];
            }
            positionsOut.count += n;
            uvsOut.count += n;
            colorsOut.count += n;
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
