// One notice the server asked to show (11209), held until the screen is free: it waits while any
// full-screen panel is open and is shown as a popup under the host panel once that panel is there.
using GameScripts.GameData;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Net
{
    public class PendingNotice
    {
        public const string DefaultPrefabPath = "ui/screens/pending notice";
        public const string PopupName = "pending notice";
        public const int TickInterval = 30;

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
            if (!pending || GameDataClock.frameCount() % TickInterval != 0 || !OverlayRequests.ScreenIsFree())
                return;
            OverlayRequests.OpenNoticePopup(PopupName, prefabPath, text, firstValue, secondValue);
            pending = false;
        }
    }
}
