// The parent of the game's full-screen windows: opening one closes the others and hides the battle
// players; each window opened lies one step nearer the camera than the one before it (the count of
// windows opened so far, not of those open now) and folds the open chat, whose window is no
// smaller than the stack's and would show around it; closing shows the players again.
// Also keeps one object name that is sent the tap message once, and an argument text for the window
// opened (what it shows).
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Windows
{
    public class WindowStack : MonoBehaviour
    {
        public List<GameObject> windows = new List<GameObject>();
        public string startWindowPath;
        public string pendingObjectName = "";
        public bool started;
        public int startWindowDepthOffset;
        public int openCount;
        public string panelArgument = "";

        void Start()
        {
            started = true;
            OpenStartWindow();
        }

        // The stack on the interface root; none when the root or its stack is missing.
        public static WindowStack FindOnRoot()
        {
            return NamedObjects.Component<WindowStack>(ScreenNames.InterfaceRoot);
        }

        public void OpenWindow(string prefabPath)
        {
            DestroyWindows();
            if (PlayerRoster.current != null)
                PlayerRoster.current.Deactivate();
            GameEventHub.RaiseChatHideRequest();
            GameObject window = AddWindow(prefabPath);
            if (window == null)
                return;
            Place(window, PanelDepths.DepthFor(openCount));
            windows.Add(window);
            openCount++;
            NotifyOpened(window.name);
        }

        // Every window is taken off the stack; destroyed objects go at the end of the frame.
        public void DestroyWindows()
        {
            foreach (GameObject window in windows)
            {
                if (window == null)
                    continue;
                window.SetActiveRecursively(false);
                Object.DestroyNoDelay(window);
            }
            windows.Clear();
        }

        public void CloseAll(object caller)
        {
            DestroyWindows();
            if (PlayerRoster.current != null)
                PlayerRoster.current.Activate();
            System.GC.Collect();
        }

        // The back key's close: the open windows go as their close buttons take them; false when none
        // was open.
        public bool CloseOpenWindows()
        {
            foreach (GameObject window in windows)
            {
                if (window == null || !window.activeSelf)
                    continue;
                CloseAll(null);
                return true;
            }
            return false;
        }

        // The start window is no stacked window: it lies the offset behind its prefab's depth.
        public void OpenStartWindow()
        {
            if (string.IsNullOrEmpty(startWindowPath))
                return;
            GameObject window = AddWindow(startWindowPath);
            if (window == null)
                return;
            Transform placed = window.transform;
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y, local.z - startWindowDepthOffset));
        }

        public void SetPendingObject(string name) { pendingObjectName = name; }

        public void SetPanelArgument(string argument) { panelArgument = argument; }
        public string GetPanelArgument() { return panelArgument; }

        public void SendPendingMessage()
        {
            if (string.IsNullOrEmpty(pendingObjectName))
                return;
            GameObject target = GameObject.Find(pendingObjectName);
            if (target != null)
                target.SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
            pendingObjectName = "";
        }

        public void NotifyOpened(string windowName) { Singleton<GameEventHub>.instance.guidePopUpManager.OnWindowOpened(windowName); }

        public int GetOpenCount() { return openCount; }

        // The window made from the prefab under the stack; none (logged) when the path holds no game object.
        GameObject AddWindow(string prefabPath)
        {
            return ScreenResources.AddPrefab(prefabPath, GameObjectGetter());
        }

        static void Place(GameObject window, float z)
        {
            Transform placed = window.transform;
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y, z));
        }
    }
}
