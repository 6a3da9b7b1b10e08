// Places three panels side by side (x 0, 1480 and -1480) in the order that the scene's mode names.
using TarnuEngine;

namespace GameScripts.Screens.Unlocks
{
    public class ThreePanelArranger : MonoBehaviour
    {
        public const string FirstMode = "first";
        public const string SecondMode = "second";
        public const string ThirdMode = "third";
        public const float Spacing = 1480f;
        public const float Depth = -15f;

        public GameObject panelA;
        public GameObject panelB;
        public GameObject panelC;
        public string mode = "";

        void Start() { Arrange(); }

        // The third mode lays the panels out as the first does; any other mode leaves them.
        public void Arrange()
        {
            if (mode == FirstMode || mode == ThirdMode)
                Place(0f, Spacing, -Spacing);
            else if (mode == SecondMode)
                Place(Spacing, 0f, -Spacing);
        }

        void Place(float a, float b, float c)
        {
            Put(panelA, a);
            Put(panelB, b);
            Put(panelC, c);
        }

        static void Put(GameObject panel, float x)
        {
            if (panel != null)
                panel.transform.LocalPositionSetter(new Vector3(x, 0f, Depth));
        }
    }
}
