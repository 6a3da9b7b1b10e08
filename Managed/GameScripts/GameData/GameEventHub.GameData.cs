// The hub's data records and holders: made new or emptied with the data managers (the notice text,
// the lists and the first slot layout made once with the hub), the countdown slots counted down every in-game frame, and
// the tower progress's changes forwarded to the hub's subscribers.
using System;
using GameScripts.GameData;
using GameScripts.GameData.Slots;
using GameScripts.GameData.Stages;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public TimedStateTable timedStateTable;
        public TowerProgress towerProgress;
        public SceneVisitState sceneVisitState;
        public TwinTripleState twinTripleState;
        public RateTable rateTable;
        public ActionCooldown actionCooldown;
        public StageProgress stageProgress;
        public SlotLayout slotLayout = new SlotLayout();
        public readonly ServerNoticeText serverNoticeText = new ServerNoticeText();
        public readonly CountdownRecord countdownRecord = new CountdownRecord();
        public readonly GroupedEntryStore groupedEntryStore = new GroupedEntryStore();
        public readonly CategoryIndexLists categoryIndexLists = new CategoryIndexLists();

        public event Action TowerChanged;

        void ResetGameDataRecords()
        {
            timedStateTable = new TimedStateTable();
            sceneVisitState = new SceneVisitState();
            twinTripleState = new TwinTripleState();
            rateTable = new RateTable();
            actionCooldown = new ActionCooldown();
            stageProgress = new StageProgress();
            slotLayout = new SlotLayout();
            towerProgress = new TowerProgress();
            towerProgress.changed += () =>
            {
                Action handlers = TowerChanged;
                if (handlers != null)
                    handlers();
            };
            countdownRecord.Reset();
            groupedEntryStore.Clear();
        }

        void TickGameDataRecords()
        {
            if (timedStateTable != null)
                timedStateTable.TickAll();
        }
    }
}
