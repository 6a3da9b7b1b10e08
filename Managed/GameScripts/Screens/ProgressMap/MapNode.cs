// A node view with the node's kind (1 small, 2 big) and its position on the page.
using TarnuEngine;

namespace GameScripts.Screens.ProgressMap
{
    public class MapNode : MapNodeView
    {
        public int kind;
        public Vector3 position;

        public MapNode(int kind, Vector3 position, int pageNumber)
        {
            this.kind = kind;
            this.position = position;
            page = pageNumber;
        }
    }
}
