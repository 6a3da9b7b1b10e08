// The actor's skill set, looked up with the other components: it takes the record and builds its
// skills from the record's skill id list, and is released with the actor.
namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        public ActorSkillSetComponent skillSet;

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
            if (skillSet != null)
                skillSet.Release();
            skillSet = null;
        }
    }
}
