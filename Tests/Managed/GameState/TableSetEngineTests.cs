using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Xml;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace GameStateEngineTests
{
    // The table set over the resources of Data/mainData.txt: the sample's tables in slots 1, 24, 27,
    // 78 (and 81), a corrupt table in slot 3, a text asset in slot 4, every other slot missing.
    [TestFixture]
    public class TableSetEngineTests
    {
        List<string> logged;
        Action<string> previousSink;

        [SetUp]
        public void RecordLog()
        {
            logged = new List<string>();
            previousSink = ExlTableLog.sink;
            ExlTableLog.sink = logged.Add;
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            TableFixtures.UnloadTableSet();
        }

        [TearDown]
        public void RestoreLog()
        {
            ExlTableLog.sink = previousSink;
            ExlTableSet.strict = false;
        }

        static ExlTableSet Set { get { return Singleton<ExlTableSet>.instance; } }

        [Test]
        public void LoadAllFillsTheAuthoredSlotsAndGoesOnPastFailures()
        {
            Assert.IsNull(ExlTableSet.MessageTable, "nothing before LoadAll");
            Assert.Throws<NullReferenceException>(() => ExlTableSet.LookupText(36));

            Set.LoadAll();
            Assert.AreEqual("Connecting...", ExlTableSet.GetText(36));
            Assert.AreEqual("The client version is too old.", ExlTableSet.LookupText(9552));
            Assert.IsNull(ExlTableSet.LookupText(38), "an absent text is null, not empty");
            Assert.AreEqual("Defence", ExlTableSet.GetSecondaryText(2));
            Assert.IsNull(ExlTableSet.ConfigTable003, "the corrupt table");
            Assert.IsNull(ExlTableSet.ConfigTable004, "the text asset");
            Assert.IsNull(ExlTableSet.ConfigTable109, "never loaded");
            Assert.IsNotNull(ExlTableSet.ConfigTable027, "slots after the failures load");

            Assert.AreNotSame(ExlTableSet.ConfigTable078, ExlTableSet.ConfigTable081);
            foreach (int id in new[] { 1, 2, 3 })
                for (int column = 0; column < 9; column++)
                    Assert.AreEqual(ExlTableSet.ConfigTable078.GetCell(id, column), ExlTableSet.ConfigTable081.GetCell(id, column));
            Assert.AreEqual("Mage", ExlTableSet.ConfigTable081.GetCell(2, ExlColumnIndex081.column3));

            ExlRow_kx row;
            Assert.IsTrue(ExlTableSet.RowIndex.TryGetRow(102, out row));
            Assert.AreEqual(2, row.GetCell(0));
            Assert.AreEqual(102, ExlColumnIndex027.KeyByValue(20));
            Assert.AreEqual(new[] { 6, 7, 8, 9, 10, 11 }, ExlColumnIndex027.rewardIds);

            StringAssert.StartsWith("Table No. 3 (tables/table003) is not loaded: The table 'corrupt table' is unreadable", logged.Single(l => l.StartsWith("Table No. 3 ")));
            Assert.AreEqual("Table No. 4 (tables/table004) is not loaded: no table asset", logged.Single(l => l.StartsWith("Table No. 4 ")));
            Assert.AreEqual("Table No. 2 (tables/table002) is not loaded: no table asset", logged.First());
            Assert.IsFalse(logged.Any(l => l.StartsWith("Table No. 109 ")));

            ExlTable first = ExlTableSet.MessageTable;
            Set.LoadAll();
            Assert.AreNotSame(first, ExlTableSet.MessageTable, "a second LoadAll reloads every slot");
            Assert.AreEqual("Connecting...", ExlTableSet.GetText(36));
            Assert.IsTrue(ExlTableSet.RowIndex.TryGetRow(103, out row));
            Assert.AreEqual(4, ExlTableSet.RowIndex.map.Count, "the three stages and the evolve recipe");
        }

        [Test]
        public void StrictLoadingRaisesAtTheFirstFailure()
        {
            ExlTableSet.strict = true;
            InvalidOperationException missing = Assert.Throws<InvalidOperationException>(() => Set.LoadAll());
            Assert.AreEqual("Table No. 2 (tables/table002) is not loaded: no table asset", missing.Message);
            Assert.IsNotNull(ExlTableSet.MessageTable);
            Assert.IsNull(ExlTableSet.SecondaryTextTable);
        }

        [Test]
        public void TablesLoadThroughTheAssetSourcesMode()
        {
            Assert.IsNotNull(Set.LoadTableByName("tables/message"));
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromBundle;
            Assert.IsNull(Set.LoadTableByName("tables/message"), "no bundle was handed to the source");
            Singleton<ResourceModeConfig>.instance.resourceMode = 5;
            Assert.IsNull(Set.LoadTableByName("tables/message"));
        }

        // The sample's table assets hold the class library's formatter's stream, and a table stored
        // through the asset loads back from it.
        [Test]
        public void TheTableAssetsHoldTheFormattersStream()
        {
            var asset = (ExlTableAsset)Singleton<AssetSource>.instance.Load("tables/table078");
            ExlTable byFormatter;
            using (var stream = new MemoryStream(asset.bytes, false))
                byFormatter = (ExlTable)new BinaryFormatter().Deserialize(stream);
            ExlTable loaded = asset.LoadTable();
            Assert.AreEqual(byFormatter.columns.ToArray(), loaded.columns.ToArray());
            Assert.AreEqual(byFormatter.RowCount, loaded.RowCount);
            for (int r = 0; r < loaded.RowCount; r++)
                Assert.AreEqual(byFormatter.rows[r].cells, loaded.rows[r].cells, "row {0}", r);

            var stored = ScriptableObject.CreateInstanceOfType<ExlTableAsset>();
            stored.StoreTable(TableFixtures.Table(new[] { "id", "name" }, new object[] { 4, "four" }));
            Assert.AreEqual("four", stored.LoadTable().GetCell(4, 1));
            stored.bytes = stored.bytes.Take(40).ToArray();
            stored.name = "tables/cut";
            StringAssert.StartsWith("The table 'tables/cut' is unreadable: ", Assert.Throws<SerializationException>(() => stored.LoadTable()).Message);
        }

        [Test]
        public void TheKeyedDocumentLoadsFromItsTextAsset()
        {
            XmlConfigSet configs = Singleton<XmlConfigSet>.instance;
            configs.LoadAll();
            CollectionAssert.AreEquivalent(new[] { "speed", "shake" }, XmlConfigSet.Config.Nodes.Keys);
            Assert.AreEqual("2", XmlConfigSet.Config.Nodes["speed"].Attributes["value"].Value, "the later element wins");
            Assert.AreEqual(1, logged.Count(l => l.Contains("has no attribute 'key'")));

            configs.config.LoadFromAsset("config/missing");
            Assert.Throws<XmlException>(() => configs.config.LoadFromAsset("config/malformed"));
            Assert.Throws<XmlException>(() => configs.config.LoadFromAsset("config/entity"));
            Assert.IsFalse(configs.config.Nodes.ContainsKey("a"));

            var deferred = new XmlConfigSet();
            deferred.LoadAll();
            Assert.IsEmpty(deferred.config.Nodes, "read at the first use, not by LoadAll");
            deferred.LoadIfDue();
            CollectionAssert.AreEquivalent(new[] { "speed", "shake" }, deferred.config.Nodes.Keys);
        }
    }
}
