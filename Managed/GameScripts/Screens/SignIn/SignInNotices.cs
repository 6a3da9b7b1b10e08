// The sign-in scene's notices: the hub's texts, message boxes and fallback notices and the lost link
// become one notice under the interface root (a refusal, an empty form, no answer, the link lost),
// the newest replacing the one shown; each is logged once when it is put up. Text 0, the link's
// status changes, is no notice here. In a game scene the
// main interface's popups show them instead.
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public class SignInNotices : MonoBehaviour
    {
        public const int LinkLostTextId = 35;
        public const string LogPrefix = "Sign-in notice: ";

        GameObject shown;
        string shownText;
        bool gameEntered;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.TextMessage += OnTextMessage;
            hub.NoticeFallback += OnNoticeFallback;
            hub.MessageBox += OnMessageBox;
            hub.ConnectionLost += OnConnectionLost;
            hub.Signal173 += OnGameEntered;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.TextMessage -= OnTextMessage;
            hub.NoticeFallback -= OnNoticeFallback;
            hub.MessageBox -= OnMessageBox;
            hub.ConnectionLost -= OnConnectionLost;
            hub.Signal173 -= OnGameEntered;
        }

        // In the game the main interface's popups tell the hub's texts.
        public void OnGameEntered() { gameEntered = true; }

        // The link's status changes come as text 0: the link's own notices (no answer, lost) tell those.
        public void OnTextMessage(int textId, string text, int style)
        {
            if (textId != 0)
                Show(text);
        }

        public void OnNoticeFallback(int textId, string text, int flag) { Show(text); }

        public void OnMessageBox(string text, int kind, int style) { Show(text); }

        // Before the gateway has answered, the entry scene's retries tell of the missing server.
        public void OnConnectionLost()
        {
            if (Hub.gatewayAnswered)
                Show(ExlTableSet.GetText(LinkLostTextId));
        }

        // The text as the one notice on screen; the same text while it is shown is not put up again.
        public void Show(string text)
        {
            if (string.IsNullOrEmpty(text) || gameEntered || Hub.IsInGameScene() || (shown != null && text == shownText))
                return;
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            if (shown != null)
                TarnuEngine.Object.DestroyNoDelay(shown);
            Debug.LogMessage(LogPrefix + text);
            shown = new Toast().ShowAt(text, root, null, Toast.NoDepth);
            shownText = text;
        }
    }
}
