// A stored template naming the shader of every material made for one material mode.
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteMaterialTemplate : ScriptableObject
    {
        public Shader shader;
        public int mode = -1;
        public bool depthSorted;

        public const int DefaultMode = 3;

        void OnEnable() { SpriteMaterialCache.Register(this); }

        public SpriteMaterialSlot Slot { get { return SpriteMaterialCache.SlotOf(this); } }
    }
}
