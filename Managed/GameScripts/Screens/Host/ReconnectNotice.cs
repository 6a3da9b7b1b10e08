// While a lost link of the game is being brought back, the host's message line (the main screen's or
// the battle's) says so and how far the reconnection has come, until the game is entered again or
// the reconnection gives up (and returns to the sign-in). A text shown meanwhile (a refused
// request's) stays for its time.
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

        // The frames after the restored notice in which a newly entered interface tells it again: the
        // game entered again goes on to its scene (the town), whose interface replaces the one told.
        public const int RestoredRetellFrames = 600;

        public ILinkNoticeHost Host { get; set; }
        string shown;
        // Whether the restored notice may be told again, and the frame it was first told in.
        static bool restoredToRetell;
        static int restoredFrame;

        // The notice on the host's object, made once, telling through the host.
        public static void Attach(MonoBehaviour owner, ILinkNoticeHost host)
        {
            ReconnectNotice notice = owner.GetComponent<ReconnectNotice>() ?? owner.GameObjectGetter().AddComponentOfType<ReconnectNotice>();
            if (notice != null)
                notice.Host = host;
        }

        // An interface coming up: while a reconnection is at work it tells its progress; just after
        // one ended with the game entered again, it says so.
        public static void OnHostEnabled(MonoBehaviour owner, ILinkNoticeHost host)
        {
            if (ReconnectController.Active != null)
                Attach(owner, host);
            else if (restoredToRetell && Time.frameCount - restoredFrame < RestoredRetellFrames)
            {
                restoredToRetell = false;
                host.ShowLinkNotice(RestoredText);
            }
        }

        void Update()
        {
            ReconnectController controller = ReconnectController.Active;
            ILinkNoticeHost host = Host;
            if (host == null)
                return;
            if (controller == null)
            {
                // The reconnection has ended: entered again unless it gave up (back to the sign-in).
                if (shown != null && GameEventHub.Instance.IsInGameScene())
                {
                    host.ShowLinkNotice(RestoredText);
                    restoredToRetell = true;
                    restoredFrame = Time.frameCount;
                }
                shown = null;
                return;
            }
            string text = controller.linkRestored
                ? EnteringText
                : string.Format(CultureInfo.InvariantCulture, ProgressText, controller.AttemptNumber, ReconnectController.AttemptCount);
            if (text == shown && host.LinkNoticeShown)
                return;
            shown = text;
            host.ShowLinkNotice(text);
        }
    }
}
