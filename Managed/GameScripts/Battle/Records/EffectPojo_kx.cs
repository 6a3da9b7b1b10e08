// One effect clip, a row of the effect table: name is the clip the effect plays.
namespace GameScripts.Battle
{
    public class EffectPojo_kx : PojoBase
    {
        // A clip of the affected actor's own sprite animation.
        public string actorClipName;
        // Seconds; 0 or less plays the clip's length.
        public float duration;
        public float spareFloat1;
        public float spareFloat2;
        // 0 or 1: which of the renderer's two materials.
        public int blendChoice;
    }
}
