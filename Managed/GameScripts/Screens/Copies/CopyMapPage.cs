// One row of at most four copy nodes on the copy chapter map, by position in the row.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Copies
{
    public class CopyMapPage : MonoBehaviour
    {
        public const int NodesPerPage = 4;

        public GameObject container;
        public readonly Dictionary<int, CopyMapNode> nodes = new Dictionary<int, CopyMapNode>();

        public bool IsFull() { return nodes.Count > NodesPerPage - 1; }
    }
}
