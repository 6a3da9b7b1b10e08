// The sign-in panel's common sequence against the loopback test server: the login's fields by
// channel, the watchdog's notice and its re-arming, the reconnect path without a login, the stored
// ticks (never the password), the ticks kept through the register form's return,
// nothing secret in the log, and the login reply opening the start
// window (after the first-run dialog on channel 110).
using System;
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.SignIn;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class SignInPanelTests
    {
        const string Device = "bench-device";

        // channel, token, extra, user id -> fields 1 to 5 of the login (null: no login at all)
        static readonly object[] Channels =
        {
            new object[] { 1, "tok", "ext", "usr", new[] { "", "", "tok", "", "" } },
            new object[] { 3, "tok", "ext", "usr", new[] { "", "", "tok", "ext", "usr" } },
            new object[] { 6, "tok", "ext", "usr", new[] { "", "", "tok", "", "usr" } },
            new object[] { 110, "tok", "ext", "usr", new[] { "", "", "tok", "", "usr" } },
            new object[] { 20, "who#one;two;three", "ext", "usr", new[] { "", "", "two", "three", "one" } },
            new object[] { 16, "tok", "ext", "usr", null },
        };

        static string Plain(string value) { return value ?? ""; }

        [Test]
        public void TheLoginCarriesEachChannelsValues()
        {
            foreach (object[] c in Channels)
            {
                int channel = (int)c[0];
                using (var road = new SignInBench("signInChannel", channel.ToString(), "deviceValue", Device))
                using (BenchServer server = road.bench.StartServer())
                {
                    SignInBench.Hub.gatewayAnswered = true;
                    SignInPanel panel = road.Panel(channel);
                    panel.channelToken = (string)c[1];
                    panel.channelExtra = (string)c[2];
                    panel.channelUserId = (string)c[3];
                    panel.BeginGameSignIn();
                    Assert.AreEqual(3, SignInPanel.watchdogPeriodsLeft, "channel " + channel + ": the watchdog armed");
                    Assert.IsTrue(server.Pump(() => { panel.Step(0f); return SignInPanel.watchdogPeriodsLeft == 0; }), "channel " + channel + ": connected");
                    var expected = (string[])c[4];
                    if (expected == null)
                    {
                        Assert.IsFalse(server.Pump(() => server.Requests().Exists(r => r.id == 10102), 300), "channel " + channel + " sends no login");
                        continue;
                    }
                    BenchRequest login = server.WaitFor(10102, 1)[0];
                    var fields = new List<string>();
                    for (int field = 1; field <= 5; field++)
                        fields.Add(Plain(login.Field(field)));
                    CollectionAssert.AreEqual(expected, fields, "channel " + channel);
                    Assert.AreEqual(channel.ToString(), login.Field(7), "the channel number");
                    Assert.AreEqual(Device, login.Field(8), "the device value");
                }
            }
        }

        [Test]
        public void TheWatchdogShowsNotice34OnceAfter15SecondsAndItsButtonStartsAgain()
        {
            using (var road = new SignInBench("signInChannel", "0"))
            {
                // A port nothing listens on: the connection never comes up.
                var listener = new System.Net.Sockets.TcpListener(System.Net.IPAddress.Loopback, 0);
                listener.Start();
                ushort closed = (ushort)((System.Net.IPEndPoint)listener.LocalEndpoint).Port;
                listener.Stop();
                ServerAddressConfig.GameHost = "127.0.0.1";
                ServerAddressConfig.GamePort = closed;
                SignInBench.Hub.gatewayAnswered = true;
                SignInPanel panel = road.Panel(0);
                SignInBench.Type(panel, "acct-bench-7", "typed-secret");
                panel.BeginGameSignIn();
                panel.BeginGameSignIn();
                string notice = FixtureTexts.Format(34);
                // The watchdog alone: a refused link (this port's) is told at once by its own notice
                // whenever the link's thread reports it, which a frame's step would act on.
                for (int second = 1; second <= 14; second++)
                    panel.TickSignInWatchdog(1f);
                Assert.AreEqual(0, road.Notices(notice).Count, "nothing before 15 seconds");
                panel.TickSignInWatchdog(1f);
                Assert.AreEqual(1, road.Notices(notice).Count, "notice 34 at 15 seconds");
                for (int second = 0; second < 20; second++)
                    panel.TickSignInWatchdog(1f);
                Assert.AreEqual(1, road.Notices(notice).Count, "once");

                road.Notices(notice)[0].OnSecondButton();
                Assert.AreEqual(3, SignInPanel.watchdogPeriodsLeft, "the button signs in again under a new watchdog");
                Assert.AreEqual(5f, SignInPanel.watchdogTimer);
            }
        }

        [Test]
        public void OnTheReconnectPathTheSelectedServerIsConnectedWithoutALogin()
        {
            using (var road = new SignInBench("signInChannel", "0"))
            using (BenchServer server = road.bench.StartServer())
            {
                SignInBench.Hub.gatewayAnswered = true;
                SignInBench.Hub.currentScene = (int)SceneNumber.Start;
                ServerAddressConfig.SelectedHost = "127.0.0.1";
                ServerAddressConfig.SelectedPort = server.process.port;
                SignInPanel panel = road.Panel(0);
                SignInBench.Type(panel, "acct-bench-7", "typed-secret");
                panel.BeginGameSignIn();
                Assert.AreEqual(0, SignInPanel.watchdogPeriodsLeft, "no watchdog");
                Assert.IsTrue(server.Pump(() => { panel.Step(0f); return SignInBench.Hub.netClient.IsConnected(); }), "connected");
                Assert.IsFalse(server.Pump(() => { panel.Step(0f); return server.Requests().Exists(r => r.id == 10102); }, 300), "no login");
            }
        }

        [Test]
        public void TheTicksAreStoredAndThePasswordNever()
        {
            // channel, remember-account tick -> stored remember-account flag
            for (int channel = 7; channel <= 13; channel++)
            {
                using (var road = new SignInBench("signInChannel", channel.ToString()))
                {
                    SignInPanel panel = road.Panel(channel);
                    panel.SetRememberAccount(false);
                    panel.BeginGameSignIn();
                    Assert.AreEqual(channel == 9 ? 0 : 1, PlayerPrefs.GetInt(LoginPrefs.ChannelKey), "channel " + channel);
                }
            }
            // The sign-in's preferences go to a store file of their own here, so the file can be searched.
            string folder = System.IO.Path.Combine(System.IO.Path.GetTempPath(), "tarnu_signin_prefs_" + Guid.NewGuid().ToString("N"));
            System.IO.Directory.CreateDirectory(folder);
            string store = System.IO.Path.Combine(folder, "PlayerPrefs.sqlite");
            Assert.AreEqual(1, TarnuTestHost_OpenPreferences(store));
            try
            {
                SignInWithEachPasswordTick(store);
            }
            finally
            {
                TarnuTestHost_OpenPreferences(null);
                System.IO.Directory.Delete(folder, true);
            }
        }

        static void SignInWithEachPasswordTick(string store)
        {
            foreach (bool tick in new[] { false, true })
            {
                using (var road = new SignInBench("signInChannel", "0"))
                {
                    SignInPanel panel = road.Panel(0);
                    SignInBench.Type(panel, "acct-bench-7", "typed-secret");
                    panel.SetRememberAccount(true);
                    panel.SetRememberPassword(tick);
                    panel.BeginGameSignIn();
                    Assert.AreEqual(tick ? 1 : 0, PlayerPrefs.GetInt(LoginPrefs.AutoFlagKey), "the remember-password tick");
                    Assert.IsFalse(PlayerPrefs.HasKey(LoginPrefs.PasswordKey), "no password key, tick " + tick);
                    LoginPrefs.Load();
                    Assert.AreEqual("acct-bench-7", Singleton<LoginSettings>.instance.accountName);
                    Assert.AreEqual("", Singleton<LoginSettings>.instance.password, "the password is typed again");
                    foreach (string key in new[] { LoginPrefs.AccountKey, LoginPrefs.ZoneKey, LoginPrefs.ChannelKey, LoginPrefs.AutoFlagKey })
                        Assert.AreNotEqual("typed-secret", PlayerPrefs.GetString(key));
                    AssertNotInPreferenceFile(store, "typed-secret");
                }
            }
        }

        // The register form hands its account back through the form, whose parts are shown with the
        // ticks under them: the ticks come back as remembered, not ticked by the showing.
        [Test]
        public void TheFormFilledByTheRegisterFormKeepsTheRememberedTicks()
        {
            foreach (int flag in new[] { 0, 1 })
            {
                using (var road = new SignInBench("signInChannel", "0"))
                {
                    SignInPanel panel = road.Panel(0);
                    panel.accountFormParts = new[] { panel.rememberAccountMark.GameObjectGetter(), panel.rememberPasswordMark.GameObjectGetter() };
                    LoginSettings account = Singleton<LoginSettings>.instance;
                    account.channel = flag;
                    account.autoFlag = flag;
                    panel.ShowRegisterForm();
                    panel.ShowAccountFormWith("new-acct", "new-pass");
                    Assert.AreEqual(flag == 1, panel.IsRememberAccountOn(), "remember account, flag " + flag);
                    Assert.AreEqual(flag == 1, panel.IsRememberPasswordOn(), "remember password, flag " + flag);
                    Assert.AreEqual("new-acct", panel.accountLabel.GetText());
                }
            }
        }

        [System.Runtime.InteropServices.DllImport("__Internal")]
        static extern int TarnuTestHost_OpenPreferences(string path);

        // The preference store (and its write-ahead log, if any) never holds the text.
        static void AssertNotInPreferenceFile(string store, string secret)
        {
            Assert.IsTrue(System.IO.File.Exists(store), store);
            byte[] wanted = System.Text.Encoding.UTF8.GetBytes(secret);
            foreach (string file in new[] { store, store + "-wal", store + "-journal" })
            {
                if (!System.IO.File.Exists(file))
                    continue;
                byte[] bytes;
                using (var stream = new System.IO.FileStream(file, System.IO.FileMode.Open, System.IO.FileAccess.Read, System.IO.FileShare.ReadWrite))
                using (var copy = new System.IO.MemoryStream())
                {
                    stream.CopyTo(copy);
                    bytes = copy.ToArray();
                }
                for (int i = 0; i + wanted.Length <= bytes.Length; i++)
                {
                    int j = 0;
                    while (j < wanted.Length && bytes[i + j] == wanted[j])
                        j++;
                    Assert.AreNotEqual(wanted.Length, j, "the password is in " + file);
                }
            }
        }

        [Test]
        public void TheFormsLoginIsAnsweredAndOpensTheStartWindowWithNothingSecretLogged()
        {
            var logged = new List<string>();
            using (var road = new SignInBench("signInChannel", "0"))
            using (BenchServer server = road.bench.StartServer("signin.txt"))
            {
                Application.SetLogHandler((message, stack, type) => logged.Add(message));
                try
                {
                    SignInBench.Hub.gatewayAnswered = true;
                    SignInPanel panel = road.Panel(0);
                    SignInBench.Type(panel, "acct-bench-7", "bench-password");
                    panel.StartSignIn();
                    Assert.IsTrue(server.Pump(() => { panel.Step(0f); return panel.startWindow.opened; }), "the login reply opened the start window");
                    Assert.AreEqual(GameEventHub.SignedInStage, SignInBench.Hub.signInStage);
                    BenchRequest login = server.WaitFor(10102, 1)[0];
                    Assert.AreEqual("acct-bench-7", login.Field(1));
                    Assert.AreEqual("***", login.Field(2), "the server matched the typed password");
                }
                finally
                {
                    Application.SetLogHandler(null);
                }
            }
            Assert.IsTrue(logged.Exists(line => line.StartsWith("Sign-in panel: ", StringComparison.Ordinal)), "the steps are logged");
            Assert.IsFalse(logged.Exists(line => line.Contains("bench-password") || line.Contains("acct-bench-7")), string.Join("\n", logged.ToArray()));
        }

        [Test]
        public void OnChannel110sFirstRunTheDialogComesFirstAndItsButtonsContinue()
        {
            using (var road = new SignInBench("signInChannel", "110"))
            {
                SignInPanel panel = road.Panel(110);
                panel.OnLoginReply();
                Assert.IsFalse(panel.startWindow.opened, "the first run shows the dialog instead");
                var dialog = panel.GameObjectGetter().ComponentsInChildren<TwoLineDialog>(true);
                Assert.AreEqual(1, dialog.Length, "the first-run dialog");
                Assert.AreEqual(FixtureTexts.Format(3810), dialog[0].titleLabel.GetText());
                Assert.AreEqual(FixtureTexts.Format(3809), dialog[0].bodyLabel.GetText());
                panel.GameObjectGetter().SendMessage(SignInPanel.FirstRunConfirmMessage, null, 0);
                Assert.IsTrue(panel.startWindow.opened, "its button continues to the start window");

                panel.startWindow.Show(false);
                panel.OnLoginReply();
                Assert.IsTrue(panel.startWindow.opened, "the next reply opens it at once");
                Assert.AreEqual(1, panel.GameObjectGetter().ComponentsInChildren<TwoLineDialog>(true).Length, "no second dialog");
            }
        }
    }
}
