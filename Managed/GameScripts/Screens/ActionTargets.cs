// The panels and scenes that a table's action text may lead to, and the two ways such a text is
// carried out. Tables can come from downloaded bundles, so an action naming anything else is
// refused. An action text is a marker followed by the panel ("name[,argument]") or the scene name.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using TarnuEngine;

namespace GameScripts.Screens
{
    public static class ActionTargets
    {
        public const string PanelMarker = "panel:";
        public const string SceneMarker = "scene:";

        public static readonly HashSet<string> Panels = new HashSet<string>
        {
            "ui/activity/panel",
            "ui/rewards/level reward book",
            "ui/rewards/daily rewards",
            "ui/items/bag window",
            "ui/windows/copy map",
            "ui/ranking/challenge",
            "ui/rooms/lobby",
        };

        // Only scenes the game has a level for, and that need nothing set up before they load: the
        // battle and the war field are entered through their own requests.
        public static readonly HashSet<string> Scenes = new HashSet<string> { GameEventHub.HomeSceneName };

        public static bool IsPanel(string name) { return name != null && Panels.Contains(name); }
        public static bool IsScene(string name) { return name != null && Scenes.Contains(name); }

        // Opens the named panel on the interface root's window stack and stores the argument, when
        // given, as the stack's panel argument. False when nothing was opened.
        public static bool OpenPanel(string nameAndArgument, string owner)
        {
            string[] parts = (nameAndArgument ?? "").Split(',').Where(p => p.Length > 0).ToArray();
            WindowStack stack = WindowStack.FindOnRoot();
            if (parts.Length == 0 || stack == null)
                return false;
            if (!IsPanel(parts[0]))
            {
                Debug.LogWarningMessage(owner + ": refused panel action " + parts[0]);
                return false;
            }
            stack.OpenWindow(parts[0]);
            if (parts.Length > 1)
                stack.panelArgument = parts[1];
            return true;
        }

        // Enters the named scene with the given scene kind. False when the scene is refused.
        public static bool EnterScene(string scene, int kind, string owner)
        {
            if (!IsScene(scene))
            {
                Debug.LogWarningMessage(owner + ": refused scene action " + scene);
                return false;
            }
            Singleton<GameEventHub>.instance.EnterScene(scene, kind);
            return true;
        }
    }
}
