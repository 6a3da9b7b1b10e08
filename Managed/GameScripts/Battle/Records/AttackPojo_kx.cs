// One step of an actor's combo attack, a row of the attack table: its clip, its charge, its hit
// box (height, length and offset from the actor) and the skill it launches.
namespace GameScripts.Battle
{
    public class AttackPojo_kx : PojoBase
    {
        // Milliseconds; handed to the skill request.
        public float chargeTime;
        // 1 marks a hold step.
        public int kind;
        public float hitHeight;
        public float hitLength;
        public float hitOffset;
        // The dash of a step performed while walking on in the same direction.
        public float movingOffset;
        public int skillId;
    }
}
