// Breaks the order twice: a screen's type, and a screen's object by a name of a constant list a loop
// walks (the screen names the object so).
using TarnuEngine;

namespace GameScripts.Battle
{
    public class Actor
    {
        static readonly string[] Shown = { "score" };

        Screens.Panel shown;

        public void Show()
        {
            foreach (string name in Shown)
                GameObject.Find(name);
        }
    }
}
