// One hit area, a row of the hit-area table: kind 1 a box in front, 2 a fan in front, 3 a box around
// the attacker; any other kind never hits.
namespace GameScripts.Battle
{
    public class AreaPojo_kx : PojoBase
    {
        // Degrees, fan areas.
        public float angle;
        public int radius;
        public int width;
        public int height;
        public int kind;
    }
}
