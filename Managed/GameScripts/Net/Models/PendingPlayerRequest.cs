// A request from another player (its name and id), held until the screen is free and then shown in
// the player request popup; the popup clears it when refused.
using GameScripts.GameData;
using GameScripts.GameState;

namespace GameScripts.Net
{
    public class PendingPlayerRequest
    {
        public const string DefaultPrefabPath = "ui/screens/player request";
        public const string PopupName = "player request";
        public const int TickInterval = PendingNotice.TickInterval;

        public string name = "";
        public long id;
        public bool pending;
        public string prefabPath = DefaultPrefabPath;

        public void Set(string requesterName, long requesterId)
        {
            name = requesterName ?? "";
            id = requesterId;
            pending = true;
        }

        public void Clear()
        {
            name = "";
            id = 0;
            pending = false;
        }

        // Once per frame; the lookups run on every 30th frame only, and only while a request waits.
        public void ShowWhenFree()
        {
            if (!pending || GameDataClock.frameCount() % TickInterval != 0 || !OverlayRequests.ScreenIsFree())
                return;
            OverlayRequests.OpenPlayerRequestPopup(PopupName, prefabPath, name, id);
            pending = false;
        }
    }
}
