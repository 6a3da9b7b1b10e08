// The actor's victory pose: unless the actor is out, its behaviour plays the configured action
// where the actor stands and, when that action ends, the kept callback runs once.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ActorPoseComponent : ActorComponentBase
    {
        public const string DefaultPoseClip = "victory";
        public const int PoseActionState = 4;

        public string poseClip = DefaultPoseClip;
        public Action poseDone;

        // False, with nothing kept, when the actor has no behaviour or lies dead.
        public bool PlayPose(Action done)
        {
            ActorBehaviour behaviour = GetActorBehaviour();
            if (behaviour == null || behaviour.GetActionState() == ActorRegistry.DeadActionState)
                return false;
            poseDone = done;
            Vector2 facing = behaviour.GetFacing();
            behaviour.PlayAction(poseClip, PoseActionState, new Vector3(facing.x, facing.y, 0f), false, null, null, OnPoseEnded);
            return true;
        }

        void OnPoseEnded()
        {
            Action done = poseDone;
            poseDone = null;
            if (done != null)
                done();
        }
    }
}
