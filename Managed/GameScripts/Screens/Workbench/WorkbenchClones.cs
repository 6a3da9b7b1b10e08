// The workbench's copies of prefabs: an entry or effect cloned under a parent with the prefab's own
// local pose (an effect's widget at a depth), and an effect prefab from the resources placed beside
// an object.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public static class WorkbenchClones
    {
        public static GameObject Clone(GameObject prefab, Transform parent)
        {
            var copy = Object.Clone(prefab) as GameObject;
            Transform placed = copy.transform;
            if (parent != null)
                placed.parent = parent;
            Transform original = prefab.transform;
            placed.LocalScaleSetter(original.LocalScaleGetter());
            placed.LocalRotationSetter(original.LocalRotationGetter());
            placed.LocalPositionSetter(original.LocalPositionGetter());
            return copy;
        }

        public static GameObject SpawnEffect(GameObject prefab, Transform parent, int depth)
        {
            if (prefab == null)
                return null;
            GameObject effect = Clone(prefab, parent);
            var widget = effect.GetComponent<UIWidget>();
            if (widget != null)
                widget.SetDepth(depth);
            return effect;
        }

        // The prefab of the path made at its own position and rotation, beside the object (same
        // parent, the object's local position moved by the offset); none when the path holds none.
        public static GameObject SpawnBeside(string prefabPath, Transform beside, Vector3 offset)
        {
            GameObject prefab = ScreenResources.LoadPrefab(prefabPath);
            if (prefab == null || beside == null)
                return null;
            Transform original = prefab.transform;
            var effect = Object.CloneAt(prefab, original.PositionGetter(), original.RotationGetter()) as GameObject;
            Transform placed = effect.transform;
            placed.parent = beside.parent;
            placed.LocalPositionSetter(beside.LocalPositionGetter() + offset);
            return effect;
        }
    }
}
