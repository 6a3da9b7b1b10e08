// The actor and control components the end of a battle reaches through the registry: the head bar,
// the victory pose, the battle control panel and the local actor's control pad; each operation does
// nothing (or reports none) when its component is missing.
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
        public virtual bool HasPose(ActorObjectPojo_kx actor) { return PartOf<ActorPoseComponent>(actor) != null; }

        // The actor's pose component plays its pose (every actor's the same, whatever its number of
        // total) and calls done at its end; false when the actor has none. An actor that is out
        // plays no pose and calls done at once, so that the result it waits for still shows.
        public virtual bool PlayActorPose(ActorObjectPojo_kx actor, int number, int total, Action done)
        {
            ActorPoseComponent pose = PartOf<ActorPoseComponent>(actor);
            if (pose == null)
                return false;
            if (!actor.IsAlive() || !pose.PlayPose(done))
                done();
            return true;
        }

        // Switches the five controls of battleControls off.
        public virtual void SwitchOffBattleControls()
        {
            BattleViewEvents.SwitchOffControls(ui.battleControls);
        }

        // The local actor's control pad shows or hides its buttons; its visible flag is the shown mark.
        public virtual void SetLocalButtonsShown(bool show, bool mark)
        {
            BattleViewEvents.CallPad(scene.localActor, show ? PadChange.ShowButtons : PadChange.HideButtons);
        }

        // Whether the local actor's control pad has its buttons hidden (false without a pad).
        public virtual bool LocalButtonsHidden()
        {
            PadCall pad = BattleViewEvents.CallPad(scene.localActor, PadChange.Ask);
            return pad.heard && !pad.buttonsShown;
        }

        // The local controller removes its on-screen controls and drops its references.
        public virtual void RemoveLocalControls()
        {
            BattleViewEvents.CallPad(scene.localActor, PadChange.Release);
        }
    }
}
