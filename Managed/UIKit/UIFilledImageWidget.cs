// An image widget that shows only a fraction of its sprite: a strip cut straight from one edge, or a
// sweep like a clock hand around a corner (a quarter turn), the middle of the bottom edge (two
// halves) or the centre (four quadrants). Cooldown sweeps and progress bars draw with it.
using TarnuEngine;

namespace UIKit
{
    // The filled image (UIFilledImage).
    public class UIFilledImageWidget : UIImageWidget
    {
        [SerializeField] UIFillDirection fillDirection = UIFillDirection.LeftToRight;
        [SerializeField] float fillAmount = 1.0f;
        // Reverses the sweep of the radial directions.
        [SerializeField] bool invertFill;

        // A quarter turn in single precision.
        const float QuarterTurn = 1.5707964f;

        // The quadrants of the full sweep, clockwise from the top-right one, in the corner space of
        // the radial fill (x from the right edge, y from the top edge, 0..1): x from, x to, y from,
        // y to. Each quadrant's sweep turns around the corner that maps onto the centre.
        static readonly float[] Quadrants =
        {
            0.5f, 0.0f, 0.0f, 0.5f,
            0.5f, 0.0f, 0.5f, 1.0f,
            1.0f, 0.5f, 0.5f, 1.0f,
            1.0f, 0.5f, 0.0f, 0.5f,
        };

        // Corner scratch of the radial fill (main thread only): the widget's corners, and one part's
        // corners in positions and in texture coordinates.
        static readonly Vector2[] wholeXY = new Vector2[4];
        static readonly Vector2[] wholeUV = new Vector2[4];
        static readonly Vector2[] partXY = new Vector2[4];
        static readonly Vector2[] partUV = new Vector2[4];

        public UIFillDirection GetFillDirection() { return fillDirection; }

        public void SetFillDirection(UIFillDirection value)
        {
            if (fillDirection == value)
                return;
            fillDirection = value;
            changed = true;
        }

        public float GetFillAmount() { return fillAmount; }

        public void SetFillAmount(float value)
        {
            value = Mathf.ClampToUnit(value);
            if (fillAmount == value)
                return;
            fillAmount = value;
            changed = true;
        }

        public bool GetInvertFill() { return invertFill; }

        public void SetInvertFill(bool value)
        {
            if (invertFill == value)
                return;
            invertFill = value;
            changed = true;
        }

        public override void FillGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors)
        {
            float f = fillAmount;
            float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = -1.0f;
            float xMin = outerUV.XGetter(), yMin = outerUV.YGetter();
            float xMax = outerUV.MaxXGetter(), yMax = outerUV.MaxYGetter();
            float sizeX = (xMax - xMin) * f, sizeY = (yMax - yMin) * f;
            switch (fillDirection)
            {
                case UIFillDirection.LeftToRight:
                    x1 = f;
                    xMax = xMin + sizeX;
                    break;
                case UIFillDirection.BottomToTop:
                    y0 = -(1.0f - f);
                    yMax = yMin + sizeY;
                    break;
                case UIFillDirection.RightToLeft:
                    x0 = 1.0f - f;
                    xMin = xMax - sizeX;
                    break;
                case UIFillDirection.TopToBottom:
                    y1 = -f;
                    yMin = yMax - sizeY;
                    break;
                case UIFillDirection.RadialQuarter:
                case UIFillDirection.RadialHalf:
                case UIFillDirection.RadialFull:
                    FillRadial(positions, uvs, colors, xMin, yMin, xMax, yMax);
                    return;
            }
            positions.Add(new Vector3(x1, y0, 0.0f));
            positions.Add(new Vector3(x1, y1, 0.0f));
            positions.Add(new Vector3(x0, y1, 0.0f));
            positions.Add(new Vector3(x0, y0, 0.0f));
            uvs.Add(new Vector2(xMax, yMax));
            uvs.Add(new Vector2(xMax, yMin));
            uvs.Add(new Vector2(xMin, yMin));
            uvs.Add(new Vector2(xMin, yMax));
            Color color = GetColor();
            for (int i = 0; i < 4; ++i)
                colors.Add(color);
        }

        void FillRadial(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors,
                        float xMin, float yMin, float xMax, float yMax)
        {
            wholeXY[0] = new Vector2(1.0f, 0.0f);
            wholeXY[1] = new Vector2(1.0f, -1.0f);
            wholeXY[2] = new Vector2(0.0f, -1.0f);
            wholeXY[3] = new Vector2(0.0f, 0.0f);
            wholeUV[0] = new Vector2(xMax, yMax);
            wholeUV[1] = new Vector2(xMax, yMin);
            wholeUV[2] = new Vector2(xMin, yMin);
            wholeUV[3] = new Vector2(xMin, yMax);
            // Radial vertices carry the colour as it reads back from 8-bit channels.
            Color color = (Color32)GetColor();

            if (fillDirection == UIFillDirection.RadialQuarter)
            {
                if (!RadialCut(wholeXY, wholeUV, fillAmount, invertFill))
                    return;
                for (int j = 0; j < 4; ++j)
                {
                    positions.Add(new Vector3(wholeXY[j].x, wholeXY[j].y, 0.0f));
                    uvs.Add(wholeUV[j]);
                    colors.Add(color);
                }
                return;
            }

            if (fillDirection == UIFillDirection.RadialHalf)
            {
                for (int i = 0; i < 2; ++i)
                {
                    ResetUnitCorners();
                    int turns = invertFill ? i : 1 - i;
                    RotateCorners(partXY, turns);
                    RotateCorners(partUV, turns);
                    float from = (i == 1) == invertFill ? 0.5f : 1.0f;
                    float to = from == 0.5f ? 1.0f : 0.5f;
                    for (int j = 1; j < 3; ++j)
                    {
                        partXY[j].y = Mathf.LerpClamped(from, to, partXY[j].y);
                        partUV[j].y = Mathf.LerpClamped(from, to, partUV[j].y);
                    }
                    EmitPart(positions, uvs, colors, color, fillAmount * 2.0f - i, i % 2 == 1);
                }
                return;
            }

            for (int k = 0; k < 4; ++k)
            {
                ResetUnitCorners();
                int turns = invertFill ? k : 3 - k;
                RotateCorners(partXY, turns);
                RotateCorners(partUV, turns);
                int row = (invertFill ? 3 - k : k) * 4;
                for (int j = 0; j < 4; ++j)
                {
                    partXY[j] = PlaceInQuadrant(partXY[j], row);
                    partUV[j] = PlaceInQuadrant(partUV[j], row);
                }
                EmitPart(positions, uvs, colors, color, fillAmount * 4.0f - k, k % 2 == 1);
            }
        }

        static void ResetUnitCorners()
        {
            partXY[0] = partUV[0] = new Vector2(0.0f, 0.0f);
            partXY[1] = partUV[1] = new Vector2(0.0f, 1.0f);
            partXY[2] = partUV[2] = new Vector2(1.0f, 1.0f);
            partXY[3] = partUV[3] = new Vector2(1.0f, 0.0f);
        }

        static Vector2 PlaceInQuadrant(Vector2 corner, int row)
        {
            return new Vector2(Mathf.LerpClamped(Quadrants[row], Quadrants[row + 1], corner.x),
                               Mathf.LerpClamped(Quadrants[row + 2], Quadrants[row + 3], corner.y));
        }

        // Cuts one part (its corners in the unit corner space) at its share of the amount and appends
        // what remains, mapped onto the widget's corners; the winding follows the sweep.
        void EmitPart(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors, Color color,
                      float cut, bool forward)
        {
            if (!RadialCut(partXY, partUV, cut, !forward))
                return;
            if (invertFill)
                forward = !forward;
            for (int n = 0; n < 4; ++n)
            {
                int j = forward ? n : 3 - n;
                positions.Add(new Vector3(Mathf.LerpClamped(wholeXY[0].x, wholeXY[2].x, partXY[j].x),
                                          Mathf.LerpClamped(wholeXY[0].y, wholeXY[2].y, partXY[j].y), 0.0f));
                uvs.Add(new Vector2(Mathf.LerpClamped(wholeUV[0].x, wholeUV[2].x, partUV[j].x),
                                    Mathf.LerpClamped(wholeUV[0].y, wholeUV[2].y, partUV[j].y)));
                colors.Add(color);
            }
        }

        // Cuts a quad (corners in the order of the kit's quads) to the part a hand sweeping around
        // corner 2 covers after the cut's share of a quarter turn; false when nothing remains.
        static bool RadialCut(Vector2[] xy, Vector2[] uv, float cut, bool reverse)
        {
            if (cut < 0.001f)
                return false;
            if (!reverse && cut > 0.999f)
                return true;
            float angle = Mathf.ClampToUnit(cut);
            if (!reverse)
                angle = 1.0f - angle;
            angle *= QuarterTurn;
            float s = Mathf.Sin(angle);
            float c = Mathf.Cos(angle);
            if (c < s)
            {
                c /= s;
                s = 1.0f;
                if (!reverse)
                {
                    xy[0].y = Mathf.LerpClamped(xy[2].y, xy[0].y, c);
                    xy[3].y = xy[0].y;
                    uv[0].y = Mathf.LerpClamped(uv[2].y, uv[0].y, c);
                    uv[3].y = uv[0].y;
                }
            }
            else if (s < c)
            {
                s /= c;
                c = 1.0f;
                if (reverse)
                {
                    xy[0].x = Mathf.LerpClamped(xy[2].x, xy[0].x, s);
                    xy[1].x = xy[0].x;
                    uv[0].x = Mathf.LerpClamped(uv[2].x, uv[0].x, s);
                    uv[1].x = uv[0].x;
                }
            }
            else
            {
                s = 1.0f;
                c = 1.0f;
            }
            if (reverse)
            {
                xy[1].y = Mathf.LerpClamped(xy[2].y, xy[0].y, c);
                uv[1].y = Mathf.LerpClamped(uv[2].y, uv[0].y, c);
            }
            else
            {
                xy[3].x = Mathf.LerpClamped(xy[2].x, xy[0].x, s);
                uv[3].x = Mathf.LerpClamped(uv[2].x, uv[0].x, s);
            }
            return true;
        }

        // Moves every corner up one index n times (the last to the front), swapping x and y of
        // each corner as it moves.
        static void RotateCorners(Vector2[] v, int n)
        {
            for (int step = 0; step < n; ++step)
            {
                Vector2 last = v[3];
                v[3] = new Vector2(v[2].y, v[2].x);
                v[2] = new Vector2(v[1].y, v[1].x);
                v[1] = new Vector2(v[0].y, v[0].x);
                v[0] = new Vector2(last.y, last.x);
            }
        }
    }
}
