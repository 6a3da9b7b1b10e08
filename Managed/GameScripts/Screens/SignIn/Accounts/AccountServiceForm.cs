// The signed forms of the game's own account service (sign-in verification and registration): the
// fields in the service's order and the MD5 signature over their values and the signing key. The key
// and the service's address are client settings; the key is never posted and never logged, and a
// form goes only to an https address (it carries the password).
using System.Collections.Generic;
using System.Text;
using GameScripts.Config;
using GameScripts.Net.Web;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn.Accounts
{
    public static class AccountServiceForm
    {
        public const string AddressSetting = "accountServiceAddress";
        public const string SigningKeySetting = "accountSigningKey";
        public const string ResultCodeKey = "code";
        public const string TokenKey = "token";

        public const string KindField = "act";
        public const string AccountField = "account";
        public const string PasswordField = "password";
        public const string GameField = "game";
        public const string ZoneField = "zone";
        public const string MarkerField = "marker";
        public const string PlatformField = "platform";
        public const string SignatureField = "sign";
        public const string GameValue = "tarnu";
        public const string ZoneValue = "1";
        public const string PlatformValue = "linux";
        const string LogPrefix = "Account service: ";

        // The account service's address when it is an https address; null (logged) otherwise.
        public static string SecureAddress()
        {
            string address = ClientConfig.GetString(AddressSetting, string.Empty);
            if (WebAddressPolicy.Https(address) == null)
            {
                Debug.LogErrorMessage(LogPrefix + "the configured address is not an https address; nothing is sent");
                return null;
            }
            return address;
        }

        // The eight fields, the signature last; null (logged) when the client has no signing key or a
        // value cannot be digested.
        public static Dictionary<string, string> Build(string kind, string account, string password, string marker)
        {
            string key = ClientConfig.GetString(SigningKeySetting, string.Empty);
            if (key.Length == 0)
            {
                Debug.LogErrorMessage(LogPrefix + "the client configuration has no signing key; nothing is sent");
                return null;
            }
            var fields = new Dictionary<string, string>
            {
                { KindField, kind }, { AccountField, account }, { PasswordField, password }, { GameField, GameValue },
                { ZoneField, ZoneValue }, { MarkerField, marker }, { PlatformField, PlatformValue },
            };
            var signed = new StringBuilder();
            foreach (string value in fields.Values)
                signed.Append(value);
            signed.Append(key);
            string signature;
            if (!TextDigest.TryMd5Hex(signed.ToString(), out signature))
            {
                Debug.LogErrorMessage(LogPrefix + "the account or password holds characters the service cannot sign");
                return null;
            }
            fields[SignatureField] = signature;
            return fields;
        }

        // The fields of the service's answer; null when it holds none or no result code (nothing to act on).
        public static Dictionary<string, string> ReadReply(WebReply request)
        {
            Dictionary<string, string> reply = WebRequestQueue.ParseReply(request.Text());
            return reply.Count == 0 || !reply.ContainsKey(ResultCodeKey) ? null : reply;
        }

        // The reply's result code; false for a missing or non-numeric one.
        public static bool TryResultCode(Dictionary<string, string> reply, out int code)
        {
            code = 0;
            string text;
            return reply != null && reply.TryGetValue(ResultCodeKey, out text) &&
                   int.TryParse(text, System.Globalization.NumberStyles.Integer, System.Globalization.CultureInfo.InvariantCulture, out code);
        }
    }
}
