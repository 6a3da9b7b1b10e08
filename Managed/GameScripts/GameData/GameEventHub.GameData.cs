// The hub's data records (the battle scene's, the scene visit, the grouped and category lists):
// made new or emptied with the data managers, the countdown slots counted down every in-game frame, and
// the tower progress's changes forwarded to the hub's subscribers.
using System;
using GameScripts.GameData;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public TimedStateTable timedStateTable;
        public TowerProgress towerProgress;
        public SceneVisitState sceneVisitState;
        public readonly CountdownRecord countdownRecord = new CountdownRecord();
        public readonly GroupedEntryStore groupedEntryStore = new GroupedEntryStore();
        public readonly CategoryIndexLists categoryIndexLists = new CategoryIndexLists();

        public event Action TowerChanged;

        void ResetGameDataRecords()
        {
            timedStateTable = new TimedStateTable();
            sceneVisitState = new SceneVisitState();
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
