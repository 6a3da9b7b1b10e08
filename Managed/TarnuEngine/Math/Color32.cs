// A colour of four bytes (r, g, b, a in memory order), read natively as the 32-bit colour.
namespace TarnuEngine
{
    /// <summary>A colour of four bytes, red, green, blue and alpha, each 0 to 255.</summary>
    public struct Color32
    {
        /// <summary>The red component.</summary>
        public byte r;
        /// <summary>The green component.</summary>
        public byte g;
        /// <summary>The blue component.</summary>
        public byte b;
        /// <summary>The alpha component: 0 transparent, 255 opaque.</summary>
        public byte a;

        /// <summary>A colour of the four bytes.</summary>
        public Color32(byte r, byte g, byte b, byte a) { this.r = r; this.g = g; this.b = b; this.a = a; }

        /// <summary>The text "RGBA(r, g, b, a)" with the byte values.</summary>
        public override string ToString() { return TextFormatHelper.Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }

        /// <summary>Each component clamped to 0..1, times 255 and truncated; NaN gives 0.</summary>
        public static implicit operator Color32(Color c)
        {
            return new Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        }

        /// <summary>Each component divided by 255.</summary>
        public static implicit operator Color(Color32 c)
        {
            return new Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        }

        static byte ToByte(float component)
        {
            float scaled = Mathf.ClampToUnit(component) * 255.0f;
            return scaled >= 0.0f ? (byte)scaled : (byte)0;
        }
    }
}
