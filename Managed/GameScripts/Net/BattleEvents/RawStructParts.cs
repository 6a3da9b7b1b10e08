// The two records that occur only inside battle events.
namespace GameScripts.Net
{
    // A position or direction in the battle scene (z is 0 for a 2-D grid point); 12 bytes.
    public struct UnSafeVector_kx
    {
        public float x;
        public float y;
        public float z;

        public UnSafeVector_kx(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }
    }

    // One status effect of an actor, six integers in the entry's order; 24 bytes.
    public struct UnSafeBuffer_kx
    {
        public int value0;
        public int value1;
        public int value2;
        public int value3;
        public int value4;
        public int value5;
    }
}
