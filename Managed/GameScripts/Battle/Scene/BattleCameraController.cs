// The battle camera object's view: how wide and how high the camera shows the battle, in world units.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleCameraController : MonoBehaviour
    {
        public float viewWidth = 960f;
        public float viewHeight = 640f;

        public float GetViewWidth() { return viewWidth; }
        public float GetViewHeight() { return viewHeight; }
    }
}
