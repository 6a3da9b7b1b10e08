// One launch point of an area effect's volley: the emitter id to fire there, the point, and the
// emitter, made on first use.
namespace GameScripts.Battle
{
    public class TargetSlot
    {
        public BulletEmitter emitter;
        public int emitterId;
        public float x;
        public float y;
        public bool inUse;

        public BulletEmitter GetEmitter()
        {
            if (emitter == null)
            {
                emitter = new BulletEmitter();
                emitter.FindRegistry();
            }
            return emitter;
        }
    }
}
