// The actor and control components the end of a battle reaches through the registry: the head bar
// and the local actor's control pad are reached; the pose component and the five battle controls are not built, so
// their operations do nothing (or report none).
using System;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Shows or hides the actor's name plate (its head bar).
        public virtual void SetHeadBarShown(ActorObjectPojo_kx actor, bool shown)
        {
            if (actor != null && actor.headBar != null)
                actor.headBar.SetShown(shown);
        }

        // Whether the actor has a pose component.
        public virtual bool HasPose(ActorObjectPojo_kx actor) { return false; }

        // The actor's pose component plays its pose, number of total, and calls done at its end;
        // false when the actor has none.
        public virtual bool PlayActorPose(ActorObjectPojo_kx actor, int number, int total, Action done) { return false; }

        // Switches the five controls of battleControls off.
        public virtual void SwitchOffBattleControls() {}

        // The local actor's control pad shows or hides its buttons; its visible flag is the shown mark.
        public virtual void SetLocalButtonsShown(bool show, bool mark)
        {
            BattleControlPad pad = ControlPadOf(localActor);
            if (pad != null)
                pad.SetPadVisible(show);
        }

        // Whether the local actor's control pad has its buttons hidden (false without a pad).
        public virtual bool LocalButtonsHidden()
        {
            BattleControlPad pad = ControlPadOf(localActor);
            return pad != null && !pad.IsPadVisible();
        }

        // The local controller removes its on-screen controls and drops its references.
        public virtual void RemoveLocalControls()
        {
            BattleControlPad pad = ControlPadOf(localActor);
            if (pad != null)
                pad.Release();
        }
    }
}
