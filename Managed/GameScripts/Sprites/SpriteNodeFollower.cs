// Keeps objects on named nodes of its object's sprite renderer while it animates: after every
// animation update each attachment's target moves onto its node (plus its offset, mirrored with a
// flipped source renderer) and its renderer takes the source's scale and depth plus its offset.
using System.Collections.Generic;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public class SpriteNodeFollower : MonoBehaviour
    {
        public Transform sourceTransform;
        public new SpriteRenderer renderer;
        public SpriteAnimationCallback updateHandler;
        public List<EffectSpriteSlot> attachments = new List<EffectSpriteSlot>();
        public SpriteRenderer sourceRenderer;

        // The callback does the work: the follower switches itself off.
        void Start()
        {
            if (updateHandler == null)
            {
                renderer = GetComponent<SpriteRenderer>();
                updateHandler = OnSpriteUpdated;
                SpriteAnimation animation = GetComponent<SpriteAnimation>();
                if (animation != null)
                    animation.AddListener(SpriteAnimation.ListenerApplied, updateHandler);
                sourceTransform = sourceRenderer != null ? sourceRenderer.TransformGetter() : null;
            }
            enabled = false;
        }

        void OnDestroy()
        {
            SpriteAnimation animation = GetComponent<SpriteAnimation>();
            if (updateHandler != null && animation != null)
                animation.RemoveListener(SpriteAnimation.ListenerApplied, updateHandler);
        }

        public void OnSpriteUpdated(SpriteAnimation animation)
        {
            if (renderer == null || sourceRenderer == null)
                return;
            Transform own = TransformGetter();
            foreach (EffectSpriteSlot attachment in attachments)
            {
                SpriteTransform node = renderer.FindSlot(attachment.nodeName);
                if (node == null)
                    continue;
                var local = new Vector3((node.position.x + attachment.offsetX) * sourceRenderer.scale.x, node.position.y + attachment.offsetY, 0.0f);
                if (attachment.target != null)
                    attachment.target.PositionSetter(own.TransformPoint(local));
                if (attachment.attachedRenderer != null)
                {
                    attachment.attachedRenderer.scale = sourceRenderer.scale;
                    attachment.attachedRenderer.depthOrder = sourceRenderer.depthOrder + attachment.depthOffset;
                }
            }
        }
    }
}
