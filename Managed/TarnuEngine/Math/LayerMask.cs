// A set of layer bits (bit n = layer n), serialized natively as "m_Bits".
namespace TarnuEngine
{
    /// <summary>A set of layers as a 32-bit mask, bit n for layer n.</summary>
    public struct LayerMask
    {
        int m_Mask;

        /// <summary>The mask bits.</summary>
        public int ValueGetter() { return m_Mask; }
        /// <summary>Replaces the mask bits.</summary>
        public void ValueSetter(int value) { m_Mask = value; }

        /// <summary>The mask bits.</summary>
        public static implicit operator int(LayerMask mask) { return mask.m_Mask; }

        /// <summary>A mask holding the bits.</summary>
        public static implicit operator LayerMask(int bits)
        {
            LayerMask mask;
            mask.m_Mask = bits;
            return mask;
        }
    }
}
