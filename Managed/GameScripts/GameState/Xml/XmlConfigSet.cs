// The game's keyed XML configuration, held by Singleton<XmlConfigSet>.
using UIKit;

namespace GameScripts.GameState
{
    public class XmlConfigSet
    {
        public XmlKeyedConfig config;

        public XmlConfigSet() { config = new XmlKeyedConfig(); }

        public void LoadAll() { config.Load(); }

        public static XmlKeyedConfig Config { get { return Singleton<XmlConfigSet>.instance.config; } }
    }
}
