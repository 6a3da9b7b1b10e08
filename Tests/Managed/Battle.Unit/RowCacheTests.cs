using System;
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class RowCacheTests
    {
        ConfigRecordCaches registry;
        BattleTableSet tables;
        List<string> warnings;
        Action<string> sink;

        [SetUp]
        public void MakeRegistry()
        {
            warnings = new List<string>();
            sink = ExlTableLog.sink;
            ExlTableLog.sink = warnings.Add;
            tables = new BattleTableSet
            {
                emitterTable = TableFixtures.Indexed(new[] { "id", "count1" }, new object[] { 3, 5 }),
                bulletTable = TableFixtures.Indexed(new[] { "id", "hitareaid" }, new object[] { 4, 9 }, new object[] { 6, "x" }),
                deathTable = TableFixtures.Indexed(new[] { "id", "pushdistance" }, new object[] { 2, 40 }),
                effectTable = TableFixtures.Indexed(new[] { "key", "id", "name" }, new object[] { 12, 12, "hit" }, new object[] { 5, 50, "spark" }),
                goodsTable = TableFixtures.Indexed(new[] { "id", "goodstype" }, new object[] { 8, 2 }),
                playerTable = TableFixtures.Indexed(new[] { "id", "modelname" }, new object[] { 1, "knight" }),
                listEntryTable = TableFixtures.Indexed(new[] { "id", "entryvalue2" }, new object[] { 30, 7 }),
                appearanceNameTable = TableFixtures.Indexed(new[] { "id", "name" }, new object[] { 7, "robe" }, new object[] { 9, null }),
            };
            registry = new ConfigRecordCaches { tables = tables };
        }

        [TearDown]
        public void RestoreLog() { ExlTableLog.sink = sink; }

        [Test]
        public void CachedRecordsAreSharedAndIdsWithoutARowMakeNoEntry()
        {
            BulletPojo_kx bullet = registry.GetBulletConfig(4);
            Assert.AreEqual(9, bullet.hitAreaId);
            Assert.AreSame(bullet, registry.GetBulletConfig(4));
            Assert.AreEqual(9, registry.GetBulletConfig(4).hitAreaId, "the shared record is left intact");
            Assert.IsNull(registry.GetBulletConfig(6), "a row that does not fill gives no record");
            Assert.IsFalse(registry.bulletConfigs.ContainsKey(6));
            StringAssert.Contains("BulletPojo_kx row 6", warnings[0]);

            Assert.IsNull(registry.GetDeathConfig(0));
            Assert.IsNull(registry.GetEmitterConfig(-3));
            Assert.IsNull(registry.emitterConfigs, "an id of 0 or below makes no cache");
            Assert.IsNull(registry.GetEmitterConfig(99));
            Assert.IsNotNull(registry.emitterConfigs);
            CollectionAssert.IsEmpty(registry.emitterConfigs);
            tables.emitterTable = TableFixtures.Indexed(new[] { "id", "count1" }, new object[] { 99, 1 });
            Assert.AreEqual(1, registry.GetEmitterConfig(99).count1, "a missing row is read again");

            Assert.IsNull(registry.GetGoodsConfig(1));
            Assert.IsNull(registry.goodsConfigs, "the goods cache waits for a row");
            Assert.AreEqual(2, registry.GetGoodsConfig(8).goodsType);
            Assert.AreEqual(40, registry.GetDeathConfig(2).pushDistance);
        }

        [Test]
        public void AnEffectIsStoredUnderItsRowsId()
        {
            EffectPojo_kx spark = registry.GetEffectConfig(5);
            Assert.AreEqual("spark", spark.name);
            CollectionAssert.AreEquivalent(new[] { 50 }, registry.effectConfigs.Keys);
            Assert.AreNotSame(spark, registry.GetEffectConfig(5), "read again: stored under 50");
            Assert.AreSame(registry.GetEffectConfig(12), registry.GetEffectConfig(12));
        }

        [Test]
        public void FreshRecordsAreTheCallersOwn()
        {
            PlayerPojo_kx first = registry.CreatePlayerRecord(1);
            Assert.AreEqual("knight", first.modelName);
            Assert.AreNotSame(first, registry.CreatePlayerRecord(1));
            Assert.IsNull(registry.CreatePlayerRecord(0));
            Assert.IsNull(registry.CreatePlayerRecord(2));
            Assert.AreEqual(7, registry.CreateListEntryRecord(30).entryValue2);
            Assert.IsNull(registry.CreateListEntryRecord(31));
            Assert.IsNull(new ConfigRecordCaches { tables = new BattleTableSet() }.CreateListEntryRecord(30), "no table asset");
            StringAssert.Contains(BattleTableSet.ListEntryAsset, warnings[0]);
        }

        [Test]
        public void AppearanceNamesAreRememberedPerSlot()
        {
            Assert.AreEqual("robe", registry.GetCachedRowText(7, 0));
            Assert.AreEqual(7, registry.cachedTextId0);
            Assert.AreEqual("", registry.cachedText1);
            Assert.AreEqual("robe", registry.GetCachedRowText(7, 1));
            Assert.AreEqual(7, registry.cachedTextId1);
            tables.appearanceNameTable = TableFixtures.Indexed(new[] { "id", "name" }, new object[] { 7, "changed" });
            Assert.AreEqual("robe", registry.GetCachedRowText(7, 0), "answered from slot 0");
            Assert.AreEqual("changed", registry.GetCachedRowText(7, 2), "other slots skip the memo");
            Assert.AreEqual("changed", registry.cachedText1);
            Assert.IsNull(registry.GetCachedRowText(8, 0));
            Assert.IsNull(registry.GetCachedRowText(0, 0));
            Assert.AreEqual("robe", registry.cachedText0, "a miss leaves the memo");
        }
    }
}
