// The animation script of an event effect: plays a sprite clip by its name on the object's sprite
// animation player, adding the clip first when the player does not hold it yet.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class EffectClipPlayer : MonoBehaviour
    {
        public int plays;

        public void PlayClip(SpriteAnimationClip clip)
        {
            SpriteAnimation animation = GetComponent<SpriteAnimation>();
            if (animation == null || clip == null)
                return;
            if (animation.FindState(clip.name) == null)
                animation.AddClip(clip, clip.name);
            if (animation.Play(clip.name))
                plays++;
        }
    }
}
