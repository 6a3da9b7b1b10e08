// The buff effects monsters show on themselves, through the effect display of the scene (found by
// name); a scene without one gets the sample's display, made once and gone with the registry.
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string EffectDisplayPrefabPath = "battle/effect display";

        [System.NonSerialized] public EffectDisplay effectDisplay;
        [System.NonSerialized] GameObject madeEffectDisplay;
        [System.NonSerialized] bool effectDisplayMissing;

        // Null when the scene has none and the display's prefab is missing.
        public EffectDisplay GetEffectDisplay()
        {
            if (effectDisplay != null)
                return effectDisplay;
            GameObject holder = GameObject.Find(EffectDisplay.ObjectName) ?? MakeEffectDisplay();
            effectDisplay = holder != null ? holder.GetComponent<EffectDisplay>() : null;
            if (effectDisplay != null && effectDisplay.actorRegistry == null)
                effectDisplay.actorRegistry = this;
            return effectDisplay;
        }

        GameObject MakeEffectDisplay()
        {
            var prefab = effectDisplayMissing ? null : LoadResourceCached(EffectDisplayPrefabPath) as GameObject;
            if (prefab == null)
            {
                if (!effectDisplayMissing)
                    Debug.LogWarningMessage("Battle: no effect display at " + EffectDisplayPrefabPath + ", buff effects are not shown");
                effectDisplayMissing = true;
                return null;
            }
            madeEffectDisplay = InstancePrefab(prefab);
            madeEffectDisplay.name = EffectDisplay.ObjectName;
            return madeEffectDisplay;
        }

        // The display this registry made goes; one of the scene stays with the scene.
        void ReleaseEffectDisplay()
        {
            effectDisplay = null;
            if (madeEffectDisplay != null)
                Object.DestroyImmediateDefault(madeEffectDisplay);
            madeEffectDisplay = null;
        }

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
