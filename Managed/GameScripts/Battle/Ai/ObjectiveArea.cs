// An area object of the battle modes with objectives: its type (2 a healing place, 3 a target to
// attack, 4 and 6 places to hold, 5 a place to reach) and the number of the side that owns it.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ObjectiveArea : MonoBehaviour
    {
        public int areaType;
        public int ownerNumber;
    }
}
