// The scripts' native calls, recorded in place of the shell's: the channel service entries act only
// off the desktop editor (platform code not 0) and only channel 21's reach native code; vibration
// follows the setting; the channel set-up runs once for a channel with a key; the web view opens
// only https pages on configured hosts.
using GameScripts.Net;
using System;
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DeviceCallTests
    {
        readonly List<string> calls = new List<string>();
        Action previousInit, previousCentre, previousLogOut, previousHit;
        Action<float, float, float, float, string> previousWeb;
        int previousPlatform;

        [SetUp]
        public void Record()
        {
            calls.Clear();
            previousInit = Bonjour.sdkInit;
            previousCentre = Bonjour.gameCenter;
            previousLogOut = Bonjour.logOut;
            previousHit = PluginMgr.iosHitHard;
            previousWeb = PluginMgr.showWebView;
            previousPlatform = Application.platform;
            Bonjour.sdkInit = () => calls.Add("PelloraSDKInit");
            Bonjour.gameCenter = () => calls.Add("PelloraGameCenter");
            Bonjour.logOut = () => calls.Add("PelloraLogOut");
            PluginMgr.iosHitHard = () => calls.Add("IosHitHard");
            PluginMgr.showWebView = (x, y, w, h, url) => calls.Add("ShowWebView " + url);
        }

        [TearDown]
        public void Restore()
        {
            Bonjour.sdkInit = previousInit;
            Bonjour.gameCenter = previousCentre;
            Bonjour.logOut = previousLogOut;
            PluginMgr.iosHitHard = previousHit;
            PluginMgr.showWebView = previousWeb;
            ScriptedInput.SetPlatform(previousPlatform);
            GameEventHub.vibrationOn = 1;
            SignInBench.ResetRoad();
        }

        static readonly object[] Entries =
        {
            new object[] { "InitSdk", (Action)Bonjour.InitSdk, "PelloraSDKInit" },
            new object[] { "ShowMemberCentre", (Action)Bonjour.ShowMemberCentre, "PelloraGameCenter" },
            new object[] { "LogOut", (Action)Bonjour.LogOut, "PelloraLogOut" },
            new object[] { "LoginChannel9", (Action)Bonjour.LoginChannel9, null },
            new object[] { "LoginChannel16", (Action)Bonjour.LoginChannel16, null },
            new object[] { "RelogChannel16", (Action)Bonjour.RelogChannel16, null },
            new object[] { "LoginChannel101", (Action)Bonjour.LoginChannel101, null },
            new object[] { "LogOutChannel16", (Action)Bonjour.LogOutChannel16, null },
            new object[] { "MemberCentreChannel16", (Action)Bonjour.MemberCentreChannel16, null },
            new object[] { "OpenCentreChannel9", (Action)Bonjour.OpenCentreChannel9, null },
            new object[] { "ConfigureChannel9", (Action)(() => Bonjour.ConfigureChannel9(1, "a", true, 0, true, true, true, "", true, false, false, false, "b")), null },
        };

        [Test]
        public void OnlyChannel21sEntriesCallTheShellAndOnlyOffTheEditor()
        {
            foreach (int platform in new[] { 0, 8 })
            {
                ScriptedInput.SetPlatform(platform);
                foreach (object[] entry in Entries)
                {
                    calls.Clear();
                    ((Action)entry[1])();
                    string expected = platform != 0 ? (string)entry[2] : null;
                    CollectionAssert.AreEqual(expected != null ? new[] { expected } : new string[0], calls, entry[0] + " on platform " + platform);
                }
            }
        }

        [Test]
        public void VibrationFollowsTheSetting()
        {
            foreach (int setting in new[] { 0, 1, 2 })
            {
                calls.Clear();
                GameEventHub.vibrationOn = setting;
                PluginMgr.Instance.Vibrate();
                Assert.AreEqual(setting == 1 ? 1 : 0, calls.Count, "setting " + setting);
            }
        }

        [Test]
        public void TheChannelSetUpRunsOnceForAChannelWithAKey()
        {
            SignInBench.Configure("signInChannel", "9", "channel9Key", "nine", "channel101Key", "one-o-one");
            PluginMgr.Instance.SetUpChannel();
            Assert.IsTrue(PluginMgr.channelReady);
            Assert.AreEqual("nine", PluginMgr.channelKey);
            SignInBench.Configure("signInChannel", "9", "channel9Key", "changed");
            PluginMgr.InitChannel();
            Assert.AreEqual("nine", PluginMgr.channelKey, "a second call does nothing");

            SignInBench.ResetRoad();
            SignInBench.Configure("signInChannel", "5", "channel9Key", "nine");
            PluginMgr.InitChannel();
            Assert.IsFalse(PluginMgr.channelReady, "channel 5 has no key");
            Assert.AreEqual("", PluginMgr.channelKey);

            SignInBench.Configure("signInChannel", "101", "channel101Key", "one-o-one");
            PluginMgr.InitChannel();
            Assert.IsTrue(PluginMgr.channelReady);
            Assert.AreEqual("one-o-one", PluginMgr.channelKey);
        }

        [Test]
        public void TheWebViewOpensOnlyHttpsPagesOnConfiguredHosts()
        {
            var logged = new List<string>();
            SignInBench.Configure("webHosts", "pages.example, Help.Example");
            Application.SetLogHandler((message, stack, type) => logged.Add(message));
            try
            {
                foreach (string url in new[] { "https://pages.example/news", "https://help.example/?a=1", "http://pages.example/news",
                                               "https://elsewhere.example/?token=secret", "file:///etc/passwd", "not an address", null })
                    PluginMgr.Instance.ShowWeb(0f, 0f, 100f, 50f, url);
            }
            finally
            {
                Application.SetLogHandler(null);
            }
            CollectionAssert.AreEqual(new[] { "ShowWebView https://pages.example/news", "ShowWebView https://help.example/?a=1" }, calls);
            List<string> refusals = logged.FindAll(line => line.StartsWith("PluginMgr: the web view refuses", StringComparison.Ordinal));
            Assert.AreEqual(5, refusals.Count, string.Join("\n", logged.ToArray()));
            Assert.IsFalse(logged.Exists(line => line.Contains("secret")), "the refused address's query is not logged");
        }
    }
}
