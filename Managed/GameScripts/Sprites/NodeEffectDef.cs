// One effect sprite that a sprite clip node spawns when it starts, read from the effect table.
using SpriteAnim;

namespace GameScripts.Sprites
{
    public class NodeEffectDef
    {
        public const float UntilNodeCompletes = -1.0f;
        public const int MaterialA = 1, MaterialB = 3;

        public SpriteAnimationClip clip;
        public string nodeName;
        // 0: the clip's own length; -1: until the node completes.
        public float duration;
        public int materialMode;
        public int depthOffset;
        public float offsetX, offsetY;

        public NodeEffectDef() {}
    }
}
