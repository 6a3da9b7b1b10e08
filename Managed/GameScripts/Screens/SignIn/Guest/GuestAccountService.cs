// The guest account web service, over https on the configured host through the web request queue:
// registering a new guest id (signed with the client's guest signing key) for its key, activating
// it, fetching a login key, and the binding page. After registration the key itself never leaves
// the device: requests carry the MD5 proof of the id and the key. Each answer is the empty text on
// any failure.
using System;
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.Net;
using GameScripts.Net.AccountWeb;
using GameScripts.Net.Web;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn.Guest
{
    public static class GuestAccountService
    {
        public const string HostSetting = "guestServiceHost";
        public const string SigningKeySetting = "guestSigningKey";
        public const string RegisterPath = "/guest/register";
        public const string RegisterBoundPath = "/guest/register-bound";
        public const string ActivatePath = "/guest/activate";
        public const string LoginKeyPath = "/guest/login-key";
        public const string BindPagePath = "/guest/bind";
        public const string IdField = "id";
        public const string CheckField = "check";
        public const string ProofField = "proof";
        public const string KeyReply = "key";
        public const string LoginKeyReply = "loginKey";
        public const string IdPrefix = "guest";
        public const float PageX = 0f, PageY = 0f, PageWidth = 300f, PageHeight = 200f;
        const string LogPrefix = "Guest service: ";

        // A prefix and 128 random bits as hexadecimal.
        public static string NewGuestId() { return AccountService.RandomName(IdPrefix); }

        public static void RegisterGuest(WebRequestQueue queue, string id, Action<string> done) { Register(queue, RegisterPath, id, done); }

        public static void RegisterBoundGuest(WebRequestQueue queue, string id, Action<string> done) { Register(queue, RegisterBoundPath, id, done); }

        public static void ActivateGuest(WebRequestQueue queue, string id, string key)
        {
            Post(queue, ActivatePath, Proof(id, key), null, reply => { });
        }

        public static void FetchLoginKey(WebRequestQueue queue, string id, string key, Action<string> done)
        {
            Post(queue, LoginKeyPath, Proof(id, key), LoginKeyReply, done);
        }

        public static void OpenBindPage(string id)
        {
            string address = ConfiguredHost.HttpsAddress(HostSetting, BindPagePath);
            if (address != null)
                PluginMgr.Instance.ShowWeb(PageX, PageY, PageWidth, PageHeight,
                                           WebQueryText.WithQuery(address, new Dictionary<string, string> { { IdField, id } }));
        }

        static void Register(WebRequestQueue queue, string path, string id, Action<string> done)
        {
            string key = ClientConfig.GetString(SigningKeySetting, string.Empty);
            string check;
            if (key.Length == 0 || !TextDigest.TryMd5Hex(id + key, out check))
            {
                Debug.LogErrorMessage(LogPrefix + "no guest signing key is configured");
                done(string.Empty);
                return;
            }
            Post(queue, path, new Dictionary<string, string> { { IdField, id }, { CheckField, check } }, KeyReply, done);
        }

        static Dictionary<string, string> Proof(string id, string key)
        {
            string proof;
            TextDigest.TryMd5Hex(id + key, out proof);
            return new Dictionary<string, string> { { IdField, id }, { ProofField, proof ?? string.Empty } };
        }

        static void Post(WebRequestQueue queue, string path, Dictionary<string, string> fields, string replyKey, Action<string> done)
        {
            string address = ConfiguredHost.HttpsAddress(HostSetting, path);
            if (address == null)
            {
                done(string.Empty);
                return;
            }
            queue.Post(address, fields, reply =>
            {
                string value = null;
                if (!reply.Succeeded)
                    Debug.LogMessage(LogPrefix + path + " failed: " + reply.error);
                else if (replyKey != null)
                    WebRequestQueue.ParseReply(reply.Text()).TryGetValue(replyKey, out value);
                done(value ?? string.Empty);
            });
        }
    }
}
