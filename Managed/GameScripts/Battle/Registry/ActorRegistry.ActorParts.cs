// The actor and control components the end of a battle reaches through the registry. Their
// components are built with the actors' combat parts: each operation here is the one call the
// battle makes into them, and does nothing (or reports none) until they are.
using System;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Shows or hides the actor's name plate (its head bar).
        public virtual void SetHeadBarShown(ActorObjectPojo_kx actor, bool shown) {}

        // Whether the actor has a pose component.
        public virtual bool HasPose(ActorObjectPojo_kx actor) { return false; }

        // The actor's pose component plays its pose, number of total, and calls done at its end;
        // false when the actor has none.
        public virtual bool PlayActorPose(ActorObjectPojo_kx actor, int number, int total, Action done) { return false; }

        // Switches the five controls of battleControls off.
        public virtual void SwitchOffBattleControls() {}

        // The local actor's skill button panel: shows or hides its buttons and sets its shown mark.
        public virtual void SetLocalButtonsShown(bool show, bool mark) {}

        // Whether the local actor's skill button panel has its buttons hidden (false without a panel).
        public virtual bool LocalButtonsHidden() { return false; }

        // The local controller removes its on-screen controls and drops its references.
        public virtual void RemoveLocalControls() {}
    }
}
