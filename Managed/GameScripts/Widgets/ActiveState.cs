// Shows or hides an object with its children only when its own active state differs.
using TarnuEngine;

namespace GameScripts.Widgets
{
    public static class ActiveState
    {
        public static void SetIfChanged(GameObject target, bool show)
        {
            if (target.activeSelf != show)
                target.SetActiveRecursively(show);
        }
    }
}
