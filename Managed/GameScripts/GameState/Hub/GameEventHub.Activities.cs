// The activity and grant data of the activity rewards panel and the grant badge: the activity
// holders, the grant collections that the hub replaces and then announces, the grant lists by key,
// the bonus holder, the friend reward states, the activity tasks with the day's record, and the raise
// operations that store before they call.
using System.Collections.Generic;
using GameScripts.GameState.Activities;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public ActivityData activityData;
        public SpecialActivities specialActivities;
        StageEventHolder stageEventHolderMade;
        public StageEventHolder stageEventHolder { get { return Made(ref stageEventHolderMade); } set { stageEventHolderMade = value; } }
        public List<IdGrant> idGrants = new List<IdGrant>();
        public List<KeyedGrant> keyedGrants = new List<KeyedGrant>();
        public List<PairGrant> pairGrants = new List<PairGrant>();
        GrantMap grantMapMade;
        public GrantMap grantMap { get { return Made(ref grantMapMade); } set { grantMapMade = value; } }
        BonusHolder bonusHolderMade;
        public BonusHolder bonusHolder { get { return Made(ref bonusHolderMade); } set { bonusHolderMade = value; } }
        public List<FriendRewardState> friendRewardStates = new List<FriendRewardState>();
        ActivityTaskManager activityTasksMade;
        public ActivityTaskManager activityTasks { get { return Made(ref activityTasksMade); } }
        DailyRecord dailyRecordMade;
        public DailyRecord dailyRecord { get { return Made(ref dailyRecordMade); } set { dailyRecordMade = value; } }

        void ResetActivityRecords()
        {
            activityData = null;
            specialActivities = null;
            stageEventHolderMade = null;
            idGrants = new List<IdGrant>();
            keyedGrants = new List<KeyedGrant>();
            pairGrants = new List<PairGrant>();
            grantMapMade = null;
            bonusHolderMade = null;
            friendRewardStates = new List<FriendRewardState>();
            if (activityTasksMade != null)
                activityTasksMade.Reset();
            dailyRecordMade = null;
            BonusQuery.Reset();
        }

        public void SetIdGrants(List<IdGrant> grants)
        {
            idGrants = grants ?? new List<IdGrant>();
            InvokeIdGrantsChanged(idGrants);
        }

        public void SetKeyedGrants(List<KeyedGrant> grants)
        {
            keyedGrants = grants ?? new List<KeyedGrant>();
            InvokeKeyedGrantsChanged(keyedGrants);
        }

        public void SetPairGrants(List<PairGrant> grants)
        {
            pairGrants = grants ?? new List<PairGrant>();
            InvokePairGrantsChanged(pairGrants);
        }

        public void SetGrantMap(GrantMap map)
        {
            grantMap = map ?? new GrantMap();
            InvokeGrantMapReceived(grantMap);
        }

        // Any of the three grant collections holds an entry.
        public bool AnyGrantHeld() { return idGrants.Count > 0 || keyedGrants.Count > 0 || pairGrants.Count > 0; }

        // The bonus answer: kept in the holder (the list, how many, done when none is claimable) and
        // marked for the bonus query, then announced.
        public static void RaiseBonusListReceived(int type, List<BonusItem> bonuses, List<StructReward> rewards, int extra)
        {
            GameEventHub hub = Hub;
            BonusQuery.Answered(type);
            if (bonuses != null)
            {
                hub.bonusHolder.list = bonuses;
                hub.bonusHolder.count = bonuses.Count;
                hub.bonusHolder.doneFlag = bonuses.Exists(b => b != null && b.state == 0) ? 0 : 1;
            }
            hub.InvokeBonusListReceived(type, bonuses, rewards, extra);
        }

        // The holder's list is emptied and the change announced.
        public static void ClearBonuses()
        {
            GameEventHub hub = Hub;
            hub.bonusHolder = new BonusHolder();
            BonusQuery.Changed();
            hub.InvokeBonusCleared();
        }

        // The day claim is recorded before it is announced.
        public static void RaiseDayRewardClaimed(int id)
        {
            GameEventHub hub = Hub;
            if (hub.specialActivities != null)
                hub.specialActivities.dayClaimedFlag = 1;
            hub.InvokeDayRewardClaimed(id);
        }
    }
}
