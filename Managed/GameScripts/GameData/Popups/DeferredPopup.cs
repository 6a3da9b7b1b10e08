// A popup that waits for a quiet moment: one waiting entry (a text and the two values it is formatted
// with), shown at the next check, every CheckPeriod frames, at which none of the blocking panels nor
// a reward dialog is open; its popup is made from its prefab under the main interface object when that has none yet.
// A later entry replaces a waiting one. Held by the hub; the main interface relay steps it.
using System.Globalization;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameData.Popups
{
    public class DeferredPopup
    {
        public const int CheckPeriod = 30;
        public const string PrefabPath = "ui/guides/deferred popup";
        public const string PopupName = "deferred popup";
        public static readonly string[] Blockers = { "LoadingView", "BattleResult", "StoryPanel" };

        public bool waiting;
        public string text;
        public int valueA;
        public int valueB;

        public void Queue(string text, int valueA, int valueB)
        {
            this.text = text;
            this.valueA = valueA;
            this.valueB = valueB;
            waiting = true;
        }

        public void Update()
        {
            if (!waiting || GameDataClock.frameCount() % CheckPeriod != 0 || AnyOpen())
                return;
            GameObject main = GameObject.Find(GuidePopUpManager.MainInterfaceName);
            GameObject popup = main != null ? FindOrMakePopup(main) : null;
            if (popup == null)
                return;
            popup.SetActiveRecursively(true);
            UITextWidget label = popup.SearchComponentInChildren<UITextWidget>();
            if (label != null)
                label.SetText(string.Format(CultureInfo.InvariantCulture, text ?? "", valueA, valueB));
            waiting = false;
        }

        static bool AnyOpen()
        {
            if (OverlayRequests.RewardDialogOpen())
                return true;
            foreach (string name in Blockers)
                if (GameObject.Find(name) != null)
                    return true;
            return false;
        }

        // The popup under the main interface; a missing prefab is logged and the entry waits on.
        static GameObject FindOrMakePopup(GameObject main)
        {
            Transform existing = main.transform.Find(PopupName);
            if (existing != null)
                return existing.GameObjectGetter();
            var prefab = Resources.Load(PrefabPath, typeof(GameObject)) as GameObject;
            if (prefab == null)
            {
                GameDataLog.Warning("The deferred popup's prefab '" + PrefabPath + "' is missing");
                return null;
            }
            GameObject made = UIKitTools.AddChild(main, prefab);
            made.name = PopupName;
            return made;
        }
    }
}
