// The loader of the game's XML configuration documents: text assets named in assetNames, each
// parsed and handed to the subclass. The documents may come from bundles: DTDs are refused and no
// resolver is set, so no document reaches a file or the network.
using System.Collections;
using System.IO;
using System.Text;
using System.Xml;
using TarnuEngine;

namespace GameScripts.Config
{
    public abstract class XmlConfigBase
    {
        public ArrayList assetNames;

        protected XmlConfigBase() { assetNames = new ArrayList(); }

        public abstract void Parse(XmlDocument document, string assetName);

        public void Load() { LoadAllAssets(); }

        public void LoadAllAssets()
        {
            for (int i = 0; i < assetNames.Count; i++)
                LoadFromAsset((string)assetNames[i]);
        }

        // A missing asset, or one that is no text asset, loads nothing. Malformed text raises
        // XmlException.
        public void LoadFromAsset(string assetName)
        {
            TextAsset asset = Singleton<AssetSource>.instance.Load(assetName) as TextAsset;
            if (asset == null)
                return;
            Parse(ReadDocument(asset.bytes), assetName);
        }

        public static XmlDocument ReadDocument(byte[] bytes) { return ReadDocument(new UTF8Encoding(false).GetString(bytes)); }

        // DTDs refused, no resolver; malformed text raises XmlException.
        public static XmlDocument ReadDocument(string xml)
        {
            var settings = new XmlReaderSettings
            {
                DtdProcessing = DtdProcessing.Prohibit,
                XmlResolver = null,
            };
            var document = new XmlDocument { XmlResolver = null };
            using (var text = new StringReader(xml))
            using (XmlReader reader = XmlReader.Create(text, settings))
                document.Load(reader);
            return document;
        }
    }
}
