// The skin influence of one vertex: four weights and the four bones they name, laid out as the
// engine's 32-byte record.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>The skinning weights of one vertex: up to four bones, each an index into the mesh's bones and a weight.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct BoneWeight
    {
        private float m_Weight0;
        private float m_Weight1;
        private float m_Weight2;
        private float m_Weight3;
        private int m_BoneIndex0;
        private int m_BoneIndex1;
        private int m_BoneIndex2;
        private int m_BoneIndex3;

        /// <summary>The weight of the first bone.</summary>
        public float Weight0Getter() { return m_Weight0; }
        /// <summary>The weight of the second bone.</summary>
        public float Weight1Getter() { return m_Weight1; }
        /// <summary>The weight of the third bone.</summary>
        public float Weight2Getter() { return m_Weight2; }
        /// <summary>The weight of the fourth bone.</summary>
        public float Weight3Getter() { return m_Weight3; }
        /// <summary>The index of the first bone.</summary>
        public int BoneIndex0Getter() { return m_BoneIndex0; }
        /// <summary>The index of the second bone.</summary>
        public int BoneIndex1Getter() { return m_BoneIndex1; }
        /// <summary>The index of the third bone.</summary>
        public int BoneIndex2Getter() { return m_BoneIndex2; }
        /// <summary>The index of the fourth bone.</summary>
        public int BoneIndex3Getter() { return m_BoneIndex3; }

        /// <summary>A hash of the four bone indices and the bit patterns of the four weights.</summary>
        public override int GetHashCode()
        {
            return m_BoneIndex0 ^ (m_BoneIndex1 << 2) ^ (m_BoneIndex2 >> 2) ^ (m_BoneIndex3 >> 1) ^
                   (Bits(m_Weight0) << 5) ^ (Bits(m_Weight1) << 4) ^ (Bits(m_Weight2) >> 4) ^ (Bits(m_Weight3) >> 3);
        }

        /// <summary>True when other is a bone weight with the same four bone indices and equal weights (compared as a Vector4).</summary>
        public override bool Equals(object other)
        {
            if (!(other is BoneWeight))
                return false;
            BoneWeight b = (BoneWeight)other;
            return m_BoneIndex0 == b.m_BoneIndex0 && m_BoneIndex1 == b.m_BoneIndex1 && m_BoneIndex2 == b.m_BoneIndex2 &&
                   m_BoneIndex3 == b.m_BoneIndex3 &&
                   new Vector4(m_Weight0, m_Weight1, m_Weight2, m_Weight3) == new Vector4(b.m_Weight0, b.m_Weight1, b.m_Weight2, b.m_Weight3);
        }

        private static int Bits(float value) { return System.BitConverter.ToInt32(System.BitConverter.GetBytes(value), 0); }
    }
}
