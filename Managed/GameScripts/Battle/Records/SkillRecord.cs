// One skill of one actor: its skill-table row, optionally overlaid by a row of the class skill
// table its skillClass names, and the state of its use (last use in server milliseconds, level).
using System.Collections.Generic;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public class SkillRecord : HitEffectRecord
    {
        public List<SkillRecord> subSkills;
        public int skillValue1;
        public int skillValue2;
        public float cooldownCut;
        public bool readyFlag = true;
        public long lastUseMs;
        public int emitterId;
        public float cooldownMs;
        public bool enabledFlag = true;
        public float skillFloat1;
        public float skillFloat2;
        public int skillValue3;
        public float skillFloat3;
        public int targetMode;
        // The move speed of a skill that moves its caster while it runs (state 5, steerable).
        public int skillValue4;
        // 1 or 2: the first or second class skill table overlays the record.
        public int skillClass;
        public int skillValue5;
        public int autoRuleId;
        public int skillValue6;
        public int holdMode;
        public float skillRange;
        public int skillValue7;
        public int skillValue8;
        public int skillValue9;
        // The chain value of the skill's hit effects.
        public int level;

        public float GetCooldownMs() { return cooldownMs; }

        // Takes seconds.
        public void SetCooldownMs(float seconds) { cooldownMs = seconds * 1000f; }

        public void InitFrom(int learnedId, int learnedLevel)
        {
            id = learnedId;
            level = learnedLevel;
        }

        // The record of a skill id from the skill table and its class table's overlay (level 1 when
        // one applied); null for an id of 0 or less, a missing row or a row that does not fill.
        public static SkillRecord Create(int skillId, ExlTable skillTable, ExlTable firstClassTable, ExlTable secondClassTable)
        {
            if (skillId <= 0 || skillTable == null)
                return null;
            ExlRow_kx row = skillTable.GetRow(skillId);
            if (row == null)
                return null;
            var record = new SkillRecord();
            if (FillRecordFromRow(record, skillTable, row) != null)
                return null;
            ExlTable overlay = record.skillClass == 1 ? firstClassTable : record.skillClass == 2 ? secondClassTable : null;
            ExlRow_kx overlayRow = overlay != null ? overlay.GetRow(record.id) : null;
            if (overlayRow != null && FillRecordFromRow(record, overlay, overlayRow) == null)
                record.level = 1;
            record.lastUseMs = 0;
            return record;
        }
    }
}
