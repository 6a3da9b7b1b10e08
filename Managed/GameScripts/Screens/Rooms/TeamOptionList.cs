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
            RowHighlight.ShowOnly<TeamOptionRow>(container.TransformGetter(), index, row => row.highlight);
        }

        public void ClearHighlight() { Highlight(-1); }
    }
}
