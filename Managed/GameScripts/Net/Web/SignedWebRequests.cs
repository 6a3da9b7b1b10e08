// The signed records of the account web service: each operation stamps the service and game
// names, the player's id, the chosen server and the server time in seconds, signs them with the
// MD5 digest of the signing key and those values and, when the client configuration names the
// service's address, posts them through the game's web request queue. The names, the field prefix
// and the signing key are client settings (none is built in); without an address nothing leaves
// the device, and an address that is neither https nor on this machine is refused.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.Config;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Net.Web
{
    public class SignedWebRequests
    {
        public const string ServiceKey = "signedRequestService";
        public const string GameKey = "signedRequestGame";
        public const string PrefixKey = "signedRequestPrefix";
        public const string SigningKeyKey = "signedRequestKey";
        public const string AddressKey = "signedRequestAddress";
        public const string ReportText = "report";
        public const string SignInAction = "signin";
        public const string OpenAction = "open";
        public const string CloseAction = "close";
        public const string ReportAction = "report";
        const string RepliedText = "Signed request answered: ";
        const string FailedText = "Signed request failed: ";
        const string RefusedText = "Signed request not sent to ";

        public readonly string service;
        public readonly string game;
        public readonly string prefix;
        public readonly string signingKey;
        public readonly string address;
        // The queue the records go through; null: the global controller's.
        public WebRequestQueue queue;

        public static SignedWebRequests Instance { get { return Singleton<SignedWebRequests>.instance; } }

        public SignedWebRequests()
            : this(ClientConfig.GetString(ServiceKey, string.Empty), ClientConfig.GetString(GameKey, string.Empty),
                   ClientConfig.GetString(PrefixKey, string.Empty), ClientConfig.GetString(SigningKeyKey, string.Empty),
                   ClientConfig.GetString(AddressKey, string.Empty)) {}

        public SignedWebRequests(string service, string game, string prefix, string signingKey, string address)
        {
            this.service = service ?? string.Empty;
            this.game = game ?? string.Empty;
            this.prefix = prefix ?? string.Empty;
            this.signingKey = signingKey ?? string.Empty;
            this.address = address ?? string.Empty;
        }

        // The sign-in screen's record: six fields.
        public void SignIn() { Send(BuildFields(SignInAction, false)); }

        // The three records of the account screen, each with the action as a seventh field; the last
        // answers its fixed text.
        public void Open() { Send(BuildFields(OpenAction, true)); }
        public void Close() { Send(BuildFields(CloseAction, true)); }
        public string Report()
        {
            Send(BuildFields(ReportAction, true));
            return ReportText;
        }

        // The named fields of one record: service, game, player, server, seconds (and the action when
        // withAction), then their signature, the digest of the key and those values joined by '|'.
        public Dictionary<string, string> BuildFields(string action, bool withAction)
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            var values = new List<KeyValuePair<string, string>>
            {
                new KeyValuePair<string, string>("service", service),
                new KeyValuePair<string, string>("game", game),
                new KeyValuePair<string, string>("player", hub.OwnPlayerId().ToString(CultureInfo.InvariantCulture)),
                new KeyValuePair<string, string>("server", hub.selectedServerId.ToString(CultureInfo.InvariantCulture)),
                new KeyValuePair<string, string>("time", (GameEventHub.GetServerTimeMs() / 1000).ToString(CultureInfo.InvariantCulture)),
            };
            if (withAction)
                values.Add(new KeyValuePair<string, string>("action", action));
            var fields = new Dictionary<string, string>();
            var signed = new StringBuilder(signingKey);
            foreach (KeyValuePair<string, string> value in values)
            {
                fields.Add(prefix + value.Key, value.Value);
                signed.Append('|').Append(value.Value);
            }
            string signature;
            fields.Add(prefix + "sign", TextDigest.TryMd5Hex(signed.ToString(), out signature) ? signature : string.Empty);
            return fields;
        }

        // The fields of a reply "name=value&name=value": parts without "=" are skipped, a later name
        // replaces an earlier one.
        public static Dictionary<string, string> ParseFields(string text)
        {
            var fields = new Dictionary<string, string>();
            if (string.IsNullOrEmpty(text))
                return fields;
            foreach (string part in text.Split('&'))
            {
                int equals = part.IndexOf('=');
                if (equals > 0)
                    fields[part.Substring(0, equals)] = part.Substring(equals + 1);
            }
            return fields;
        }

        void Send(Dictionary<string, string> fields)
        {
            WebRequestQueue target = queue != null ? queue : GlobalController.Instance != null ? GlobalController.Instance.webRequests : null;
            if (address.Length == 0 || target == null)
                return;
            if (WebAddressPolicy.HttpsOrLoopback(address) == null)
            {
                Debug.LogErrorMessage(RefusedText + address + ": " + WebAddressPolicy.RefusalText);
                return;
            }
            target.Post(address, fields, OnReply);
        }

        // The outcome and the reply's length: the reply itself may carry what the service keeps for
        // the player.
        void OnReply(WebReply reply)
        {
            if (reply == null)
                return;
            if (!reply.Succeeded)
            {
                Debug.LogWarningMessage(FailedText + address + ": " + reply.error);
                return;
            }
            string text = reply.Text();
            Debug.LogMessage(RepliedText + address + ": " + (text != null ? text.Length : 0).ToString(CultureInfo.InvariantCulture) + " characters");
        }
    }
}
