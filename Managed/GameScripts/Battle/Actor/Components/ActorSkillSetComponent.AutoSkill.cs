// The skill set's rules in the actor's auto-skill controller: a skill's rule is added to the
// controller (made on the actor when it has none), the rules of a skill left off are removed.
namespace GameScripts.Battle
{
    public partial class ActorSkillSetComponent
    {
        public AutoSkillController autoSkillController;

        partial void AttachAutoRule(int ruleId)
        {
            if (autoSkillController == null)
                autoSkillController = GetComponent<AutoSkillController>() ?? GameObjectGetter().AddComponentOfType<AutoSkillController>();
            autoSkillController.AddRule(ruleId);
        }

        partial void DetachAutoRules(int ruleId)
        {
            if (autoSkillController == null)
                autoSkillController = GetComponent<AutoSkillController>();
            if (autoSkillController != null)
                autoSkillController.RemoveRulesForSkill(ruleId);
        }
    }
}
