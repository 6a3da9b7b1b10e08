// One button of the guide's button strip: its object, whether it takes part in the strip, its
// extent along the strip and the spacing beside it; and the clip helpers that keep a button
// visible only outside a limit.
using System;
using TarnuEngine;

namespace GameScripts.Screens.Guides
{
    [Serializable]
    public class StripEntry
    {
        public GameObject target;
        public bool shown;
        public float size;
        public float gap;

        public Vector3 GetPosition() { return target.transform.PositionGetter(); }

        public bool IsInside(Vector3 limit, Vector3 offset)
        {
            Vector3 p = target.transform.LocalPositionGetter() + offset;
            return p.x >= limit.x && p.y <= limit.y;
        }

        public void UpdateVisibility(Vector3 limit, Vector3 offset)
        {
            bool inside = IsInside(limit, offset);
            if (!target.activeSelf && !inside)
                target.SetActiveRecursively(true);
            else if (target.activeSelf && inside)
                target.SetActiveRecursively(false);
        }

        public void UpdateIfShown(Vector3 limit, Vector3 offset)
        {
            if (shown)
                UpdateVisibility(limit, offset);
        }

        public bool Place(float x, float y, Vector3 limit, Vector3 offset)
        {
            if (!shown)
            {
                target.SetActiveRecursively(false);
                return false;
            }
            UpdateVisibility(limit, offset);
            float z = target.transform.LocalPositionGetter().z;
            target.transform.LocalPositionSetter(new Vector3(x, y, z));
            return true;
        }
    }
}
