// A badge shown while the last bonus-state answer holds a pending record (state 0); it follows the
// answers as they come and shows at once when a record is added.
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Unlocks
{
    public class PendingBadge : MonoBehaviour
    {
        public GameObject badge;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { Open(); }

        void OnDestroy() { Close(); }

        public void Open()
        {
            Hide();
            Refresh();
            Hub.PendingListChanged += OnListChanged;
            Hub.PendingRecordAdded += Show;
        }

        public void Close()
        {
            Hub.PendingListChanged -= OnListChanged;
            Hub.PendingRecordAdded -= Show;
        }

        public void Hide() { SetShown(false); }

        public void Show() { SetShown(true); }

        public void Refresh() { OnListChanged(Hub.pendingRecords); }

        public void OnListChanged(List<StructKeyValue> records) { SetShown(GameEventHub.CountPending(records) > 0); }

        // 0 hides, 1 shows; other states leave the badge as it is.
        public void SetState(int state)
        {
            if (state == 0)
                Hide();
            else if (state == 1)
                Show();
        }

        void SetShown(bool shown)
        {
            if (badge != null)
                badge.SetActive(shown);
        }
    }
}
