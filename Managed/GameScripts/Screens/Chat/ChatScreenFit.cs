// The chat lays itself out in screen pixels (its launcher scales it by ChatDock.ScreenScale); an
// interface whose camera shows a fixed number of units whatever the screen's height puts this on
// the chat's parent, which turns those pixels into its units and follows the screen's height.
using TarnuEngine;

namespace GameScripts.Screens.Chat
{
    public class ChatScreenFit : MonoBehaviour
    {
        // The interface's height in units.
        public float interfaceHeight = 320f;

        int fittedHeight;

        void Awake() { Fit(); }

        void Update()
        {
            if (Screen.height != fittedHeight)
                Fit();
        }

        void Fit()
        {
            fittedHeight = Screen.height;
            if (fittedHeight <= 0)
                return;
            float scale = interfaceHeight / fittedHeight;
            TransformGetter().LocalScaleSetter(new Vector3(scale, scale, 1f));
        }
    }
}
