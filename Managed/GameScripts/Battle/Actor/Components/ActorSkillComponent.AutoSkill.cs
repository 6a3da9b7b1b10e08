// What the automatic skill rules ask of the skill component: the approach setting, the use of a
// skill by id through the actor's skill set, and the rule of a skill added to the actor's
// auto-skill controller (made on the actor when it has none).
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorSkillComponent
    {
        public bool approach;
        public float approachDistance;

        // A distance of 0 keeps the stored one.
        public void SetApproach(bool on, float distance)
        {
            approach = on;
            if (distance != 0f)
                approachDistance = distance;
        }

        // Casts the skill of the id toward the point in front of the actor; the cool-down in
        // seconds, 0 when nothing was cast.
        public virtual float UseSkill(int id)
        {
            var set = GetComponent<ActorSkillSetComponent>();
            SkillRecord skill = set != null ? set.GetOrLoadSkill(id) : null;
            if (skill == null || GetActorBehaviour() == null)
                return 0f;
            Vector3 ahead = Position();
            ahead.x += Facing();
            return set.CastSkill(skill, ahead);
        }

        public void EnsureAutoSkillRule(int ruleId)
        {
            if (ruleId <= 0)
                return;
            AutoSkillController controller = GetComponent<AutoSkillController>() ?? GameObjectGetter().AddComponentOfType<AutoSkillController>();
            controller.AddRule(ruleId);
        }
    }
}
