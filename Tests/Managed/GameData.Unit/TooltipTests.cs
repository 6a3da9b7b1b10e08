using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class TooltipTests
    {
        const string White = "1,1,1,1";
        const string Attr = "1,0.392,0,1";

        static string Line(string rgba, int size, string text, string flags = "0000")
        {
            return "<line size=\"" + size + "\" rgba=\"" + rgba + "\" separator=\"" + flags[0] + "\" item=\"" + flags[1]
                + "\" template=\"" + flags[2] + "\" side=\"" + flags[3] + "\">" + text + "</line>\n";
        }

        static int Now { get { return (int)(GameEventHub.GetServerTimeMs() / 1000); } }

        [Test]
        public void EquipmentWithTwoGems()
        {
            using (new SampleItemTables(playerLevel: 1, playerClass: 1))
            {
                ClientItem sword = SampleItemTables.Item(1001, 1, "lvl2#gems1,1,2001;2,1,2002;3,0,-1;4,0,-1;5,0,-1;6,0,-1");
                string expected =
                    Line("0,1,0,1", 24, "Iron Sword +2") + Line(White, 20, "A plain blade.")
                    + Line(Attr, 20, "Attack +74") + Line(Attr, 20, "Critical rate +3%")
                    + Line(White, 18, "", "1000") + Line("1,0.922,0.016,1", 18, "Sockets")
                    + Line("0,1,0,1", 18, "\nAttack +25") + Line("0,1,0,1", 18, "\nDefence +20\nHit rate +4%")
                    + Line(White, 20, "Required level: 1") + Line(White, 20, "Classes: every class") + Line(White, 20, "Value: 120");
                Assert.AreEqual(expected, sword.GetTipBody());
                Assert.AreEqual("<tip>\n" + expected + "</tip>", new ClientItemInfo().GetType() == null ? "" : ClientItemSeed.FrameTip(expected));
            }
        }

        [Test]
        public void GemAndGrowthItemAtLevelThree()
        {
            using (new SampleItemTables(playerLevel: 5, playerClass: 2))
            {
                Assert.AreEqual(Line("0.64,0.207,0.933,1", 24, "Sapphire") + Line(White, 20, "A blue gem.")
                    + Line(Attr, 20, "Defence +20") + Line(Attr, 20, "Hit rate +4%")
                    + Line(White, 20, "Required level: 1") + Line(White, 20, "Classes: every class") + Line(White, 20, "Value: 800"),
                    SampleItemTables.Item(2002).GetTipBody());
                ClientItem orb = SampleItemTables.Item(3001, 2, "gexp120#glev3");
                Assert.AreEqual(Line("0.64,0.207,0.933,1", 24, "Spirit Orb") + Line(White, 20, "It grows with its bearer.")
                    + Line(Attr, 20, "Attack +74") + Line(Attr, 20, "Health +280")
                    + Line(White, 20, "Level 3") + Line(White, 20, "Growth 120/400")
                    + Line("1,0,0,1", 20, "Required level: 10") + Line(White, 20, "Classes: every class"),
                    orb.GetTipBody(), "level 5 below 10: red; the value line is switched off");
            }
        }

        // distinct pieces of the set in the previewed item -> the blocks shown in green
        [TestCase(3, 1)]
        [TestCase(5, 2)]
        [TestCase(7, 0)]
        public void AttachmentCountsTheDistinctPiecesOfItsSet(int pieces, int greenBlocks)
        {
            using (new SampleItemTables())
            {
                ClientItem charm = SampleItemTables.InMap(SampleItemTables.Item(4001, 70));
                charm.contents = new System.Collections.Generic.List<StructItemContent>();
                for (int place = 1; place <= pieces; place++)
                {
                    var entry = new StructItemContent { Field1 = place, Field2 = 4000 + place };
                    if (place == 1)
                    {
                        entry.Field3.Add(new StructItemAttr { Field1 = 1, Field2 = 160, Field3 = 1 });
                        entry.Field3.Add(new StructItemAttr { Field1 = 2, Field2 = 5, Field3 = 0 });
                    }
                    charm.contents.Add(entry);
                }
                charm.contents.Add(new StructItemContent { Field1 = 9, Field2 = 4001 });
                charm.attachState.state = 2;
                SampleItemTables.Hub.refineSlotContext.equipmentId = 70;
                string green = "0,1,0,1", grey = "0.4,0.4,0.4,1";
                string expected = Line("1,0.608,0,1", 24, "Dragon Charm") + Line(White, 20, "Part of the dragon set.")
                    + Line("0.973,0.973,0,1", 16, "Attack 160 (top)", "0100")
                    + Line(grey, 5, "", "1000") + Line(green, 20, "Dragon Set")
                    + Line(greenBlocks >= 1 ? green : grey, 16, "2 pieces: Attack +10", "0100")
                    + Line(greenBlocks >= 2 ? green : grey, 16, "4 pieces: Defence +20", "0100")
                    + Line(greenBlocks >= 3 ? green : grey, 16, "6 pieces: Hit rate +5%", "0100")
                    + Line(grey, 5, "", "1000")
                    + Line(White, 20, "Required level: 1") + Line(White, 20, "Classes: every class") + Line(White, 20, "Set value: 900");
                Assert.AreEqual(expected, charm.GetTipBody());
            }
        }

        [Test]
        public void AConsumableCountsDownItsExpiry()
        {
            using (new SampleItemTables())
            {
                string head = Line("0.67,0.67,0.67,1", 24, "Health Potion") + Line(White, 20, "Restores health.")
                    + Line(White, 20, "Required level: 1") + Line(White, 20, "Classes: every class") + Line(White, 20, "Value: 10");
                Assert.AreEqual(head + Line("1,0,0,1", 20, "Expires in 1 min"), SampleItemTables.Item(5001, expiryTime: Now + 59).GetTipBody());
                Assert.AreEqual(head + Line("1,0,0,1", 20, "Expires in 2 d 3 h"), SampleItemTables.Item(5001, expiryTime: Now + 2 * 86400 + 3 * 3600 + 100).GetTipBody());
                Assert.AreEqual(head + Line("1,0,0,1", 20, "Expires in 1 min"), SampleItemTables.Item(5001, expiryTime: Now - 600).GetTipBody(), "expired");
            }
        }

        [Test]
        public void ClassesAreListedUnlessTheMaskHoldsAllFiveAndType21HasNoSocketSection()
        {
            using (new SampleItemTables(playerLevel: 9))
            {
                StringAssert.Contains(Line(White, 20, "Classes:  Warrior Mage"), SampleItemTables.Item(1002).GetTipBody());
                StringAssert.Contains(Line(White, 20, "Classes: every class"), SampleItemTables.Item(1003).GetTipBody(), "mask -1");
                ClientItem ring = SampleItemTables.Item(1003, extraText: "lvl3#gems1,1,2001;2,1,2002;3,0,-1;4,0,-1;5,0,-1;6,0,-1");
                Assert.AreEqual(Line("1,1,1,1", 24, "Cloth Ring") + Line(White, 20, "A ring of woven cloth.")
                    + Line(White, 20, "Required level: 1") + Line(White, 20, "Classes: every class") + Line(White, 20, "Value: 30"), ring.GetTipBody());
            }
        }
        [Test]
        public void NamesAndDescriptionsAreArgumentsNotPatterns()
        {
            using (new SampleItemTables())
            {
                ExlRow_kx row = ItemTables.Items.GetRow(1003);
                row.cells[ExlColumnIndex007.name] = "Ring {0} of {x}";
                row.cells[ExlColumnIndex007.description] = "100% {1}";
                ClientItem ring = SampleItemTables.Item(1003);
                StringAssert.StartsWith(Line("1,1,1,1", 24, "Ring {0} of {x}") + Line(White, 20, "100% {1}"), ring.GetTipBody());
                Assert.AreEqual("[FFFFFF]Ring {0} of {x}[-]", ring.GetColoredName());
            }
        }
        [Test]
        public void ContainedItemsAreListedWithTheirShownAttributes()
        {
            using (new SampleItemTables())
            {
                ClientItem box = SampleItemTables.Item(5001);
                var entry = new StructItemContent { Field1 = 1, Field2 = 1001 };
                entry.Field3.Add(new StructItemAttr { Field1 = 1, Field2 = 100, Field3 = 1 });
                entry.Field3.Add(new StructItemAttr { Field1 = 2, Field2 = 7, Field3 = 0 });
                box.contents = new System.Collections.Generic.List<StructItemContent> { entry };
                string yellow = "1,0.922,0.016,1";
                StringAssert.Contains(Line(White, 20, "Restores health.")
                    + Line(yellow, 24, "Contains:", "0001") + Line(yellow, 24, "-------------", "0001")
                    + Line("0,0,1,1", 16, "[00FF00]Iron Sword[-]:", "0001")
                    + Line("0.973,0.973,0,1", 16, "  Attack 100", "0101")
                    + Line(White, 20, "Required level: 1"), box.GetTipBody(), "quality 3 has the range 0..0: at or above it");
            }
        }
    }
}
