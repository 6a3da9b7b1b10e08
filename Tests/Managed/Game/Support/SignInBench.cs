// The sign-in road on the screen bench: the client settings the road reads, its state on the hub
// and in the scripts' statics put back for each test, the preference keys it writes cleared, and a
// sign-in panel built in code (entries, ticks, a start window) for the panel's tests.
using System.Collections.Generic;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.SignIn;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public sealed class SignInBench : System.IDisposable
    {
        public readonly ScreenBench bench = new ScreenBench();
        readonly string previousLoginHost = ServerAddressConfig.LoginHost;
        readonly ushort previousLoginPort = ServerAddressConfig.LoginPort;
        readonly KeyValueConfig previousConfig = Singleton<ClientConfig>.instance.config;

        public SignInBench(params string[] settings)
        {
            Configure(settings);
            ResetRoad();
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        // Pairs of key and value.
        public static void Configure(params string[] settings)
        {
            var config = new KeyValueConfig();
            for (int i = 0; i + 1 < settings.Length; i += 2)
                config.table[settings[i]] = settings[i + 1];
            Singleton<ClientConfig>.instance.config = config;
        }

        // The gateway is the server: the entry scene connects to it.
        public static void UseGateway(BenchServer server)
        {
            ServerAddressConfig.LoginHost = "127.0.0.1";
            ServerAddressConfig.LoginPort = server.process.port;
        }

        // A panel on the channel with its entries, ticks and start window, started by one frame.
        public SignInPanel Panel(int channel)
        {
            GameObject owner = bench.Child("sign-in panel");
            var panel = owner.AddComponentOfType<SignInPanel>();
            panel.mode = channel;
            panel.accountLabel = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            panel.passwordLabel = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            panel.rememberAccountMark = UIKitTools.AddChild(owner).transform;
            panel.rememberPasswordMark = UIKitTools.AddChild(owner).transform;
            GameObject window = bench.Child("start window");
            panel.startWindow = window.AddComponentOfType<StartWindow>();
            window.active = false;
            ScriptedInput.Frame();
            return panel;
        }

        public static void Type(SignInPanel panel, string account, string password)
        {
            panel.accountLabel.SetText(account);
            panel.passwordLabel.SetText(password);
        }

        public static void ResetRoad()
        {
            GameEventHub hub = Hub;
            hub.gatewayAnswered = false;
            hub.secondWindowWanted = false;
            hub.signInStage = 0;
            hub.channelReconnect = false;
            hub.currentScene = (int)SceneNumber.SignIn;
            EntryScene.retriesDone = 0;
            EntryScene.retryTimer = 0f;
            SignInPanel.watchdogPeriodsLeft = 0;
            SignInPanel.watchdogTimer = 0f;
            PluginMgr.channelReady = false;
            PluginMgr.channelKey = string.Empty;
            foreach (string key in new[] { LoginPrefs.AccountKey, LoginPrefs.PasswordKey, LoginPrefs.ZoneKey, LoginPrefs.ChannelKey,
                                           LoginPrefs.AutoFlagKey, SignInPanel.FirstRunKey })
                PlayerPrefs.DeleteKey(key);
            LoginSettings account = Singleton<LoginSettings>.instance;
            account.accountName = account.password = string.Empty;
            account.zoneId = account.channel = account.autoFlag = 0;
        }

        // The notices on screen with this text.
        public List<GameScripts.Screens.Notices.ToastPopup> Notices(string text)
        {
            var found = new List<GameScripts.Screens.Notices.ToastPopup>();
            foreach (var popup in bench.root.ComponentsInChildren<GameScripts.Screens.Notices.ToastPopup>(true))
                if (popup.GetText() == text)
                    found.Add(popup);
            return found;
        }

        public void Dispose()
        {
            Hub.netClient.Disconnect();
            ServerAddressConfig.LoginHost = previousLoginHost;
            ServerAddressConfig.LoginPort = previousLoginPort;
            ResetRoad();
            Singleton<ClientConfig>.instance.config = previousConfig;
            bench.Dispose();
        }
    }
}
