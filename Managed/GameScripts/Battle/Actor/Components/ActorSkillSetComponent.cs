// The actor's skills: up to ten skill records built from the owner record's skill id list and the
// skill tables, switched on and placed in button slots from the player's skill list. The queries
// and casts are in ActorSkillSetComponent.Queries.cs and ActorSkillSetComponent.Casts.cs. The
// automatic-skill rules of each skill go to the actor's auto-skill controller through the two
// partial hooks below, which that controller's file provides.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorSkillSetComponent : ActorComponent
    {
        public const int SkillPlaces = 10;
        public const string TooManySkillsText = "An actor holds ten skills; not kept: skill ";

        public SkillHoldState holdState;
        public Dictionary<long, ActorObjectPojo_kx> heldTargets;
        public System.Action<float, string, Vector3> castCallback;
        // Runs the casts as skill requests.
        public ActorSkillComponent attackComponent;
        public ActorListComponent listComponent;
        // Ends a hide that a launch left pending before a cast.
        public ScaledAmountComponent launchComponent;
        // Its queued steps are dropped when the server starts a skill.
        public ActorActionSequenceComponent sequenceComponent;
        public List<int> skillIdList;
        public SkillRecord[] skills;
        public int currentSkillId;

        partial void AttachAutoRule(int ruleId);
        partial void DetachAutoRules(int ruleId);

        public void Start()
        {
            Init();
            attackComponent = GetComponent<ActorSkillComponent>();
            sequenceComponent = GetComponent<ActorActionSequenceComponent>();
        }

        public void SetSkillList(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            int[] ids = ParseIdList(text);
            skillIdList = ids != null ? new List<int>(ids) : null;
            BuildSkills();
        }

        public void BuildSkills()
        {
            if (skillIdList == null || skillIdList.Count == 0 || BattleTableSet.Instance.Skills == null)
                return;
            if (skills == null)
                skills = new SkillRecord[SkillPlaces];
            for (int i = 0; i < skillIdList.Count; i++)
            {
                SkillRecord record = LoadSkillRecord(skillIdList[i]);
                if (record == null)
                    continue;
                if (i >= skills.Length)
                {
                    Debug.LogWarningMessage(TooManySkillsText + record.id);
                    continue;
                }
                skills[i] = record;
                Prepare(record);
            }
        }

        // The skill table's row, overlaid by its class table's row; null for an id of 0 or less or a
        // missing row.
        public SkillRecord LoadSkillRecord(int id)
        {
            BattleTableSet tables = BattleTableSet.Instance;
            return SkillRecord.Create(id, tables.Skills, tables.FirstClassSkills, tables.SecondClassSkills);
        }

        // The loaded record of the id, else the id's record loaded into the first free place.
        public SkillRecord GetOrLoadSkill(int id)
        {
            if (id <= 0 || skills == null)
                return null;
            int free = 0;
            for (; free < skills.Length && skills[free] != null; free++)
                if (skills[free].id == id)
                    return skills[free];
            SkillRecord record = LoadSkillRecord(id);
            if (record == null)
                return null;
            if (free >= skills.Length)
            {
                Debug.LogWarningMessage(TooManySkillsText + id);
                return null;
            }
            skills[free] = record;
            Prepare(record);
            return record;
        }

        // The loaded record of the current skill; null when none is current.
        public SkillRecord GetCurrentSkillEntry()
        {
            int index = IndexOfSkill(currentSkillId);
            return index >= 0 ? skills[index] : null;
        }

        public int IndexOfSkill(int id)
        {
            if (skills == null)
                return -1;
            for (int i = 0; i < skills.Length; i++)
                if (skills[i] != null && skills[i].id == id)
                    return i;
            return -1;
        }

        void Prepare(SkillRecord record)
        {
            AddAutoRule(record.autoRuleId);
            if (Attack() != null)
                attackComponent.PreloadSkill(record.emitterId);
        }

        public void AddAutoRule(int ruleId)
        {
            if (ruleId > 0)
                AttachAutoRule(ruleId);
        }

        public void DisableAllSkills()
        {
            foreach (SkillRecord record in Records())
                record.readyFlag = false;
        }

        public void EnableSkill(int id, int slot)
        {
            foreach (SkillRecord record in Records())
            {
                if (record.id != id)
                    continue;
                record.readyFlag = true;
                record.skillValue6 = slot;
            }
        }

        // Switches on the learned skills of the list in their slots; an unlearned one loses its
        // automatic-skill rules. Each sub-entry adds its own record to the skill's sub-skills.
        public void ApplySkillSlots(IList<SkillSlotEntry> list)
        {
            DisableAllSkills();
            if (list == null)
                return;
            foreach (SkillSlotEntry entry in list)
            {
                SkillRecord record = entry != null ? GetOrLoadSkill(entry.skillId) : null;
                if (record == null)
                    continue;
                record.level = entry.level;
                record.skillValue6 = entry.slot;
                record.skillValue1 = entry.value;
                record.readyFlag = record.level > 0;
                if (!record.readyFlag && record.autoRuleId > 0)
                    DetachAutoRules(record.autoRuleId);
                if (entry.subEntries == null)
                    continue;
                foreach (SkillSlotEntry sub in entry.subEntries)
                {
                    SkillRecord subRecord = sub != null ? LoadSkillRecord(sub.skillId) : null;
                    if (subRecord == null)
                        continue;
                    subRecord.InitFrom(sub.skillId, sub.level);
                    if (record.subSkills == null)
                        record.subSkills = new List<SkillRecord>();
                    record.subSkills.Add(subRecord);
                }
            }
        }

        public SkillRecord[] GetSkills() { return skills; }

        // The first switched-on record of the slot.
        public SkillRecord GetSkillInSlot(int slot)
        {
            foreach (SkillRecord record in Records())
                if (record.readyFlag && record.skillValue6 == slot)
                    return record;
            return null;
        }

        // The loaded records in array order.
        IEnumerable<SkillRecord> Records()
        {
            if (skills == null)
                yield break;
            foreach (SkillRecord record in skills)
                if (record != null)
                    yield return record;
        }

        ActorSkillComponent Attack()
        {
            if (attackComponent == null)
                attackComponent = GetComponent<ActorSkillComponent>();
            return attackComponent;
        }

        public void Release()
        {
            skillIdList = null;
            attackComponent = null;
            castCallback = null;
            sequenceComponent = null;
            if (skills != null)
                for (int i = 0; i < skills.Length; i++)
                    skills[i] = null;
            skills = null;
        }
    }
}
