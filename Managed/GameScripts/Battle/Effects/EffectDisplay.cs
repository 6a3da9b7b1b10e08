// The effects shown on actors for a time (a monster's buff): each is a pooled effect sprite of the
// registry hung under the actor's transform, scaled and turned to a facing, and known by a handle
// until it ends, is removed by its handle or the actor's effects are cleared. A stopped effect goes
// back to the pool unparented, so a handle never reaches an effect that serves someone else.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class EffectDisplay : MonoBehaviour
    {
        public const string ObjectName = "EffectDisplay";

        public class ShownEffect
        {
            public int handle;
            public GameObject actor;
            public ActorEffect effect;
        }

        public ActorRegistry actorRegistry;
        public List<ShownEffect> shown = new List<ShownEffect>();
        public int lastHandle;

        // Shows the effect on the actor for the time (ms), after removing the effect of the replaced
        // handle; the new handle, or 0 when nothing could be shown.
        public int Show(GameObject actor, int effectId, int replacedHandle, float durationMs, float scale, float facing)
        {
            RemoveByHandle(replacedHandle);
            if (actor == null || effectId <= 0 || durationMs <= 0f || actorRegistry == null)
                return 0;
            ActorEffect effect = actorRegistry.AcquireActorEffect();
            if (effect == null)
                return 0;
            var entry = new ShownEffect { handle = ++lastHandle, actor = actor, effect = effect };
            Vector3 at = actor.transform.PositionGetter();
            effect.PlayEffectWithCallback(effectId, facing < 0f ? -1 : 1, at.x, at.y, () => Ended(entry));
            if (!effect.GetActive())
                return 0;
            Transform place = effect.TransformGetter();
            place.parent = actor.transform;
            place.LocalPositionSetter(new Vector3(0f, 0f, 0f));
            place.LocalScaleSetter(new Vector3(scale, scale, 1f));
            effect.duration = durationMs / 1000f;
            shown.Add(entry);
            return entry.handle;
        }

        public void RemoveByHandle(int handle)
        {
            if (handle <= 0)
                return;
            ShownEffect entry = shown.Find(e => e.handle == handle);
            if (entry != null)
                Stop(entry);
        }

        public void ClearActorEffects(GameObject actor)
        {
            foreach (ShownEffect entry in shown.FindAll(e => e.actor == actor))
                Stop(entry);
        }

        public bool IsShown(int handle) { return handle > 0 && shown.Exists(e => e.handle == handle && e.effect != null); }

        // An effect destroyed with its actor is only forgotten.
        void Stop(ShownEffect entry)
        {
            if (entry.effect != null)
                entry.effect.StopActorEffect();
            else
                shown.Remove(entry);
        }

        void Ended(ShownEffect entry)
        {
            shown.Remove(entry);
            if (entry.effect == null)
                return;
            Transform place = entry.effect.TransformGetter();
            place.parent = null;
            place.LocalScaleSetter(new Vector3(1f, 1f, 1f));
        }
    }
}
