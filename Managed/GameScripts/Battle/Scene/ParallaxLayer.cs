// A background layer's scroll factors: how far it moves for each unit the camera's edge moves.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ParallaxLayer : MonoBehaviour
    {
        public float factorX = 1f;
        public float factorY = 1f;
    }
}
