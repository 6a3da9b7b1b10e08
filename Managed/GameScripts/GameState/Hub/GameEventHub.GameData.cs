// The hub's data records and holders: made new or emptied with the data managers (the notice text,
// the lists, the contact roster and the expiry watch made once with the hub), the countdown slots
// counted down every in-game frame, the tower progress's changes forwarded to the hub's
// subscribers, and the roster's and the relay's notifications.
using System;
using GameScripts.GameData;
using GameScripts.GameData.Stages;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public TimedStateTable timedStateTable;
        public TowerProgress towerProgress;
        public SceneVisitState sceneVisitState;
        public PveBattleEntry pveBattleEntry;
        public TwinTripleState twinTripleState;
        public RateTable rateTable;
        public ActionCooldown actionCooldown;
        public ItemBoardState itemBoardState;
        public RewardCatalog rewardCatalog;
        public RewardSelection rewardSelection;
        public KeyedEntryLists keyedEntryLists;
        public StageProgress stageProgress;
        ServerNoticeText serverNoticeTextMade;
        public ServerNoticeText serverNoticeText { get { return Made(ref serverNoticeTextMade); } }
        CountdownRecord countdownRecordMade;
        public CountdownRecord countdownRecord { get { return Made(ref countdownRecordMade); } }
        GroupedEntryStore groupedEntryStoreMade;
        public GroupedEntryStore groupedEntryStore { get { return Made(ref groupedEntryStoreMade); } }
        CategoryIndexLists categoryIndexListsMade;
        public CategoryIndexLists categoryIndexLists { get { return Made(ref categoryIndexListsMade); } }
        ContactRoster contactRosterMade;
        public ContactRoster contactRoster { get { return Made(ref contactRosterMade); } }
        // The roster holder: its first field is the list of contacts (replaced by SetRosterHolder).
        public SocketStruct261 rosterHolder = new SocketStruct261();

        // The values interface scripts follow; emptied (Reset) at every reset.
        public static readonly CallbackRecord callbackRecord = new CallbackRecord();

        public event Action TowerChanged;
        public event Action RosterChanged;
        public event Action<StructFriend, bool> ContactAnnounced;
        public event Action<long> ContactFlagSet, ContactMarked, ContactUnmarked;
        public event Action<object> Relayed;
        // The request operation's subscriber: (request text, value) -> its result.
        public event Func<string, object, object> Requested;

        void ResetGameDataRecords()
        {
            timedStateTable = new TimedStateTable();
            sceneVisitState = new SceneVisitState();
            pveBattleEntry = new PveBattleEntry();
            twinTripleState = new TwinTripleState();
            rateTable = new RateTable();
            actionCooldown = new ActionCooldown();
            itemBoardState = new ItemBoardState();
            rewardCatalog = new RewardCatalog();
            rewardSelection = new RewardSelection();
            keyedEntryLists = new KeyedEntryLists();
            stageProgress = new StageProgress();
            towerProgress = new TowerProgress();
            towerProgress.changed += () => Raise(TowerChanged);
            towerProgress.attemptSpent += SpendTowerAttempt;
            if (countdownRecordMade != null)
                countdownRecordMade.Reset();
            if (groupedEntryStoreMade != null)
                groupedEntryStoreMade.Clear();
            callbackRecord.Reset();
            if (achievementBookMade != null)
                achievementBookMade.Clear();
            if (rankingRecordMade != null)
                rankingRecordMade.Clear();
            if (secondRankingRecordMade != null)
                secondRankingRecordMade.Clear();
        }

        void TickGameDataRecords()
        {
            if (timedStateTable != null)
                timedStateTable.TickAll();
        }

        // The day counter of tower attempts goes down by one (nothing without the counter).
        void SpendTowerAttempt()
        {
            int key = (int)GC_PlayerDayCount_kx.TowerAttempts;
            foreach (KeyedCount count in dayCounts)
            {
                if (count.key != key)
                    continue;
                count.value -= 1;
                InvokePlayerDayCountChanged(GC_PlayerDayCount_kx.TowerAttempts);
                return;
            }
        }

        static void Raise(Action handlers)
        {
            if (handlers != null)
                handlers();
        }

        static void Raise(Action<long> handlers, long playerId)
        {
            if (handlers != null)
                handlers(playerId);
        }

        public void RaiseRosterChanged() { Raise(RosterChanged); }

        public void RaiseContactAnnounced(StructFriend contact, bool flag)
        {
            Action<StructFriend, bool> handlers = ContactAnnounced;
            if (handlers != null)
                handlers(contact, flag);
        }

        public void RaiseContactFlagSet(long playerId) { Raise(ContactFlagSet, playerId); }
        public void RaiseContactMarked(long playerId) { Raise(ContactMarked, playerId); }
        public void RaiseContactUnmarked(long playerId) { Raise(ContactUnmarked, playerId); }

        public void RaiseRelayed(object value)
        {
            Action<object> handlers = Relayed;
            if (handlers != null)
                handlers(value);
        }

        // The subscriber's result; null without one.
        public object Request(string text, object value)
        {
            Func<string, object, object> handler = Requested;
            return handler != null ? handler(text, value) : null;
        }
    }
}
