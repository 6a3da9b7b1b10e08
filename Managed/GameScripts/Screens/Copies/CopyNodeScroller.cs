// Scrolls the copy chapter map so that a node's row of four shows: rows past the third move the
// map's scroll container (three parents above the scroller) up by a row height each.
using TarnuEngine;

namespace GameScripts.Screens.Copies
{
    public class CopyNodeScroller : MonoBehaviour
    {
        public const int NodesPerRow = 4;
        public const int VisibleRows = 2;
        public const float FirstScrolledY = 129f;
        public const float RowHeight = 109f;

        public Transform container;
        public float startY;
        public bool started;

        Transform Container()
        {
            if (container == null)
            {
                Transform above = TransformGetter();
                for (int i = 0; i < 3 && above != null; i++)
                    above = above.parent;
                container = above;
            }
            return container;
        }

        public void ScrollToNode(int index)
        {
            int row = (index - 1) / NodesPerRow;
            Transform target = Container();
            if (row <= VisibleRows || target == null)
                return;
            Vector3 local = target.LocalPositionGetter();
            target.LocalPositionSetter(new Vector3(local.x, FirstScrolledY + RowHeight * (row - VisibleRows), local.z));
        }
    }
}
