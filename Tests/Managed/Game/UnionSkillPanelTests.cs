// The union skill panel: cells and effect texts for the union's skills the player has an entry for
// (levels, level texts, the learn or upgrade caption and the next level's cost, the effect values with their percent kinds),
// the two-column layout, the upgrade event's rebuild and confirmation, the upgrade request 10202 on
// the test server, and the percent kinds and effect values in plain tables.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Slots;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Unions;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class UnionSkillPanelTests
    {
        static string Raw(int id) { return UnionPanelWidgets.Raw(id); }

        // Skills 501-504 with descriptions "E501 {0}" ...; 501 is a percent kind, 502 not, 504 has no
        // effect row; level 1 costs 10, level 2 20; level 3's text is "third", and no level follows it.
        static void Tables()
        {
            UnionTables tables = UnionTables.Instance;
            tables.skillTable = RewardWidgets.Table(new[] { "id", UnionTables.NameColumn, UnionTables.DescriptionColumn, UnionTables.IconColumn },
                new[] { 501, 502, 503, 504 }.Select(id => new object[] { id, "S" + id, "E" + id + " {0}", "sword" }).ToArray());
            tables.skillEffectTable = RewardWidgets.Table(new[] { "id", UnionTables.KindColumn, UnionTables.BaseColumn, UnionTables.PerLevelColumn },
                new object[] { 501, 1500, 200, 50 }, new object[] { 502, 500, 200, 50 }, new object[] { 503, 500, 200, 50 });
            tables.skillLevelTable = RewardWidgets.Table(new[] { "id", UnionTables.TextColumn, UnionTables.CostColumn },
                new object[] { 1, "first", 10 }, new object[] { 2, "second", 20 }, new object[] { 3, "third", 40 });
        }

        static void Entry(int id, int level)
        {
            var entry = new SlotEntry();
            entry.SetRow(new ExlRow_kx(new object[] { id }));
            entry.serverValue = level;
            UnionBench.Hub.slotLayout.listC.Add(entry);
        }

        static string Cell(UnionSkillCell cell)
        {
            return string.Join(",", new[] { cell.skillId.ToString(), cell.nameLabel.GetText(), cell.levelLabel.GetText(), cell.levelTextLabel.GetText(),
                                            cell.actionCaption.textWidget.GetText(), cell.costLabel.GetText() });
        }

        static string[] EffectTexts(UnionSkillPanel panel)
        {
            return panel.effectList.ComponentsInChildren<UITextWidget>(false).Select(t => t.GetText()).ToArray();
        }

        [Test]
        public void SkillsWithAnEntryGetACellAndAnEffectTextAndAnUpgradeRebuildsThem()
        {
            // The slot table's columns resolve against the sample tables.
            Singleton<ResourceModeConfig>.instance.resourceMode = GameScripts.Config.AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                Tables();
                UnionPanelWidgets.OneArgument(UnionSkillCell.LevelTextFormat, UnionSkillCell.CostText);
                UnionBench.LoadThree();
                UnionBench.Union.Apply10427(new List<int> { 504, 503, 502, 501, 505 });
                Entry(501, 3);
                Entry(502, 3);
                Entry(504, 0);
                UnionSkillPanel panel = UnionPanelWidgets.Skills(union.bench);
                Assert.AreEqual(Raw(3280), panel.captionLabel.GetText());

                UnionSkillCell[] cells = UnionScreens.Rows<UnionSkillCell>(panel.skillGrid);
                CollectionAssert.AreEqual(new[]
                {
                    "501,S501," + Raw(4027) + " 3,T3281|third," + Raw(1501) + "," + Raw(UnionSkillCell.HighestLevelText),
                    "502,S502," + Raw(4027) + " 3,T3281|third," + Raw(1501) + "," + Raw(UnionSkillCell.HighestLevelText),
                    "504,S504," + Raw(4027) + " 0,," + Raw(1108) + ",T3288|10",
                }, cells.Select(Cell).ToArray(), "503 and 505 have no entry; the ids come sorted");
                Assert.AreEqual(new[] { new Vector3(55, -15, -20), new Vector3(331, -15, -20), new Vector3(55, -155, -20) },
                                cells.Select(c => c.GameObjectGetter().transform.LocalPositionGetter()).ToArray(), "no gap for the skipped skill");
                CollectionAssert.AreEqual(new[] { "E501 3", "E502 300", "E504 0" }, EffectTexts(panel), "300 / 100 for the percent kind; 0 without an effect row");
                Assert.AreEqual(new[] { new Vector3(0, 150, -20), new Vector3(0, 91, -20), new Vector3(0, 32, -20) },
                                panel.effectList.ComponentsInChildren<UITextWidget>(false).Select(t => t.GameObjectGetter().transform.LocalPositionGetter()).ToArray());

                UnionBench.Hub.slotLayout.listC[2].serverValue = 1;
                GameEventHub.RaiseSignal130(504);
                ScriptedInputFrame();
                cells = UnionScreens.Rows<UnionSkillCell>(panel.skillGrid);
                Assert.AreEqual(3, cells.Length, "rebuilt, not added to");
                CollectionAssert.AreEqual(new[] { "E501 3", "E502 300", "E504 0" }, EffectTexts(panel), "504 has no effect row at any level");
                Assert.AreEqual(Raw(1501), cells[2].actionCaption.textWidget.GetText());
                Assert.AreEqual("T3288|20", cells[2].costLabel.GetText(), "the next level's cost follows the upgrade");
                Assert.AreEqual(new[] { 0, 0, 1 }, cells.Select(c => c.effectAnchor.ComponentsInChildren<RisingTextPopup>(true).Length).ToArray(),
                                "the confirmation plays on the upgraded skill's cell");
                Assert.AreEqual(Raw(312), cells[2].effectAnchor.ComponentsInChildren<RisingTextPopup>(true)[0].GetComponent<UITextWidget>().GetText());

                cells[1].OnTap();
                Assert.AreEqual(new[] { "502,,,," }, UnionBench.SentBeforeFence(server, 10202).Select(UnionBench.Fields).ToArray());
            }
        }

        static void ScriptedInputFrame() { UIKitTestSupport.ScriptedInput.Frame(); }

        [Test]
        public void PercentKindsAndEffectValuesByTable()
        {
            var percent = new Dictionary<int, bool> { { -1, true }, { 0, true }, { 9, true }, { 10, false }, { 500, false }, { 999, false }, { 1000, true },
                                                     { 1500, true }, { 1999, true }, { 2000, false }, { 2999, false }, { 3000, true } };
            foreach (KeyValuePair<int, bool> c in percent)
                Assert.AreEqual(c.Value, UnionSkillPanel.IsPercentKind(c.Key), "kind " + c.Key);

            var values = new[] { new { kind = 1500, level = 3, shown = 3 }, new { kind = 500, level = 3, shown = 300 }, new { kind = 500, level = 0, shown = 0 },
                                 new { kind = 500, level = 1, shown = 200 }, new { kind = 1500, level = 1, shown = 2 } };
            foreach (var c in values)
                Assert.AreEqual(c.shown, UnionSkillValues.Shown(c.kind, c.level, 200, 50), "kind " + c.kind + " level " + c.level);
            Assert.AreEqual(new Vector3(55, -435, -20), UnionSkillPanel.CellPosition(6), "the seventh cell");
        }

        [Test]
        public void TheSampleSkillTablesLoadByAssetName()
        {
            using (new UnionBench())
            {
                UnionTables tables = UnionTables.Instance;
                tables.skillTable = tables.skillEffectTable = tables.skillLevelTable = null;
                Assert.AreEqual("Vigour", UnionTables.TextCell(tables.Skills, 101, UnionTables.NameColumn));
                Assert.AreEqual("Gold +{0}", UnionTables.TextCell(tables.Skills, 102, UnionTables.DescriptionColumn));
                Assert.AreEqual(1500, UnionTables.IntCell(tables.SkillEffects, tables.SkillEffects.GetRow(101), UnionTables.KindColumn));
                Assert.AreEqual("Master", UnionTables.TextCell(tables.SkillLevels, 3, UnionTables.TextColumn));
                Assert.AreEqual("", UnionTables.TextCell(tables.SkillLevels, 4, UnionTables.TextColumn), "no row");
            }
        }
    }
}
