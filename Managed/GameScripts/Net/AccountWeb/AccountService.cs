// The account requests of channel 101's sign-in screen and the service's pages. Every request goes
// over https to the configured host through the account web client, so none blocks the frame loop
// (the transfers progress on the main thread); each ends in a reply whose status is apart from its
// text, a failure or time-out never reading as an empty success. Signatures are MD5 over the value
// and the signing key of the client configuration; neither the key, the raw replies nor the signed
// addresses reach the log.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Security.Cryptography;
using System.Text;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net.Web;
using TarnuEngine;
using UIKit;

namespace GameScripts.Net.AccountWeb
{
    public delegate void AccountReplyHandler(AccountReply reply);

    public class AccountService
    {
        public const string HostSetting = "accountWebHost";
        public const string SigningKeySetting = "accountWebSigningKey";
        public const string SignedNamePath = "/account/name";
        public const string SignedValuePath = "/account/value";
        public const string ValuePath = "/account/lookup";
        public const string PlainPath = "/account/plain";
        public const string TimedPagePath = "/page/timed";
        public const string SignedPagePath = "/page/signed";
        public const string NameField = "name";
        public const string SignatureField = "sign";
        public const string ValueField = "value";
        public const string UserField = "uid";
        public const string TimeField = "time";
        public const string SuccessText = "ok";
        public const string FailureText = "fail";
        public const string PairJoiner = "=";
        public const string FirstLineBreak = "\r\n";
        public const string LineBreak = "\n";
        public const string ThirdLineBreak = "|";
        public const string TimedSignatureFormat = "{0}{1}{2}";
        public const string DeviceNamePrefix = "dev";
        public const int TimedValueCut = 24;
        public const float PageX = 0f, PageY = 0f, PageWidth = 300f, PageHeight = 200f;
        const string LogPrefix = "Account service: ";

        // The signing key, read when the shared instance is made.
        public string key = ClientConfig.GetString(SigningKeySetting, string.Empty);
        // The queue the requests go through; the global object's own client unless set.
        public AccountWebClient client;

        public static AccountService Instance { get { return Singleton<AccountService>.instance; } }

        AccountWebClient Client()
        {
            if (client == null)
            {
                GameObject global = GameObject.Find(GlobalController.ObjectName);
                if (global != null)
                    client = global.GetComponent(typeof(AccountWebClient)) as AccountWebClient ?? global.AddComponentOfType<AccountWebClient>();
            }
            return client;
        }

        // Posts the fields to the path on the configured host; done hears the status and the text.
        public void Post(string path, Dictionary<string, string> fields, AccountReplyHandler done)
        {
            string url = ConfiguredHost.HttpsAddress(HostSetting, path);
            AccountWebClient queue = Client();
            if (url == null || queue == null)
            {
                if (queue == null)
                    Debug.LogErrorMessage(LogPrefix + "no account web client");
                done(AccountReply.Failed("not configured"));
                return;
            }
            queue.EnqueuePost(url, fields, reply =>
            {
                Debug.LogMessage(LogPrefix + "reply from " + path);
                if (!reply.Succeeded)
                {
                    Debug.LogMessage(LogPrefix + "the request to " + path + " failed: " + reply.error);
                    done(AccountReply.Failed(reply.error));
                    return;
                }
                done(AccountReply.Received(reply.Text()));
            });
        }

        public static string[] SplitResponse(string text)
        {
            if (text == null)
                return new string[0];
            return text.Replace(FirstLineBreak, LineBreak).Replace(ThirdLineBreak, LineBreak)
                       .Split(new[] { LineBreak }, StringSplitOptions.RemoveEmptyEntries);
        }

        // The result of a success reply; the empty text for a failure (its message logged), an
        // unknown status or a reply too short to hold a status and a result.
        public static string Evaluate(AccountReply reply)
        {
            if (!reply.succeeded)
                return string.Empty;
            string[] lines = SplitResponse(reply.text);
            string status = lines.Length > 0 ? ValueOf(lines[0]) : null;
            string result = lines.Length > 1 ? ValueOf(lines[1]) : null;
            if (status == null || result == null)
            {
                Debug.LogMessage(LogPrefix + "a reply without a status and a result");
                return string.Empty;
            }
            if (status == SuccessText)
                return result;
            if (status == FailureText)
                Debug.LogMessage(LogPrefix + "the service refused: " + result);
            return string.Empty;
        }

        // The value of a "key=value" line; null when the line has no value.
        static string ValueOf(string line)
        {
            string[] parts = line.Split(new[] { PairJoiner }, StringSplitOptions.RemoveEmptyEntries);
            return parts.Length > 1 ? parts[1] : null;
        }

        public void RequestSignedName(string name, Action<string> done)
        {
            Dictionary<string, string> fields = Signed(NameField, name);
            if (fields == null)
            {
                done(string.Empty);
                return;
            }
            Post(SignedNamePath, fields, reply =>
            {
                Debug.LogMessage(LogPrefix + "signed name reply of " + SplitResponse(reply.text).Length.ToString(CultureInfo.InvariantCulture) + " lines");
                done(Evaluate(reply));
            });
        }

        public void RequestSignedValue(string value, Action<string> done)
        {
            Dictionary<string, string> fields = Signed(NameField, value);
            if (fields == null)
            {
                done(string.Empty);
                return;
            }
            Post(SignedValuePath, fields, reply => done(Evaluate(reply)));
        }

        public void RequestValue(string value, Action<string> done)
        {
            Post(ValuePath, new Dictionary<string, string> { { ValueField, value } }, reply => done(Evaluate(reply)));
        }

        // The reply itself, status and text, unevaluated.
        public void RequestPlain(string value, AccountReplyHandler done)
        {
            Post(PlainPath, new Dictionary<string, string> { { ValueField, value } }, done);
        }

        // A prefix and 128 random bits as hexadecimal: 35 characters no other device guesses.
        public static string MakeDeviceAccountName() { return RandomName(DeviceNamePrefix); }

        // The prefix followed by 128 random bits as hexadecimal.
        public static string RandomName(string prefix)
        {
            var bits = new byte[16];
            using (var random = RandomNumberGenerator.Create())
                random.GetBytes(bits);
            var name = new StringBuilder(prefix);
            foreach (byte b in bits)
                name.Append(b.ToString("x2", CultureInfo.InvariantCulture));
            return name.ToString();
        }

        public void OpenTimedPage(string value, string secondValue)
        {
            if (value == null || value.Length < TimedValueCut)
            {
                Debug.LogErrorMessage(LogPrefix + "a timed page needs a value of at least 24 characters");
                return;
            }
            long seconds = ClockSync.GetServerTicksSinceEpoch(Singleton<GameEventHub>.instance.serverClock.GetClock()) / ClockSync.TicksPerMs / 1000;
            string time = seconds.ToString(CultureInfo.InvariantCulture);
            string signature;
            if (!Digest(string.Format(CultureInfo.InvariantCulture, TimedSignatureFormat, value.Substring(0, TimedValueCut), secondValue, time), out signature))
                return;
            ShowPage(TimedPagePath, new Dictionary<string, string> { { UserField, value }, { TimeField, time }, { SignatureField, signature } });
        }

        public void OpenSignedPage(string value)
        {
            Dictionary<string, string> fields = Signed(UserField, value);
            if (fields != null)
                ShowPage(SignedPagePath, fields);
        }

        void ShowPage(string path, Dictionary<string, string> query)
        {
            string url = ConfiguredHost.HttpsAddress(HostSetting, path);
            if (url == null)
                return;
            Debug.LogMessage(LogPrefix + "opening the page " + path);
            PluginMgr.Instance.ShowWeb(PageX, PageY, PageWidth, PageHeight, WebQueryText.WithQuery(url, query));
        }

        // The field and its signature; null (logged) without a key or for a value that cannot be digested.
        Dictionary<string, string> Signed(string field, string value)
        {
            string signature;
            if (string.IsNullOrEmpty(key))
            {
                Debug.LogErrorMessage(LogPrefix + "the client configuration has no signing key");
                return null;
            }
            if (!Digest((value ?? string.Empty) + key, out signature))
                return null;
            return new Dictionary<string, string> { { field, value ?? string.Empty }, { SignatureField, signature } };
        }

        static bool Digest(string text, out string digest)
        {
            if (!TextDigest.TryMd5Hex(text, out digest))
            {
                Debug.LogErrorMessage(LogPrefix + "a value holds characters that cannot be signed");
                return false;
            }
            return true;
        }
    }
}
