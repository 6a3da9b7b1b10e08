// One entry of the dependency tree: a bundle that is a dependency (kind "bundle") or a group of
// further entries, with its children in the order they were read.
using System.Collections.Generic;

namespace GameScripts.Assets
{
    public class AssetDependencyNode
    {
        public Dictionary<string, AssetDependencyNode> children = new Dictionary<string, AssetDependencyNode>();
        // The names of children in reading order (the map keeps no order).
        public List<string> childOrder = new List<string>();
        public string kind;
        public string name;

        public AssetDependencyNode(string name) { this.name = name; }

        public bool IsLeaf { get { return kind == AssetDependencyMap.LeafKind; } }

        // False when a child of that name is there already.
        public bool AddChild(AssetDependencyNode child)
        {
            if (children.ContainsKey(child.name))
                return false;
            children.Add(child.name, child);
            childOrder.Add(child.name);
            return true;
        }

        public IEnumerable<AssetDependencyNode> OrderedChildren()
        {
            foreach (string childName in childOrder)
                yield return children[childName];
        }
    }
}
