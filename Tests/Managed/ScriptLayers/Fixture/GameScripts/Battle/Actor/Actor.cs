// Breaks the order twice: a screen's type, and a screen's object by a name of a constant list a loop
// walks (the screen names the object so). A message named by the actor's own constant is its
// contract, which the screen implements, and the battle view the order lets the actors reach: no
// faults.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class Actor
    {
        static readonly string[] Shown = { "score" };
        const string ShownMessage = "Refresh";

        Screens.Panel shown;
        Banner banner;

        public void Show()
        {
            foreach (string name in Shown)
                GameObject.Find(name).SendMessage(ShownMessage, null);
        }
    }
}
