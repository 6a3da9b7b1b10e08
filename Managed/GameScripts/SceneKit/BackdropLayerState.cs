// The first backdrop layer's two scroll values, kept by the stage across a re-show.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class BackdropLayerState : MonoBehaviour
    {
        public int valueA;
        public int valueB;
    }
}
