// The end of an area: an opponent that dies or escapes is removed and counted for the win
// condition, and once the area is empty and fully spawned the stage moves on (its clear dialogue,
// its clear goods, the walk or the start of the next area). Also the room's host change and the
// money a kill drops.
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The chance of a drop is in hundredths of a percent.
        public const int DropChanceScale = 10000;
        public const float DropSpread = 0.3f;

        public virtual void RemoveOpponent(long id, bool killed)
        {
            ActorObjectPojo_kx actor = id > 0 ? GetMonsterActor(id) : null;
            if (actor == null)
                return;
            ClearPendingTimedAction(actor);
            if (actor.headBar != null)
                Object.DestroyNoDelay(actor.headBar.GameObjectGetter());
            actor.headBar = null;
            actor.SetFlag(false);
            if (state.battleType != 2)
                scene.monsterActors.Remove(id);
            CountRemoval(killed);
            if (MonsterRank.IsBoss(actor))
                StartAllActors();
            if (state.battleType != 0 && state.battleType != 1 && state.battleType != 4)
                return;
            PlayerPojo_kx record = actor.ownerRecord;
            kills.AddKillRecord(record != null ? record.id : 0);
            if (CountMonstersInCurrentArea() == 0 && state.spawnedCount >= state.totalMonsters && CountAreaMonsters(state.areaIndex) == 0)
                ClearArea();
        }

        void CountRemoval(bool killed)
        {
            if (killed)
                state.killCount++;
            else
                state.lossCount++;
            if (ui.goalDisplay == null)
                return;
            if (state.winCondition == 2)
                ShowGoalCount(state.killCount);
            else if (state.winCondition == 4)
                ShowGoalCount(state.lossCount);
        }

        void ClearArea()
        {
            state.spawningEnabled = false;
            state.areaTimersOn = false;
            bool singlePlayer = state.battleType == 0 || state.battleType == 4;
            if (singlePlayer && state.areaDialogueId > 0 && OnGoodsArrived(state.areaDialogueId, 2, null))
                return;
            if (singlePlayer || (state.battleType == 1 && !state.areaChanged))
                state.areaIndex++;
            if (SpawnClearWaves(state.currentAreaId))
            {
                state.battleRunning = false;
                return;
            }
            if (state.areaIndex > state.areaCount || (state.battleType == 1 && !Hub.battleInfo.roomHost))
                return;
            if (state.areaLayoutMode == 1)
                WalkOnToArea();
            else
            {
                StartArea(state.areaIndex - 1);
                state.areaTimersOn = true;
                state.currentAreaId = state.areaIndex;
            }
        }

        void WalkOnToArea()
        {
            SetRightBound(state.areaIndex);
            ShowAreaMarker();
            StartAllActors();
            if (state.battleType != 1)
                return;
            if (scene.localActor != null)
                WalkActorTo(scene.localActor, LocalActorPosition() + new Vector3(NextAreaWalk, 0f, 0f));
            MsgSender.SendGo(state.areaIndex);
        }

        public virtual void SetRoomHost(int isHost, int areaNumber)
        {
            bool host = isHost == 1;
            Hub.battleInfo.roomHost = host;
            if (scene.monsterActors != null)
                foreach (ActorObjectPojo_kx monster in scene.monsterActors.Values)
                    if (monster != null)
                        SetSkillHostFlag(monster, host);
            if (areaNumber == state.areaIndex)
                state.spawningEnabled = true;
            UpdateSpawnBudget();
            state.areaStartTimeMs = GameEventHub.GetServerTimeMs();
            state.spawnPassRunning = false;
            state.battleRunning = true;
        }

        // A draw in [1, DropChanceScale] drops when it is at most dropChance, so a chance of 0 never
        // drops and the full scale always does; the amount spreads 30% around goodsPerDrop.
        public virtual int RollGoodsDrop()
        {
            int draw = Random.RangeInt(1, DropChanceScale + 1);
            if (draw > state.dropChance || state.goodsPerArea < 1)
                return 0;
            float g = state.goodsPerDrop;
            int amount = (int)Random.Range(g - DropSpread * g, g + DropSpread * g);
            if (amount > state.goodsPerArea)
                amount = state.goodsPerArea;
            state.goodsPerArea -= amount;
            return amount;
        }
    }
}
