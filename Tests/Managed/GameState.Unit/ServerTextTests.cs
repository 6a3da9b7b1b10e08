// Server text notices on plain mono, over message and code-text tables built here.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class ServerTextTests
    {
        static GameEventHub Hub { get { return HubScope.Hub; } }

        static List<string> Record()
        {
            var shown = new List<string>();
            Hub.NoticeFallback += (code, text, kind) => shown.Add(code + "|" + text + "|" + kind);
            Hub.Signal196 += () => shown.Add("196");
            return shown;
        }

        public static readonly object[] ServerTexts =
        {
            // lead, arguments, shown text
            new object[] { "", new string[0], "{0} met {1}" },
            new object[] { "Ann", new string[0], "Ann" }, // too few arguments: the arguments themselves
            new object[] { "Ann", new[] { "Bo" }, "Ann met Bo" },
            new object[] { null, new[] { "Cy", "Di" }, "Cy met Di" },
            new object[] { null, new[] { "Cy" }, "Cy" },
        };

        [TestCaseSource("ServerTexts")]
        public void ServerTextsAreFilledWithTheLeadAndTheArguments(string lead, string[] args, string expected)
        {
            using (new TableSetScope())
            using (new HubScope())
            {
                TableSetScope.Set.messageTable = TableFixtures.Indexed(new[] { "id", "text" }, new object[] { 10005, "{0} met {1}" });
                ExlColumnIndexes.ResolveAll();
                var shown = Record();
                GameEventHub.ShowServerText(lead, 5, new List<string>(args));
                CollectionAssert.AreEqual(new[] { "0|" + expected + "|1" }, shown);
            }
        }

        [Test]
        public void AMissingServerTextShowsTheArguments()
        {
            using (new TableSetScope())
            using (new HubScope())
            {
                TableSetScope.Set.messageTable = TableFixtures.Indexed(new[] { "id", "text" }, new object[] { 10005, "{0}" });
                ExlColumnIndexes.ResolveAll();
                var shown = Record();
                GameEventHub.ShowServerText("Ann", 6, new List<string> { "Bo" });
                GameEventHub.ShowServerText("", 6, new List<string>());
                CollectionAssert.AreEqual(new[] { "0|Ann Bo|1", "0||1" }, shown);
            }
        }

        [Test]
        public void CodeTextsPickTheFirstRowOfTheCode()
        {
            using (new TableSetScope())
            using (new HubScope())
            {
                TableSetScope.Set.codeTextTable = TableFixtures.Indexed(new[] { "id", "code", "primary", "secondary" },
                    new object[] { 1, "501", "first on", "first off" }, new object[] { 2, "501", "second on", "second off" }, new object[] { 3, 7, "seven", "" });
                ExlColumnIndexes.ResolveAll();
                var shown = Record();
                GameEventHub.ShowCodeText(501, 1);
                GameEventHub.ShowCodeText(501, 0);
                GameEventHub.ShowCodeText(7, 2);
                GameEventHub.ShowCodeText(99, 1);
                CollectionAssert.AreEqual(new[] { "0|first on|1", "196", "0|first off|1", "196", "0|seven|1", "196" }, shown);
            }
        }
    }
}
