// The pool of area effects (the hazards of the stage's area-effect waves), hidden by group, and the
// per-frame check that fires the configured effects of the current area: at once, or when a player
// stands in the effect's trigger box.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public readonly ScenePool<AreaEffect> effectPool = new ScenePool<AreaEffect>(effect => !effect.IsInUse());

        // A free effect of the pool, else a new one; null when the prefab cannot be made.
        public AreaEffect AcquireAreaEffect()
        {
            return effectPool.Acquire(() =>
            {
                GameObject made = InstancePrefab(GetEffectPrefab());
                return made != null ? made.GetComponent<AreaEffect>() : null;
            });
        }

        public virtual void HideAreaEffectsInGroup(int group)
        {
            if (group <= 0)
                return;
            foreach (AreaEffect effect in effectPool.Live())
                if (effect.IsInUse() && effect.areaNumber == group)
                    effect.SetShown(false);
        }

        public virtual void CheckAreaEffectTriggers()
        {
            foreach (AreaEffect effect in effectPool.Live())
            {
                if (!effect.configured || effect.active || effect.areaNumber != state.currentAreaId)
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
