using System.Linq;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Items;
using NUnit.Framework;

namespace GameDataTests
{
    // The attribute records, the enhancement and socket state and the growth state over the sample rows.
    [TestFixture]
    public class ItemPartTests
    {
        [Test]
        public void AttributeRecordsFollowTheirLevelFormulas()
        {
            using (new SampleItemTables())
            {
                var equip = new EquipAttrRecord(1001);
                equip.ApplyLevel(3);
                Assert.AreEqual(new[] { 86, 400 }, equip.GetAttrs().Select(a => a.value).ToArray(), "50 + 3 x 12; 250 + 3 x 50");
                var growth = new GrowthRecord();
                Assert.IsTrue(growth.Load(3001));
                growth.ApplyLevel(3);
                Assert.AreEqual(74, growth.GetAttrs()[0].value, "50 + (3 - 1) x 12");
                Assert.AreEqual(100, growth.GetGrowthBase());
                Assert.AreEqual("3001", growth.GetIdText());
                Assert.AreEqual(86, EquipAttrRecord.LevelValue(50, 12, 3));
                Assert.AreEqual(74, GrowthRecord.LevelValue(50, 12, 3));
            }
        }

        [Test]
        public void APercentageTypeShowsHundredthsAndAMissingTypeLeavesItsSlotEmpty()
        {
            using (new SampleItemTables())
            {
                var equip = new EquipAttrRecord(1001);
                equip.ApplyLevel(0);
                Assert.AreEqual("Attack +50", equip.GetAttrs()[0].GetText());
                Assert.AreEqual("Critical rate +2%", equip.GetAttrs()[1].GetText(), "250 is shown as 2");
                Assert.AreEqual("Critical rate +250", equip.GetAttrs()[1].GetPlainText());
                Assert.AreEqual(2, equip.GetAttrs().Count, "slot 3's type is -1");

                var helm = new EquipAttrRecord(1002);
                CollectionAssert.AreEqual(new[] { 1, 2 }, helm.GetAttrs().Select(a => a.slot).ToArray(), "slot 1 empty, the later slots keep their numbers");
                var absentGroup = new AttachmentRecord(4100);
                Assert.AreEqual(0, absentGroup.twoPieceAttrs.Count + absentGroup.fourPieceAttrs.Count + absentGroup.sixPieceAttrs.Count);
                Assert.AreEqual("", absentGroup.GetGroupName());
                var set = new AttachmentRecord(4001);
                set.ApplyLevel(1);
                Assert.AreEqual("Dragon Set", set.GetGroupName());
                Assert.AreEqual("Attack +10Defence +20Hit rate +500", set.GetText(), "2, 4 and 6 pieces in that order, plain format");
            }
        }

        // extra text, level, sockets as "kind,open,gem" (after SetFromText), well formed
        public static readonly object[] ParseCases =
        {
            new object[] { "", 0, "0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1", true },
            new object[] { "gems1,1,5;2,1,-1;3,2,7;4,0,-1;5,0,-1;6,0,-1", 0, "1,1,5 2,1,-1 3,0,7 4,0,-1 5,0,-1 6,0,-1", true },
            new object[] { "lvl2#gems1,1,5;2,1,-1;3,1,-1;4,0,-1;5,0,-1", 2, "0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1", true },
            new object[] { "lvl2##lvl7#lvl", 7, "0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1", true },
            new object[] { "lvl4#gems1,1,5;2,1;3,0,-1;4,0,-1;5,0,-1;6,0,-1", 4, "0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1", false },
            new object[] { "lvl4#gems1,1,x;2,1,1;3,0,-1;4,0,-1;5,0,-1;6,0,-1", 4, "0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1", false },
            new object[] { "lvlnine", 0, "0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1 0,0,-1", false },
        };

        [TestCaseSource("ParseCases")]
        public void EnhanceStateParsesLevelsAndSixSockets(string text, int level, string sockets, bool wellFormed)
        {
            var state = new EnhanceState();
            Assert.AreEqual(wellFormed, state.SetFromText(text));
            Assert.AreEqual(level, state.level);
            Assert.AreEqual(sockets, string.Join(" ", state.sockets.Select(s => s.socketKind + "," + (s.isOpen ? 1 : 0) + "," + s.gemId)));
        }

        [Test]
        public void EnhancementNeedsPlayerLevelsAndCostsByTheFactor()
        {
            using (var tables = new SampleItemTables(playerLevel: 1))
            {
                var state = new EnhanceState();
                Assert.IsTrue(state.CanEnhance(), "level 0 < 2 x 1 - 1");
                state.level = 1;
                Assert.IsFalse(state.CanEnhance());
                SampleItemTables.Player.Field3 = 3;
                Assert.IsTrue(state.CanEnhance());

                Singleton<ClientConfig>.instance.factors[1] = 2.75f;
                Assert.AreEqual(400, state.NextCost(1), "row 2 costs 200, factor 2");
                Assert.AreEqual(0, state.NextCost(-1));
                Assert.AreEqual(0, state.NextCost(ClientConfig.FactorCount));
                state.level = 5;
                Assert.AreEqual(0, state.NextCost(1), "no row above the highest level");
                Assert.AreEqual("", new EnhanceState().GetLevelText());
                Assert.AreEqual("+5", state.GetLevelText());
                Assert.AreEqual(5, state.Clone().level);
                Assert.IsEmpty(tables.logged);
            }
        }

        [Test]
        public void GrowthStateDoublesItsNeedAndShowsTheTopLevelsNeed()
        {
            using (new SampleItemTables())
            {
                ClientItem orb = SampleItemTables.Item(3001, extraText: "gexp40#glev4#gvc_1#gvb_2#gve_3#glev12");
                GrowthState growth = orb.growthState;
                Assert.AreEqual(12, growth.level, "the later key wins");
                Assert.AreEqual(new object[] { 40L, 1, 2, 3 }, new object[] { growth.current, growth.valueC, growth.valueB, growth.valueE });
                growth.level = 4;
                Assert.AreEqual(800, growth.NeededFor(100));
                growth.level = 0;
                Assert.AreEqual(100, growth.NeededFor(100));
                growth.level = 9;
                Assert.AreEqual("Growth 40/25600", growth.GetProgressText());
                growth.level = 12;
                Assert.AreEqual("Growth 204800/0", growth.GetProgressText(), "from level 10 on: the need and 0");
                Assert.AreEqual("Level 12", growth.GetLevelText());
                Assert.AreEqual("", new GrowthState().GetProgressText(), "no owner");
                growth.Fill(5, 6, 7, 8, 9, 10, true);
                Assert.IsTrue(growth.hasServerData && growth.serverFlag);
                Assert.AreEqual(8, growth.level);
            }
        }
    }
}
