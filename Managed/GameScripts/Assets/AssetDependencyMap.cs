// Which asset bundles a bundle needs, read from the dependency tree that arrives inside a bundle:
//   <dependencies>
//     <entry name="a" kind="group"> <entry name="b" kind="bundle"/> ... </entry>
//   </dependencies>
// An entry of kind "bundle" is a bundle that is a dependency; any other kind groups entries. The
// text comes from downloads: DTDs are refused, no resolver is set, malformed text is logged and
// changes nothing, and entries nested deeper than MaxDepth are skipped. Held by
// Singleton<AssetDependencyMap>.
using System.Collections.Generic;
using System.IO;
using System.Xml;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Assets
{
    public class AssetDependencyMap
    {
        public const string TreeElement = "dependencies";
        public const string EntryElement = "entry";
        public const string NameAttribute = "name";
        public const string KindAttribute = "kind";
        public const string LeafKind = "bundle";
        public const string SaveFolderName = "dependencies";
        public const string SaveFileName = "dependencies.xml";
        public const int MaxDepth = 64;

        // The top-level entries, as the children of a node without a name.
        public readonly AssetDependencyNode topLevel = new AssetDependencyNode("");

        public static AssetDependencyMap Instance { get { return Singleton<AssetDependencyMap>.instance; } }

        // Adds the entries of the text whose names are not there yet; false (logged) when the text
        // is not well-formed XML or has a DTD.
        public bool LoadXml(string text)
        {
            XmlDocument document;
            try
            {
                document = XmlConfigBase.ReadDocument(text);
            }
            catch (XmlException e)
            {
                Debug.LogErrorMessage("The dependency tree is not read: " + e.Message);
                return false;
            }
            XmlNode tree = document.SelectSingleNode(TreeElement);
            if (tree != null)
                ReadEntries(tree, topLevel, 1);
            return true;
        }

        // Entries already present under the same parent are skipped with their subtrees.
        static void ReadEntries(XmlNode element, AssetDependencyNode parent, int depth)
        {
            foreach (XmlNode child in element.ChildNodes)
            {
                if (child.NodeType != XmlNodeType.Element)
                    continue;
                if (depth > MaxDepth)
                {
                    Debug.LogErrorMessage("The dependency tree is deeper than " + MaxDepth + " entries: the deeper ones are skipped");
                    return;
                }
                XmlAttribute name = child.Attributes[NameAttribute];
                if (name == null)
                    continue;
                var node = new AssetDependencyNode(name.Value);
                XmlAttribute kind = child.Attributes[KindAttribute];
                node.kind = kind != null ? kind.Value : null;
                if (parent.AddChild(node))
                    ReadEntries(child, node, depth + 1);
            }
        }

        // The bundles to load before the named one, depth first in document order, each once;
        // null when the name is no top-level entry.
        public List<string> GetDependencies(string bundleName)
        {
            AssetDependencyNode node;
            if (bundleName == null || !topLevel.children.TryGetValue(bundleName, out node))
                return null;
            var dependencies = new List<string>();
            CollectLeaves(node, dependencies);
            return dependencies;
        }

        static void CollectLeaves(AssetDependencyNode node, List<string> leaves)
        {
            foreach (AssetDependencyNode child in node.OrderedChildren())
            {
                if (!child.IsLeaf)
                    CollectLeaves(child, leaves);
                else if (!leaves.Contains(child.name))
                    leaves.Add(child.name);
            }
        }

        // The top-level entries holding one of the names as a direct child (repeats kept); null for
        // no names.
        public List<string> FindDirectDependents(List<string> names)
        {
            Debug.LogMessage("Finding the direct dependents");
            if (names == null || names.Count == 0)
                return null;
            var dependents = new List<string>();
            foreach (string name in names)
                foreach (AssetDependencyNode entry in topLevel.OrderedChildren())
                    if (entry.children.ContainsKey(name))
                    {
                        Debug.LogMessage("Dependent of " + name + ": " + entry.name);
                        dependents.Add(entry.name);
                    }
            return dependents;
        }

        // Adds to visited the names, their direct children and, repeatedly, the entries that share
        // those children; returns visited.
        public List<string> CollectLinked(List<string> names, List<string> visited)
        {
            Debug.LogMessage("Collecting the linked bundles");
            if (visited == null)
                visited = new List<string>();
            var found = new List<string>();
            foreach (string name in names)
            {
                if (visited.Contains(name))
                    continue;
                visited.Add(name);
                AssetDependencyNode entry;
                if (!topLevel.children.TryGetValue(name, out entry))
                    continue;
                foreach (AssetDependencyNode child in entry.OrderedChildren())
                {
                    Debug.LogMessage("Linked to " + name + ": " + child.name);
                    found.Add(child.name);
                    if (!visited.Contains(child.name))
                        visited.Add(child.name);
                }
            }
            List<string> dependents = FindDirectDependents(found);
            if (dependents != null && dependents.Count > 0)
                CollectLinked(dependents, visited);
            return visited;
        }

        public List<string> FindLinked(string name)
        {
            Debug.LogMessage("Finding the bundles linked to " + name);
            return CollectLinked(new List<string> { name }, new List<string>());
        }

        public static string SavePath { get { return Application.persistentDataPath + "/" + SaveFolderName + "/" + SaveFileName; } }

        // Writes the tree to SavePath, then empties it.
        public void SaveXml()
        {
            string folder = Path.GetDirectoryName(SavePath);
            if (!Directory.Exists(folder))
                Directory.CreateDirectory(folder);
            var settings = new XmlWriterSettings { Indent = true };
            using (XmlWriter writer = XmlWriter.Create(SavePath, settings))
            {
                writer.WriteStartDocument();
                writer.WriteStartElement(TreeElement);
                foreach (AssetDependencyNode entry in topLevel.OrderedChildren())
                    WriteEntry(writer, entry, true);
                writer.WriteEndElement();
                writer.WriteEndDocument();
            }
            topLevel.children.Clear();
            topLevel.childOrder.Clear();
        }

        // Top-level entries carry their kind first, nested ones their name first.
        static void WriteEntry(XmlWriter writer, AssetDependencyNode node, bool topLevelEntry)
        {
            writer.WriteStartElement(EntryElement);
            if (topLevelEntry)
                WriteKind(writer, node);
            writer.WriteAttributeString(NameAttribute, node.name);
            if (!topLevelEntry)
                WriteKind(writer, node);
            foreach (AssetDependencyNode child in node.OrderedChildren())
                WriteEntry(writer, child, false);
            writer.WriteEndElement();
        }

        static void WriteKind(XmlWriter writer, AssetDependencyNode node)
        {
            if (node.kind != null)
                writer.WriteAttributeString(KindAttribute, node.kind);
        }
    }
}
