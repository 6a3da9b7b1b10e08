// The keyed configuration document: the root's child elements named "entry", by their "key"
// attribute. A later element with the same key replaces the earlier one.
using System.Collections.Generic;
using System.Xml;
using GameScripts.Config;
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public class XmlKeyedConfig : XmlConfigBase
    {
        public const string AssetName = "config/keyedconfig";
        public const string ElementName = "entry";
        public const string KeyAttribute = "key";

        public Dictionary<string, XmlNode> nodes;

        public XmlKeyedConfig()
        {
            nodes = new Dictionary<string, XmlNode>();
            assetNames.Add(AssetName);
        }

        public Dictionary<string, XmlNode> Nodes { get { return nodes; } }

        // An element without the key attribute is skipped with a log line.
        public override void Parse(XmlDocument document, string assetName)
        {
            XmlElement root = document.DocumentElement;
            if (nodes == null)
                nodes = new Dictionary<string, XmlNode>();
            foreach (XmlNode child in root.ChildNodes)
            {
                if (child.Name != ElementName)
                    continue;
                XmlAttribute key = child.Attributes[KeyAttribute];
                if (key == null)
                {
                    ExlTableLog.Warning("An element '" + ElementName + "' of " + assetName + " has no attribute '" + KeyAttribute + "' and is skipped");
                    continue;
                }
                nodes[key.Value] = child;
            }
        }
    }
}
