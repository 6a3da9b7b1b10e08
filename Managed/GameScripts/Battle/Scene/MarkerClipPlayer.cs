// The marker effect's animation script: started on a target it keeps the target, loads its clip
// once and plays it unless it plays already; stopped it stops the clip.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class MarkerClipPlayer : MonoBehaviour
    {
        public const string ClipPath = "battle/effects/marker clip";

        public Transform target;
        public SpriteAnimationClip clip;
        public bool playing;
        public int starts;

        public void StartOn(Transform newTarget)
        {
            target = newTarget;
            starts++;
            if (clip == null)
                clip = Resources.LoadByPath(ClipPath) as SpriteAnimationClip;
            if (playing)
                return;
            SpriteAnimation animation = GetComponent<SpriteAnimation>();
            if (animation == null || clip == null)
                return;
            animation.AddClip(clip, clip.name);
            playing = animation.Play(clip.name);
        }

        public void Stop()
        {
            SpriteAnimation animation = GetComponent<SpriteAnimation>();
            if (animation != null)
                animation.Stop();
            playing = false;
        }
    }
}
