// The guide pop-ups: id-keyed maps and lists, and the handlers it keeps on seven hub events while
// attached. The guide screens give it its pop-up logic.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    // A notice waiting in the guide manager's queue: its payload and its kind.
    public class QueuedNotice
    {
        public object payload;
        public int kind;

        public QueuedNotice(object payload, int kind)
        {
            this.payload = payload;
            this.kind = kind;
        }
    }

    public class GuidePopUpManager
    {
        public readonly Dictionary<int, object> popUps = new Dictionary<int, object>();
        public readonly List<int> pending = new List<int>();
        // The guide records the server sent, in order.
        public readonly List<object> records = new List<object>();
        public readonly List<QueuedNotice> notices = new List<QueuedNotice>();

        public void HandleRecord(object record) { records.Add(record); }

        public void QueueNotice(object payload, int kind) { notices.Add(new QueuedNotice(payload, kind)); }
        // The stage the player enters, and the copy whose result came; the copy guides follow them.
        public int currentCopy;
        public int resultCopy;
        public void RememberCurrentCopy()
        {
            CurrentCopy copy = UIKit.Singleton<GameEventHub>.instance.currentCopy;
            currentCopy = copy != null ? copy.copyId : 0;
        }
        public void OnCopyResult(int copyId) { resultCopy = copyId; }

        public void Attach(GameEventHub hub)
        {
            hub.Signal114 += OnQuestAccepted;
            hub.Signal115 += OnQuestSubmitted;
            hub.Signal102 += OnSceneStarted;
            hub.Signal097 += OnScriptSignal;
            hub.Signal140 += OnPlayerProgress;
            hub.Signal103 += OnSceneEnded;
            hub.Signal063 += OnAmount;
        }

        public void Detach(GameEventHub hub)
        {
            hub.Signal114 -= OnQuestAccepted;
            hub.Signal115 -= OnQuestSubmitted;
            hub.Signal102 -= OnSceneStarted;
            hub.Signal097 -= OnScriptSignal;
            hub.Signal140 -= OnPlayerProgress;
            hub.Signal103 -= OnSceneEnded;
            hub.Signal063 -= OnAmount;
        }

        void OnQuestAccepted(int questId) { pending.Add(questId); }
        void OnQuestSubmitted(int questId) { pending.Remove(questId); }
        void OnSceneStarted() {}
        void OnScriptSignal() {}
        void OnPlayerProgress(bool progressed) {}
        void OnSceneEnded() {}
        void OnAmount(long amount) {}
    }
}
