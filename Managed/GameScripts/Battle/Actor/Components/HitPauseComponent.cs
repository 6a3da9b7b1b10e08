// The caster's hit pause: each hit its attacks land freezes the caster's animation for a moment, so
// that the blow is felt; a pause that is still running is not restarted.
namespace GameScripts.Battle
{
    public class HitPauseComponent : ActorComponent
    {
        public bool pauseEnabled = true;
        // The length of one pause, in seconds.
        public float pauseSeconds = 0.08f;

        public void OnHit()
        {
            if (!pauseEnabled || pauseSeconds <= 0f || GetActorBehaviour() == null || actorBehaviour.IsAnimationPaused())
                return;
            actorBehaviour.PauseAnimation(pauseSeconds);
        }
    }
}
