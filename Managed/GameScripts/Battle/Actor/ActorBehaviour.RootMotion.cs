// Root motion: clips move a named root node of the sprite, and the actor turns that into its own
// horizontal movement, keeping the node, its shadow and an extra node in place on the sprite.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        public const string RootNodeName = "root";
        public const string ShadowNodeName = "shadow";
        public const string ExtraNodeName = "extra";

        readonly SpriteAnimationCallback rootMotionListener;

        // A hook that stays installed (state 8 keeps it) is not installed twice.
        public void InstallMotionHook()
        {
            if (motionHookInstalled)
                RemoveMotionHook();
            if (motionHookInstalled)
                return;
            if (spriteRenderer != null)
            {
                rootNode = spriteRenderer.FindSlot(RootNodeName);
                shadowNode = spriteRenderer.FindSlot(ShadowNodeName);
                extraNode = spriteRenderer.FindSlot(ExtraNodeName);
            }
            if (rootNode != null)
            {
                rootLastX = rootNode.position.x;
                rootLastY = rootNode.position.y;
                SpriteAnimation animation = PlayerAnimation();
                if (animation != null)
                    animation.AddListener(SpriteAnimation.ListenerSampled, rootMotionListener);
            }
            motionHookInstalled = true;
        }

        public void RemoveMotionHook()
        {
            if (actionState == 8)
                return;
            SpriteAnimation animation = PlayerAnimation();
            if (animation != null)
                animation.ResetListeners(SpriteAnimation.ListenerSampled);
            motionHookInstalled = false;
        }

        SpriteAnimation PlayerAnimation() { return animPlayer != null ? animPlayer.animation : null; }

        public void ApplyRootMotion()
        {
            if (rootNode == null)
                return;
            float dx = rootNode.position.x - rootLastX, dy = rootNode.position.y - rootLastY;
            rootLastX = rootNode.position.x;
            Vector3 p = TransformGetter().PositionGetter();
            if (shadowNode != null)
                shadowNode.position.x -= rootNode.position.x;
            if (InTheAir())
            {
                dx = 0f;
                dy = 0f;
                if (shadowNode != null)
                    shadowNode.position.y = launchOrigin.y - p.y;
            }
            else
                dy = 0f;
            if (extraNode != null)
                extraNode.position.x -= rootNode.position.x;
            rootNode.position.x = 0f;
            float step = dx * facingSign;
            if (!IsNoTarget(moveTarget) && ((moveDirX >= 0f && moveTarget.x < p.x + step) || (moveDirX < 0f && p.x + step < moveTarget.x)))
            {
                if (moveKind == 2 || moveKind == 3)
                    return;
                PlaceAt(moveTarget);
                moveTarget = NoTarget;
                return;
            }
            MoveBy(step, dy);
        }

        public float GetRootMotionRemaining()
        {
            if (rootNode == null || rootNode.component == null || rootNode.component.keyFrames.Length == 0)
                return 0f;
            SpriteAnimationKeyFrame[] keys = rootNode.component.keyFrames;
            return keys[keys.Length - 1].position.x - rootNode.position.x;
        }
    }
}
