using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace EngineApiTests
{
    [TestFixture]
    public class LoggingAndPrefsTests
    {
        List<KeyValuePair<string, LogType>> m_Messages;

        [SetUp]
        public void Listen()
        {
            m_Messages = new List<KeyValuePair<string, LogType>>();
            Application.SetLogHandler((message, trace, type) => m_Messages.Add(new KeyValuePair<string, LogType>(message, type)));
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        [Test]
        public void DebugLevelsReachTheLogCallback()
        {
            Debug.LogMessage("plain");
            Debug.LogWarningMessage("careful");
            Debug.LogErrorMessage(null);
            Debug.Internal_Log(7, "other level", null);
            CollectionAssert.AreEqual(new[]
            {
                new KeyValuePair<string, LogType>("plain", LogType.Log),
                new KeyValuePair<string, LogType>("careful", LogType.Warning),
                new KeyValuePair<string, LogType>("Null", LogType.Error),
                new KeyValuePair<string, LogType>("other level", LogType.Error),
            }, m_Messages);
            Assert.Throws<System.NullReferenceException>(() => Debug.LogWarningMessage(null));
            Assert.Throws<System.NullReferenceException>(() => Debug.LogErrorWithContext(null, null));
            Assert.AreEqual(4, m_Messages.Count);
        }

        [Test]
        public void ClearingTheHandlerStopsForwarding()
        {
            Application.SetLogHandler(null);
            Debug.LogMessage("unheard");
            Assert.AreEqual(0, m_Messages.Count);
        }

        [Test]
        public void ExternalCallsAreLogged()
        {
            Application.EvaluateHostScript("f()");
            Application.EvaluateHostScript("");
            Application.CallHostFunction("g", 1, "two");
            CollectionAssert.AreEqual(new[] { "External Call: f();", "External Call: ", "External Call: g(1, \"two\");" },
                                      m_Messages.ConvertAll(m => m.Key));
        }

        [Test]
        public void PreferencesStoreTypedValues()
        {
            PlayerPrefs.StoreInt("engineapi.int", 42);
            PlayerPrefs.StoreFloat("engineapi.float", 1.5f);
            PlayerPrefs.StoreString("engineapi.text", "hello");
            Assert.AreEqual(42, PlayerPrefs.GetInt("engineapi.int"));
            Assert.AreEqual(1.5f, PlayerPrefs.GetFloat("engineapi.float", 0f));
            Assert.AreEqual("hello", PlayerPrefs.GetString("engineapi.text"));
            Assert.AreEqual(7, PlayerPrefs.GetInt("engineapi.text", 7));
            Assert.AreEqual("", PlayerPrefs.GetString("engineapi.missing"));
            Assert.IsTrue(PlayerPrefs.HasKey("engineapi.int"));
            PlayerPrefs.DeleteKey("engineapi.int");
            Assert.IsFalse(PlayerPrefs.HasKey("engineapi.int"));
            Assert.AreEqual(0, PlayerPrefs.GetInt("engineapi.int"));
        }

        [Test]
        public void ApplicationFacts()
        {
            Assert.IsTrue(Application.isPlaying);
            Assert.IsFalse(Application.isEditor);
            Assert.IsTrue(Application.NotEditorGetter());
            Assert.AreEqual(8, Application.platform);
            Assert.AreEqual("2.6.4f1", Application.tarnuVersion);
            Assert.AreEqual(1f, Application.GetStreamProgressForLevel("anything"));
            Assert.AreEqual(0f, Application.GetStreamProgressForLevel(-1));
            Assert.IsTrue(Application.HasUserAuthorization(0));
        }

        [Test]
        public void ScreenshotNamesOutsideTheDocumentsFolderAreRefused()
        {
            Application.CaptureScreenshot("../escape.png");
            Assert.AreEqual(1, m_Messages.Count);
            Assert.AreEqual(LogType.Error, m_Messages[0].Value);
        }

        [TestCase("file:///etc/passwd")]
        [TestCase("javascript:alert(1)")]
        [TestCase("; rm -rf /")]
        public void OnlyWebUrlsAreOpened(string url)
        {
            Application.OpenURL(url);
            Assert.AreEqual(1, m_Messages.Count);
            Assert.AreEqual(LogType.Error, m_Messages[0].Value);
        }

        [Test]
        public void LoadingALevelThatIsNotInTheBuildGivesNull()
        {
            Assert.IsNull(Application.LoadLevelAsyncByName("NoSuchLevel"));
            Assert.IsNull(Application.LoadLevelAdditiveAsyncByIndex(99));
            Assert.IsFalse(Application.CanStreamedLevelBeLoaded("NoSuchLevel"));
        }

        [Test]
        public void RectOffsetRecords()
        {
            RectOffset offset = new RectOffset();
            offset.left = 1;
            offset.right = 2;
            offset.top = 3;
            offset.bottom = 4;
            Assert.AreEqual(3, offset.horizontal);
            Assert.AreEqual(7, offset.vertical);
            Rect r = new Rect(10f, 10f, 100f, 100f);
            Assert.AreEqual(new Rect(9f, 7f, 103f, 107f), offset.Add(r));
            Assert.AreEqual(new Rect(11f, 13f, 97f, 93f), offset.Remove(r));
        }
    }
}
