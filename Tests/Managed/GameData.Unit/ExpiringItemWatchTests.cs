// The expiry watch on plain mono over the sample's tables: the expiry second, each expired item
// reported once, the watch kept by unique id through placements and removals, and the report dialog
// (also with a text that wants more arguments).
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class ExpiringItemWatchTests
    {
        long nowMs;
        readonly List<string> sent = new List<string>();
        readonly List<string> dialogs = new List<string>();

        ExpiringItemWatch Watch()
        {
            var watch = new ExpiringItemWatch(() => nowMs);
            watch.sendClientTime = () => sent.Add("time");
            watch.sendExpired = position => sent.Add("expired " + position);
            watch.showDialog = (text, parent) => dialogs.Add(text);
            return watch;
        }

        [SetUp]
        public void Clear()
        {
            sent.Clear();
            dialogs.Clear();
            nowMs = 0;
        }

        [Test]
        public void AnItemExpiresAfterItsSecondAndIsReportedOnce()
        {
            using (new SampleItemTables())
            {
                ExpiringItemWatch watch = Watch();
                ClientItem item = SampleItemTables.Item(5001, 7, expiryTime: 1000);
                item.position = 4;
                watch.AddItem(item);

                nowMs = 1000999;
                watch.CheckExpired();
                Assert.IsEmpty(sent, "the expiry second itself is not expired");
                Assert.IsEmpty(watch.expiredItems);

                nowMs = 1001000;
                watch.CheckExpired();
                watch.CheckExpired();
                Assert.AreEqual(new[] { "time", "expired 4" }, sent.ToArray(), "a second check before the dialog does not report again");
                Assert.AreEqual(new[] { item }, watch.expiredItems.ToArray());

                watch.ShowExpiredReports(null);
                Assert.IsEmpty(dialogs, "no server report, no dialog");
                Assert.IsEmpty(watch.watchedItems, "the expired item leaves the watch");
                Assert.IsNull(watch.expiredItems);
            }
        }

        [Test]
        public void PlacementsKeepOneEntryPerItemAndRemovalDropsIt()
        {
            using (new SampleItemTables())
            {
                ExpiringItemWatch watch = SampleItemTables.Hub.expiringItemWatch;
                watch.watchedItems.Clear();
                var inventory = new Inventory();
                inventory.SetBag0Size(4);
                ClientItem timed = SampleItemTables.Item(5001, 1, expiryTime: 50);
                ClientItem other = SampleItemTables.Item(5002, 2);
                inventory.PutItem(0, timed);
                inventory.PutItem(2, timed);
                inventory.PutItem(1, other);
                Assert.AreEqual(new[] { timed }, watch.watchedItems.ToArray(), "a move places the item again, the watch keeps it once");

                inventory.PutItem(2, null);
                Assert.IsEmpty(watch.watchedItems, "a cleared slot drops its item");

                inventory.PutItem(3, timed);
                inventory.PutItem(3, other);
                Assert.IsEmpty(watch.watchedItems, "a displaced item is dropped");
            }
        }

        [Test]
        public void TheReportDialogNamesEveryReportAndFallsBackForUnknownIds()
        {
            using (new SampleItemTables())
            {
                ExpiringItemWatch watch = Watch();
                watch.expiredReports.Add(new ExpiredReport(5001, 1));
                watch.expiredReports.Add(new ExpiredReport(5001, 2));
                watch.expiredReports.Add(new ExpiredReport(999999, 3));
                watch.ShowExpiredReports(null);

                var info = new ClientItemInfo();
                info.Load(5001);
                string name = info.GetColoredName();
                Assert.AreEqual(new[] { "These items have expired:\n" + name + "\n" + name + "\nItem 999999" }, dialogs.ToArray());
                Assert.IsEmpty(watch.expiredReports);

                watch.ShowExpiredReports(null);
                Assert.AreEqual(1, dialogs.Count, "the reports were cleared");
            }
        }
        [Test]
        public void AReportTextWantingMoreArgumentsGivesTheNamesAlone()
        {
            using (new SampleItemTables())
            {
                var warnings = new List<string>();
                GameDataLog.sink = warnings.Add;
                ExlTableSet.MessageTable.GetRow(9547).cells[ExlColumnIndex001.messageText] = "{0} and {1}";
                ExpiringItemWatch watch = Watch();
                watch.expiredReports.Add(new ExpiredReport(999999, 1));
                watch.ShowExpiredReports(null);
                Assert.AreEqual(new[] { "\nItem 999999" }, dialogs.ToArray());
                Assert.AreEqual(1, warnings.Count);
            }
        }
    }
}
