// The 2D box of a sprite part, with the depth range it spans.
using TarnuEngine;

namespace SpriteAnim
{
    public struct SpriteAABB
    {
        public float minX, minY, maxX, maxY;
        public float minZ, maxZ;

        public Rect ToRect() { return new Rect(minX, minY, maxX - minX, maxY - minY); }
    }
}
