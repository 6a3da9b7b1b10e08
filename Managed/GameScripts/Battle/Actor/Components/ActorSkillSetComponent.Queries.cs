// Which of the actor's skills may be used now: a skill is ready once more time than its cool-down
// less its cut has passed on the server clock since its last cast; an actor that is hurt, launched
// or out (states 6, 7, 8) may use none.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorSkillSetComponent
    {
        int State() { return GetActorBehaviour() != null ? actorBehaviour.actionState : 0; }

        bool QueriesBlocked()
        {
            int state = State();
            return state == 6 || state == 7 || state == 8;
        }

        bool CastBlocked()
        {
            int state = State();
            return QueriesBlocked() || state == 5 || state == 12 || state == 13;
        }

        public static bool IsReady(SkillRecord record)
        {
            return (float)(GameEventHub.GetServerTimeMs() - record.lastUseMs) > record.cooldownMs - record.cooldownCut * 1000f;
        }

        public bool IsSlotReady(int slot)
        {
            if (QueriesBlocked())
                return false;
            foreach (SkillRecord record in Records())
                if (record.readyFlag && record.skillValue6 == slot && IsReady(record))
                    return true;
            return false;
        }

        public SkillRecord GetReadySkillByGroup(int group)
        {
            if (group < 1)
                return null;
            foreach (SkillRecord record in Records())
                if (record.enabledFlag && record.autoRuleId == group && IsReady(record))
                    return record;
            return null;
        }

        // The last switched-on ready skill with a reach.
        public SkillRecord FindReadyRangedSkill()
        {
            if (QueriesBlocked())
                return null;
            SkillRecord found = null;
            foreach (SkillRecord record in Records())
                if (IsReady(record) && record.skillFloat1 > 0f && record.readyFlag)
                    found = record;
            return found;
        }

        // The first ready skill whose box in front of the actor (towards p, moved forward by the
        // skill's offset) holds p and whose chance comes up.
        public SkillRecord FindSkillForTarget(Vector3 p)
        {
            if (QueriesBlocked() || skills == null || EnsureRegistry() == null)
                return null;
            Vector3 at = Position();
            int dir = p.x >= at.x ? 1 : -1;
            HitAreaTester tester = actorRegistry.GetHitAreaTester();
            foreach (SkillRecord record in Records())
            {
                if (!IsReady(record))
                    continue;
                Vector3 origin = at;
                origin.x += dir * record.skillFloat3;
                if (tester.InFront(record.skillFloat1, record.skillFloat2, dir, origin, p) && RollChance(record))
                    return record;
            }
            return null;
        }

        // The record's chance out of 10000: a draw from 1 to 10000, so 0 never passes and 10000
        // always does.
        public bool RollChance(SkillRecord record) { return record.skillValue3 >= ActorRandom.Range(1, 10001); }

        Vector3 Position() { return TransformGetter().PositionGetter(); }
    }
}
