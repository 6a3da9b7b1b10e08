using System;
using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineMathTests
{
    [TestFixture]
    public class ScriptTextTests
    {
        [TestCase(null, "null")]
        [TestCase("say \"hi\"\\", "\"say \\\"hi\\\"\\\\\"")]
        [TestCase("a\nb\rc", "\"a\\nb\\rc\"")]
        [TestCase(12, "12")]
        [TestCase((short)-3, "-3")]
        [TestCase(1.5f, "1.5")]
        [TestCase(0.25, "0.25")]
        [TestCase('x', "\"x\"")]
        [TestCase('"', "'\\\"'")]
        [TestCase(true, "\"True\"")]
        public void ValuesForExternalCalls(object value, string expected)
        {
            Assert.AreEqual(expected, Application.ObjectToScriptText(value));
        }

        [Test]
        public void ListsAndInvocations()
        {
            Assert.AreEqual("new Array(1, \"a\", new Array())", Application.ObjectToScriptText(new object[] { 1, "a", new int[0] }));
            Assert.AreEqual("f(1, \"b\");", Application.BuildInvocationText("f", new object[] { 1, "b" }));
            Assert.AreEqual("g();", Application.BuildInvocationText("g", new object[0]));
        }
    }

    [TestFixture]
    public class StackTraceTextTests
    {
        class Outer : Exception
        {
            public Outer(string message, Exception inner) : base(message, inner) {}
        }

        static Exception Thrown(Func<Exception> make)
        {
            try { throw make(); }
            catch (Exception e) { return e; }
        }

        [TearDown]
        public void ResetFolder() { StackTraceUtility.SetProjectFolder(""); }

        [Test]
        public void InnermostMessageAndRethrowLine()
        {
            Exception inner = Thrown(() => new InvalidOperationException("inner text"));
            Exception outer = Thrown(() => new Outer("   ", inner));
            string message, trace;
            StackTraceUtility.ExtractStringFromExceptionInternal(outer, out message, out trace);
            Assert.AreEqual("InvalidOperationException: inner text", message);
            int rethrow = trace.IndexOf("Rethrow as Outer\n");
            Assert.Greater(rethrow, 0);
            Assert.Greater(trace.IndexOf("Thrown", rethrow), rethrow);
            Assert.IsTrue(StackTraceUtility.ExceptionText(inner).StartsWith("InvalidOperationException: inner text\n"));
        }

        [Test]
        public void RefusesNullAndNonExceptions()
        {
            string message, trace;
            Assert.Throws<ArgumentException>(() => StackTraceUtility.ExtractStringFromExceptionInternal(null, out message, out trace));
            Assert.Throws<ArgumentException>(() => StackTraceUtility.ExtractStringFromExceptionInternal("text", out message, out trace));
            Assert.Throws<InvalidCastException>(() => StackTraceUtility.IsEngineFrameText(3));
        }

        [Test]
        public void FramesNameTypeMethodAndParameters()
        {
            string frames = StackTraceUtility.ExtractStackTrace();
            Assert.IsTrue(frames.StartsWith("TarnuEngineMathTests.StackTraceTextTests:FramesNameTypeMethodAndParameters()"), frames);
            Assert.IsTrue(frames.EndsWith("\n"));
        }

        // Input line, strip flag, project folder, expected output.
        [TestCase("at Game.Player.Move (Single dt) [0x00012] in /proj/Assets/Player.cs:42 ", false, "/proj/",
                  "Game.Player.Move (Single dt) (at Assets/Player.cs:42)\n")]
        [TestCase("at Game.Player.Move () [0x0] in C:\\proj\\Assets\\P.cs:7", false, "/other/", "Game.Player.Move () (at C:/proj/Assets/P.cs:7)\n")]
        [TestCase("Game.A:B()\n--- End of stack trace\n\nGame.C:D()", false, "/x/", "Game.A:B()\nGame.C:D()\n")]
        [TestCase("Game.A:B()\nTarnuEngine.SetupCoroutine:InvokeMember()\nGame.C:D()", true, "/x/", "Game.A:B()\n")]
        [TestCase("Game.A:B()\nTarnuEngine.SetupCoroutine:InvokeMember()\nGame.C:D()", false, "/x/",
                  "Game.A:B()\nTarnuEngine.SetupCoroutine:InvokeMember()\nGame.C:D()\n")]
        [TestCase("TarnuEngine.Debug:Internal_Log(Int32)\nTarnuEngine.Debug:LogMessage(Object) (at /x/D.cs:3)\nGame.A:B() (at /x/G.cs:9)", true, "/x/",
                  "TarnuEngine.Debug:LogMessage(Object)\nGame.A:B() (at G.cs:9)\n")]
        [TestCase("(wrapper managed-to-native) Game.A:B()\nGame.C:D()", false, "/x/", "Game.C:D()\n")]
        public void Postprocessing(string text, bool strip, string folder, string expected)
        {
            StackTraceUtility.SetProjectFolder(folder);
            Assert.AreEqual(expected, StackTraceUtility.PostprocessStacktrace(text, strip));
        }

        [Test]
        public void PostprocessingNullGivesEmpty() { Assert.AreEqual("", StackTraceUtility.PostprocessStacktrace(null, true)); }
    }
}
