// The draw-order key and depth of sprite quads. Keys sort ascending, smaller keys drawn first.
// Depth-sorted templates: bit 63, then (15 - depth group) in bits 59-62, (511 - depth order) in
// 50-58, the owner id's low 27 bits in 23-49, the material mode in 13-16, (63 - sub-order) in
// 17-22 and the texture id in 0-12, so far quads come first. Other templates: the mode in bits
// 59-62 and the texture id in 46-58. Every field is masked to its width.
namespace SpriteAnim
{
    public static class SpriteDrawKey
    {
        public const int MaxSubOrder = 63;
        public const uint TextureIdMask = 8191;

        // The renderer's part of the key and its depth base (depth group x 64 + order / 8).
        public static long RendererKey(int templateMode, bool depthSorted, int layer, int depthOrder, bool layerDepthGroups,
                                       int ownerId, out float depthBase)
        {
            long mode = templateMode & 15;
            long order = depthOrder & 511;
            long group = layerDepthGroups && (uint)layer > 15u ? layer & 15 : 0;
            depthBase = group * 64.0f + order * 0.125f;
            if (!depthSorted)
                return mode << 59;
            return long.MinValue | (15 - group) << 59 | (511 - order) << 50 | (long)(ownerId & 0x7FFFFFF) << 23 | mode << 13;
        }

        public static uint ClampSubOrder(uint subOrder) { return subOrder > MaxSubOrder ? MaxSubOrder : subOrder; }

        public static long QuadKey(long rendererKey, bool depthSorted, uint subOrder, uint textureId)
        {
            long id = textureId & TextureIdMask;
            if (depthSorted)
                return rendererKey | (long)(MaxSubOrder - ClampSubOrder(subOrder)) << 17 | id;
            return rendererKey | id << 46;
        }

        public static float QuadDepth(float depthBase, uint subOrder)
        {
            return depthBase + ClampSubOrder(subOrder) * (1.0f / 256.0f) * 0.5f;
        }
    }
}
