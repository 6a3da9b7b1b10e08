using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text.RegularExpressions;
using GameScripts.Tables;
using NUnit.Framework;
using TableTool;

namespace SampleContentTests
{
    // The sample's text tables as the table tool reads them, and the references between them.
    [TestFixture]
    public class TableReferenceTests
    {
        static string Source { get { return Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"); } }
        static string TableFolder { get { return Path.Combine(Source, "Data/Sample/Tables"); } }
        static string ReferenceList { get { return Path.Combine(Source, "Data/Sample/TableReferences.txt"); } }

        static Dictionary<string, ExlTable> SampleTables()
        {
            return Directory.GetFiles(TableFolder, "*.txt").ToDictionary(Path.GetFileNameWithoutExtension, TextTable.Read);
        }

        [Test]
        public void EveryDeclaredReferenceNamesAnExistingRow()
        {
            List<TableReference> references = TableReference.ReadAll(ReferenceList);
            Assert.That(references.Count, Is.GreaterThan(0));
            List<string> faults = TableReference.Check(references, SampleTables());
            Assert.IsEmpty(faults, string.Join("\n", faults));
        }

        // Every table the game loads: the slots up to the last loaded one and the tables its scripts
        // name by asset, each with its text table and listed among the sample's resources.
        [Test]
        public void EveryTableTheGameLoadsIsInTheSample()
        {
            var names = new HashSet<string>(ExlTableSet.AssetNames.Skip(1).Take(ExlTableSet.LastLoadedSlot));
            var literal = new Regex("\"(tables/[a-z0-9_]+)\"");
            foreach (string file in Directory.GetFiles(Path.Combine(Source, "Managed/GameScripts"), "*.cs", SearchOption.AllDirectories))
                foreach (Match match in literal.Matches(File.ReadAllText(file)))
                    names.Add(match.Groups[1].Value);
            string resources = File.ReadAllText(Path.Combine(Source, "Data/Sample/mainData.content"));
            var missing = names.Where(n => !File.Exists(Path.Combine(TableFolder, n.Substring("tables/".Length) + ".txt"))
                                           || !resources.Contains("\"" + n + "\"")).OrderBy(n => n).ToList();
            Assert.That(names.Count, Is.GreaterThan(ExlTableSet.LastLoadedSlot));
            Assert.IsEmpty(missing, "without a sample table or resource: " + string.Join(", ", missing));
        }

        // The copy map's nodes load each copy's picture by icon name: every copy has one, and it is
        // among the sample's resources, so that no node shows a blank square.
        [Test]
        public void EveryCopyPictureIsAResourceOfTheSample()
        {
            ExlTable copies = TextTable.Read(Path.Combine(TableFolder, "table031.txt"));
            int column;
            Assert.IsTrue(copies.TryGetColumnIndex(GameScripts.GameData.Copies.CopyTable.PortraitColumn, out column));
            string resources = File.ReadAllText(Path.Combine(Source, "Data/Sample/mainData.content"));
            var missing = new List<string>();
            for (int i = 0; i < copies.RowCount; i++)
            {
                var name = copies.GetCellAt(i, column) as string;
                if (string.IsNullOrEmpty(name) || !resources.Contains("\"" + GameScripts.Widgets.TextureMaterialCache.FolderPrefix + name + "\""))
                    missing.Add(copies.GetCellAt(i, 0) + " (" + name + ")");
            }
            Assert.That(copies.RowCount, Is.GreaterThan(0));
            Assert.IsEmpty(missing, "copies without a picture: " + string.Join(", ", missing));
        }

        static ExlTable Table(string[] names, params object[][] rows)
        {
            var columns = new Dictionary<string, int>();
            for (int i = 0; i < names.Length; i++)
                columns[names[i]] = i;
            return new ExlTable(rows.Select(r => new ExlRow_kx(r)).ToArray(), columns);
        }

        // The walk itself on small tables: lists, none values, conditions, text targets and faults.
        [Test]
        public void TheWalkReportsEachCellThatNamesNoRow()
        {
            var tables = new Dictionary<string, ExlTable>
            {
                { "items", Table(new[] { "id", "name" }, new object[] { 1, "Sword" }, new object[] { 2, "Ruby" }) },
                { "quests", Table(new[] { "id", "kind", "target", "list", "reward" },
                                  new object[] { 10, 3, 1, "1;2", "Sword" },
                                  new object[] { 11, 3, 7, "2;9", "Axe" },
                                  new object[] { 12, 5, 7, "", "Ruby" },
                                  new object[] { 13, 3, -1, null, null }) },
            };
            string[] declarations =
            {
                "quests.target -> items none -1 when kind = 3",
                "quests.list -> items list ;",
                "quests.reward -> items.name",
                "quests.missing -> items",
                "quests.target -> nowhere",
            };
            List<string> faults = TableReference.Check(declarations.Select((d, i) => TableReference.Parse(d, i + 1)), tables);
            CollectionAssert.AreEqual(new[]
            {
                "line 1 (quests.target -> items): row 11 names '7', which is no row of items",
                "line 2 (quests.list -> items): row 11 names '9', which is no row of items",
                "line 3 (quests.reward -> items.name): row 11 names 'Axe', which is no row of items",
                "line 4 (quests.missing -> items): a column named here is not in its table",
                "line 5 (quests.target -> nowhere): no table nowhere",
            }, faults);
        }

        [TestCase("quests.target items", TestName = "NoArrow")]
        [TestCase("quests -> items", TestName = "NoColumn")]
        [TestCase("quests.target -> items sometimes", TestName = "UnknownWord")]
        [TestCase("quests.target -> items when kind 3", TestName = "WhenWithoutEquals")]
        public void AMalformedDeclarationIsRefusedWithItsLine(string declaration)
        {
            var e = Assert.Throws<FormatException>(() => TableReference.Parse(declaration, 4));
            StringAssert.StartsWith("line 4: ", e.Message);
        }
    }
}
