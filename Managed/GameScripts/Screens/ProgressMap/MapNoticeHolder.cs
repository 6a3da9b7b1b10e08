// The script of the map notice: the value the server sent with it. Its button closes it; the notice
// clears the map book's open flag when it goes, so the next notice can show.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.ProgressMap
{
    public class MapNoticeHolder : MonoBehaviour
    {
        public int value;

        public void Close() { TarnuEngine.Object.DestroyNoDelay(GameObjectGetter()); }

        void OnDestroy() { Singleton<GameEventHub>.instance.progressMapBook.noticeOpen = false; }
    }
}
