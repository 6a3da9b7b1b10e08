// What one widget's fill appends: its vertices in the unit box, read back by quad.
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    public class WidgetFill
    {
        public readonly Vector3[] positions;
        public readonly Vector2[] uvs;
        public readonly Color[] colors;

        public WidgetFill(UIWidget widget)
        {
            var p = new GrowList<Vector3>();
            var t = new GrowList<Vector2>();
            var c = new GrowList<Color>();
            widget.FillGeometry(p, t, c);
            positions = p.count > 0 ? p.ToArray() : new Vector3[0];
            uvs = t.count > 0 ? t.ToArray() : new Vector2[0];
            colors = c.count > 0 ? c.ToArray() : new Color[0];
        }

        public int Quads { get { return positions.Length / 4; } }

        // The signed area of a quad in unit-box units, positive for clockwise corners on screen.
        public float Area(int quad)
        {
            float area = 0.0f;
            for (int i = 0; i < 4; ++i)
            {
                Vector3 a = positions[quad * 4 + i], b = positions[quad * 4 + (i + 1) % 4];
                area += a.x * b.y - b.x * a.y;
            }
            return area * 0.5f;
        }

        public float TotalArea()
        {
            float total = 0.0f;
            for (int q = 0; q < Quads; ++q)
                total += Mathf.Abs(Area(q));
            return total;
        }

        // Whether a point lies inside a quad of non-zero area (either winding).
        public bool Covers(float x, float y)
        {
            for (int q = 0; q < Quads; ++q)
            {
                if (Mathf.Abs(Area(q)) < 1e-6f)
                    continue;
                int positive = 0, negative = 0;
                for (int i = 0; i < 4; ++i)
                {
                    Vector3 a = positions[q * 4 + i], b = positions[q * 4 + (i + 1) % 4];
                    float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
                    if (cross > 1e-6f) ++positive;
                    if (cross < -1e-6f) ++negative;
                }
                if (positive == 0 || negative == 0)
                    return true;
            }
            return false;
        }
    }
}
