// The saved sign-in settings in the player's SQLite store: saved, loaded, cleared on log-out, and
// the password never written to the store's file.
using System;
using System.IO;
using System.Runtime.InteropServices;
using GameScripts;
using GameScripts.GameData;
using NUnit.Framework;
using TarnuEngine;

namespace GameDataEngineTests
{
    [TestFixture]
    public class LoginPrefsTests
    {
        const string Password = "s3cret-Pass!word";

        [DllImport("__Internal")]
        static extern int TarnuTestHost_OpenPreferences(string path);

        static LoginSettings Settings { get { return Singleton<LoginSettings>.instance; } }

        string folder;
        string file;

        [SetUp]
        public void OpenStore()
        {
            folder = Path.Combine(Path.GetTempPath(), "tarnu_login_" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            file = Path.Combine(folder, "prefs.sqlite");
            Assert.AreEqual(1, TarnuTestHost_OpenPreferences(file));
        }

        [TearDown]
        public void RemoveStore()
        {
            TarnuTestHost_OpenPreferences(null);
            Directory.Delete(folder, true);
        }

        static void Fill(string account, string password, int zone, int channel, int autoFlag)
        {
            Settings.accountName = account;
            Settings.password = password;
            Settings.zoneId = zone;
            Settings.channel = channel;
            Settings.autoFlag = autoFlag;
        }

        static object[] Held()
        {
            return new object[] { Settings.accountName, Settings.password, Settings.zoneId, Settings.channel, Settings.autoFlag };
        }

        [Test]
        public void SaveLoadClearLoadKeepsTheAccountButNeverThePassword()
        {
            PlayerPrefs.StoreString(LoginPrefs.PasswordKey, "left by an older client");
            Fill("player@example", Password, 12, 3, 1);
            LoginPrefs.Save();
            Fill("", "", 0, 0, 0);
            TarnuTestHost_OpenPreferences(null);
            Assert.AreEqual(1, TarnuTestHost_OpenPreferences(file), "reopened from the file");

            LoginPrefs.Load();
            Assert.AreEqual(new object[] { "player@example", "", 12, 3, 1 }, Held());
            Assert.IsFalse(PlayerPrefs.HasKey(LoginPrefs.PasswordKey), "a save clears the password's key");

            Settings.password = Password;
            LoginPrefs.Clear();
            Assert.AreEqual(new object[] { "", "", 12, 3, 1 }, Held(), "the holder's numbers stay");
            LoginPrefs.Load();
            Assert.AreEqual(new object[] { "", "", 12, 0, 0 }, Held(), "the zone stays in the store");

            TarnuTestHost_OpenPreferences(null);
            StringAssert.DoesNotContain(Password, System.Text.Encoding.UTF8.GetString(File.ReadAllBytes(file)));
        }
    }
}
