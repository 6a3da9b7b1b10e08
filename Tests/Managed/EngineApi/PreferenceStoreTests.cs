using System;
using System.IO;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace EngineApiTests
{
    // Scripts' preferences in the player's SQLite store, written, reopened and made read-only.
    [TestFixture]
    public class PreferenceStoreTests
    {
        [DllImport("__Internal")]
        static extern int TarnuTestHost_OpenPreferences(string path);

        string m_Folder;
        string m_File;

        [SetUp]
        public void MakeFolder()
        {
            m_Folder = Path.Combine(Path.GetTempPath(), "tarnu_prefs_" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(m_Folder);
            m_File = Path.Combine(m_Folder, "prefs.sqlite");
        }

        [TearDown]
        public void RemoveFolder()
        {
            TarnuTestHost_OpenPreferences(null);
            if (File.Exists(m_File))
                File.SetAttributes(m_File, FileAttributes.Normal);
            Directory.Delete(m_Folder, true);
        }

        [Test]
        public void ValuesSurviveReopeningTheStoreAndKeepTheirKind()
        {
            Assert.AreEqual(1, TarnuTestHost_OpenPreferences(m_File));
            PlayerPrefs.StoreInt("level", 3);
            PlayerPrefs.StoreFloat("volume", 0.75f);
            PlayerPrefs.StoreString("name@server", "it's \"me\"; --");
            PlayerPrefs.Save();
            TarnuTestHost_OpenPreferences(null);
            Assert.IsFalse(PlayerPrefs.HasKey("level"), "the process's own values are another store");

            Assert.AreEqual(1, TarnuTestHost_OpenPreferences(m_File));
            Assert.AreEqual(3, PlayerPrefs.GetInt("level", 0));
            Assert.AreEqual(0.75f, PlayerPrefs.GetFloat("volume", 0f));
            Assert.AreEqual("it's \"me\"; --", PlayerPrefs.GetString("name_server"));
            Assert.AreEqual(1.5f, PlayerPrefs.GetFloat("level", 1.5f), "an integer is no float");
            Assert.AreEqual(9, PlayerPrefs.GetInt("name@server", 9), "a text is no integer");
            PlayerPrefs.DeleteKey("absent");
            Assert.IsFalse(PlayerPrefs.HasKey("absent"));
        }

        [Test]
        public void AReadOnlyFileMakesTheSettersRaise()
        {
            Assert.AreEqual(1, TarnuTestHost_OpenPreferences(m_File));
            PlayerPrefs.StoreInt("level", 3);
            TarnuTestHost_OpenPreferences(null);
            File.SetAttributes(m_File, FileAttributes.ReadOnly);

            Assert.AreEqual(1, TarnuTestHost_OpenPreferences(m_File));
            Assert.Throws<PreferenceStoreException>(() => PlayerPrefs.StoreInt("level", 4));
            Assert.Throws<PreferenceStoreException>(() => PlayerPrefs.StoreString("other", "x"));
            Assert.AreEqual(3, PlayerPrefs.GetInt("level", 0));
            Assert.IsFalse(PlayerPrefs.HasKey("other"));
        }
    }
}
