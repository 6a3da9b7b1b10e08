// The sign-in scene's notices: the hub's texts, message boxes and fallback notices and the lost link
// become one notice under the interface root (a refusal, an empty form, no answer, the link lost),
// the newest replacing the one shown; each is logged once when it is put up. The lost link and an
// expired session lead back to the sign-in form. Text 0, the link's status changes, is no notice here. In a game scene the
// main interface's popups show them instead. Back from a reconnection that gave up, the scene says
// so as it starts.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Host;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public class SignInNotices : MonoBehaviour
    {
        public const int LinkLostTextId = 35;
        public const int ReconnectGaveUpTextId = 37;
        // The server's result code for a request on a link without a signed-in session.
        public const int SessionExpiredCode = 32800;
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
            hub.Signal023 += OnForcedLeave;
            hub.Signal173 += OnGameEntered;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.TextMessage -= OnTextMessage;
            hub.NoticeFallback -= OnNoticeFallback;
            hub.MessageBox -= OnMessageBox;
            hub.ConnectionLost -= OnConnectionLost;
            hub.Signal023 -= OnForcedLeave;
            hub.Signal173 -= OnGameEntered;
        }

        void Start()
        {
            if (ReconnectController.TakeGaveUp())
                Show(ExlTableSet.GetText(ReconnectGaveUpTextId));
        }

        // In the game the main interface's popups tell the hub's texts.
        public void OnGameEntered() { gameEntered = true; }

        // The link's status changes come as text 0: the link's own notices (no answer, lost) tell those.
        // An expired session leads back to the sign-in form.
        public void OnTextMessage(int textId, string text, int style)
        {
            if (textId == SessionExpiredCode)
                Show(text, ReturnToSignInForm);
            else if (textId != 0)
                Show(text);
        }

        public void OnNoticeFallback(int textId, string text, int flag) { Show(text); }

        public void OnMessageBox(string text, int kind, int style) { Show(text); }

        // Before the gateway has answered, the entry scene's retries tell of the missing server. After
        // it, the session on the server is gone with the link: the notice leads back to the sign-in
        // form (from the role screens too), whose next sign-in makes a new one.
        public void OnConnectionLost()
        {
            if (Hub.gatewayAnswered)
                Show(ExlTableSet.GetText(LinkLostTextId), ReturnToSignInForm);
        }

        // Signed out by the server (the account entered the game on another device): the notice leads
        // back to the start, and the closing link brings no notice of its own.
        public void OnForcedLeave(int code)
        {
            ForcedLeaveNotice.HoldReconnection();
            Show(ForcedLeaveNotice.Text(code), ForcedLeaveNotice.LeaveToStart);
        }

        static void ReturnToSignInForm()
        {
            GameEventHub.loginReturnPending = true;
            if (GlobalController.Instance != null)
                GlobalController.Instance.ReturnToLogin();
        }

        public void Show(string text) { Show(text, null); }

        // The text as the one notice on screen, its button calling back when given; the same text
        // while it is shown is not put up again.
        public void Show(string text, System.Action button)
        {
            if (string.IsNullOrEmpty(text) || gameEntered || Hub.IsInGameScene() || (shown != null && text == shownText))
                return;
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            if (shown != null)
                TarnuEngine.Object.DestroyNoDelay(shown);
            Debug.LogMessage(LogPrefix + text);
            shown = new Toast().ShowAt(text, root, button, Toast.NoDepth);
            shownText = text;
        }
    }
}
