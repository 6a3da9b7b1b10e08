// The arguments of the actor's latest launch: the fall after the apex and the knock-down that ends
// a hurt-before-fall take their values from it.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        public class LaunchParams
        {
            public string clip;
            public bool clamp;
            public int duration;
            public int distance;
            public int height;
            public int facingSign;
            public bool flip;
            public Vector3 target;
        }
    }
}
