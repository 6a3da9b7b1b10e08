// Hierarchy look-ups and destruction the kit's scripts share.
using TarnuEngine;

namespace UIKit
{
    static class KitHierarchy
    {
        // The nearest T on the object or one of its ancestors, or none.
        public static T FindInParents<T>(GameObject start) where T : Component
        {
            for (Transform at = start != null ? start.transform : null; at != null; at = at.parent)
            {
                T found = at.GetComponent<T>();
                if (found != null)
                    return found;
            }
            return null;
        }

        // Deferred destruction while playing, immediate outside play mode.
        public static void Destroy(Object target)
        {
            if (target == null)
                return;
            if (Application.isPlaying)
                Object.Destroy(target, 0.0f);
            else
                Object.DestroyImmediate(target, false);
        }
    }
}
