// Named script messages from other scripts and the native glue, turned into small interface
// actions: a toast notice, the re-login step, forwarding to the sign-in panel, hiding the waiting
// mask. A notice text that is no number is ignored (a message from the native glue must not throw).
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.SignIn;
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class SceneMessageReceiver : MonoBehaviour
    {
        public const string NoticeParentName = ScreenNames.InterfaceRoot;
        const string LogPrefix = "Scene message receiver: ";

        public GameObject target;

        public void OnReceiverStart() { Debug.LogMessage(LogPrefix + "ready"); }

        public void ForwardSignIn()
        {
            SignInPanel panel = Panel();
            if (panel != null)
                panel.StartSignIn();
        }

        public void ForwardAccountText(string text)
        {
            SignInPanel panel = Panel();
            if (panel == null)
                Debug.LogMessage(LogPrefix + "no sign-in panel for the account text");
            else
                panel.SubmitAccountText(text);
        }

        public void ShowNotice(string text)
        {
            int number;
            if (!int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out number))
            {
                Debug.LogMessage(LogPrefix + "a notice that is no number is ignored");
                return;
            }
            if (number == 0)
                return;
            GameObject parent = GameObject.Find(NoticeParentName);
            if (parent != null)
                new Toast().Show(text, parent);
        }

        public void Relogin()
        {
            GameEventHub.ReloginPending = true;
            MsgSender.Send10107();
            if (GlobalController.Instance != null)
                GlobalController.Instance.ReturnToLogin();
        }

        public void Report(string text) { Debug.LogMessage(LogPrefix + "report " + text); }

        public void HideWaiting(object ignored) { WaitMask.Hide(); }

        public void OnChannelPaused(object ignored) { }
        public void OnChannelResumed(object ignored) { }
        public void OnChannelShared(object ignored) { }
        public void OnChannelExited(object ignored) { }

        // The target's panel; none when the target is not set (or destroyed).
        SignInPanel Panel() { return target != null ? target.GetComponent(typeof(SignInPanel)) as SignInPanel : null; }
    }
}
