// The companion of the kind launchers on a fixed named object: by the mode a launcher leaves it
// in, Apply removes one of its two objects.
using TarnuEngine;

namespace GameScripts.Screens.Growth
{
    public class ModeSwitchedCleaner : MonoBehaviour
    {
        public const string ObjectName = "growth companion";
        public const string FirstMode = "first";
        public const string SecondMode = "second";

        public GameObject objectA;
        public GameObject objectB;
        public string mode = "";

        public void Apply()
        {
            if (mode == FirstMode && objectA != null)
                Object.DestroyImmediateDefault(objectA);
            else if (mode == SecondMode && objectB != null)
                Object.DestroyImmediateDefault(objectB);
        }
    }
}
