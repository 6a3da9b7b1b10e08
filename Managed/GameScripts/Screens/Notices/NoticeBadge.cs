// Keeps an object shown exactly while the hub holds a notice text, following the notice's changes
// from its start until it goes.
using GameScripts.GameData;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Notices
{
    public class NoticeBadge : MonoBehaviour
    {
        public GameObject badge;

        static ServerNoticeText Notice { get { return Singleton<GameEventHub>.instance.serverNoticeText; } }

        void Start()
        {
            badge.SetActive(false);
            Refresh();
            Notice.Changed += Refresh;
        }

        void OnDestroy() { Notice.Changed -= Refresh; }

        public void Refresh()
        {
            if (badge != null)
                badge.SetActive(!string.IsNullOrEmpty(Notice.Text));
        }
    }
}
