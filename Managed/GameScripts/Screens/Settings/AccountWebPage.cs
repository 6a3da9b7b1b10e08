// The account service's page in the in-game web view. The two stored account values never go into
// the page's address (addresses end up in histories and logs): they are posted over https to the
// configured account host for a short-lived page token, and the page opens on that host with the
// token alone.
using GameScripts.Net;
using System.Collections.Generic;
using GameScripts.Net.Web;
using TarnuEngine;

namespace GameScripts.Screens.Settings
{
    public static class AccountWebPage
    {
        public const string HostSetting = "accountPageHost";
        public const string TokenPath = "/account/page-token";
        public const string PagePath = "/account/page";
        public const string FirstField = "user";
        public const string SecondField = "session";
        public const string TokenKey = "token";
        public const string TokenParameter = "token";
        public const float PageX = 0f, PageY = 0f, PageWidth = 300f, PageHeight = 200f;
        const string LogPrefix = "Account page: ";

        // Asks for the page's token through the queue; the page opens when it comes.
        public static void Open(WebRequestQueue queue, string firstValue, string secondValue)
        {
            string tokenAddress = ConfiguredHost.HttpsAddress(HostSetting, TokenPath);
            if (tokenAddress == null)
                return;
            var fields = new Dictionary<string, string> { { FirstField, firstValue ?? "" }, { SecondField, secondValue ?? "" } };
            queue.Post(tokenAddress, fields, OnToken);
        }

        static void OnToken(WebReply reply)
        {
            if (!reply.Succeeded)
            {
                Debug.LogMessage(LogPrefix + "no page token: " + reply.error);
                return;
            }
            string token;
            if (!WebRequestQueue.ParseReply(reply.Text()).TryGetValue(TokenKey, out token) || token.Length == 0)
            {
                Debug.LogMessage(LogPrefix + "the reply holds no page token");
                return;
            }
            string page = ConfiguredHost.HttpsAddress(HostSetting, PagePath);
            if (page == null)
                return;
            Debug.LogMessage(LogPrefix + "opening the account page");
            PluginMgr.Instance.ShowWeb(PageX, PageY, PageWidth, PageHeight,
                                       WebQueryText.WithQuery(page, new Dictionary<string, string> { { TokenParameter, token } }));
        }
    }
}
