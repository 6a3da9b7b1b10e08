// The notice of a link the server closed for good (the account entered the game on another
// device): its one button leads back to the start, and the closing link brings no reconnection.
// The town, the battle and the sign-in screens each put it up where their notices stand.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.Host
{
    public static class ForcedLeaveNotice
    {
        static System.Action leaveToStart;

        public static string Text(int code) { return ExlTableSet.LookupText(code); }

        // The button's way back to the start, made once.
        public static System.Action LeaveToStart
        {
            get
            {
                if (leaveToStart == null)
                    leaveToStart = ReturnToStart;
                return leaveToStart;
            }
        }

        // While the flag is set a later loss of the link raises no connection-loss event; the next
        // sign-in clears it.
        public static void HoldReconnection() { GameEventHub.connectionLostShown = true; }

        // Under a message line's parent: the line's place is near the top, so the taller notice
        // stands at the interface's middle.
        public static void ShowOnLine(int code, GameObject messageParent)
        {
            if (messageParent == null)
                return;
            GameObject notice = new Toast().ShowAt(Text(code), messageParent, LeaveToStart, 0);
            if (notice != null)
            {
                Vector3 local = notice.transform.LocalPositionGetter();
                notice.transform.LocalPositionSetter(new Vector3(local.x, -messageParent.transform.LocalPositionGetter().y, local.z));
            }
            HoldReconnection();
        }

        static void ReturnToStart()
        {
            if (GlobalController.Instance != null)
                GlobalController.Instance.ReturnToLogin();
        }
    }
}
