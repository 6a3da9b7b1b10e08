// The registration form of the game's own accounts: the account name and password are checked
// against the account pattern and posted, signed, to the account service over https; the token of a
// successful reply goes to the sign-in panel, which signs in. Placeholders show in empty entries that
// are not being typed in. A failed request or an unreadable code hides the waiting mask and says so.
using System.Collections.Generic;
using System.Text.RegularExpressions;
using GameScripts.GameState;
using GameScripts.Net.Web;
using GameScripts.Screens.SignIn.Accounts;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public class AccountRegisterForm : MonoBehaviour
    {
        public const string RegisterKind = "reg";
        public const string AccountPattern = "^[A-Za-z0-9_]{0,16}$";
        public const int BadAccountTextId = 7010;
        public const int EmptyAccountTextId = 47;
        public const int EmptyPasswordTextId = 48;
        public const int TakenAccountTextId = -100003;
        public const string RequestFailedText = "The account service could not be reached.";
        const string RequestErrorLog = "Account registration failed: ";
        const string ResultErrorLog = "Account registration result: ";

        public GameObject signInObject;
        public UITextInput accountInput;
        public UITextInput passwordInput;
        public GameObject sceneA;
        public GameObject sceneB;
        public GameObject sceneC;
        public GameObject sceneD;
        public GameObject accountPlaceholder;
        public GameObject passwordPlaceholder;

        static readonly Regex AccountRule = new Regex(AccountPattern);

        public void Update() { RefreshPlaceholders(); }

        public void RefreshPlaceholders()
        {
            RefreshPlaceholder(accountInput, accountPlaceholder);
            RefreshPlaceholder(passwordInput, passwordPlaceholder);
        }

        static void RefreshPlaceholder(UITextInput input, GameObject placeholder)
        {
            if (input != null && placeholder != null)
                placeholder.active = !input.selected && input.text.Length == 0;
        }

        public void Submit()
        {
            if (!AccountRule.IsMatch(InputText(accountInput)))
            {
                GameEventHub.RaiseTextMessage(BadAccountTextId, null);
                return;
            }
            if (!AccountRule.IsMatch(InputText(passwordInput)))
            {
                ShowBox(SignInPanel.WrongPasswordTextId);
                return;
            }
            RequestAccount(RegisterKind);
        }

        public void Cancel()
        {
            SignInPanel panel = Panel();
            if (panel != null)
                panel.ShowAccountForm();
            GameObjectGetter().active = false;
        }

        public void RequestAccount(string kind)
        {
            string account = InputText(accountInput);
            if (account.Length == 0)
            {
                ShowBox(EmptyAccountTextId);
                return;
            }
            string password = InputText(passwordInput);
            if (password.Length == 0)
            {
                ShowBox(EmptyPasswordTextId);
                return;
            }
            string address = AccountServiceForm.SecureAddress();
            Dictionary<string, string> form = AccountServiceForm.Build(kind, account, password, SignInPanel.PayloadMarker);
            if (address == null || form == null)
            {
                Fail(null);
                return;
            }
            WebRequests().Post(address, form, OnReply);
        }

        public void OnReply(WebReply request)
        {
            if (!request.Succeeded)
            {
                Fail(RequestErrorLog + request.error);
                return;
            }
            Dictionary<string, string> reply = AccountServiceForm.ReadReply(request);
            if (reply == null)
                return;
            int code;
            if (!AccountServiceForm.TryResultCode(reply, out code))
            {
                Fail(ResultErrorLog + reply[AccountServiceForm.ResultCodeKey]);
                return;
            }
            switch (code)
            {
                case 101: ShowBox(SignInPanel.WrongAccountTextId); WaitMask.Hide(); break;
                case 102: ShowBox(SignInPanel.WrongPasswordTextId); WaitMask.Hide(); break;
                case 201: ShowBox(TakenAccountTextId); break;
                case 202: case 203: case 204: case 300: Succeed(reply); break;
                case 205: ShowBox(SignInPanel.LockedAccountTextId); WaitMask.Hide(); break;
                default:
                    Debug.LogErrorMessage(ResultErrorLog + reply[AccountServiceForm.ResultCodeKey]);
                    WaitMask.Hide();
                    break;
            }
        }

        public void DoNothing() { }

        void Succeed(Dictionary<string, string> reply)
        {
            SignInPanel panel = Panel();
            if (panel == null)
                return;
            panel.TakeServiceToken(reply);
            panel.ShowAccountFormWith(InputText(accountInput), InputText(passwordInput));
            panel.BeginGameSignIn();
        }

        // The request could not be made or failed: the mask goes and the player is told.
        static void Fail(string log)
        {
            if (log != null)
                Debug.LogMessage(log);
            WaitMask.Hide();
            GameEventHub.RaiseMessageBox(RequestFailedText, SignInPanel.MessageBoxKind, SignInPanel.MessageBoxStyle);
        }

        SignInPanel Panel() { return signInObject != null ? signInObject.GetComponent(typeof(SignInPanel)) as SignInPanel : null; }

        WebRequestQueue WebRequests()
        {
            SignInPanel panel = Panel();
            return panel != null ? panel.Requests : WebRequestQueue.AttachTo(GameObjectGetter());
        }

        static void ShowBox(int textId)
        {
            GameEventHub.RaiseMessageBox(ExlTableSet.LookupText(textId), SignInPanel.MessageBoxKind, SignInPanel.MessageBoxStyle);
        }

        static string InputText(UITextInput input) { return input != null ? input.text : string.Empty; }
    }
}
