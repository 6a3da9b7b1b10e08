// Fields only, filled from scene data that names this script; it does nothing.
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class PassiveScript : MonoBehaviour
    {
        public GameObject linked;
        public string label;
        public int number;
        public float amount;
        public bool flag;
    }
}
