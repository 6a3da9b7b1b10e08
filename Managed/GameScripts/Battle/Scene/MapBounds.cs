// The battle map's limits in position units: the top and bottom y, the left and right x.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class MapBounds : MonoBehaviour
    {
        public int top;
        public int bottom;
        public int left;
        public int right;
    }
}
