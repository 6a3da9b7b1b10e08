// The battle's hit-area tester (made and loaded from the area table on first use, kept for the
// scene's life) and the skill set of an actor, whose hold the bullets fill.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public HitAreaTester hitAreaTester;

        public HitAreaTester GetHitAreaTester()
        {
            if (hitAreaTester != null)
                return hitAreaTester;
            hitAreaTester = new HitAreaTester();
            hitAreaTester.LoadAreas();
            return hitAreaTester;
        }

        public static ActorSkillSetComponent SkillSetOf(ActorObjectPojo_kx actor)
        {
            return PartOf<ActorSkillSetComponent>(actor);
        }
    }
}
