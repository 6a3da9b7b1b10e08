// Scene scripts reach an interface panel through the roster: the first panel of the asked type under
// the interface root (hidden ones included) is shown and handed to the callback; without one the
// request is logged and nothing is called.
using System;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        public const string NoPanelText = "Player roster: no panel of the type ";

        public void OpenPanel<T>(Action<T> ready) where T : Component
        {
            GameObject root = GameObject.Find(OverlayRequests.InterfaceRoot);
            Component[] found = root != null ? root.ComponentsInChildren(typeof(T), true) : new Component[0];
            if (found.Length == 0)
            {
                Debug.LogWarningMessage(NoPanelText + typeof(T).Name);
                return;
            }
            var panel = (T)found[0];
            panel.GameObjectGetter().SetActiveRecursively(true);
            ready(panel);
        }
    }
}
