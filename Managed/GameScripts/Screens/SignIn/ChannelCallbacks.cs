// The channel routes' callbacks of the sign-in panel: each takes the payload a distribution
// channel's SDK returned and fills the panel's token, user id and extra value before the sign-in.
// They are methods of this plain object, not of a script, so no SendMessage can reach them: only the
// channel glue's forwarder (ChannelCallbackForwarder) calls them. Every piece a callback reads must
// be present and not empty, and quitting is a callback of its own. Log lines name the callback,
// never the payload (it holds tokens).
using System;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public class ChannelCallbacks
    {
        public const string CleaningText = "\\";
        public const string FirstReplaced = "=";
        public const string FirstReplacement = ":";
        public const string SecondReplaced = ";";
        public const string SecondReplacement = ",";
        public const string StatusKey = "status";
        public const string UserKey = "uid";
        public const string TokenKey = "token";
        public const string StatusMapKey = "error";
        public const string CodeKey = "code";
        public const int CancelledTextId = 9451;
        const string LogPrefix = "Channel callback: ";

        static readonly int[] StatusCodes = { 108, 213, 214, 109 };
        static readonly int[] StatusTextIds = { 9452, 9453, 9454, 9455 };
        static readonly int[] FixedCodes = { 101, 102, 103, 107, 111, 112, 114, 115, 117, 216 };
        static readonly string[] FixedMessages =
        {
            "The channel account does not exist.", "The channel password is wrong.", "The channel account is locked.",
            "The channel session has expired.", "The channel service is busy.", "The channel refused the sign-in.",
            "The channel account is not verified.", "The channel network is unavailable.", "The channel sign-in was cancelled.",
            "The channel service is under maintenance.",
        };
        static readonly Action NoAction = () => { };

        readonly SignInPanel panel;

        public ChannelCallbacks(SignInPanel panel) { this.panel = panel; }

        public void SignInWithToken(string payload)
        {
            string[] pieces = Pieces("SignInWithToken", payload, '#', 1, 1);
            if (pieces == null)
                return;
            panel.channelToken = pieces[0];
            Start(false);
        }

        public void OnToken(string payload)
        {
            string[] pieces = Pieces("OnToken", payload, '#', 1, 1);
            if (pieces == null)
                return;
            panel.channelToken = pieces[0];
            Start(true);
        }

        public void OnTokenUnlessMarker(string payload)
        {
            if (payload == SignInPanel.PayloadMarker)
                return;
            OnToken(payload);
        }

        public void OnTokenAndUser(string payload) { TokenThenUser("OnTokenAndUser", payload, '#'); }

        public void OnTokenAndUserColon(string payload) { TokenThenUser("OnTokenAndUserColon", payload, ':'); }

        public void OnUserAndToken(string payload) { UserThenToken("OnUserAndToken", payload, '#'); }

        public void OnUserAndTokenColon(string payload) { UserThenToken("OnUserAndTokenColon", payload, ':'); }

        public void OnExtraUserToken(string payload)
        {
            string[] pieces = Pieces("OnExtraUserToken", payload, ':', 3, 3);
            if (pieces == null)
                return;
            panel.channelExtra = pieces[0];
            panel.channelUserId = pieces[1];
            panel.channelToken = pieces[2];
            Start(true);
        }

        // The empty payload no longer quits: QuitRequested is the channel's explicit quit.
        public void OnUserTokenOrQuit(string payload)
        {
            if (UserThenToken("OnUserTokenOrQuit", payload, ':'))
                GameEventHub.channelUserId = panel.channelUserId;
        }

        public void QuitRequested()
        {
            Debug.LogMessage(LogPrefix + "the channel asks to quit");
            Net.GlobalController.quit();
        }

        public void OnMarkedPayload(string payload)
        {
            if (string.IsNullOrEmpty(payload))
                return;
            panel.channelToken = payload;
            string first = payload.Split('#')[0];
            if (first.Length > 0 && first != SignInPanel.PayloadMarker)
                Start(true);
            else
                WaitMask.Hide();
        }

        public void OnChannelClosed()
        {
            if (!panel.channelSignInStarted)
                WaitMask.Hide();
        }

        public void ShowNotice(string text)
        {
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root != null && text != null)
                new Toast().ShowAt(text, root, NoAction, Toast.NoDepth);
        }

        public void OnChannelResult(string result)
        {
            WaitMask.Hide();
            HandleChannelResult(result);
        }

        public void OnChannelResultHidePanel(string result)
        {
            WaitMask.Hide();
            if (panel.channelResultPanel != null)
                panel.channelResultPanel.GameObjectGetter().active = false;
            HandleChannelResult(result);
        }

        public void OnChannelStatus(string status) { HandleChannelStatus(status); }

        public void HandleChannelResult(string result)
        {
            ParamMap map = ParseCleaned(result);
            int status;
            if (map == null || !TryInt(map.GetValue(StatusKey), out status))
                return;
            if (status == 0)
            {
                ShowNotice(ExlTableSet.GetText(CancelledTextId));
                return;
            }
            if (status == 1)
            {
                if (panel.channelResultPanel != null)
                    panel.channelResultPanel.GameObjectGetter().active = true;
                SetActive(panel.channelButton, false);
                SetActive(panel.channelPartA, false);
                SetActive(panel.channelPartB, false);
                return;
            }
            object user = map.GetValue(UserKey), token = map.GetValue(TokenKey);
            if (user == null || token == null || user.ToString().Length == 0 || token.ToString().Length == 0)
                return;
            panel.channelUserId = user.ToString();
            panel.channelToken = token.ToString();
            GameEventHub.channelUserId = panel.channelUserId;
            WaitMask.Show(SignInPanel.WaitSeconds, true);
            if (panel.channelResultPanel != null)
                panel.channelResultPanel.GameObjectGetter().active = false;
            panel.BeginGameSignIn();
        }

        public void HandleChannelStatus(string status)
        {
            if (status == null)
                return;
            string text = status.Replace(CleaningText, "").Replace(FirstReplaced, FirstReplacement).Replace(SecondReplaced, SecondReplacement);
            WaitMask.Hide();
            ParamMap map = ParamText.ParseMap(text);
            ParamMap entry = map != null ? map.GetValue(StatusMapKey) as ParamMap : null;
            if (entry == null)
            {
                Debug.LogMessage(LogPrefix + "a channel status without its status entry");
                return;
            }
            int code;
            if (!TryInt(entry.GetValue(CodeKey), out code))
                return;
            int at = Array.IndexOf(StatusCodes, code);
            if (at >= 0)
            {
                ShowNotice(ExlTableSet.GetText(StatusTextIds[at]));
                return;
            }
            at = Array.IndexOf(FixedCodes, code);
            if (at >= 0)
                ShowNotice(FixedMessages[at]);
        }

        bool TokenThenUser(string name, string payload, char separator)
        {
            string[] pieces = Pieces(name, payload, separator, 2, 2);
            if (pieces == null)
                return false;
            panel.channelToken = pieces[0];
            panel.channelUserId = pieces[1];
            Start(false);
            return true;
        }

        bool UserThenToken(string name, string payload, char separator)
        {
            string[] pieces = Pieces(name, payload, separator, 2, 2);
            if (pieces == null)
                return false;
            panel.channelUserId = pieces[0];
            panel.channelToken = pieces[1];
            Start(true);
            return true;
        }

        void Start(bool started)
        {
            WaitMask.Show(SignInPanel.WaitSeconds, true);
            if (started)
                panel.channelSignInStarted = true;
            panel.BeginGameSignIn();
        }

        // The payload's pieces when their number is in range and none is empty; null (logged) otherwise.
        static string[] Pieces(string name, string payload, char separator, int least, int most)
        {
            if (string.IsNullOrEmpty(payload))
                return null;
            string[] pieces = payload.Split(separator);
            bool valid = pieces.Length >= least && pieces.Length <= most && Array.TrueForAll(pieces, p => p.Length > 0);
            if (!valid)
            {
                Debug.LogMessage(LogPrefix + name + " refused a payload of " + pieces.Length.ToString(CultureInfo.InvariantCulture) + " pieces");
                return null;
            }
            return pieces;
        }

        static ParamMap ParseCleaned(string text) { return text != null ? ParamText.ParseMap(text.Replace(CleaningText, "")) : null; }

        static bool TryInt(object value, out int number)
        {
            number = 0;
            return value != null && int.TryParse(value.ToString(), NumberStyles.Integer, CultureInfo.InvariantCulture, out number);
        }

        static void SetActive(GameObject target, bool active)
        {
            if (target != null)
                target.active = active;
        }
    }
}
