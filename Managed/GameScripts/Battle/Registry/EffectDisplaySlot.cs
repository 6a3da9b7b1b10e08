// The effect display that monsters' buff effects show through: the scene's own, found by name,
// else one made once from the display's prefab. A missing prefab is warned of once and not looked
// for again. Only a display the slot made goes with its release; the scene's stays with the scene.
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class EffectDisplaySlot
    {
        public const string DefaultPrefabPath = "battle/effect display";

        readonly string prefabPath;
        EffectDisplay display;
        GameObject made;
        bool prefabMissing;

        public EffectDisplaySlot(string prefabPath = DefaultPrefabPath) { this.prefabPath = prefabPath; }

        // The display, serving the owner unless it serves a registry already; null without one.
        public EffectDisplay Get(ActorRegistry owner)
        {
            if (display != null)
                return display;
            GameObject holder = GameObject.Find(EffectDisplay.ObjectName) ?? Make(owner);
            display = holder != null ? holder.GetComponent<EffectDisplay>() : null;
            if (display != null && display.actorRegistry == null)
                display.actorRegistry = owner;
            return display;
        }

        GameObject Make(ActorRegistry owner)
        {
            var prefab = prefabMissing ? null : owner.LoadResourceCached(prefabPath) as GameObject;
            if (prefab == null)
            {
                if (!prefabMissing)
                    Debug.LogWarningMessage("Battle: no effect display at " + prefabPath + ", buff effects are not shown");
                prefabMissing = true;
                return null;
            }
            made = ActorRegistry.InstancePrefab(prefab);
            made.name = EffectDisplay.ObjectName;
            return made;
        }

        public void Release()
        {
            display = null;
            if (made != null)
                Object.DestroyImmediateDefault(made);
            made = null;
        }
    }
}
