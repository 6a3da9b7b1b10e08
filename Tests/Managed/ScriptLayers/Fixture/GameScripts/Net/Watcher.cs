// Breaks the order once: a screen's object by a name of its own list, walked by a helper that takes
// the list (the waiter writes the same name in its own list: no owner of it either).
using TarnuEngine;

namespace GameScripts.Net
{
    public static class Watcher
    {
        static readonly string[] Blockers = { "GuideWindow", "LoadingView" };

        public static bool Quiet() { return !AnyOpen(Blockers); }

        public static bool AnyOpen(string[] names)
        {
            foreach (string name in names)
                if (GameObject.Find(name) != null)
                    return true;
            return false;
        }
    }
}
