// A colour of four bytes (r, g, b, a in memory order), read natively as the 32-bit colour.
namespace TarnuEngine
{
    public struct Color32
    {
        public byte r;
        public byte g;
        public byte b;
        public byte a;

        public Color32(byte r, byte g, byte b, byte a) { this.r = r; this.g = g; this.b = b; this.a = a; }

        public override string ToString() { return TextFormatHelper.Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }

        // Clamped to 0..1, times 255, truncated; NaN gives 0.
        public static implicit operator Color32(Color c)
        {
            return new Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        }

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
