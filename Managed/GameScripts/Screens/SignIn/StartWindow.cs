// A start window of the sign-in road: shown once the gateway has answered, or opened once the login
// reply has come. Showing or hiding it is recursive and puts its children back to their first state.
using TarnuEngine;

namespace GameScripts.Screens.SignIn
{
    public class StartWindow : MonoBehaviour
    {
        public bool opened;

        public void Open()
        {
            Show(true);
            opened = true;
        }

        public void Show(bool shown)
        {
            opened = false;
            GameObjectGetter().SetActiveRecursively(shown);
        }
    }
}
