// A colour of four floats (r, g, b, a), read natively as "ColorRGBA". Components are not limited
// to 0..1; != compares with the vector tolerance, Equals exactly.
namespace TarnuEngine
{
    /// <summary>A colour of four float components, red, green, blue and alpha, each 0 to 1 for ordinary colours.</summary>
    public struct Color
    {
        /// <summary>The red component.</summary>
        public float r;
        /// <summary>The green component.</summary>
        public float g;
        /// <summary>The blue component.</summary>
        public float b;
        /// <summary>The alpha component: 0 transparent, 1 opaque.</summary>
        public float a;

        /// <summary>A colour of the four components.</summary>
        public Color(float r, float g, float b, float a) { this.r = r; this.g = g; this.b = b; this.a = a; }
        /// <summary>An opaque colour: alpha is 1.</summary>
        public Color(float r, float g, float b) { this.r = r; this.g = g; this.b = b; a = 1.0f; }


        /// <summary>The text "RGBA(r, g, b, a)" with three decimals per component.</summary>
        public override string ToString() { return TextFormatHelper.Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a); }

        /// <summary>The hash of the colour read as a Vector4 (r, g, b, a).</summary>
        public override int GetHashCode() { return ((Vector4)this).GetHashCode(); }

        /// <summary>True only for a boxed Color with exactly equal components (NaN equals NaN); no tolerance.</summary>
        public override bool Equals(object other)
        {
            if (!(other is Color))
                return false;
            Color c = (Color)other;
            return r.Equals(c.r) && g.Equals(c.g) && b.Equals(c.b) && a.Equals(c.a);
        }

        /// <summary>The colour from a to b at t, t clamped to 0..1, alpha included.</summary>
        public static Color LerpClamped(Color a, Color b, float t)
        {
            float u = Mathf.ClampToUnit(t);
            return new Color(a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u);
        }

        /// <summary>Opaque red (1, 0, 0, 1).</summary>
        public static Color Red { get { return new Color(1.0f, 0.0f, 0.0f, 1.0f); } }
        /// <summary>Opaque green (0, 1, 0, 1).</summary>
        public static Color Green { get { return new Color(0.0f, 1.0f, 0.0f, 1.0f); } }
        /// <summary>Opaque blue (0, 0, 1, 1).</summary>
        public static Color Blue { get { return new Color(0.0f, 0.0f, 1.0f, 1.0f); } }
        /// <summary>Opaque white (1, 1, 1, 1).</summary>
        public static Color White { get { return new Color(1.0f, 1.0f, 1.0f, 1.0f); } }
        /// <summary>Opaque black (0, 0, 0, 1).</summary>
        public static Color Black { get { return new Color(0.0f, 0.0f, 0.0f, 1.0f); } }
        /// <summary>Opaque yellow (1, 235/255, 4/255, 1).</summary>
        public static Color Yellow { get { return new Color(1.0f, 0.92156863f, 0.015686275f, 1.0f); } }
        /// <summary>Opaque magenta (1, 0, 1, 1).</summary>
        public static Color Magenta { get { return new Color(1.0f, 0.0f, 1.0f, 1.0f); } }
        /// <summary>Opaque mid grey (0.5, 0.5, 0.5, 1).</summary>
        public static Color Gray { get { return new Color(0.5f, 0.5f, 0.5f, 1.0f); } }
        /// <summary>Opaque mid grey (0.5, 0.5, 0.5, 1), the same value as Gray.</summary>
        public static Color NeutralGray { get { return new Color(0.5f, 0.5f, 0.5f, 1.0f); } }
        /// <summary>Fully transparent black (0, 0, 0, 0).</summary>
        public static Color Transparent { get { return new Color(0.0f, 0.0f, 0.0f, 0.0f); } }

        /// <summary>The component-wise sum, alpha included.</summary>
        public static Color operator +(Color a, Color b) { return new Color(a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a); }
        /// <summary>The component-wise product, alpha included.</summary>
        public static Color operator *(Color a, Color b) { return new Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }
        /// <summary>Every component times s, alpha included.</summary>
        public static Color operator *(Color c, float s) { return new Color(c.r * s, c.g * s, c.b * s, c.a * s); }

        /// <summary>True when the squared distance of the two colours as vectors is at least 1e-10; false when a component is NaN.</summary>
        public static bool operator !=(Color lhs, Color rhs) { return (Vector4)lhs != (Vector4)rhs; }
        /// <summary>True when the squared distance of the two colours as vectors is below 1e-10; false when a component is NaN.</summary>
        public static bool operator ==(Color lhs, Color rhs) { return (Vector4)lhs == (Vector4)rhs; }

        /// <summary>The colour as a Vector4: (r, g, b, a) as (x, y, z, w).</summary>
        public static implicit operator Vector4(Color c) { return new Vector4(c.r, c.g, c.b, c.a); }
    }
}
