// The settings screen on the screen bench: the sound panel against the real preference store (a
// "restart" is a second panel set up from what the first stored), the system settings with their
// channel table, the channel link and variant scripts, and the system menu's exits against the
// test server.
using System;
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Audio;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Settings;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class SettingsScreenTests
    {
        static readonly string[] PreferenceKeys =
        {
            SoundSettingsPanel.MusicVolumeKey, SoundSettingsPanel.MusicMutedKey, SoundSettingsPanel.EffectsVolumeKey,
            SoundSettingsPanel.EffectsMutedKey, SoundSettingsPanel.PlayersFractionKey,
        };

        KeyValueConfig savedConfig;

        [SetUp]
        public void ClearPreferences()
        {
            foreach (string key in PreferenceKeys)
                PlayerPrefs.DeleteKey(key);
            savedConfig = Singleton<ClientConfig>.instance.config;
            Singleton<ClientConfig>.instance.config = new KeyValueConfig();
            GameEventHub.vibrationOn = 1;
            GameEventHub.effectsVolume = 1f;
            GameEventHub.shownPlayerLimit = GameEventHub.DefaultShownPlayerLimit;
        }

        [TearDown]
        public void RestorePreferences()
        {
            foreach (string key in PreferenceKeys)
                PlayerPrefs.DeleteKey(key);
            Singleton<ClientConfig>.instance.config = savedConfig;
            GameEventHub.vibrationOn = 1;
            GameEventHub.effectsVolume = 1f;
        }

        static void Setting(string key, string value) { Singleton<ClientConfig>.instance.config.table[key] = value; }

        static UIValueSlider Slider(ScreenBench bench, GameObject receiver, string handler)
        {
            var slider = bench.Child(handler).AddComponentOfType<UIValueSlider>();
            slider.eventReceiver = receiver;
            slider.functionName = handler;
            return slider;
        }

        static UIToggleGuard Toggle(ScreenBench bench, GameObject receiver, string handler)
        {
            var toggle = bench.Child(handler).AddComponentOfType<UIToggleGuard>();
            toggle.eventReceiver = receiver;
            toggle.functionName = handler;
            toggle.isChecked = false;
            GameObject caption = UIKitTools.AddChild(toggle.GameObjectGetter());
            caption.name = "caption";
            caption.AddComponentOfType<UITextWidget>().SetText(SoundSettingsPanel.MuteCaption);
            return toggle;
        }

        static string Caption(UIToggleGuard toggle) { return toggle.SearchComponentInChildren<UITextWidget>().GetText(); }

        // A sound panel wired as the prefab wires it: the controls report to the panel's handlers.
        static SoundSettingsPanel Panel(ScreenBench bench)
        {
            GameObject owner = bench.Child("sound panel");
            var panel = owner.AddComponentOfType<SoundSettingsPanel>();
            panel.musicSlider = Slider(bench, owner, "OnMusicChanged");
            panel.effectsSlider = Slider(bench, owner, "OnEffectsChanged");
            panel.playersSlider = Slider(bench, owner, "OnPlayersChanged");
            panel.musicMuteToggle = Toggle(bench, owner, "OnMusicMuteToggled");
            panel.effectsMuteToggle = Toggle(bench, owner, "OnEffectsMuteToggled");
            panel.musicLabel = bench.Child("music label").AddComponentOfType<UITextWidget>();
            panel.effectsLabel = bench.Child("effects label").AddComponentOfType<UITextWidget>();
            panel.playersLabel = bench.Child("players label").AddComponentOfType<UITextWidget>();
            return panel;
        }

        [TestCase(1f, "20+", 19, 0.97f)]
        [TestCase(0.5f, "10", 10, 0.5f)]
        public void ThePlayersSliderSetsTheShownLimitAndAnnouncesIt(float value, string label, int limit, float stored)
        {
            using (var bench = new ScreenBench())
            {
                SoundSettingsPanel panel = Panel(bench);
                panel.SetUp();
                int announced = 0;
                ScreenBench.Hub.ShownPlayerLimitChanged += () => announced++;
                panel.OnPlayersChanged(value);
                Assert.AreEqual(label, panel.playersLabel.GetText());
                Assert.AreEqual(limit, GameEventHub.shownPlayerLimit);
                Assert.AreEqual(stored, PlayerPrefs.GetFloat(SoundSettingsPanel.PlayersFractionKey, -1f), 1e-6f);
                Assert.AreEqual(1, announced);
                panel.Suspend();
                panel.OnPlayersChanged(0.1f);
                Assert.AreEqual(limit, GameEventHub.shownPlayerLimit, "a suspended panel ignores the slider");
            }
        }

        [Test]
        public void TheMusicVolumeReachesThePlayerUnlessMuted()
        {
            using (var bench = new ScreenBench())
            {
                var music = new GameObject(MusicPlayer.ObjectName).AddComponentOfType<MusicPlayer>();
                try
                {
                    SoundSettingsPanel panel = Panel(bench);
                    panel.SetUp();
                    Assert.AreSame(music, panel.musicPlayer);
                    panel.musicSlider.SetValue(0.4f);
                    Assert.AreEqual(0.4f, music.Volume, 1e-6f);
                    Assert.AreEqual("4", panel.musicLabel.GetText());

                    panel.musicMuteToggle.SetState = true;
                    Assert.AreEqual(0f, music.Volume);
                    Assert.AreEqual(SoundSettingsPanel.OffText, panel.musicLabel.GetText());
                    Assert.AreEqual(SoundSettingsPanel.UnmuteCaption, Caption(panel.musicMuteToggle), "a muted line offers to unmute");
                    panel.OnMusicChanged(0.9f);
                    Assert.AreEqual(0f, music.Volume, "a change while muted changes nothing");
                    Assert.AreEqual(0.4f, PlayerPrefs.GetFloat(SoundSettingsPanel.MusicVolumeKey, -1f), 1e-6f, "muting keeps the stored volume");

                    panel.musicMuteToggle.SetState = false;
                    Assert.AreEqual(0.4f, music.Volume, 1e-6f);
                    Assert.AreEqual(SoundSettingsPanel.MuteCaption, Caption(panel.musicMuteToggle));
                }
                finally
                {
                    TarnuEngine.Object.DestroyImmediateDefault(music.GameObjectGetter());
                }
            }
        }

        [Test]
        public void EffectsMutedAtShutdownComeBackSilentAndUnmuteToTheirVolume()
        {
            using (var bench = new ScreenBench())
            {
                SoundSettingsPanel first = Panel(bench);
                first.SetUp();
                first.effectsSlider.SetValue(0.6f);
                Assert.AreEqual(0.6f, GameEventHub.effectsVolume, 1e-6f);
                first.effectsMuteToggle.SetState = true;
                Assert.AreEqual(0f, GameEventHub.effectsVolume);
                Assert.AreEqual(0.6f, PlayerPrefs.GetFloat(SoundSettingsPanel.EffectsVolumeKey, -1f), 1e-6f, "muting keeps the stored volume");

                GameEventHub.effectsVolume = 1f;
                SoundSettingsPanel second = Panel(bench);
                second.SetUp();
                Assert.IsTrue(second.effectsMuteToggle.isChecked);
                Assert.AreEqual(0f, GameEventHub.effectsVolume, "the restart starts silent");
                Assert.AreEqual(SoundSettingsPanel.OffText, second.effectsLabel.GetText());
                Assert.AreEqual(SoundSettingsPanel.UnmuteCaption, Caption(second.effectsMuteToggle), "the restart shows the mute it kept");
                second.effectsMuteToggle.SetState = false;
                Assert.AreEqual(SoundSettingsPanel.MuteCaption, Caption(second.effectsMuteToggle));
                Assert.AreEqual(0.6f, second.effectsSlider.Value, 1e-6f, "unmuted to the chosen volume");
                Assert.AreEqual(0.6f, GameEventHub.effectsVolume, 1e-6f);
                Assert.AreEqual(0, PlayerPrefs.GetInt(SoundSettingsPanel.EffectsMutedKey, -1));
            }
        }

        // The toggles start after the panel has set them from the preferences: their own start must
        // not report the prefab's state as a change.
        [Test]
        public void TheTogglesOwnStartKeepsTheStoredMutes()
        {
            using (var bench = new ScreenBench())
            {
                PlayerPrefs.StoreInt(SoundSettingsPanel.MusicMutedKey, 1);
                PlayerPrefs.StoreInt(SoundSettingsPanel.EffectsMutedKey, 1);
                SoundSettingsPanel panel = Panel(bench);
                panel.SetUp();
                panel.musicMuteToggle.SendMessage("Start", null, UIMessages.DontRequireReceiver);
                panel.effectsMuteToggle.SendMessage("Start", null, UIMessages.DontRequireReceiver);
                Assert.IsTrue(panel.musicMuteToggle.isChecked);
                Assert.IsTrue(panel.effectsMuteToggle.isChecked);
                Assert.AreEqual(1, PlayerPrefs.GetInt(SoundSettingsPanel.MusicMutedKey, -1));
                Assert.AreEqual(1, PlayerPrefs.GetInt(SoundSettingsPanel.EffectsMutedKey, -1));
                Assert.AreEqual(SoundSettingsPanel.OffText, panel.musicLabel.GetText());
            }
        }

        [Test]
        public void VibrationTogglesAndResetNeedsTheSoundPanel()
        {
            using (var bench = new ScreenBench())
            {
                var labels = bench.Child("labels").AddComponentOfType<SettingsLabels>();
                labels.vibrationLabel = bench.Child("vibration").AddComponentOfType<UITextWidget>();
                var settings = bench.Child("settings").AddComponentOfType<SystemSettingsPanel>();
                settings.labels = labels;
                var shown = new List<string>();
                settings.ToggleVibration();
                shown.Add(labels.vibrationLabel.GetText());
                settings.ToggleVibration();
                shown.Add(labels.vibrationLabel.GetText());
                CollectionAssert.AreEqual(new[] { FixtureTexts.Format(9012), FixtureTexts.Format(9013) }, shown);
                Assert.AreEqual(1, GameEventHub.vibrationOn);

                GameEventHub.vibrationOn = 0;
                settings.ResetDefaults();
                Assert.AreEqual(0, GameEventHub.vibrationOn, "no sound panel, nothing reset");

                settings.soundPanel = Panel(bench);
                settings.soundPanel.SetUp();
                settings.soundPanel.musicMuteToggle.SetState = true;
                settings.soundPanel.effectsSlider.SetValue(0.2f);
                settings.ResetDefaults();
                Assert.AreEqual(1, GameEventHub.vibrationOn);
                Assert.AreEqual(0, PlayerPrefs.GetInt(SoundSettingsPanel.MusicMutedKey, -1), "the panel's handlers store the defaults");
                Assert.AreEqual(1f, PlayerPrefs.GetFloat(SoundSettingsPanel.EffectsVolumeKey, -1f));
                Assert.AreEqual(1f, PlayerPrefs.GetFloat(SoundSettingsPanel.MusicVolumeKey, -1f));
                Assert.AreEqual(19, GameEventHub.shownPlayerLimit);
            }
        }

        [TestCase(null, 9384)]
        [TestCase("9", 9688)]
        [TestCase("16", 9725)]
        [TestCase("21", 9725)]
        [TestCase("20", 9724)]
        [TestCase("110", 9384)]
        public void TheAccountButtonIsNamedByChannel(string channel, int textId)
        {
            if (channel != null)
                Setting(GameScripts.Net.MsgSender.SignInChannelKey, channel);
            using (var bench = new ScreenBench())
            {
                var labels = bench.Child("labels").AddComponentOfType<SettingsLabels>();
                labels.titleLabel = bench.Child("title").AddComponentOfType<UITextWidget>();
                labels.accountLabel = bench.Child("account").AddComponentOfType<UITextWidget>();
                labels.vibrationLabel = bench.Child("vibration").AddComponentOfType<UITextWidget>();
                labels.lineLabels = new[] { bench.Child("a").AddComponentOfType<UITextWidget>(), bench.Child("b").AddComponentOfType<UITextWidget>() };
                labels.SetUp();
                Assert.AreEqual(FixtureTexts.Format(textId), labels.accountLabel.GetText());
                CollectionAssert.AreEqual(new[] { FixtureTexts.Format(9001), FixtureTexts.Format(9005), FixtureTexts.Format(9006), FixtureTexts.Format(9012) },
                    new[] { labels.titleLabel.GetText(), labels.lineLabels[0].GetText(), labels.lineLabels[1].GetText(), labels.vibrationLabel.GetText() });
            }
        }

        [TestCase(ChannelLinkButton.LinkedVariant, "7", "https://d.example/", true)]
        [TestCase(ChannelLinkButton.LinkedVariant, "11", "https://d.example/", true)]
        [TestCase(ChannelLinkButton.LinkedVariant, "2", null, true)]
        [TestCase("other", "7", null, false)]
        public void TheChannelLinkOpensItsChannelsPageInTheLinkedVariant(string variant, string channel, string opened, bool logged)
        {
            Setting(GameScripts.Net.MsgSender.SignInChannelKey, channel);
            Setting("channelLinkD", "https://d.example/");
            Action<string> savedOpen = ChannelLinkButton.openUrl;
            var pages = new List<string>();
            ChannelLinkButton.openUrl = pages.Add;
            var messages = new List<string>();
            Application.SetLogHandler((text, trace, type) => messages.Add(text));
            try
            {
                using (var bench = new ScreenBench())
                {
                    var button = bench.Child("link").AddComponentOfType<ChannelLinkButton>();
                    button.variantName = variant;
                    button.OnPress();
                }
            }
            finally
            {
                Application.SetLogHandler(null);
                ChannelLinkButton.openUrl = savedOpen;
            }
            CollectionAssert.AreEqual(opened != null ? new[] { opened } : new string[0], pages);
            Assert.AreEqual(logged, messages.Contains(ChannelLinkButton.OpeningText + channel));
        }

        [TestCase(VariantObjectPruner.StandardVariant, false, true)]
        [TestCase(ChannelLinkButton.LinkedVariant, true, false)]
        [TestCase("other", true, true)]
        public void ThePrunerRemovesTheObjectTheVariantDoesNotShow(string variant, bool firstKept, bool secondKept)
        {
            using (var bench = new ScreenBench())
            {
                var pruner = bench.Child("pruner").AddComponentOfType<VariantObjectPruner>();
                pruner.firstObject = bench.Child("first");
                pruner.secondObject = bench.Child("second");
                pruner.variantName = variant;
                pruner.Prune();
                Assert.AreEqual(new[] { firstKept, secondKept }, new[] { pruner.firstObject != null, pruner.secondObject != null });
            }
        }

        [TestCase("9", false, false, 0)]
        [TestCase("16", true, true, 0)]
        [TestCase("20", true, false, 0)]
        [TestCase("21", true, false, 1)]
        [TestCase("400", true, false, 0)]
        public void ALogOutLeavesByChannelAndForgetsTheAccountTexts(string channel, bool leaves, bool channelFlag, int channelLogOuts)
        {
            Setting(GameScripts.Net.MsgSender.SignInChannelKey, channel);
            Action savedLogOut = Bonjour.logOut;
            int logOuts = 0;
            Bonjour.logOut = () => logOuts++;
            Func<string, GameObject, Action, GameObject> savedConfirm = SystemMenu.confirm;
            var asked = new List<string>();
            Action accepted = null;
            SystemMenu.confirm = (text, parent, onAccept) => { asked.Add(text); accepted = onAccept; return null; };
            try
            {
                using (var bench = new ScreenBench())
                using (BenchServer server = bench.StartServer())
                {
                    server.Connect();
                    GameEventHub.logoutReturnPending = GameEventHub.loginReturnPending = false;
                    ScreenBench.Hub.serverListTextB = "member";
                    var menu = bench.Child("menu").AddComponentOfType<SystemMenu>();
                    menu.OnLogoutClick();
                    CollectionAssert.AreEqual(new[] { FixtureTexts.Format(319) }, asked);
                    accepted();
                    Assert.AreEqual(leaves, GameEventHub.logoutReturnPending);
                    Assert.AreEqual(channelFlag, GameEventHub.loginReturnPending);
                    Assert.AreEqual(leaves ? "" : "member", ScreenBench.Hub.serverListTextB);
                    if (leaves)
                        Assert.AreEqual(1, server.WaitFor(10107, 1).Count);
                    else
                        Assert.IsFalse(server.Pump(() => server.Requests().Exists(r => r.id == 10107), 300), "channel 9 sends no leave request");
                    GameEventHub.logoutReturnPending = GameEventHub.loginReturnPending = false;
                }
            }
            finally
            {
                SystemMenu.confirm = savedConfirm;
                Bonjour.logOut = savedLogOut;
            }
            Assert.AreEqual(channelLogOuts, logOuts, "the channel's log-out on the device");
        }

        [Test]
        public void TheSwitchMarksTheAccountSwitchAndTellsTheServer()
        {
            Func<string, GameObject, Action, GameObject> savedConfirm = SystemMenu.confirm;
            Action accepted = null;
            SystemMenu.confirm = (text, parent, onAccept) => { accepted = onAccept; return null; };
            try
            {
                using (var bench = new ScreenBench())
                using (BenchServer server = bench.StartServer())
                {
                    server.Connect();
                    var menu = bench.Child("menu").AddComponentOfType<SystemMenu>();
                    menu.OnSwitchClick();
                    accepted();
                    Assert.IsTrue(menu.leaving);
                    Assert.IsTrue(GameEventHub.accountSwitchPending);
                    Assert.AreEqual(1, server.WaitFor(10107, 1).Count);
                    menu.enabled = false;
                    Assert.IsFalse(menu.leaving);
                    GameEventHub.accountSwitchPending = false;
                }
            }
            finally
            {
                SystemMenu.confirm = savedConfirm;
            }
        }
    }
}
