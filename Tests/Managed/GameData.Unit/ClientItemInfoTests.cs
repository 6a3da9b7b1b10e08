using System.Collections.Generic;
using System.Linq;
using GameScripts;
using GameScripts.GameData.Items;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class ClientItemInfoTests
    {
        static bool HasAnyPart(ClientItemInfo item)
        {
            return item.enhance != null || item.equipAttrs != null || item.growthRecord != null || item.growthState != null
                || item.attachRecord != null || item.attachState != null || item.gemAttrs != null || item.gemState != null || item.contents != null;
        }

        [Test]
        public void EachTypeBuildsItsPartsAndType21BuildsNone()
        {
            using (new SampleItemTables())
            {
                Assert.IsFalse(HasAnyPart(SampleItemTables.Item(1003)), "type 21");
                ClientItem sword = SampleItemTables.Item(1001, extraText: "lvl2");
                Assert.IsNotNull(sword.enhance);
                Assert.AreEqual(74, sword.equipAttrs.GetAttrs()[0].value, "at the text's level 2");
                sword.SetExtraText("gems1,1,2001;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1");
                Assert.AreEqual(0, sword.enhance.level, "no level key: level 0");
                Assert.AreEqual(50, sword.equipAttrs.GetAttrs()[0].value, "recomputed at level 0");
                Assert.AreEqual(1, sword.CountFilledSockets());
                Assert.IsNotNull(SampleItemTables.Item(3001).growthState);
                Assert.AreEqual(1, SampleItemTables.Item(4001).attachState.state);
                Assert.IsNotNull(SampleItemTables.Item(2001).gemState);
                Assert.IsFalse(new ClientItem().Init(999, 1, 0, "", true), "no row");
            }
        }

        [Test]
        public void AnItemOfATableNotLoadedIsLoggedAndUnbound()
        {
            var logged = new List<string>();
            System.Action<string> previous = GameScripts.Tables.ExlTableLog.sink;
            GameScripts.Tables.ExlTableLog.sink = logged.Add;
            try
            {
                var item = new ClientItem();
                Assert.IsFalse(item.Load(1001));
                Assert.IsFalse(item.IsBound);
                Assert.IsFalse(item.Init(1001, 1, 0, "", true));
                CollectionAssert.AreEqual(new[] { "Table record: row 1001 asked of a table that is not loaded" }, logged.Distinct());
            }
            finally
            {
                GameScripts.Tables.ExlTableLog.sink = previous;
            }
        }

        [Test]
        public void ReinitialisingAsAnotherItemLeavesNoPartOfTheFirst()
        {
            using (new SampleItemTables())
            {
                var entry = new SocketStruct094 { Field1 = 4001, Field2 = 3, Field3 = "", Field4 = 0 };
                entry.Field5.Add(new StructItemContent { Field1 = 1, Field2 = 4002 });
                var item = new ClientItem();
                Assert.IsTrue(item.InitFromMessage(entry));
                Assert.AreEqual(3, item.valueA);
                Assert.AreEqual(1, item.contents.Count);
                Assert.IsTrue(item.Init(1003, 1, 0, "", true));
                Assert.IsFalse(HasAnyPart(item));
                Assert.IsTrue(item.Init(2001, 1, 0, "", true));
                Assert.IsTrue(item.Init(5001, 1, 0, "", true));
                Assert.IsFalse(HasAnyPart(item), "the gem's parts went too");
            }
        }

        [TestCase("")]
        [TestCase("lvl3#gems1,1,2001;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1")]
        [TestCase("lvl1#note\rwith a carriage return\\and a backslash\\r")]
        public void TheStorageTextRestoresTheItem(string extraText)
        {
            using (new SampleItemTables())
            {
                ClientItem stored = SampleItemTables.Item(1001, extraText: extraText, valueA: 7, expiryTime: 1234);
                var restored = new ClientItem();
                Assert.IsTrue(restored.ParseStorageText(stored.GetStorageText()), stored.GetStorageText());
                Assert.AreEqual(new object[] { 1001, 7, 1234, extraText }, new object[] { restored.GetId(), restored.valueA, restored.expiryTime, restored.extraText });
                Assert.AreEqual(stored.enhance.level, restored.enhance.level);
            }
        }

        [TestCase("1001\r7\r0")]
        [TestCase("1001\r7\r0\rlvl1\rmore")]
        [TestCase("1001\rseven\r0\r")]
        [TestCase("1001\r7\r0\rbad escape \\q")]
        [TestCase("999\r7\r0\r")]
        public void AStorageTextThatIsNotFourNumberedPiecesIsRefused(string text)
        {
            using (new SampleItemTables())
            {
                var item = new ClientItem();
                Assert.IsFalse(item.ParseStorageText(text));
                Assert.IsFalse(item.IsBound);
            }
        }

        [Test]
        public void AMalformedSocketTextIsLoggedAndTheNextItemsStillLoad()
        {
            using (var tables = new SampleItemTables())
            {
                var entries = new List<SocketStruct094>
                {
                    new SocketStruct094 { Field1 = 1001, Field2 = 1, Field3 = "lvl2#gems1,1;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1" },
                    new SocketStruct094 { Field1 = 1002, Field2 = 1, Field3 = "lvl1#gems1,1,2001;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1" },
                };
                var loaded = new List<ClientItem>();
                foreach (SocketStruct094 entry in entries)
                {
                    var item = new ClientItem();
                    Assert.IsTrue(item.InitFromMessage(entry));
                    loaded.Add(item);
                }
                Assert.AreEqual(2, loaded[0].enhance.level, "the level piece still counts");
                Assert.AreEqual(0, loaded[0].CountFilledSockets());
                Assert.AreEqual(1, loaded[1].CountFilledSockets());
                Assert.AreEqual(new[] { "Item 1001: the extra text's sockets are malformed; they are left empty" }, tables.logged.ToArray());
            }
        }

        [Test]
        public void QualitiesSixAndEightShareTheirColourAndTheTypeFilterCanSwitchOff()
        {
            Assert.AreEqual(ClientItemSeed.qualityColors[6], ClientItemSeed.qualityColors[8]);
            Assert.AreEqual(ClientItemSeed.qualityCodes[6], ClientItemSeed.qualityCodes[8]);
            Assert.AreEqual(0f, ClientItemSeed.qualityColors[0].a);
            using (new SampleItemTables(playerClass: 33))
            {
                ClientItem sword = SampleItemTables.Item(1001);
                Assert.IsTrue(sword.IsOfType(20));
                Assert.IsTrue(sword.MeetsClass(), "class 33 is bit 1");
                Assert.AreEqual("[00FF00]Iron Sword[-]", sword.GetColoredName());
                var ring = new ClientItem();
                ring.Init(1003, 1, 0, "", false);
                Assert.IsFalse(ring.IsOfType(21));
                Assert.IsFalse(sword.IsOfType(20), "the filter is shared");
                ring.Init(1003, 1, 0, "", true);
            }
        }
        [Test]
        public void TheEnhancementCostWarnsWhenItIsAboveThePlayersMoney()
        {
            using (new SampleItemTables(money: 1000))
            {
                GameScripts.Config.ClientConfig config = GameScripts.Singleton<GameScripts.Config.ClientConfig>.instance;
                config.factors[1] = 1.5f;
                ClientItem sword = SampleItemTables.Item(1001, extraText: "lvl1");
                Assert.AreEqual("Attack +62\nCritical rate +3%\n[FFFFFF]Next enhancement: 200[-]", sword.GetEnhanceCostText(), "row 2 at factor 1");
                config.factors[1] = 5000f;
                Assert.AreEqual("Attack +62\nCritical rate +3%\n[FF0000]Next enhancement: 1000k[-]", sword.GetEnhanceCostText(), "six digits and more in ten-thousands");
                Assert.AreEqual("", SampleItemTables.Item(2001).GetEnhanceCostText());
                Assert.AreEqual("[00FF00]Iron Sword[-] +1\nAttack +62\nCritical rate +3%", sword.GetNameLine());
            }
        }
    }
}
