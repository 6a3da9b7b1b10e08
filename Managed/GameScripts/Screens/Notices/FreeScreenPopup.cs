// Opens a popup once the screen is free: the host panel is there and none of the full-screen panels
// is open. The popup is found by its name or made from its prefab under the host; a prefab that is
// missing or no game object, or a popup without the script, drops the request with one log line
// (it would fail the same way on every later try).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public static class FreeScreenPopup
    {
        public const string HostPanelName = "main panel";
        public static readonly string[] BlockingPanelNames =
        {
            "bag panel", "role panel", "shop panel", "mail panel",
            "union panel", "copy panel", "ranking panel", "settings panel",
        };

        public static bool ScreenIsFree()
        {
            if (GameObject.Find(HostPanelName) == null)
                return false;
            foreach (string name in BlockingPanelNames)
                if (GameObject.Find(name) != null)
                    return false;
            return true;
        }

        // The popup's script, or null when the request is to be dropped. Call only on a free screen.
        public static T Open<T>(string popupName, string prefabPath, string what) where T : Component
        {
            GameObject popup = GameObject.Find(popupName);
            bool made = popup == null;
            if (made)
            {
                GameObject prefab = Resources.LoadByPath(prefabPath) as GameObject;
                if (prefab == null)
                {
                    Debug.LogWarningMessage("The " + what + " prefab \"" + prefabPath + "\" is missing or no game object; the " + what + " is dropped.");
                    return null;
                }
                popup = UIKitTools.AddChild(GameObject.Find(HostPanelName), prefab);
                popup.name = popupName;
            }
            T component = popup.GetComponent<T>();
            if (component == null)
            {
                if (made)
                    Object.DestroyNoDelay(popup);
                Debug.LogWarningMessage("The " + what + " \"" + popupName + "\" has no " + typeof(T).Name + " script; the " + what + " is dropped.");
            }
            return component;
        }
    }
}
