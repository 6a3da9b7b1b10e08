// Uses an actor's skills by itself: it keeps auto-skill rules (a skill and up to seven conditions
// from the rule table) and, every frame the battle allows, tries the next rule in rotation; when
// every condition the rule sets holds, the actor's skill component uses the rule's skill. One rule
// is tried per frame. Missing tables, rows and components make it do nothing, silently.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class AutoSkillController : MonoBehaviour
    {
        public const int Unset = -1;

        public ActorComponentBase sideComponent;
        public ActorRegistry registry;
        public ActorSkillComponent skillComponent;
        public List<AutoSkillRule> rules;
        public int counterSetting;
        public float ratioSetting = 1.0f;
        public int rotationIndex;
        public int pointsSetting;

        static ExlTable RuleTable { get { return BattleTableSet.Instance.AutoSkillRules; } }

        void Start() { Initialise(); }

        void Update() { Tick(); }

        public void Initialise()
        {
            if (rules == null)
                rules = new List<AutoSkillRule>();
            rotationIndex = 0;
            sideComponent = GetComponent<ActorComponentBase>();
            GameObject holder = GameObject.Find(ActorComponent.RegistryObjectName);
            if (holder != null)
                registry = holder.GetComponent<ActorRegistry>();
            skillComponent = GetComponent<ActorSkillComponent>();
        }

        public void Tick()
        {
            if (registry == null)
                return;
            int type = registry.state.battleType;
            if (type == 1 ? !Singleton<GameEventHub>.instance.battleInfo.roomHost : type != 0 && type != 4)
                return;
            if (registry.state.winCondition == 4)
                return;
            TryNextRule();
        }

        public void AddRule(int id)
        {
            ExlTable table = RuleTable;
            if (table != null)
                AddRuleFromRow(table.GetRow(id));
        }

        public void AddRuleFromRow(ExlRow_kx row)
        {
            ExlTable table = RuleTable;
            if (row == null || table == null)
                return;
            var rule = new AutoSkillRule();
            if (PojoBase.FillRecordFromRow(rule, table, row) != null || !HasAnyCondition(rule))
                return;
            if (rules == null)
                rules = new List<AutoSkillRule>();
            rules.Add(rule);
        }

        public void AddAllRules()
        {
            ExlTable table = RuleTable;
            if (table == null)
                return;
            for (int r = 0; r < table.RowCount; r++)
                AddRuleFromRow(table.GetRowAt(r));
        }

        public void RemoveRulesForSkill(int skillId)
        {
            if (rules != null)
                rules.RemoveAll(rule => rule != null && rule.id == skillId);
        }

        static bool IsSet(int condition) { return condition > Unset; }

        public static bool HasAnyCondition(AutoSkillRule rule)
        {
            if (rule == null)
                return false;
            foreach (int condition in new[] { rule.minCounter, rule.maxRatioPercent, rule.opponentRange, rule.minPoints, rule.minKills,
                                              rule.minAllies, rule.gaugeBelowPercent })
                if (condition != Unset)
                    return true;
            return false;
        }

        public AutoSkillRule NextRule()
        {
            if (rules == null || rules.Count == 0)
                return null;
            if (rotationIndex >= rules.Count || rotationIndex < 0)
                rotationIndex = 0;
            return rules[rotationIndex++];
        }

        // The conditions in their order; the first that fails ends the test.
        public void TryNextRule()
        {
            AutoSkillRule rule = NextRule();
            if (rule == null || !HasAnyCondition(rule) || !ConditionsHold(rule))
                return;
            if (skillComponent != null)
                skillComponent.UseSkill(rule.id);
        }

        bool ConditionsHold(AutoSkillRule rule)
        {
            if (IsSet(rule.minCounter) && counterSetting < rule.minCounter)
                return false;
            // An unordered comparison passes.
            if (IsSet(rule.maxRatioPercent) && (double)(float)rule.maxRatioPercent < ratioSetting * 100.0)
                return false;
            if (IsSet(rule.opponentRange) && !IsOpponentWithin(rule.opponentRange))
            {
                if (skillComponent != null)
                    skillComponent.SetApproach(true, 0f);
                return false;
            }
            if (IsSet(rule.minPoints) && pointsSetting < rule.minPoints)
                return false;
            if (IsSet(rule.minKills) && registry.state.killCount < rule.minKills)
                return false;
            if (IsSet(rule.minAllies) && !HasAlliesInState(rule.minAllies))
                return false;
            return !IsSet(rule.gaugeBelowPercent) || IsGaugeBelowPercent(rule.gaugeBelowPercent);
        }

        public bool IsGaugeBelowPercent(int percent)
        {
            if (skillComponent == null || registry == null)
                return false;
            ActorObjectPojo_kx actor = registry.GetActor(skillComponent.actorId);
            if (actor == null || actor.gauge == null)
                return false;
            return (int)(actor.gauge.GetRatio() * 100f) < percent;
        }

        Dictionary<long, ActorObjectPojo_kx> Opponents() { return sideComponent.side == 1 ? registry.scene.playerActors : registry.scene.monsterActors; }

        Dictionary<long, ActorObjectPojo_kx> OwnSide() { return sideComponent.side == 1 ? registry.scene.monsterActors : registry.scene.playerActors; }

        public bool IsOpponentWithin(int range)
        {
            if (sideComponent == null || registry == null || Opponents() == null)
                return false;
            Vector3 own = TransformGetter().PositionGetter();
            foreach (ActorObjectPojo_kx actor in Opponents().Values)
            {
                if (actor == null || !actor.alive || actor.rootObject == null)
                    continue;
                if ((float)range >= ScaledAmountComponent.Distance2D(actor.rootObject.transform.PositionGetter(), own))
                    return true;
            }
            return false;
        }

        public bool HasAlliesInState(int n)
        {
            if (registry == null || sideComponent == null || OwnSide() == null)
                return false;
            int count = 0;
            GameObject own = GameObjectGetter();
            foreach (ActorObjectPojo_kx actor in OwnSide().Values)
            {
                if (actor == null || !actor.alive || actor.rootObject == null || actor.rootObject == own)
                    continue;
                int state = ControllerState(actor.rootObject);
                if (state == 1 || state == 4 || state == 5)
                    count++;
            }
            return count >= n;
        }

        // The state of the actor's computer control: its monster controller's, else its auto-fight
        // controller's; 0 without either.
        static int ControllerState(GameObject root)
        {
            var monster = root.GetComponent<MonsterAiController>();
            if (monster != null)
                return monster.aiState;
            var fight = root.GetComponent<AutoFightController>();
            return fight != null ? fight.state : 0;
        }
    }
}
