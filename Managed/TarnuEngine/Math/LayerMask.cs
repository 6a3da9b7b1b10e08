// A set of layer bits (bit n = layer n), serialized natively as "m_Bits".
namespace TarnuEngine
{
    public struct LayerMask
    {
        int m_Mask;

        public int ValueGetter() { return m_Mask; }
        public void ValueSetter(int value) { m_Mask = value; }

        public static implicit operator int(LayerMask mask) { return mask.m_Mask; }

        public static implicit operator LayerMask(int bits)
        {
            LayerMask mask;
            mask.m_Mask = bits;
            return mask;
        }
    }
}
