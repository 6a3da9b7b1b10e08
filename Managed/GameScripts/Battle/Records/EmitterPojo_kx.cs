// One bullet emitter, a row of the emitter table: two bursts of bullets and their launch geometry.
namespace GameScripts.Battle
{
    public class EmitterPojo_kx : PojoBase
    {
        public int count1;
        public int bulletId1;
        public int count2;
        public int bulletId2;
        // Multiplied by the facing.
        public float offsetX;
        public float offsetY;
        public float speed;
        // Degrees; angleStep is subtracted per bullet.
        public float startAngle;
        public float angleStep;
    }
}
