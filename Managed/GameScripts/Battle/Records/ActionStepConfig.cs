// One step of an actor's action sequence, a row of the action-step table; emitterId is the bullet
// emitter the step fires.
namespace GameScripts.Battle
{
    public class ActionStepConfig : PojoBase
    {
        public int stepValue1;
        public float stepFloat1;
        // 1 marks a step the sequence handles specially.
        public int stepKind;
        public float stepFloat2;
        public float stepFloat3;
        public float stepFloat4;
        public float stepReach;
        public int emitterId;
    }
}
