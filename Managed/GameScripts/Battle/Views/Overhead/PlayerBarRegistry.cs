// The overhead bars of a battle, one per actor id, made from the usual or the alternate prefab and
// stacked at the row offsets in the order they are made, and stacked again when asked.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerBarRegistry : MonoBehaviour, IActorLifeBarTable
    {
        public const long PreloadMainId = 110;
        public const long PreloadAltId = 119;

        public Dictionary<long, UIPlayerData_kx> bars;
        public GameObject mainPrefab;
        public GameObject altPrefab;
        public float[] rowOffsets;
        // Only dropped by ClearAll.
        public Object heldReference;
        public Material[] materials;
        public int created;
        // The ids of the bars made from the alternate prefab (kind 1), in the order they were made.
        public List<long> altIds;

        public UIPlayerData_kx Create(bool useAlt, long actorId, string name, int level, float value)
        {
            if (actorId <= 0)
                return null;
            if (bars == null)
                bars = new Dictionary<long, UIPlayerData_kx>();
            if (bars.ContainsKey(actorId))
                return null;
            GameObject prefab = useAlt || mainPrefab == null ? altPrefab : mainPrefab;
            if (prefab == null)
                return null;
            Transform source = prefab.transform;
            GameObject clone = Object.CloneAt(prefab, source.PositionGetter(), source.RotationGetter()) as GameObject;
            if (clone == null)
            {
                Debug.LogErrorMessage("PlayerBarRegistry: the bar prefab did not clone to a game object");
                return null;
            }
            Place(clone.transform, source);
            UIPlayerData_kx bar = clone.GetComponent<UIPlayerData_kx>();
            if (bar == null)
            {
                Debug.LogErrorMessage("PlayerBarRegistry: the bar prefab carries no overhead bar");
                Object.DestroyNoDelay(clone);
                return null;
            }
            if (materials != null && bars.Count < materials.Length && bar.portrait != null)
                bar.portrait.SetMaterial(materials[bars.Count]);
            bar.SetNameLine(level, name);
            bar.SetBarValue(value, value);
            if (bar.marker != null)
                bar.marker.GameObjectGetter().SetActiveRecursively(false);
            bars.Add(actorId, bar);
            if (useAlt)
            {
                if (altIds == null)
                    altIds = new List<long>();
                altIds.Add(actorId);
            }
            return bar;
        }

        // Under the registry, at the next row offset while there is one, else where the prefab sits.
        void Place(Transform placed, Transform source)
        {
            placed.parent = TransformGetter();
            Vector3 position = source.LocalPositionGetter();
            if (rowOffsets != null && created < rowOffsets.Length)
                position = new Vector3(0f, rowOffsets[created], position.z);
            created += 1;
            placed.LocalPositionSetter(position);
            placed.LocalRotationSetter(source.LocalRotationGetter());
            placed.LocalScaleSetter(source.LocalScaleGetter());
        }

        // The shown bars stacked again from the first row offset in table order, the hidden ones left
        // where they are; a bar made next takes the row after them.
        public void ResetLayout()
        {
            created = 0;
            if (bars == null)
                return;
            foreach (UIPlayerData_kx bar in bars.Values)
            {
                if (bar == null || !bar.IsVisible())
                    continue;
                if (rowOffsets != null && created < rowOffsets.Length)
                {
                    Transform placed = bar.TransformGetter();
                    placed.LocalPositionSetter(new Vector3(0f, rowOffsets[created], placed.LocalPositionGetter().z));
                }
                created += 1;
            }
        }

        public UIPlayerData_kx LookupByLongKey(long actorId)
        {
            UIPlayerData_kx bar;
            return bars != null && bars.TryGetValue(actorId, out bar) ? bar : null;
        }

        public Dictionary<long, UIPlayerData_kx> GetBars() { return bars; }

        public IActorLifeBar BarOf(long actorId) { return PlayerDataLifeBar.Of(LookupByLongKey(actorId)); }
        public IActorLifeBar FirstFreeBar() { return PlayerDataLifeBar.Of(FirstAltBar()); }
        public IActorLifeBar AddBar(long actorId, string name, int label, float ratio) { return PlayerDataLifeBar.Of(Create(true, actorId, name, label, ratio)); }

        // The first bar of kind 1 still held, or null.
        public UIPlayerData_kx FirstAltBar()
        {
            if (altIds == null)
                return null;
            foreach (long id in altIds)
            {
                UIPlayerData_kx bar = LookupByLongKey(id);
                if (bar != null)
                    return bar;
            }
            return null;
        }

        public void PreloadBars()
        {
            PreloadHidden(false, PreloadMainId);
            PreloadHidden(true, PreloadAltId);
        }

        void PreloadHidden(bool useAlt, long id)
        {
            UIPlayerData_kx bar = Create(useAlt, id, "", 1, 1.0f);
            if (bar != null)
                bar.SetVisible(false);
        }

        public void HideAll()
        {
            if (bars == null)
                return;
            foreach (UIPlayerData_kx bar in bars.Values)
                if (bar != null)
                    bar.SetVisible(false);
        }

        public void ClearAll()
        {
            mainPrefab = null;
            altPrefab = null;
            rowOffsets = null;
            heldReference = null;
            altIds = null;
            if (bars != null)
            {
                foreach (UIPlayerData_kx bar in bars.Values)
                    if (bar != null)
                        bar.DestroyAll();
                bars.Clear();
                bars = null;
            }
            if (materials != null)
                foreach (Material material in materials)
                    if (material != null && material.MainTextureGetter() != null)
                        material.MainTextureSetter(null);
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
