// A small sprite-animated effect that sticks to a target while it plays: every frame it takes the
// target's world position and is drawn one depth step behind the target's sprite (a larger depth
// order is drawn behind). Its clip is loaded once and kept.
using GameScripts.Assets;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.Character
{
    public class SpriteEffectFollower : MonoBehaviour
    {
        public static readonly string ClipPath = AssetBundleManager.BundleKey("figure/spark");
        public const int DepthBehind = 1;

        public Transform target;
        public SpriteRenderer spriteRenderer;
        public new SpriteAnimation animation;
        public SpriteAnimationClip clip;

        void Start() { CacheComponents(); }

        void Update() { FollowTarget(); }

        public void CacheComponents()
        {
            if (animation == null)
                animation = GetComponent<SpriteAnimation>();
            if (spriteRenderer == null)
                spriteRenderer = GetComponent<SpriteRenderer>();
        }

        public void Attach(Transform t)
        {
            target = t;
            animation = GetComponent<SpriteAnimation>();
            EnsureClip();
            if (animation != null && !animation.IsPlaying() && clip != null)
                animation.Play(clip.name);
        }

        public void Stop()
        {
            if (animation != null)
                animation.Stop();
        }

        public void FollowTarget()
        {
            if (animation == null || target == null || !animation.IsPlaying())
                return;
            TransformGetter().PositionSetter(target.PositionGetter());
            var targetRenderer = target.GetComponent<SpriteRenderer>();
            if (spriteRenderer != null && targetRenderer != null)
                spriteRenderer.depthOrder = targetRenderer.depthOrder + DepthBehind;
        }

        public void EnsureClip()
        {
            if (clip != null)
                return;
            AssetBundleManager manager = AssetBundleManager.Instance;
            clip = (manager != null ? manager.Load(ClipPath, "", true, typeof(SpriteAnimationClip), false) : null) as SpriteAnimationClip;
            if (animation == null)
                return;
            animation.Stop();
            animation.Clear();
            animation.AddClip(clip);
        }
    }
}
