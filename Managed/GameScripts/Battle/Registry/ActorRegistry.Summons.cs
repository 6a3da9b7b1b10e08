// Monster summons placed one a frame from the queue the actors fill, the hit chain and the hits taken,
// the floating hit numbers, the goal timer's per-frame refresh and, in debug builds only, the key
// that books every monster of the stage as killed.
using System.Collections.Generic;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public readonly SummonQueue summons = new SummonQueue();

        // One monster of the request, facing the summoner's point, in the current area (the room's
        // other clients are told in a room battle); no request ends the summoning.
        public virtual void ProcessSummon(SummonRequest request)
        {
            if (request == null)
            {
                summons.hasSummonRequests = false;
                return;
            }
            bool notify = state.battleType == 1;
            SummonQueue.RandomPointAround(request.scatterRadius, request.center);
            SpawnSummonedMonster(request.monsterTypeId, request.facing.x, request.facing.y, state.currentAreaId, notify);
            request.remaining -= 1;
        }

        public readonly HitChain hitChain = new HitChain();

        public void AddComboHit()
        {
            hitChain.AddHit(GameEventHub.GetServerTimeMs());
            ShowComboCount(hitChain.comboCount);
        }

        // Run every frame: a stale chain ends, its best kept.
        public void BreakStaleCombo(long nowMs)
        {
            if (hitChain.IsStale(nowMs))
                ResetCombo();
        }

        public void ResetCombo()
        {
            hitChain.comboCount = 0;
            if (ui.comboDisplay != null)
                ShowComboCount(0);
        }

        public void AddHitTaken() { hitChain.hitsTaken += 1; }

        public void ShowHitText(GameObject over, float amount, int kind, Color first, Color second, float x, float y, float scale,
            float rise, float duration, int style, bool flag)
        {
            if (ui.floatingTextPanel != null)
                ShowHitNumber(over, amount, kind, first, second, x, y, scale, rise, duration, style, flag);
        }

        public virtual void UpdateGoalTimer()
        {
            if (state.elapsedTime > state.timeLimit)
                state.elapsedTime = state.timeLimit;
            if (ui.goalDisplay != null)
                ShowGoalTime(state.timeLimit - state.elapsedTime);
        }

        // The monster groups of a stage (monster type and count) from the stage content table, added
        // to groups; false when the table lists nothing for the stage.
        public virtual bool GetStageMonsters(int stage, List<KillTally> groups)
        {
            var monsters = new List<StageMonsterEntry>();
            if (!GameEventHub.GetStageMonsters(stage, monsters, null, null))
                return false;
            foreach (StageMonsterEntry monster in monsters)
                groups.Add(new KillTally(monster.monsterId, monster.count));
            return true;
        }

#if DEBUG
        public void DebugCountStageKills()
        {
            if (state.battleType != 0 && state.battleType != 1 && state.battleType != 4)
                return;
            var groups = new List<KillTally>();
            if (!GetStageMonsters(state.stageId, groups))
                return;
            foreach (KillTally group in groups)
                for (int i = 0; i < group.count; i++)
                    kills.AddKillRecord(group.monsterTypeId);
        }
#endif
    }
}
