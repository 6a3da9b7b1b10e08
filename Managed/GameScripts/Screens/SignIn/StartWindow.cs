// A start window of the sign-in road: shown once the gateway has answered, or opened once the login
// reply has come. Showing or hiding it is recursive and puts its children back to their first state.
// From it the client connects to the server picked in the server list, under the waiting mask, and
// signs in to that server's game (10104) once connected; the role list ends the wait, and so does a
// refusal (a closed server), so that the player can pick another at once.
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.SignIn
{
    public class StartWindow : MonoBehaviour
    {
        public const float ConnectWaitSeconds = 30f;

        public bool opened;
        public bool signingIn;

        readonly MainThreadSignal connected = new MainThreadSignal();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.Signal185 += OnRoleList;
            Hub.TextMessage += OnRefusal;
        }

        void OnDisable()
        {
            Hub.Signal185 -= OnRoleList;
            Hub.TextMessage -= OnRefusal;
        }

        public void Update()
        {
            if (connected.Take())
                MsgSender.Send10104();
        }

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

        public void ConnectSelectedServer()
        {
            WaitMask.Show(ConnectWaitSeconds, true);
            signingIn = true;
            connected.Clear();
            ServerLink.Reconnect(ServerAddressConfig.SelectedHost, ServerAddressConfig.SelectedPort, connected.Raise);
        }

        void OnRoleList(int ignored) { signingIn = false; }

        void OnRefusal(int code, string text, int kind)
        {
            if (!signingIn)
                return;
            signingIn = false;
            WaitMask.Hide();
        }
    }
}
