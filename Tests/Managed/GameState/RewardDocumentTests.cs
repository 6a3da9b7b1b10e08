// Copy rewards read from the map documents of the test data (the sample's copy 1101 with its chest,
// two boxes that hold each other, a truncated document) and the copy map's target check.
using System.Collections.Generic;
using System.Linq;
using GameNetTests;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using UIKit;

namespace GameStateEngineTests
{
    [TestFixture]
    public class RewardDocumentTests
    {
        static GameEventHub Hub { get { return HubScope.Hub; } }
        static ExlTableSet Set { get { return Singleton<ExlTableSet>.instance; } }

        HubScope scope;
        readonly List<string> paramErrors = new List<string>();

        [SetUp]
        public void LoadTables()
        {
            scope = new HubScope();
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            ParamText.errorSink = paramErrors.Add;
            Set.LoadAll();
        }

        [TearDown]
        public void End() { scope.Dispose(); }

        static string Counts(List<RewardEntry> entries) { return string.Join(" ", entries.Select(e => e.itemId + "x" + e.count).ToArray()); }

        [Test]
        public void TheSampleCopysRewardsIncludeItsChestsContents()
        {
            List<RewardEntry> counted, single;
            var listed = new List<int>();
            Assert.IsTrue(GameEventHub.ExpandCopyReward(555, 1101, out counted, out single, listed));
            Assert.AreEqual("1001x3 1002x2 1003x2 1005x2 1004x1", Counts(counted));
            Assert.AreEqual("Iron Sword", counted[0].name);
            Assert.AreEqual("2001x1 1003x1", Counts(single));
            CollectionAssert.AreEqual(new[] { 1004, 1005 }, listed);
            Assert.IsTrue(counted.Concat(single).All(e => e.sourceId == 555), "the chest's entries carry the outer source id");
            Assert.IsEmpty(scope.logged);
        }

        [Test]
        public void APendingCopysRewardsAreClaimedOnceAtTheFlush()
        {
            using (var server = new TestServerProcess("default"))
            {
                HubNetworkTests.ConnectHub(server);
                Hub.pendingRewardCopyId = 1101;
                Hub.FlushPending();
                Hub.FlushPending();
                Assert.AreEqual(0, Hub.pendingRewardCopyId);
                Assert.IsTrue(HubNetworkTests.PumpHub(() => server.ReceivedIds().Contains(10608)), "the claim reaches the server");
                Assert.AreEqual(1, server.ReceivedIds().Count(id => id == 10608));
                Hub.netClient.Disconnect();
            }
        }

        [Test]
        public void BoxesThatHoldEachOtherStopAtTheGuard()
        {
            Set.configTable057 = TableFixtures.Indexed(new[] { "column1", "document" }, new object[] { 1, "loopA" }, new object[] { 2, "loopB" });
            ExlColumnIndexes.ResolveAll();
            var counted = new List<RewardEntry>();
            var single = new List<RewardEntry>();
            Assert.IsTrue(GameEventHub.ExpandNestedReward(9, 1, counted, single, new List<int>()));
            Assert.AreEqual("1001x1 1002x1", Counts(counted));
            Assert.AreEqual("2001x1", Counts(single));
            Assert.AreEqual(1, scope.logged.Count, string.Join("\n", scope.logged.ToArray()));
            StringAssert.Contains("1 > 2", scope.logged[0]);
        }

        [Test]
        public void ATruncatedOrMissingDocumentGivesFalse()
        {
            Set.configTable031 = TableFixtures.Indexed(new[] { "column1", "map" }, new object[] { 1, "broken" }, new object[] { 2, "nowhere" }, new object[] { 3, null });
            ExlColumnIndexes.ResolveAll();
            List<RewardEntry> counted, single;
            foreach (int copy in new[] { 1, 2, 3, 4 })
            {
                Assert.IsFalse(GameEventHub.ExpandCopyReward(copy, copy, out counted, out single, null), "copy " + copy);
                Assert.IsEmpty(counted);
            }
            Assert.AreEqual(1, paramErrors.Count, "the truncated document is logged");
        }

        [Test]
        public void TheCopyMapsTargetMustBeHeldAndListed()
        {
            Hub.ResetState();
            Hub.currentCopy.copyId = 1101;
            Hub.questManager.GetCompletedSet().Add(7);
            Assert.IsFalse(GameEventHub.CheckCopyMapTarget(null), "no target table");
            Set.configTable104 = TableFixtures.Indexed(new[] { "id", "target" }, new object[] { 1, 6 }, new object[] { 2, 7 });
            ExlColumnIndexes.ResolveAll();
            Assert.IsTrue(GameEventHub.CheckCopyMapTarget(null));
            Hub.questManager.Reset();
            Assert.IsFalse(GameEventHub.CheckCopyMapTarget(null), "entry 7 is not held");
            Hub.questManager.GetCompletedSet().Add(7);
            Hub.currentCopy.copyId = 999;
            Assert.IsFalse(GameEventHub.CheckCopyMapTarget(null), "no copy row");
        }

        [Test]
        public void APickValueComesFromTheCopiesOfKindThree()
        {
            for (int i = 0; i < 20; i++)
                CollectionAssert.Contains(new[] { 1002, 1003 }, GameEventHub.PickRandomCopyValue());
            Set.configTable031 = null;
            Assert.AreEqual(GameEventHub.DefaultPickValue, GameEventHub.PickRandomCopyValue());
        }
    }
}
