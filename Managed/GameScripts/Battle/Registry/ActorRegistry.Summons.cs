// Monster summons queued by the actors and placed one a frame, the hit chain and the hits taken,
// the floating hit numbers, the goal timer's per-frame refresh and, in debug builds only, the key
// that books every monster of the stage as killed.
using System.Collections.Generic;
using GameScripts.GameState;
using TarnuEngine;
using Random = TarnuEngine.Random;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public List<SummonRequest> summonRequests;

        // A spent request of the same summoner and kind is reused; requests are never removed.
        public void AddSummonRequest(int summonerId, int monsterTypeId, int count, float radius, Vector3 center, Vector3 facing)
        {
            if (monsterTypeId <= 0 || count <= 0)
                return;
            if (summonRequests == null)
                summonRequests = new List<SummonRequest>();
            state.hasSummonRequests = true;
            SummonRequest request = summonRequests.Find(r => r.summonerId == summonerId && r.monsterTypeId == monsterTypeId && r.remaining <= 0);
            if (request == null)
            {
                request = new SummonRequest { summonerId = summonerId, monsterTypeId = monsterTypeId };
                summonRequests.Add(request);
            }
            request.remaining = count;
            request.scatterRadius = radius;
            request.center = center;
            request.facing = facing;
        }

        public virtual SummonRequest FirstPendingSummon()
        {
            return summonRequests != null ? summonRequests.Find(r => r.remaining > 0) : null;
        }

        // One monster of the request, facing the summoner's point, in the current area (the room's
        // other clients are told in a room battle); no request ends the summoning.
        public virtual void ProcessSummon(SummonRequest request)
        {
            if (request == null)
            {
                state.hasSummonRequests = false;
                return;
            }
            bool notify = state.battleType == 1;
            RandomPointAround(request.scatterRadius, request.center);
            SpawnSummonedMonster(request.monsterTypeId, request.facing.x, request.facing.y, state.currentAreaId, notify);
            request.remaining -= 1;
        }

        // A point within the radius of the centre, on the ground (z 0).
        public static Vector3 RandomPointAround(float radius, Vector3 center)
        {
            Vector2 unit = Random.PointInUnitCircleGetter();
            return new Vector3(center.x + unit.x * radius, center.y + unit.y * radius, 0f);
        }

        public void AddComboHit()
        {
            state.comboCount += 1;
            state.maxCombo = System.Math.Max(state.maxCombo, state.comboCount);
            ShowComboCount(state.comboCount);
            state.lastComboTimeMs = GameEventHub.GetServerTimeMs();
        }

        // The hit chain breaks when the hero lands no blow for this long (server milliseconds).
        public const long ComboBreakMs = 3000;

        // Run every frame: a chain whose last blow is older than the break time ends, its best kept.
        public void BreakStaleCombo(long nowMs)
        {
            if (state.comboCount > 0 && nowMs - state.lastComboTimeMs > ComboBreakMs)
                ResetCombo();
        }

        public void ResetCombo()
        {
            state.comboCount = 0;
            if (comboDisplay != null)
                ShowComboCount(0);
        }

        public void AddHitTaken() { state.hitsTaken += 1; }

        public void ShowHitText(GameObject over, float amount, int kind, Color first, Color second, float x, float y, float scale,
            float rise, float duration, int style, bool flag)
        {
            if (floatingTextPanel != null)
                ShowHitNumber(over, amount, kind, first, second, x, y, scale, rise, duration, style, flag);
        }

        public virtual void UpdateGoalTimer()
        {
            if (state.elapsedTime > state.timeLimit)
                state.elapsedTime = state.timeLimit;
            if (goalDisplay != null)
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
            if (battleType != 0 && battleType != 1 && battleType != 4)
                return;
            var groups = new List<KillTally>();
            if (!GetStageMonsters(stageId, groups))
                return;
            foreach (KillTally group in groups)
                for (int i = 0; i < group.count; i++)
                    AddKillRecord(group.monsterTypeId);
        }
#endif
    }
}
