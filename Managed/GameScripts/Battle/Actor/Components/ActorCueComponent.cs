// Plays the actor's cue, a one-shot clip at its current point, for the registry and calls back when
// the behaviour reports it done; a dying actor plays nothing and never calls back.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ActorCueComponent : ActorComponent
    {
        public const string DefaultCueClip = "win";

        public Action pendingCallback;
        public string cueClip;

        public ActorCueComponent() { cueClip = DefaultCueClip; }

        public void Start() { Init(); }

        // The two further values are not read.
        public void PlayCue(Action callback, object first, object second)
        {
            if (GetActorBehaviour() == null || actorBehaviour.actionState == 8)
                return;
            pendingCallback = callback;
            Vector2 point = actorBehaviour.GetFacing();
            actorBehaviour.currentAnimation = "";
            actorBehaviour.PlayAnimation(cueClip, null, null);
            actorBehaviour.InvokeWithPoint(new Vector3(point.x, point.y, 0f), null, p => OnCueDone());
        }

        public void OnCueDone()
        {
            if (pendingCallback != null)
                pendingCallback();
        }
    }
}
