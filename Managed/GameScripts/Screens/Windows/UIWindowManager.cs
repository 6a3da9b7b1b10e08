// The scene's window manager: a screen that wants another object told at the next frame names it
// in pendingNotifyName; the manager sends that object its open message once and clears the name.
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Windows
{
    public class UIWindowManager : MonoBehaviour
    {
        public const string ObjectName = "window manager";
        public const string NotifyMessage = "OnNotify";

        public string pendingNotifyName = "";

        void Update() { Step(); }

        public void Step()
        {
            if (string.IsNullOrEmpty(pendingNotifyName))
                return;
            GameObject target = GameObject.Find(pendingNotifyName);
            pendingNotifyName = "";
            if (target != null)
                target.SendMessage(NotifyMessage);
        }

        public static UIWindowManager Find()
        {
            return NamedObjects.Component<UIWindowManager>(ObjectName);
        }
    }
}
