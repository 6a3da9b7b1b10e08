#if TARNU_DEVELOPMENT_BUILD
// A button that shows and hides the scene's developer console by touch.
using TarnuEngine;

namespace GameScripts.Debugging
{
    public class ConsoleToggle : MonoBehaviour
    {
        public DeveloperConsole console;

        void Awake() { console = Object.FindFirstObjectOfType(typeof(DeveloperConsole)) as DeveloperConsole; }

        public void OnClick()
        {
            if (console != null)
                console.visible = !console.visible;
        }
    }
}
#endif
