// The script of the team battle effect: its clip loaded once (retried while absent), replayed on
// request one depth step in front of the fighter's sprite.
using GameScripts.Assets;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamBattlingEffectMgr : MonoBehaviour
    {
        public const string ClipAssetPath = "effects/team battling clip";

        public string clipPath;
        public SpriteAnimationClip clip;
        public SpriteAnimation spriteAnimation;
        public SpriteRenderer effectRenderer;

        public TeamBattlingEffectMgr() { clipPath = ClipAssetPath; }

        static Object LoadAsset(string path)
        {
            AssetBundleManager manager = AssetBundleManager.Instance;
            return manager != null ? manager.Load(path, "", true, typeof(Object), false) : Resources.LoadByPath(path);
        }

        public void Play(Transform target)
        {
            if (clip == null)
            {
                Object loaded = LoadAsset(clipPath);
                clip = loaded != null && loaded.GetType() == typeof(SpriteAnimationClip) ? (SpriteAnimationClip)loaded : null;
            }
            if (clip != null)
                Replay(target);
        }

        public void Replay(Transform target)
        {
            Stop();
            if (spriteAnimation != null)
            {
                spriteAnimation.AddClip(clip);
                spriteAnimation.Play(clip.name);
            }
            SpriteRenderer fighter = target != null ? target.GetComponent<SpriteRenderer>() : null;
            if (effectRenderer != null && fighter != null)
                effectRenderer.depthOrder = fighter.depthOrder - 1;
        }

        public void Stop()
        {
            if (spriteAnimation == null)
                return;
            spriteAnimation.Stop();
            // Its clips: the prefab's own and the one this script added.
            foreach (SpriteAnimationClip held in spriteAnimation.Clips)
                spriteAnimation.RemoveClip(held);
            if (clip != null)
                spriteAnimation.RemoveClip(clip);
        }
    }
}
