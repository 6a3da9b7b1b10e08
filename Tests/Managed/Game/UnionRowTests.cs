// The union lists' shared pieces: the time since a member was last seen, the member row's colours
// by colour code and its contribution, and the notice editor's empty, too long and sent notices.
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Unions;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionRowTests
    {
        [TestCase(59, "T3250|1")]
        [TestCase(60, "T3250|1")]
        [TestCase(3599, "T3250|59")]
        [TestCase(3600, "T3251|1")]
        [TestCase(604799, "T3252|6")]
        [TestCase(604800, "T3249|{0}")]
        [TestCase(-5, "T3250|1")]
        public void TheElapsedTimeReadsInItsLargestWholeUnit(long seconds, string shown)
        {
            using (new UnionBench())
                Assert.AreEqual(shown, UnionTexts.FormatElapsed(seconds));
        }

        // The sample tables by their asset names: level 9's cells, the seats where the union model
        // reads them, and the settings texts parsed by position.
        [Test]
        public void TheSampleUnionTablesLoadByName()
        {
            using (new UnionBench())
            {
                var tables = new UnionTables();
                ExlRow_kx level9 = tables.LevelRow(9);
                Assert.AreEqual(new[] { 9000, 55, 1, 1 }, new[] { UnionTables.ExperienceColumn, UnionTables.CapacityColumn, UnionTables.FeatureAColumn, UnionTables.FeatureBColumn }
                    .Select(c => tables.LevelInt(level9, c)).ToArray());
                var model = new GameScripts.Net.UnionModel();
                tables.AttachTo(model);
                model.Apply11403(new socket_struct.SocketStruct120 { Field1 = 900, Field6 = 9 });
                Assert.AreEqual(new[] { 5, 2 }, new[] { model.positionOneCapacity, model.otherPositionCapacity });
                Assert.AreEqual(new[] { 1, 1, 0, 0 }, new[] { 3, 2, 1, 4 }.Select(p => tables.Permission(4, p)).ToArray());
                Assert.AreEqual(0, tables.Permission(9, 3), "no such row");
            }
        }

        [TestCase(-1, "grey", "grey")]
        [TestCase(2, "gold", "green")]
        [TestCase(3, "orange", "green")]
        public void AMemberRowTakesTheColoursOfItsCode(int code, string main, string state)
        {
            using (var union = new UnionBench())
            {
                var row = union.Open<UnionMemberListRow>("member row");
                row.Setup(5, "Mira", "28", "P", "6", "999999", "on", null, code);
                var colours = new System.Collections.Generic.Dictionary<string, Color>
                    { { "grey", UnionRowLook.Grey }, { "gold", UnionRowLook.Gold }, { "orange", UnionRowLook.Orange }, { "green", UnionRowLook.Green } };
                UIWidget[] mains = { row.nameLabel, row.levelLabel, row.positionLabel, row.secondValueLabel, row.contributionLabel.label };
                Assert.IsTrue(mains.All(w => w.GetColor().Equals(colours[main])), main);
                Assert.AreEqual(colours[state], row.stateLabel.GetColor());
                Assert.AreEqual("999999", row.contributionLabel.label.GetText(), "999,999 in full");
                row.Setup(5, "Mira", "28", "P", "6", "1000000", "on", null, code);
                Assert.AreEqual("T5208|100", row.contributionLabel.label.GetText(), "1,000,000 in units of ten thousand");
            }
        }

        [Test]
        public void TheNoticeEditorSendsNothingEmptyRefusesTooLongAndCountsWithoutLineBreaks()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionMainPanel>("union view");

                panel.OpenNoticeEditor();
                ScriptedInput.Frame();
                UnionNoticeEditor editor = panel.ComponentsInChildren<UnionNoticeEditor>(true).Single();
                Assert.AreEqual(FixtureTexts.Format(3216) + "0/128", editor.counterLabel.GetText());
                editor.noticeLabel.SetText("a\nb\rc");
                editor.RefreshCounter();
                Assert.AreEqual(FixtureTexts.Format(3216) + "3/128", editor.counterLabel.GetText());

                editor.noticeLabel.SetText(new string('x', 129));
                editor.Submit();
                ScriptedInput.Frame();
                Assert.IsTrue(editor != null, "a 129-character notice is refused and the editor stays");
                Assert.AreEqual(FixtureTexts.Format(3216) + "129/128", editor.counterLabel.GetText());
                editor.noticeLabel.SetText(new string('x', 128));
                editor.Submit();
                ScriptedInput.Frame();
                Assert.IsTrue(editor == null, "128 characters are sent");

                panel.OpenNoticeEditor();
                ScriptedInput.Frame();
                editor = panel.ComponentsInChildren<UnionNoticeEditor>(true).Single();
                editor.noticeLabel.SetText("");
                editor.Submit();
                ScriptedInput.Frame();
                Assert.IsTrue(editor == null, "an empty notice closes the editor");
                CollectionAssert.AreEqual(new[] { new string('x', 128) }, UnionBench.SentBeforeFence(server, 11407).Select(r => r.Field(4)).ToArray());
            }
        }
    }
}
