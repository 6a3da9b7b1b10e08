// One pooled effect sprite of a character (smoke, a flash, a hit spark): its own game object with a
// sprite animation, the clip it plays, how long it lives, and, when it follows a node of the
// character's renderer, the node and offset that the SpriteNodeFollower reads.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public class EffectSpriteSlot
    {
        public GameObject gameObject;
        public SpriteRenderer attachedRenderer;
        public string nodeName;
        public Transform target;
        public SpriteAnimation animation;
        public string clipName;
        public float elapsed;
        // -1: until the node that spawned it completes.
        public float duration;
        public int depthOffset;
        public float offsetX, offsetY;

        public EffectSpriteSlot() {}
    }
}
