// The development build's tools: the GM command console against the test server (which carries out
// GM commands only for its GM account), the developer console's log and input, and the player
// build's game scripts without any of them.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Debugging;
using GameScripts.GameState;
using GameScripts.Net;
using GUIControlsTests;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DeveloperToolsTests
    {
        ScreenBench bench;
        readonly List<string> texts = new List<string>();

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            FixtureTexts.SetRow(GmCommandConsole.UnknownCommandText, "T2", GameEventHub.GeneralBit);
            FixtureTexts.SetRow(GmCommandConsole.NoSuchItemText, "T102", GameEventHub.GeneralBit);
            texts.Clear();
            ScreenBench.Hub.TextMessage += OnText;
        }

        [TearDown]
        public void Close()
        {
            ScreenBench.Hub.TextMessage -= OnText;
            bench.Dispose();
        }

        void OnText(int kind, string text, int value) { texts.Add(text); }

        BenchServer SignedIn(string account)
        {
            BenchServer server = bench.StartServer("developer.txt");
            server.Connect();
            MsgSender.Send10102(account, "password", 0, "", "", "");
            server.WaitFor(10102, 1);
            return server;
        }

        [Test]
        public void TypedLinesRunTheirCommands()
        {
            using (BenchServer server = SignedIn("bench-gm"))
            {
                GmCommandConsole.Execute("   ");
                GmCommandConsole.Execute("nosuch 1");
                GmCommandConsole.Execute("level");
                GmCommandConsole.Execute(" level  5 x ");
                GmCommandConsole.Execute("additem 999999");
                GmCommandConsole.Execute("additem 1002");
                GmCommandConsole.Execute("additem");
                GmCommandConsole.Execute("number 12x");
                GmCommandConsole.Execute("number");
                GmCommandConsole.Execute("number -3");
                GmCommandConsole.Execute("teambuy");
                server.WaitFor(11115, 1);
                List<BenchRequest> sent = server.Requests();
                CollectionAssert.AreEqual(new[] { 10102, 10000, 10000, 10000, 10404, 11115 }, sent.Select(r => r.id).ToArray());
                Assert.AreEqual("level", sent[1].Field(1));
                Assert.IsNull(sent[1].Field(2), "no arguments: an empty list");
                CollectionAssert.AreEqual(new[] { "5", "x" }, sent[2].fields.Where(f => f.Key == 2).Select(f => f.Value).ToArray());
                Assert.AreEqual("additem", sent[3].Field(1));
                Assert.AreEqual("1002", sent[3].Field(2));
                Assert.AreEqual("-3", sent[4].Field(1));
                Assert.IsFalse(server.process.Transcript().Any(line => line.Contains("refused")), "the GM account's commands are carried out");
            }
            CollectionAssert.AreEqual(new[] { "T2", "T102", "T2", "T2" }, texts, "unknown word, missing row, two malformed numbers");
        }

        [Test]
        public void TheServerRefusesGmCommandsOfAnOrdinaryAccount()
        {
            using (BenchServer server = SignedIn("bench-player"))
            {
                GmCommandConsole.Execute("level 99");
                GmCommandConsole.Execute("teambuy");
                server.WaitFor(11115, 1);
                string gm = server.process.Transcript().Single(line => line.Contains(" id=10000 "));
                StringAssert.EndsWith("refused: not a GM account", gm);
            }
        }

        [Test]
        public void ClearingTheSavedTextsEmptiesThemAndSaysSo()
        {
            foreach (string key in GmCommandConsole.SavedTextKeys)
                PlayerPrefs.StoreString(key, "kept");
            GmCommandConsole.Execute("clearsaved");
            foreach (string key in GmCommandConsole.SavedTextKeys)
                Assert.AreEqual("", PlayerPrefs.GetString(key, "absent"), key);
            CollectionAssert.AreEqual(new[] { GmCommandConsole.ClearedNotice }, texts);
        }

        DeveloperConsole Console()
        {
            var console = bench.Child("console").AddComponentOfType<DeveloperConsole>();
            ScriptedInput.Frame();
            return console;
        }

        static string[] Entries(DeveloperConsole console) { return console.entries.Select(e => e.TextGetter()).ToArray(); }

        [Test]
        public void TheConsoleLogsEveryTextMessageUpToItsCapWhileEnabled()
        {
            DeveloperConsole console = Console();
            Assert.IsFalse(console.visible);
            Assert.AreEqual(DeveloperConsole.CommandPrefix, console.inputText);
            GameEventHub.RaiseTextMessageEvent(7, "private: hello", 0);
            CollectionAssert.AreEqual(new[] { "private: hello" }, Entries(console), "logged while hidden");
            for (int i = 0; i < DeveloperConsole.EntryCap + 5; ++i)
                GameEventHub.RaiseTextMessageEvent(1, "line " + i, 0);
            Assert.AreEqual(DeveloperConsole.EntryCap, console.entries.Count);
            Assert.AreEqual("line 5", console.entries[0].TextGetter(), "the oldest went first");
            console.enabled = false;
            GameEventHub.RaiseTextMessageEvent(1, "after", 0);
            Assert.AreNotEqual("after", console.entries.Last().TextGetter(), "a disabled console hears nothing");
        }

        [Test]
        public void ASubmittedLineIsLoggedAndRunsOnlyWithThePrefix()
        {
            DeveloperConsole console = Console();
            console.inputText = "hello there";
            console.Submit();
            console.inputText = DeveloperConsole.CommandPrefix + "nosuch";
            console.Submit();
            console.inputText = "";
            console.Submit();
            CollectionAssert.AreEqual(new[] { "hello there", "/nosuch", "T2" }, Entries(console));
            CollectionAssert.AreEqual(new[] { "T2" }, texts, "only the command's answer went through the hub");
            Assert.AreEqual("", console.inputText);
        }

        [Test]
        public void TheHotKeyTogglesTheConsoleExceptWhileTyping()
        {
            using (new BenchScreen(400, 400))
                HotKeyToggles(Console());
        }

        static void HotKeyToggles(DeveloperConsole console)
        {
            ScriptedInput.Stroke((int)KeyCode.F2);
            Assert.IsTrue(console.visible, "shown");
            ScriptedInput.Stroke((int)KeyCode.F2);
            Assert.IsFalse(console.visible, "hidden");
            ScriptedInput.Stroke((int)KeyCode.F2);
            // A click in the input field gives it the keyboard focus.
            float x = DeveloperConsole.Left + 20.0f, y = DeveloperConsole.Top + DeveloperConsole.ListHeight + DeveloperConsole.Gap + 10.0f;
            EngineGUI.Press(x, y);
            EngineGUI.Release(x, y);
            EngineGUI.Frame();
            Assert.IsTrue(console.typing, "the input has the focus");
            ScriptedInput.Stroke((int)KeyCode.F2);
            Assert.IsTrue(console.visible, "typing: the key does not hide the console");
        }

        [Test]
        public void TheToggleButtonFindsTheConsoleAndFlipsIt()
        {
            DeveloperConsole console = Console();
            var toggle = bench.Child("toggle").AddComponentOfType<ConsoleToggle>();
            Assert.AreSame(console, toggle.console);
            toggle.OnClick();
            Assert.IsTrue(console.visible);
            toggle.OnClick();
            Assert.IsFalse(console.visible);
        }

        [Test]
        public void TheDiagnosticsWriteIntoThePersistentDataFolder()
        {
            bench.Child("counted");
            MemoryReportPanel.WriteObjectReport();
            MemoryReportPanel.WriteTextureReport();
            string folder = Application.persistentDataPath;
            string[] objects = File.ReadAllLines(Path.Combine(folder, MemoryReportPanel.ObjectReportName));
            StringAssert.StartsWith("Managed memory (MiB): ", objects[0]);
            Assert.IsTrue(objects.Any(line => line.StartsWith("TarnuEngine.GameObject" + MemoryReportPanel.Separator, StringComparison.Ordinal)), "objects counted by type");
            Assert.IsTrue(File.Exists(Path.Combine(folder, MemoryReportPanel.TextureReportName)));
            Assert.AreEqual(Path.Combine(folder, FileDownloadProbe.FileName), FileDownloadProbe.TargetPath());
        }

        [Test]
        public void ThePlayersScriptsHaveTheDeveloperToolsOnlyInADevelopmentBuild()
        {
            bool development = Environment.GetEnvironmentVariable("TARNU_DEVELOPMENT_BUILD") == "ON";
            var scripts = typeof(GameEventHub).Assembly;
            foreach (string name in new[] { "GmCommandConsole", "DeveloperConsole", "ConsoleToggle", "FileDownloadProbe", "MemoryReportPanel" })
                Assert.AreEqual(development, scripts.GetType("GameScripts.Debugging." + name) != null, name + " in the game's scripts");
        }
    }
}
