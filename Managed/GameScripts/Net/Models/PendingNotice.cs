// One notice the server asked to show (11209), held until the screen is free: it waits while any
// full-screen panel is open and is shown as a popup under the host panel once that panel is there.
using GameScripts.GameData;
using GameScripts.Screens.Notices;
using TarnuEngine;
using UIKit;

namespace GameScripts.Net
{
    public class PendingNotice
    {
        public const string DefaultPrefabPath = "ui/screens/pending notice";
        public const string HostPanelName = "main panel";
        public const string PopupName = "pending notice";
        public const int TickInterval = 30;
        public static readonly string[] BlockingPanelNames =
        {
            "bag panel", "role panel", "shop panel", "mail panel",
            "union panel", "copy panel", "ranking panel", "settings panel",
        };

        public string text;
        public string prefabPath = DefaultPrefabPath;
        public int firstValue;
        public int secondValue;
        public bool pending;

        public void Set(string text, int first, int second)
        {
            this.text = text;
            firstValue = first;
            secondValue = second;
            pending = true;
        }

        public void Clear()
        {
            text = "";
            firstValue = 0;
            secondValue = 0;
            pending = false;
        }

        // Once per frame; the lookups run on every 30th frame only, and only while a notice waits.
        public void Tick()
        {
            if (!pending || GameDataClock.frameCount() % TickInterval != 0)
                return;
            GameObject host = GameObject.Find(HostPanelName);
            if (host == null)
                return;
            foreach (string name in BlockingPanelNames)
                if (GameObject.Find(name) != null)
                    return;
            GameObject popup = GameObject.Find(PopupName);
            bool made = popup == null;
            if (made)
            {
                // A missing prefab, or one that is no game object, would fail the same way on every
                // later try: the notice is dropped with one log line.
                GameObject prefab = Resources.LoadByPath(prefabPath) as GameObject;
                if (prefab == null)
                {
                    Debug.LogWarningMessage("The notice popup prefab \"" + prefabPath + "\" is missing or no game object; the notice is dropped.");
                    pending = false;
                    return;
                }
                popup = UIKitTools.AddChild(host, prefab);
                popup.name = PopupName;
            }
            NoticePopup component = popup.GetComponent<NoticePopup>();
            if (component == null)
            {
                if (made)
                    Object.DestroyNoDelay(popup);
                Debug.LogWarningMessage("The notice popup \"" + PopupName + "\" has no notice component; the notice is dropped.");
                pending = false;
                return;
            }
            component.Show(text, firstValue, secondValue);
            pending = false;
        }
    }
}
