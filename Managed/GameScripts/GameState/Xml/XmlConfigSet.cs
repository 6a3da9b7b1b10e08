// The game's keyed XML configuration, held by Singleton<XmlConfigSet>. LoadAll only marks the
// documents due; they are read at the first use of Config: the class library's XML reader is a
// large share of the start-up's cost, and nothing before a battle's loading reads them.

namespace GameScripts.GameState
{
    public class XmlConfigSet
    {
        public XmlKeyedConfig config;
        bool due;

        public XmlConfigSet() { config = new XmlKeyedConfig(); }

        public void LoadAll() { due = true; }

        // Reads the documents if LoadAll marked them due. Malformed text raises XmlException here,
        // and the documents stay due.
        public void LoadIfDue()
        {
            if (!due)
                return;
            config.Load();
            due = false;
        }

        public static XmlKeyedConfig Config
        {
            get
            {
                XmlConfigSet set = Singleton<XmlConfigSet>.instance;
                set.LoadIfDue();
                return set.config;
            }
        }
    }
}
