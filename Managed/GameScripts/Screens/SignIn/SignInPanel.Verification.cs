// The account-service route (channels 14, 15, 17 and 18): the typed account and password are
// verified by a signed form posted over https, and the service's token signs in. A 202 asks once for
// a second verification with the password as typed; a service answering 202 again is an error.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Net.Web;
using GameScripts.Screens.SignIn.Accounts;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public partial class SignInPanel
    {
        public const string FirstVerifyAction = "login";
        public const string SecondVerifyAction = "relogin";
        public const float VerifyWaitSeconds = 3f;
        public const int WrongAccountTextId = -100007;
        public const int WrongPasswordTextId = -100008;
        public const int LockedAccountTextId = -100006;
        public const int MessageBoxKind = 0;
        public const int MessageBoxStyle = 4;

        // The second verification of this sign-in has been sent.
        bool reverified;

        // The queue of the global object; a panel without one (outside the entry scene) carries its own.
        internal WebRequestQueue Requests
        {
            get
            {
                if (GlobalController.Instance != null && GlobalController.Instance.webRequests != null)
                    return GlobalController.Instance.webRequests;
                return WebRequestQueue.AttachTo(GameObjectGetter());
            }
        }

        public void VerifyAccountLogin()
        {
            WaitMask.Show(VerifyWaitSeconds, true);
            reverified = false;
            VerifyAccount(FirstVerifyAction);
        }

        // The first action sends the password's digest, the second the password as typed.
        public void VerifyAccount(string action)
        {
            string account = LabelText(accountLabel);
            string password = LabelText(passwordLabel);
            if (action == FirstVerifyAction && !TextDigest.TryMd5Hex(password, out password))
                password = null;
            string address = AccountServiceForm.SecureAddress();
            Dictionary<string, string> form = password != null ? AccountServiceForm.Build(action, account, password, PayloadMarker) : null;
            if (address == null || form == null)
            {
                WaitMask.Hide();
                return;
            }
            Requests.Post(address, form, OnVerifyReply);
        }

        public void OnVerifyReply(WebReply request)
        {
            if (!request.Succeeded)
            {
                Debug.LogMessage(LogPrefix + "account verification failed: " + request.error);
                return;
            }
            Dictionary<string, string> reply = AccountServiceForm.ReadReply(request);
            if (reply == null)
                return;
            int code;
            if (!AccountServiceForm.TryResultCode(reply, out code))
                code = -1;
            switch (code)
            {
                case 300:
                    TakeServiceToken(reply);
                    BeginGameSignIn();
                    break;
                case 202:
                    if (!reverified)
                    {
                        reverified = true;
                        VerifyAccount(SecondVerifyAction);
                        break;
                    }
                    FailVerification(LogPrefix + "the account service asked for a second verification again");
                    break;
                case 101:
                    ShowVerifyBox(WrongAccountTextId);
                    break;
                case 102:
                    ShowVerifyBox(WrongPasswordTextId);
                    break;
                case 205:
                    ShowVerifyBox(LockedAccountTextId);
                    break;
                default:
                    FailVerification(LogPrefix + "account verification result " + reply[AccountServiceForm.ResultCodeKey]);
                    break;
            }
        }

        // The service's token (empty when it sent none) is the channel's for the game's sign-in.
        internal void TakeServiceToken(Dictionary<string, string> reply)
        {
            string token;
            reply.TryGetValue(AccountServiceForm.TokenKey, out token);
            channelToken = token ?? string.Empty;
            channelSignInStarted = true;
        }

        static void ShowVerifyBox(int textId)
        {
            GameEventHub.RaiseMessageBox(ExlTableSet.LookupText(textId), MessageBoxKind, MessageBoxStyle);
            WaitMask.Hide();
        }

        static void FailVerification(string message)
        {
            Debug.LogErrorMessage(message);
            WaitMask.Hide();
        }
    }
}
