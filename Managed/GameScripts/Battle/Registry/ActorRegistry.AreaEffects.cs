// The pool of area effects (the hazards of the stage's area-effect waves), hidden by group, and the
// per-frame check that fires the configured effects of the current area: at once, or when a player
// stands in the effect's trigger box.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public List<AreaEffect> effectPool;

        AreaEffect FreeAreaEffect()
        {
            if (effectPool == null)
                effectPool = new List<AreaEffect>();
            return effectPool.Find(e => e != null && !e.IsInUse());
        }

        // A free effect of the pool, else a new one; null when the prefab cannot be made.
        public AreaEffect AcquireAreaEffect()
        {
            AreaEffect free = FreeAreaEffect();
            if (free != null)
                return free;
            GameObject made = InstancePrefab(GetEffectPrefab());
            AreaEffect effect = made != null ? made.GetComponent<AreaEffect>() : null;
            if (effect != null)
                effectPool.Add(effect);
            return effect;
        }

        public virtual void HideAreaEffectsInGroup(int group)
        {
            if (group <= 0 || effectPool == null)
                return;
            foreach (AreaEffect effect in effectPool)
                if (effect != null && effect.IsInUse() && effect.areaNumber == group)
                    effect.SetShown(false);
        }

        public virtual void CheckAreaEffectTriggers()
        {
            if (effectPool == null)
                return;
            foreach (AreaEffect effect in effectPool)
            {
                if (effect == null || !effect.configured || effect.active || effect.areaNumber != state.currentAreaId)
                    continue;
                if (effect.activationMode == 1)
                {
                    effect.Activate();
                    continue;
                }
                if (scene.playerActors == null)
                    continue;
                Vector3 centre = effect.TransformGetter().PositionGetter();
                foreach (ActorObjectPojo_kx player in scene.playerActors.Values)
                    if (player != null && player.rootObject != null
                        && InRect(effect.triggerRangeX, effect.triggerRangeY, centre, player.rootObject.transform.PositionGetter()))
                        effect.Activate();
            }
        }

        // Whether the point lies in the box of the half extents around the centre, edges included.
        public static bool InRect(float halfWidth, float halfHeight, Vector3 centre, Vector3 point)
        {
            return point.x >= centre.x - halfWidth && point.x <= centre.x + halfWidth
                && point.y >= centre.y - halfHeight && point.y <= centre.y + halfHeight;
        }
    }
}
