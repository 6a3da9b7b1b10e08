// What the monsters' computer control and placement read of the registry: the two reference
// numbers an actor's gauge group is compared with, the battle value a placed monster is announced
// with, and the buff effects a monster shows on itself.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public int referenceNumber1;
        public int referenceNumber2;
        public int battleValue;

        // Shows the buff effect on the actor for the time (ms), replacing the effect of the handle,
        // scaled and turned to the facing; the new effect's handle.
        public virtual int ShowBuffEffect(GameObject actor, int effectId, int replacedHandle, float durationMs, float scale, float facingX) { return 0; }
        // Clears the effects shown on the actor.
        public virtual void ClearActorEffects(GameObject actor) {}
    }
}
