// Breaks the lower folders' rule three ways: a screen's namespace, a battle view by name, and a
// debugging panel by its qualified name. The battle's model (Actor) and a nested name shared with a
// screen's (Row) are no faults.
using GameScripts.Screens;

namespace GameScripts.Net
{
    public class Client
    {
        public class Row { }

        public Banner banner;
        public GameScripts.Battle.Actor actor;
        public Row row;

        public void Send() { Debugging.LogPanel.Add("sent"); }
    }
}
