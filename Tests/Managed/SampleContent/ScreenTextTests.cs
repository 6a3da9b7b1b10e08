using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text.RegularExpressions;
using GameScripts.Tables;
using NUnit.Framework;
using TableTool;

namespace SampleContentTests
{
    // The texts the sample's screens show by id: every script a prefab of the sample uses names its
    // texts in int constants called ...Text or ...TextId, and each of them must be a row of the text
    // table, or the screen shows an empty caption or says nothing where it should tell the player.
    [TestFixture]
    public class ScreenTextTests
    {
        static string Source { get { return Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"); } }

        // A component line of a content file: its class name at the start of an indented line,
        // alone or opening its fields.
        static readonly Regex ComponentLine = new Regex(@"^\s+([A-Z][A-Za-z0-9_]*)\s*(\{.*)?$");
        static readonly Regex TextConstantName = new Regex("Text(Id)?$");

        static HashSet<string> ComponentNames()
        {
            var names = new HashSet<string>();
            foreach (string file in Directory.GetFiles(Path.Combine(Source, "Data/Sample"), "*.content", SearchOption.AllDirectories))
                foreach (string line in File.ReadAllLines(file))
                {
                    Match match = ComponentLine.Match(line);
                    if (match.Success)
                        names.Add(match.Groups[1].Value);
                }
            return names;
        }

        // The text-id constants of the given script classes of the game's scripts, by "Class.Field".
        static Dictionary<string, int> TextConstants(HashSet<string> classNames)
        {
            var constants = new Dictionary<string, int>();
            foreach (Type type in typeof(ExlTableSet).Assembly.GetTypes().Where(t => classNames.Contains(t.Name)))
                foreach (FieldInfo field in type.GetFields(BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static | BindingFlags.DeclaredOnly))
                    if (field.IsLiteral && field.FieldType == typeof(int) && TextConstantName.IsMatch(field.Name))
                        constants[type.Name + "." + field.Name] = (int)field.GetRawConstantValue();
            return constants;
        }

        [Test]
        public void EveryTextASampleScreenNamesIsInTheTextTable()
        {
            HashSet<string> classes = ComponentNames();
            Assert.That(classes, Has.Member("CopySweepPanel").And.Member("QuestTracker").And.Member("DrawBoardPanel"));
            Dictionary<string, int> constants = TextConstants(classes);
            Assert.IsTrue(constants.ContainsKey("CopySweepPanel.IdleText"));
            ExlTable texts = TextTable.Read(Path.Combine(Source, "Data/Sample/Tables/message.txt"));
            texts.BuildIdIndex();
            var missing = constants.Where(c => c.Value != 0 && !texts.HasRow(c.Value))
                                   .Select(c => c.Key + " = " + c.Value).OrderBy(s => s, StringComparer.Ordinal).ToList();
            Assert.IsEmpty(missing, "texts missing from the text table: " + string.Join(", ", missing));
        }
    }
}
