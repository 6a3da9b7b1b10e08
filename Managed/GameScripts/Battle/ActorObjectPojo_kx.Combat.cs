// The actor's combat components, looked up on its root object with the others, and the shared
// active flag handed to all of them.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        public ScaledAmountComponent movement;
        public ComboAttackComponent attack;
        public ActorSkillComponent skill;
        public ActorListComponent list;

        // The component listed first among the actor's components: its behaviour.
        public ActorBehaviour firstComponent { get { return behaviour; } }

        // The launch (movement) component takes the record and its default move's speed; the attack and
        // skill components take the record too (their shots roll accuracy and damage from it).
        void InitCombatComponents(PlayerPojo_kx player)
        {
            if (movement == null)
                movement = rootObject.GetComponent<ScaledAmountComponent>();
            if (movement != null)
            {
                movement.record = player;
                movement.ResetSpeed();
            }
            if (attack == null)
                attack = rootObject.GetComponent<ComboAttackComponent>();
            if (attack != null)
                attack.record = player;
            if (skill == null)
                skill = rootObject.GetComponent<ActorSkillComponent>();
            if (skill != null)
                skill.record = player;
            if (list == null)
                list = rootObject.GetComponent<ActorListComponent>();
        }

        void ReleaseCombatComponents()
        {
            if (gauge != null)
                gauge.Release();
            if (attack != null)
                attack.Release();
            if (skill != null)
                skill.Release();
            movement = null;
            attack = null;
            skill = null;
            list = null;
        }

        public void SetComponentsActive(bool value)
        {
            if (rootObject == null)
                return;
            foreach (ActorComponentBase component in Components())
                if (component != null)
                    component.actorActive = value;
        }
    }
}
