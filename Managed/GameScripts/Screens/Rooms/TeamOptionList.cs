// A small selectable list of option rows under a container: one row highlighted at a time.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamOptionList : MonoBehaviour
    {
        public Component container;
        public GameObject rowPrefab;

        public void Rebuild()
        {
            if (container != null)
                UIKitTools.DestroyChildren(container.TransformGetter());
        }

        public void Highlight(int index)
        {
            if (container == null)
                return;
            Transform holder = container.TransformGetter();
            for (int i = 0; i < holder.childCount; i++)
            {
                TeamOptionRow row = holder.GetChild(i).GetComponent<TeamOptionRow>();
                if (row != null)
                    row.HideHighlight();
            }
            if (index >= 0 && index < holder.childCount)
            {
                TeamOptionRow row = holder.GetChild(index).GetComponent<TeamOptionRow>();
                if (row != null)
                    WidgetSetters.Active(row.highlight, true);
            }
        }

        public void ClearHighlight() { Highlight(-1); }
    }
}
