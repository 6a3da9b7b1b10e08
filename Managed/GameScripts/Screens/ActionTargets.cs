// The panels and scenes that a table's action text may lead to. Tables can come from downloaded
// bundles, so an action naming anything else is refused.
using System.Collections.Generic;

namespace GameScripts.Screens
{
    public static class ActionTargets
    {
        public static readonly HashSet<string> Panels = new HashSet<string>
        {
            "ui/activity/activity panel",
            "ui/rewards/level reward book",
            "ui/rewards/daily rewards",
            "ui/items/bag window",
        };

        public static readonly HashSet<string> Scenes = new HashSet<string> { "arena", "dungeon" };

        public static bool IsPanel(string name) { return name != null && Panels.Contains(name); }
        public static bool IsScene(string name) { return name != null && Scenes.Contains(name); }
    }
}
