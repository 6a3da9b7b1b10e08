// The system menu's three exits, each after a confirmation: switch account (back to the sign-in
// scene, still signed in to the channel), log out of the channel's account and go back, or quit.
// Every exit tells the server the player leaves.
using System;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Settings;
using GameScripts.Screens.SignIn.Guest;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class SystemMenu : MonoBehaviour
    {
        public const int SwitchTextId = 320;
        public const int LogoutTextId = 319;
        public const int QuitTextId = 321;
        public const int ConfirmArgument = 2;
        public const float WaitSeconds = 10f;

        public bool leaving;

        static Action logoutConfirmed;
        static Action quitConfirmed;

        // Where the confirmations go; tests put their own in place.
        public static Func<string, GameObject, Action, GameObject> confirm =
            (text, parent, accepted) => new Toast().ShowWithOptions(text, parent, accepted, null, 0);

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void OnSwitchClick() { Ask(SwitchTextId, DoSwitch); }

        public void OnLogoutClick()
        {
            if (logoutConfirmed == null)
                logoutConfirmed = DoLogout;
            Ask(LogoutTextId, logoutConfirmed);
        }

        public void OnQuitClick()
        {
            if (quitConfirmed == null)
                quitConfirmed = DoQuit;
            Ask(QuitTextId, quitConfirmed);
        }

        void Ask(int textId, Action accepted)
        {
            string text = GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(textId, "{0}"), new object[] { ConfirmArgument });
            confirm(text, GameObjectGetter(), accepted);
        }

        public void DoSwitch()
        {
            WaitMask.Show(WaitSeconds, true);
            MsgSender.Send10107();
            leaving = true;
            GameEventHub.accountSwitchPending = true;
            LeaveToLogin();
        }

        // Channel 9's account operation ends it there: no leave request, no return. Every other
        // log-out forgets the stored account texts and the guest account, whatever the channel.
        public static void DoLogout()
        {
            WaitMask.Show(WaitSeconds, true);
            int channel = SystemSettingsPanel.ChannelNumber;
            if (channel == 9)
            {
                Bonjour.LoginChannel9();
                return;
            }
            if (channel == 16)
            {
                Bonjour.LogOutChannel16();
                GameEventHub.loginReturnPending = true;
            }
            GlobalController.ClearChannelTexts();
            GuestCredentials.Clear();
            Hub.serverListTextB = "";
            if (channel == 21)
                Bonjour.LogOut();
            MsgSender.Send10107();
            GameEventHub.logoutReturnPending = true;
            LeaveToLogin();
        }

        public static void DoQuit() { GlobalController.OnQuitConfirmed(null); }

        static void LeaveToLogin()
        {
            if (GlobalController.Instance != null)
                GlobalController.Instance.ReturnToLogin();
        }

        void OnDisable() { leaving = false; }
    }
}
