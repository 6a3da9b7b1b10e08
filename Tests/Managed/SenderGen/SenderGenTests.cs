// SenderGen as the build runs it: the game's sender table against the game's schema, and one-row
// tables that break a rule of the table.
using System;
using System.Diagnostics;
using System.IO;
using NUnit.Framework;

namespace SenderGenTests
{
    [TestFixture]
    public class SenderGenTests
    {
        static string Source(string path) { return Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), path); }
        static readonly string Schema = Source("Managed/GameScripts.FirstPass/Net/Schema/socket_struct.proto");

        // The generator's exit status, its error text and the code it wrote.
        static int Run(string table, out string error, out string code)
        {
            string folder = Path.Combine(Path.GetTempPath(), "sendergen-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            try
            {
                string output = Path.Combine(folder, "out.cs");
                string exe = Path.Combine(Environment.GetEnvironmentVariable("TARNU_BINARY_DIR"), "Managed/GameScripts/SenderGen.exe");
                var start = new ProcessStartInfo("mono", "\"" + exe + "\" \"" + table + "\" \"" + Schema + "\" \"" + output + "\"")
                {
                    UseShellExecute = false,
                    RedirectStandardError = true
                };
                using (Process process = Process.Start(start))
                {
                    error = process.StandardError.ReadToEnd();
                    process.WaitForExit();
                    code = File.Exists(output) ? File.ReadAllText(output) : null;
                    return process.ExitCode;
                }
            }
            finally
            {
                Directory.Delete(folder, true);
            }
        }

        static int RunRows(string rows, out string error, out string code)
        {
            string table = Path.GetTempFileName();
            try
            {
                File.WriteAllText(table, "map 37 48 11301\n" + rows + "\n");
                return Run(table, out error, out code);
            }
            finally
            {
                File.Delete(table);
            }
        }

        [Test]
        public void TheGamesTableGeneratesEverySender()
        {
            string error, code;
            Assert.AreEqual(0, Run(Source("Managed/GameScripts/Net/Senders/MsgSenderTable.txt"), out error, out code), error);
            StringAssert.Contains("public static bool Send37(int a1)", code);
            StringAssert.Contains("return Client.Send(ClientMsgIds.Req11301, new SocketStruct027 { Field1 = a1 });", code);
            StringAssert.Contains("return Client.SendEmpty(ClientMsgIds.Req11503);", code);
        }

        [TestCase("Send37 37 SocketStruct027 (long) a1", "argument 1 is no int", TestName = "AnArgumentOfAnotherType")]
        [TestCase("Send38 38 SocketStruct027 (int) a1", "SocketStruct027 is not the request contract of 11302", TestName = "AContractOfAnotherRequest")]
        [TestCase("Send37 37 SocketStruct027 (int) a1 a1", "has 1 fields, the row 2 sources", TestName = "OneSourceTooMany")]
        [TestCase("Send37 37 SocketStruct027 (int) \"\"", "'\"\"' does not fit the field", TestName = "AConstantOfAnotherType")]
        [TestCase("Send37 37 SocketStruct999 (int) a1", "the schema has no message SocketStruct999", TestName = "AnUnknownContract")]
        [TestCase("Send37 37 empty () a1", "an empty request has no sources", TestName = "ASourceForAnEmptyBody")]
        [TestCase("SendMove 37 raw:UnSafeMove_kx (long) actorId=a1", "battle events travel under request 11101", TestName = "AnEventUnderAnotherId")]
        [TestCase("Send37 37 SocketStruct027", "expected '<method> <number> <body> (<argument types>) <sources>'", TestName = "ARowWithoutArgumentTypes")]
        public void ARowThatBreaksARuleIsRefusedWithItsLine(string row, string refusal)
        {
            string error, code;
            Assert.AreEqual(1, RunRows(row, out error, out code));
            StringAssert.Contains(":2: ", error);
            StringAssert.Contains(refusal, error);
        }
    }
}
