// The actor's action sequence and skill set, looked up with the other components: the sequence
// takes the record and builds its steps from the record's action-step id list, the skill set takes
// it and builds its skills from the record's skill id list; both are released with the actor.
namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        public ActorSkillSetComponent skillSet;
        public ActorActionSequenceComponent sequence;

        void InitSequence(PlayerPojo_kx player)
        {
            if (sequence == null)
                sequence = rootObject.GetComponent<ActorActionSequenceComponent>();
            if (sequence == null)
                return;
            sequence.TakePlayer(player);
            sequence.BuildSteps(player.actionStepIds);
        }

        void InitSkillSet(PlayerPojo_kx player)
        {
            if (skillSet == null)
                skillSet = rootObject.GetComponent<ActorSkillSetComponent>();
            if (skillSet == null)
                return;
            skillSet.record = player;
            skillSet.SetSkillList(player.skillIds);
        }

        void ReleaseSkillSet()
        {
            if (sequence != null)
                sequence.Release();
            sequence = null;
            if (skillSet != null)
                skillSet.Release();
            skillSet = null;
        }
    }
}
