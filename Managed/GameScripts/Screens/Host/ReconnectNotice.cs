// While a lost link of the game is being brought back, the main screen's text popup says so and how
// far the reconnection has come, until the game is entered again or the reconnection gives up (and
// returns to the sign-in). A text shown meanwhile (a refused request's) stays for its time.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Host
{
    public class ReconnectNotice : MonoBehaviour
    {
        public const string ProgressText = "Connection lost. Reconnecting ({0} of {1})...";
        public const string EnteringText = "Connected again. Entering the game...";
        public const string RestoredText = "Connected again.";

        public MainScreenPopupHost host;
        string shown;

        void Update()
        {
            ReconnectController controller = ReconnectController.Active;
            if (host == null)
                return;
            if (controller == null)
            {
                // The reconnection has ended: entered again unless it gave up (back to the sign-in).
                if (shown != null && GameEventHub.Instance.IsInGameScene())
                    host.OnTextPopup(0, RestoredText, 2);
                shown = null;
                return;
            }
            string text = controller.linkRestored
                ? EnteringText
                : string.Format(CultureInfo.InvariantCulture, ProgressText, controller.AttemptNumber, ReconnectController.AttemptCount);
            TextMessagePopup popup = host.messagePopup;
            bool up = popup != null && popup.GameObjectGetter().activeSelf;
            if (text == shown && up)
                return;
            shown = text;
            host.OnTextPopup(0, text, 2);
        }
    }
}
