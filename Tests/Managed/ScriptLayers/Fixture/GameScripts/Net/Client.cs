// Breaks the order five ways: a screen's namespace, a battle view by name, a debugging panel by its
// qualified name, a screen's object by a constant name (its script in the content) and a screen's
// message. The battle's model (same line), a nested name shared with a screen's (Row), a member named
// as a screen's type, the global object (the client's own in the content) and a shader's name are no
// faults.
using GameScripts.Screens;
using TarnuEngine;

namespace GameScripts.Net
{
    public class Client
    {
        public const string Panel = "Panel";
        const string BagPanelName = "bag panel";

        public class Row { }

        public Banner banner;
        public GameScripts.Battle.Actor actor;
        public Row row;

        public void Send()
        {
            Debugging.LogPanel.Add("sent");
            GameObject.Find(BagPanelName);
            GameObject.Find("Global").SendMessage("Refresh", null);
            Shader.Find("Panel");
        }
    }
}
