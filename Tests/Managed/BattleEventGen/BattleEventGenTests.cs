// BattleEventGen as the build runs it: the game's battle event table, and one-event tables that
// break a rule of the table.
using System;
using System.Diagnostics;
using System.IO;
using NUnit.Framework;

namespace BattleEventGenTests
{
    [TestFixture]
    public class BattleEventGenTests
    {
        // The generator's exit status, its error text and the code it wrote, for a table's text.
        static int Run(string tableText, out string error, out string code)
        {
            string folder = Path.Combine(Path.GetTempPath(), "battleeventgen-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            try
            {
                string table = Path.Combine(folder, "table.txt");
                string output = Path.Combine(folder, "out.cs");
                File.WriteAllText(table, tableText);
                string exe = Path.Combine(Environment.GetEnvironmentVariable("TARNU_BINARY_DIR"), "Managed/GameScripts/BattleEventGen.exe");
                var start = new ProcessStartInfo("mono", "\"" + exe + "\" \"" + table + "\" \"" + output + "\"")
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

        [Test]
        public void TheGamesTableGeneratesEveryEvent()
        {
            string table = File.ReadAllText(Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"),
                "Managed/GameScripts/Net/BattleEvents/BattleEventTable.txt"));
            string error, code;
            Assert.AreEqual(0, Run(table, out error, out code), error);
            StringAssert.Contains("public partial struct UnSafeMove_kx : IRawStruct", code);
            StringAssert.Contains("public partial struct UnSafeMultiplePVEEnd_kx : IRawStruct", code);
        }

        [Test]
        public void AnEventIsWrittenInWireOrder()
        {
            string error, code;
            Assert.AreEqual(0, Run("1017 UnSafeLoadScene_kx 124 | sceneName:text120 step:int\n    load a battle map.\n", out error, out code), error);
            StringAssert.Contains("// Event 1017, 124 bytes: load a battle map.", code);
            StringAssert.Contains("public string sceneName;", code);
            StringAssert.Contains("sceneName = reader.Text(120);\n            step = reader.Int32();", code);
            StringAssert.Contains("writer.Text(sceneName, 120);\n            writer.Int32(step);", code);
        }

        [TestCase("1000 UnSafeMove_kx 40 | actorId:long speed:float point:vector position:vector target:vector", "fields take 48 bytes, not 40")]
        [TestCase("1000 UnSafeMove_kx 8 | actorId:double", "unknown field kind \"double\"")]
        [TestCase("1000 UnSafeMove_kx 8 | actorId", "a field is written <name>:<kind>")]
        [TestCase("1000 UnSafeMove_kx 8 actorId:long", "expected \"<event id> <struct> <bytes>")]
        [TestCase("1017 UnSafeLoadScene_kx 0 | sceneName:text", "a text field names its bytes")]
        [TestCase("1004 A_kx 8 | actorId:long\n1004 B_kx 8 | actorId:long", "event 1004 is listed twice")]
        [TestCase("    a description first\n1004 A_kx 8 | actorId:long", "a description before any event")]
        public void ABrokenTableIsRefusedWithItsLine(string table, string message)
        {
            string error, code;
            Assert.AreEqual(1, Run(table + "\n", out error, out code));
            StringAssert.Contains("table.txt:", error);
            StringAssert.Contains(message, error);
            Assert.IsNull(code);
        }
    }
}
