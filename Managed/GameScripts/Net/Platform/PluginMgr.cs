// The native plug-in manager: the one-time set-up of the configured distribution channel, and the
// device services the scripts reach through it (vibration, the device model, the in-game web view,
// local notices). The native functions are called through replaceable delegates, so tests record
// the calls instead of reaching the shell.
using System;
using System.Globalization;
using System.Runtime.InteropServices;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net.AccountWeb;
using TarnuEngine;

namespace GameScripts.Net
{
    public class PluginMgr
    {
        // The client settings: the channel number, the key texts of channels 9 and 101, and the
        // hosts whose https pages the web view may open (comma-separated).
        public const string ChannelKey = MsgSender.SignInChannelKey;
        public const string Channel9KeySetting = "channel9Key";
        public const string Channel101KeySetting = "channel101Key";
        public const string WebHostsSetting = "webHosts";
        public const int Channel9AppId = 1889;
        public const string Channel9FirstText = "tarnu";
        public const string Channel9SecondText = "tarnu-channel";

        public static bool channelReady;
        public static string channelKey = string.Empty;

        [DllImport("__Internal", EntryPoint = "IosHitHard")] static extern void NativeIosHitHard();
        [DllImport("__Internal", EntryPoint = "machineName")] static extern int NativeMachineName();
        [DllImport("__Internal", EntryPoint = "ShowWebView")] static extern void NativeShowWebView(float x, float y, float width, float height, string url);
        [DllImport("__Internal", EntryPoint = "HideWebView")] static extern void NativeHideWebView();
        [DllImport("__Internal", EntryPoint = "PushMsg")] static extern void NativePushMsg(int id, double time, string text);
        [DllImport("__Internal", EntryPoint = "CancelMsg")] static extern void NativeCancelMsg(int id);

        public static Action iosHitHard = NativeIosHitHard;
        public static Func<int> machineName = NativeMachineName;
        public static Action<float, float, float, float, string> showWebView = NativeShowWebView;
        public static Action hideWebView = NativeHideWebView;
        public static Action<int, double, string> pushMsg = NativePushMsg;
        public static Action<int> cancelMsg = NativeCancelMsg;

        public static PluginMgr Instance { get { return Singleton<PluginMgr>.instance; } }

        // The scene root script's start-up step.
        public void SetUpChannel() { InitChannel(); }

        // Once the configured channel has a key it is set up for good; channels without a key set up
        // nothing and run again at the next call. Channel 101 resends its saved pairs each time.
        public static void InitChannel()
        {
            if (channelReady)
                return;
            int channel = ClientConfig.GetInt(ChannelKey);
            string key = string.Empty;
            if (channel == 9)
                key = ClientConfig.GetString(Channel9KeySetting, string.Empty);
            else if (channel == 101)
                key = ClientConfig.GetString(Channel101KeySetting, string.Empty);
            channelKey = key;
            if (key.Length > 0)
            {
                channelReady = true;
                if (channel == 9)
                    Bonjour.ConfigureChannel9(Channel9AppId, Channel9FirstText, true, 0, true, true, true, string.Empty, true, false, false, false,
                                              Channel9SecondText);
            }
            if (channel == 101)
                SavedPairStore.Instance.ResendSavedPairs();
        }

        // 1 to 19, 0 for a model the shell's table does not know.
        public int GetDeviceModel() { return machineName(); }

        // Only while the vibration setting is on (1).
        public void Vibrate()
        {
            if (GameEventHub.vibrationOn == 1)
                iosHitHard();
        }

        // Only https pages on a host the client configuration lists are opened; any other address
        // is refused with a log line naming its scheme and host only (an address may carry a token).
        public void ShowWeb(float x, float y, float width, float height, string url)
        {
            string refusal = WebRefusal(url);
            if (refusal != null)
            {
                Debug.LogWarningMessage("PluginMgr: the web view refuses " + refusal);
                return;
            }
            showWebView(x, y, width, height, url);
        }

        public void HideWeb() { hideWebView(); }

        // seconds: local time since the clock's epoch.
        public void ScheduleNotice(int id, double seconds, string text) { pushMsg(id, seconds, text); }

        public void CancelNotice(int id) { cancelMsg(id); }

        // Why the address may not be opened; null when it may.
        static string WebRefusal(string url)
        {
            Uri address;
            if (string.IsNullOrEmpty(url) || !Uri.TryCreate(url, UriKind.Absolute, out address))
                return "an address that does not parse";
            if (address.Scheme != Uri.UriSchemeHttps)
                return "a " + address.Scheme + " address (https only)";
            if (!IsConfiguredHost(address.Host))
                return "a page on " + address.Host + ", which the client configuration does not list";
            return null;
        }

        static bool IsConfiguredHost(string host)
        {
            string hosts = ClientConfig.GetString(WebHostsSetting, string.Empty);
            foreach (string entry in hosts.Split(','))
                if (entry.Trim().Length > 0 && string.Compare(entry.Trim(), host, true, CultureInfo.InvariantCulture) == 0)
                    return true;
            return false;
        }
    }
}
