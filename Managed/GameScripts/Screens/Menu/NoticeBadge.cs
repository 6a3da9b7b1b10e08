// One button of a notice badge bar: shown once something asks for it, visible only while it lies
// inside the bar's clip bounds.
using System;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    [Serializable]
    public class NoticeBadge
    {
        public GameObject button;
        public bool shown;

        public string Name { get { return button != null ? button.name : null; } }

        // Puts a shown button at (x, y) keeping its depth; false (and hidden) when not shown.
        public bool Place(float x, float y, Vector3 bounds, Vector3 offset)
        {
            if (button == null)
                return false;
            if (!shown)
            {
                ActiveState.SetIfChanged(button, false);
                return false;
            }
            UpdateVisibility(bounds, offset);
            Transform placed = button.transform;
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(x, y, local.z));
            return true;
        }

        public void Refresh(Vector3 bounds, Vector3 offset)
        {
            if (shown)
                UpdateVisibility(bounds, offset);
        }

        public void ApplyShown()
        {
            if (button != null)
                ActiveState.SetIfChanged(button, shown);
        }

        // Inside: right of the bounds' x and below their y, the bar's offset added.
        public bool IsInside(Vector3 bounds, Vector3 offset)
        {
            Vector3 p = button.transform.LocalPositionGetter() + offset;
            return p.x >= bounds.x && p.y <= bounds.y;
        }

        public void UpdateVisibility(Vector3 bounds, Vector3 offset)
        {
            if (button == null)
                return;
            bool inside = IsInside(bounds, offset);
            if (!button.activeSelf && inside)
                button.SetActiveRecursively(true);
            else if (button.activeSelf && !inside)
                button.SetActiveRecursively(false);
        }

        public Vector3 GetWorldPosition() { return button.transform.PositionGetter(); }
    }
}
