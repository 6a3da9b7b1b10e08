// The buff effects monsters show on themselves, through the effect display of the scene; a scene
// without one gets the sample's display, made once and gone with the registry.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public EffectDisplaySlot effectDisplaySlot = new EffectDisplaySlot();

        // Null when the scene has none and the display's prefab is missing.
        public EffectDisplay GetEffectDisplay() { return effectDisplaySlot.Get(this); }

        // Shows the buff effect on the actor for the time (ms), replacing the effect of the handle,
        // scaled and turned to the facing; the new effect's handle, 0 when none is shown.
        public virtual int ShowBuffEffect(GameObject actor, int effectId, int replacedHandle, float durationMs, float scale, float facingX)
        {
            EffectDisplay display = GetEffectDisplay();
            return display != null ? display.Show(actor, effectId, replacedHandle, durationMs, scale, facingX) : 0;
        }

        public virtual void ClearActorEffects(GameObject actor)
        {
            EffectDisplay display = GetEffectDisplay();
            if (display != null)
                display.ClearActorEffects(actor);
        }

        // A dead actor's monster brain drops its active buff effect from the effect display.
        public virtual void ClearAiBuffEffect(GameObject actor)
        {
            EffectDisplay display = GetEffectDisplay();
            MonsterAiController ai = actor != null ? actor.GetComponent<MonsterAiController>() : null;
            if (display != null && ai != null)
                display.RemoveByHandle(ai.GetActiveBuffEffect());
        }
    }
}
